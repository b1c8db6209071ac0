// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "PrintService.h"

#include <QFont>
#include <QString>
#include <QStringList>

class Platform;
class QPagedPaintDevice;
class QWidget;

// Prints worksheet text as it stands, through the print service
// (PrintService): one printed line for every line of the text, in a
// fixed-pitch printer font, from the first printable position of the page, a
// new page whenever a page is full. No dialog, no header, no page numbers.
class SheetPrinter {
public:
    // What the print job and the no-printer messages call a worksheet
    // ("Aufgabenblatt", "das Aufgabenblatt").
    static const PrintService::Description& sheet();

    // "Courier New" at 15 pt (the application maps it to Liberation Mono).
    static QFont printerFont();

    // The lines of a text: every CR LF, CR or LF ends a line; a text that
    // ends with a line end has an empty last line.
    static QStringList printLines(const QString& text);

    // Paints the text on the printer and ends the document. Returns the
    // number of pages, 0 when the printer cannot be opened for painting.
    // Empty lines at a page end never open a page of their own.
    static int printText(QPagedPaintDevice& printer, const QString& text);

    // The whole print action of the worksheet window: prints on the default
    // printer; when there is none or it cannot be opened, says so and offers
    // to save the sheet as a PDF file in a folder of the user's choice.
    static PrintService::Result printSheet(Platform& platform, QWidget* parent, const QString& text);
};
