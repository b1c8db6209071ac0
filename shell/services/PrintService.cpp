// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "PrintService.h"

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
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QStandardPaths>

int PrintService::printDocument(QPagedPaintDevice& printer, const PrintDocument& dokument)
{
    if (dokument.landscape())
        printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;

    // The painter's origin is the first printable position of the page.
    const qreal pageHeight =
        printer.pageLayout().paintRectPixels(printer.logicalDpiY()).height();

    const QList<PrintDocument::Line>& lines = dokument.lines();
    const qsizetype n = lines.size();

    // Line heights and ascents by font size, in the printer's pixels.
    QHash<qreal, std::pair<qreal, qreal>> masse;
    const auto mass = [&](qreal pointSize) {
        auto it = masse.find(pointSize);
        if (it == masse.end()) {
            const QFontMetricsF fm(printerFont(pointSize), &printer);
            it = masse.insert(pointSize, {fm.lineSpacing(), fm.ascent()});
        }
        return *it;
    };
    const auto height = [&](qsizetype von, qsizetype bis) {
        qreal h = 0;
        for (qsizetype i = von; i < bis; ++i)
            h += mass(lines[i].pointSize).first;
        return h;
    };
    // The heading lines of each table, by the table's index.
    QHash<int, QList<qsizetype>> headings;
    for (qsizetype i = 0; i < n; ++i)
        if (lines[i].heading)
            headings[lines[i].table].append(i);
    const auto headingHeight = [&](int table) {
        qreal h = 0;
        for (qsizetype i : headings.value(table))
            h += mass(lines[i].pointSize).first;
        return h;
    };

    int pages = 1;
    qreal y = 0;
    bool newPageDue = false;
    qreal gesetzt = -1;
    const auto zeichne = [&](const PrintDocument::Line& line) {
        if (line.pointSize != gesetzt) {
            gesetzt = line.pointSize;
            painter.setFont(printerFont(gesetzt));
        }
        if (!line.text.isEmpty())
            painter.drawText(QPointF(0, y + mass(line.pointSize).second), line.text);
        y += mass(line.pointSize).first;
    };
    const auto pageBreak = [&] {
        // The next page is only opened when there is something to print on it.
        newPageDue = true;
        y = 0;
    };

    qsizetype i = 0;
    while (i < n) {
        // A block: lines that are printed on one page together.
        qsizetype ende = i + 1;
        while (ende < n && lines[ende - 1].keepWithNext)
            ++ende;
        const qreal blockHeight = height(i, ende);
        const bool imTabellenrumpf = lines[i].table >= 0 && !lines[i].heading;
        const qreal onNewPage = blockHeight + (imTabellenrumpf ? headingHeight(lines[i].table) : 0);
        if (y > 0 && y + blockHeight > pageHeight && onNewPage <= pageHeight)
            pageBreak();
        for (qsizetype k = i; k < ende; ++k) {
            const PrintDocument::Line& line = lines[k];
            const qreal h = mass(line.pointSize).first;
            if (y > 0 && y + h > pageHeight)
                pageBreak();   // a block taller than a page
            if (newPageDue && line.text.isEmpty() && !line.heading)
                continue;          // empty lines at the top of a following page take no room
            if (newPageDue) {
                printer.newPage();
                ++pages;
                newPageDue = false;
                // A table that continues repeats its heading first.
                if (line.table >= 0 && !line.heading)
                    for (qsizetype heading : headings.value(line.table))
                        zeichne(lines[heading]);
            }
            zeichne(line);
        }
        i = ende;
    }
    painter.end();   // ends the document and sends it to the printer
    return pages;
}

PrintService::Result PrintService::print(Platform& platform, QWidget* parent,
                                            const PrintDocument& dokument, const Description& what)
{
    return print(platform, parent, [&dokument](QPagedPaintDevice& p) { return printDocument(p, dokument); }, what);
}

PrintService::Result PrintService::print(Platform& platform, QWidget* parent, const Seiten& pages,
                                            const Description& what)
{
    if (std::unique_ptr<QPagedPaintDevice> drucker = platform.defaultPrinter(what.name)) {
        if (pages(*drucker) > 0)
            return Result::Printed;
    }

    // One box that says what went wrong and offers the way out.
    if (platform.messageBox(parent, noPrinterQuestion(what), QStringLiteral("Achtung!"),
                            MsgButtons::YesNo, MsgIcon::Question)
        != MsgAnswer::Yes)
        return Result::NotPrinted;

    QString file = platform.saveFileName(parent, pdfDialogTitle(what), pdfFilter(),
                                          QDir(pdfFolder()).filePath(pdfSuggestion(what)));
    if (file.isEmpty())
        return Result::NotPrinted;
    if (QFileInfo(file).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        file += QStringLiteral(".pdf");

    QPdfWriter pdf(file);   // 1200 dpi, as a printer at high resolution
    pdf.setTitle(what.name);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    // About the unprintable border of a real printer, so that the PDF looks
    // like the printed page.
    pdf.setPageMargins(QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
    if (pages(pdf) > 0)
        return Result::SavedAsPdf;

    platform.messageBox(parent, pdfErrorText(), QStringLiteral("Achtung!"), MsgButtons::Ok,
                        MsgIcon::Exclamation);
    return Result::NotPrinted;
}

static QString amSatzanfang(const QString& text)
{
    return text.isEmpty() ? text : text.at(0).toUpper() + text.mid(1);
}

QString PrintService::noPrinterText(const Description& what)
{
    return QStringLiteral("Es ist kein Drucker bereit. ") + amSatzanfang(what.withArticle)
        + QStringLiteral(" konnte nicht gedruckt werden.");
}

QString PrintService::pdfQuestionText(const Description& what)
{
    const QString frage = what.salutation == Salutation::Informal ? QStringLiteral("Möchtest du ") : QStringLiteral("Möchten Sie ");
    return frage + what.withArticle + QStringLiteral(" stattdessen als PDF-Datei speichern?");
}

QString PrintService::noPrinterQuestion(const Description& what)
{
    return noPrinterText(what) + QStringLiteral("\n\n") + pdfQuestionText(what);
}

QString PrintService::pdfFolder()
{
    // The documents folder, where it exists; a dialog given a folder that
    // does not exist would open in the program's own folder instead.
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!dokumente.isEmpty() && QFileInfo(dokumente).isDir())
        return dokumente;
    return QDir::homePath();
}

QString PrintService::pdfDialogTitle(const Description& what)
{
    return what.name + QStringLiteral(" als PDF-Datei speichern");
}

QString PrintService::pdfFilter()
{
    return QStringLiteral("PDF-Dateien (*.pdf)");
}

QString PrintService::pdfErrorText()
{
    return QStringLiteral("Die PDF-Datei konnte nicht geschrieben werden.");
}

QString PrintService::pdfSuggestion(const Description& what)
{
    return what.name + QStringLiteral(".pdf");
}
