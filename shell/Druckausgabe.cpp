#include "Druckausgabe.h"

#include "Look.h"
#include "Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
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

    const QList<Druckdokument::Zeile>& zeilen = dokument.zeilen();
    const qsizetype n = zeilen.size();

    // Line heights and ascents by font size, in the printer's pixels.
    QHash<qreal, std::pair<qreal, qreal>> masse;
    const auto mass = [&](qreal punkt) {
        auto it = masse.find(punkt);
        if (it == masse.end()) {
            const QFontMetricsF fm(druckSchrift(punkt), &printer);
            it = masse.insert(punkt, {fm.lineSpacing(), fm.ascent()});
        }
        return *it;
    };
    const auto hoehe = [&](qsizetype von, qsizetype bis) {
        qreal h = 0;
        for (qsizetype i = von; i < bis; ++i)
            h += mass(zeilen[i].punkt).first;
        return h;
    };
    // The heading lines of each table, by the table's index.
    QHash<int, QList<qsizetype>> koepfe;
    for (qsizetype i = 0; i < n; ++i)
        if (zeilen[i].kopf)
            koepfe[zeilen[i].tabelle].append(i);
    const auto kopfHoehe = [&](int tabelle) {
        qreal h = 0;
        for (qsizetype i : koepfe.value(tabelle))
            h += mass(zeilen[i].punkt).first;
        return h;
    };

    int seiten = 1;
    qreal y = 0;
    bool neueSeiteFaellig = false;
    qreal gesetzt = -1;
    const auto zeichne = [&](const Druckdokument::Zeile& zeile) {
        if (zeile.punkt != gesetzt) {
            gesetzt = zeile.punkt;
            painter.setFont(druckSchrift(gesetzt));
        }
        if (!zeile.text.isEmpty())
            painter.drawText(QPointF(0, y + mass(zeile.punkt).second), zeile.text);
        y += mass(zeile.punkt).first;
    };
    const auto seitenumbruch = [&] {
        // The next page is only opened when there is something to print on it.
        neueSeiteFaellig = true;
        y = 0;
    };

    qsizetype i = 0;
    while (i < n) {
        // A block: lines that are printed on one page together.
        qsizetype ende = i + 1;
        while (ende < n && zeilen[ende - 1].mitNaechster)
            ++ende;
        const qreal blockHoehe = hoehe(i, ende);
        const bool imTabellenrumpf = zeilen[i].tabelle >= 0 && !zeilen[i].kopf;
        const qreal aufNeuerSeite = blockHoehe + (imTabellenrumpf ? kopfHoehe(zeilen[i].tabelle) : 0);
        if (y > 0 && y + blockHoehe > seitenHoehe && aufNeuerSeite <= seitenHoehe)
            seitenumbruch();
        for (qsizetype k = i; k < ende; ++k) {
            const Druckdokument::Zeile& zeile = zeilen[k];
            const qreal h = mass(zeile.punkt).first;
            if (y > 0 && y + h > seitenHoehe)
                seitenumbruch();   // a block taller than a page
            if (neueSeiteFaellig && zeile.text.isEmpty() && !zeile.kopf)
                continue;          // empty lines at the top of a following page take no room
            if (neueSeiteFaellig) {
                printer.newPage();
                ++seiten;
                neueSeiteFaellig = false;
                // A table that continues repeats its heading first.
                if (zeile.tabelle >= 0 && !zeile.kopf)
                    for (qsizetype kopf : koepfe.value(zeile.tabelle))
                        zeichne(zeilen[kopf]);
            }
            zeichne(zeile);
        }
        i = ende;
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
    const QString frage = was.anrede == Anrede::Du ? QStringLiteral("Möchtest du ") : QStringLiteral("Möchten Sie ");
    return frage + was.mitArtikel + QStringLiteral(" stattdessen als PDF-Datei speichern?");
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
