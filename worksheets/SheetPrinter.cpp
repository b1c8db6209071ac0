#include "SheetPrinter.h"

#include "Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>

QFont SheetPrinter::druckSchrift()
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSizeF(15);
    f.setBold(false);   // not the application's bold window font
    return f;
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
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;

    const QFont schrift = druckSchrift();
    painter.setFont(schrift);
    const QFontMetricsF fm(painter.font(), &printer);
    const qreal zeilenHoehe = fm.lineSpacing();
    // The painter's origin is the first printable position of the page.
    const qreal seitenHoehe =
        printer.pageLayout().paintRectPixels(printer.resolution()).height();

    int seiten = 1;
    qreal y = 0;
    bool neueSeiteFaellig = false;
    for (const QString& zeile : druckZeilen(text)) {
        if (y > 0 && y + zeilenHoehe > seitenHoehe) {
            // The page is full; the next page is only opened when there is
            // something to print on it.
            neueSeiteFaellig = true;
            y = 0;
        }
        if (!zeile.isEmpty()) {
            if (neueSeiteFaellig) {
                printer.newPage();
                ++seiten;
                neueSeiteFaellig = false;
            }
            painter.drawText(QPointF(0, y + fm.ascent()), zeile);
        }
        y += zeilenHoehe;
    }
    painter.end();   // ends the document and sends it to the printer
    return seiten;
}

SheetPrinter::Ergebnis SheetPrinter::druckeBlatt(Platform& platform, QWidget* parent,
                                                 const QString& text)
{
    if (std::unique_ptr<QPrinter> drucker = platform.defaultPrinter()) {
        if (drucker->docName().isEmpty())
            drucker->setDocName(QStringLiteral("Aufgabenblatt"));
        if (druckeText(*drucker, text) > 0)
            return Ergebnis::Gedruckt;
    }

    // One box that says what went wrong and offers the way out.
    if (platform.messageBox(parent, keinDruckerFrage(), QStringLiteral("Achtung!"),
                            MsgButtons::YesNo, MsgIcon::Question)
        != MsgAnswer::Yes)
        return Ergebnis::NichtGedruckt;

    const QString ordner = pdfOrdner();
    QString datei = platform.saveFileName(parent, pdfDialogTitel(), pdfFilter(),
                                          QDir(ordner).filePath(pdfVorschlag()));
    if (datei.isEmpty())
        return Ergebnis::NichtGedruckt;
    if (QFileInfo(datei).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        datei += QStringLiteral(".pdf");

    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(datei);
    pdf.setDocName(QStringLiteral("Aufgabenblatt"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    // About the unprintable border of a real printer, so that the PDF looks
    // like the printed page.
    pdf.setPageMargins(QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
    if (druckeText(pdf, text) > 0)
        return Ergebnis::AlsPdfGespeichert;

    platform.messageBox(parent, pdfFehlerText(), QStringLiteral("Achtung!"), MsgButtons::Ok,
                        MsgIcon::Exclamation);
    return Ergebnis::NichtGedruckt;
}

QString SheetPrinter::keinDruckerText()
{
    return QStringLiteral("Es ist kein Drucker bereit. Das Aufgabenblatt konnte nicht gedruckt werden.");
}

QString SheetPrinter::pdfFrageText()
{
    return QStringLiteral("Möchten Sie das Aufgabenblatt stattdessen als PDF-Datei speichern?");
}

QString SheetPrinter::keinDruckerFrage()
{
    return keinDruckerText() + QStringLiteral("\n\n") + pdfFrageText();
}

QString SheetPrinter::pdfOrdner()
{
    // The documents folder, where it exists; a dialog given a folder that
    // does not exist would open in the program's own folder instead.
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!dokumente.isEmpty() && QFileInfo(dokumente).isDir())
        return dokumente;
    return QDir::homePath();
}

QString SheetPrinter::pdfDialogTitel()
{
    return QStringLiteral("Aufgabenblatt als PDF-Datei speichern");
}

QString SheetPrinter::pdfFilter()
{
    return QStringLiteral("PDF-Dateien (*.pdf)");
}

QString SheetPrinter::pdfFehlerText()
{
    return QStringLiteral("Die PDF-Datei konnte nicht geschrieben werden.");
}

QString SheetPrinter::pdfVorschlag()
{
    return QStringLiteral("Aufgabenblatt.pdf");
}
