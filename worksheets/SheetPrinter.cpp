#include "SheetPrinter.h"

#include "Druckausgabe.h"

namespace {
const Druckausgabe::Bezeichnung blatt{QStringLiteral("Aufgabenblatt"),
                                      QStringLiteral("das Aufgabenblatt")};
constexpr qreal blattPunkt = 15;

Druckdokument alsDokument(const QString& text)
{
    Druckdokument dokument(blattPunkt);
    for (const QString& zeile : SheetPrinter::druckZeilen(text))
        dokument.zeile(zeile);
    return dokument;
}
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

SheetPrinter::Ergebnis SheetPrinter::druckeBlatt(Platform& platform, QWidget* parent,
                                                 const QString& text)
{
    switch (Druckausgabe::drucke(platform, parent, alsDokument(text), blatt)) {
    case Druckausgabe::Ergebnis::Gedruckt:
        return Ergebnis::Gedruckt;
    case Druckausgabe::Ergebnis::AlsPdfGespeichert:
        return Ergebnis::AlsPdfGespeichert;
    case Druckausgabe::Ergebnis::NichtGedruckt:
        break;
    }
    return Ergebnis::NichtGedruckt;
}

QString SheetPrinter::keinDruckerText() { return Druckausgabe::keinDruckerText(blatt); }
QString SheetPrinter::pdfFrageText() { return Druckausgabe::pdfFrageText(blatt); }
QString SheetPrinter::keinDruckerFrage() { return Druckausgabe::keinDruckerFrage(blatt); }
QString SheetPrinter::pdfOrdner() { return Druckausgabe::pdfOrdner(); }
QString SheetPrinter::pdfDialogTitel() { return Druckausgabe::pdfDialogTitel(blatt); }
QString SheetPrinter::pdfFilter() { return Druckausgabe::pdfFilter(); }
QString SheetPrinter::pdfFehlerText() { return Druckausgabe::pdfFehlerText(); }
QString SheetPrinter::pdfVorschlag() { return Druckausgabe::pdfVorschlag(blatt); }
