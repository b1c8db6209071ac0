#include "SheetPrinter.h"

namespace {
constexpr qreal blattPunkt = 15;

Druckdokument alsDokument(const QString& text)
{
    Druckdokument dokument(blattPunkt);
    for (const QString& zeile : SheetPrinter::druckZeilen(text))
        dokument.zeile(zeile);
    return dokument;
}
}

const Druckausgabe::Bezeichnung& SheetPrinter::blatt()
{
    static const Druckausgabe::Bezeichnung bezeichnung{QStringLiteral("Aufgabenblatt"),
                                                       QStringLiteral("das Aufgabenblatt")};
    return bezeichnung;
}

QFont SheetPrinter::druckSchrift()
{
    return Druckausgabe::druckSchrift(blattPunkt);
}

QStringList SheetPrinter::druckZeilen(const QString& text)
{
    QStringList zeilen;
    QString zeile;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            zeilen << zeile;
            zeile.clear();
        } else {
            zeile += c;
        }
    }
    zeilen << zeile;
    return zeilen;
}

int SheetPrinter::druckeText(QPrinter& printer, const QString& text)
{
    return Druckausgabe::druckeDokument(printer, alsDokument(text));
}

Druckausgabe::Ergebnis SheetPrinter::druckeBlatt(Platform& platform, QWidget* parent, const QString& text)
{
    return Druckausgabe::drucke(platform, parent, alsDokument(text), blatt());
}
