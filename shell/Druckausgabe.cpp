#include "Druckausgabe.h"

#include "Look.h"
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

QFont Druckausgabe::druckSchrift(qreal punkt)
{
    QFont f(FontFamily::courierNew);
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSizeF(punkt);
    f.setBold(false);   // not the application's bold window font
    return f;
}

int Druckausgabe::druckeDokument(QPrinter& printer, const Druckdokument& dokument)
{
    if (dokument.querformat())
        printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;

    // The painter's origin is the first printable position of the page.
    const qreal seitenHoehe =
        printer.pageLayout().paintRectPixels(printer.resolution()).height();

    int seiten = 1;
    qreal y = 0;
    bool neueSeiteFaellig = false;
    qreal gesetzt = -1;
    qreal zeilenHoehe = 0;
    qreal oberlaenge = 0;
    for (const Druckdokument::Zeile& zeile : dokument.zeilen()) {
        if (zeile.punkt != gesetzt) {
            gesetzt = zeile.punkt;
            painter.setFont(druckSchrift(gesetzt));
            const QFontMetricsF fm(painter.font(), &printer);
            zeilenHoehe = fm.lineSpacing();
            oberlaenge = fm.ascent();
        }
        if (y > 0 && y + zeilenHoehe > seitenHoehe) {
            // The page is full; the next page is only opened when there is
            // something to print on it.
            neueSeiteFaellig = true;
            y = 0;
        }
        if (!zeile.text.isEmpty()) {
            if (neueSeiteFaellig) {
                printer.newPage();
                ++seiten;
                neueSeiteFaellig = false;
            }
            painter.drawText(QPointF(0, y + oberlaenge), zeile.text);
        }
        y += zeilenHoehe;
    }
    painter.end();   // ends the document and sends it to the printer
    return seiten;
}

Druckausgabe::Ergebnis Druckausgabe::drucke(Platform& platform, QWidget* parent,
                                            const Druckdokument& dokument, const Bezeichnung& was)
{
    return drucke(platform, parent, [&dokument](QPrinter& p) { return druckeDokument(p, dokument); }, was);
}

Druckausgabe::Ergebnis Druckausgabe::drucke(Platform& platform, QWidget* parent, const Seiten& seiten,
                                            const Bezeichnung& was)
{
    if (std::unique_ptr<QPrinter> drucker = platform.defaultPrinter()) {
        if (drucker->docName().isEmpty())
            drucker->setDocName(was.name);
        if (seiten(*drucker) > 0)
            return Ergebnis::Gedruckt;
    }

    // One box that says what went wrong and offers the way out.
    if (platform.messageBox(parent, keinDruckerFrage(was), QStringLiteral("Achtung!"),
                            MsgButtons::YesNo, MsgIcon::Question)
        != MsgAnswer::Yes)
        return Ergebnis::NichtGedruckt;

    QString datei = platform.saveFileName(parent, pdfDialogTitel(was), pdfFilter(),
                                          QDir(pdfOrdner()).filePath(pdfVorschlag(was)));
    if (datei.isEmpty())
        return Ergebnis::NichtGedruckt;
    if (QFileInfo(datei).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        datei += QStringLiteral(".pdf");

    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(datei);
    pdf.setDocName(was.name);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    // About the unprintable border of a real printer, so that the PDF looks
    // like the printed page.
    pdf.setPageMargins(QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
    if (seiten(pdf) > 0)
        return Ergebnis::AlsPdfGespeichert;

    platform.messageBox(parent, pdfFehlerText(), QStringLiteral("Achtung!"), MsgButtons::Ok,
                        MsgIcon::Exclamation);
    return Ergebnis::NichtGedruckt;
}

static QString amSatzanfang(const QString& text)
{
    return text.isEmpty() ? text : text.at(0).toUpper() + text.mid(1);
}

QString Druckausgabe::keinDruckerText(const Bezeichnung& was)
{
    return QStringLiteral("Es ist kein Drucker bereit. ") + amSatzanfang(was.mitArtikel)
        + QStringLiteral(" konnte nicht gedruckt werden.");
}

QString Druckausgabe::pdfFrageText(const Bezeichnung& was)
{
    return QStringLiteral("Möchten Sie ") + was.mitArtikel
        + QStringLiteral(" stattdessen als PDF-Datei speichern?");
}

QString Druckausgabe::keinDruckerFrage(const Bezeichnung& was)
{
    return keinDruckerText(was) + QStringLiteral("\n\n") + pdfFrageText(was);
}

QString Druckausgabe::pdfOrdner()
{
    // The documents folder, where it exists; a dialog given a folder that
    // does not exist would open in the program's own folder instead.
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!dokumente.isEmpty() && QFileInfo(dokumente).isDir())
        return dokumente;
    return QDir::homePath();
}

QString Druckausgabe::pdfDialogTitel(const Bezeichnung& was)
{
    return was.name + QStringLiteral(" als PDF-Datei speichern");
}

QString Druckausgabe::pdfFilter()
{
    return QStringLiteral("PDF-Dateien (*.pdf)");
}

QString Druckausgabe::pdfFehlerText()
{
    return QStringLiteral("Die PDF-Datei konnte nicht geschrieben werden.");
}

QString Druckausgabe::pdfVorschlag(const Bezeichnung& was)
{
    return was.name + QStringLiteral(".pdf");
}
