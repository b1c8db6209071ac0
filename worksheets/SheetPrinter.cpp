// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "SheetPrinter.h"

namespace {
// Shared by alsDokument and printerFont, so the font reported to callers has the size the document
// is set in.
constexpr qreal blattPunkt = 15;

// printText and printSheet both build their document here, so the same text is split into the same
// lines on either path.
PrintDocument alsDokument(const QString& text)
{
    PrintDocument dokument(blattPunkt);
    for (const QString& zeile : SheetPrinter::printLines(text))
        dokument.line(zeile);
    return dokument;
}
}

const PrintService::Description& SheetPrinter::sheet()
{
    static const PrintService::Description bezeichnung{QStringLiteral("Aufgabenblatt"),
                                                       QStringLiteral("das Aufgabenblatt")};
    return bezeichnung;
}

QFont SheetPrinter::printerFont()
{
    return PrintService::printerFont(blattPunkt);
}

// One pass with a line buffer: "a\r\nb" gives "a" and "b", while "a\n\rb" gives an empty line
// between them.
QStringList SheetPrinter::printLines(const QString& text)
{
    QStringList zeilen;
    QString zeile;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // Skips the LF of a CR LF pair, which would otherwise count as a second line end.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            zeilen << zeile;
            zeile.clear();
        } else {
            zeile += c;
        }
    }
    // Added even when the buffer is empty, so an empty text still yields one line.
    zeilen << zeile;
    return zeilen;
}

int SheetPrinter::printText(QPagedPaintDevice& printer, const QString& text)
{
    return PrintService::printDocument(printer, alsDokument(text));
}

PrintService::Result SheetPrinter::printSheet(Platform& platform, QWidget* parent, const QString& text)
{
    return PrintService::print(platform, parent, alsDokument(text), sheet());
}
