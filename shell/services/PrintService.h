// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "Look.h"
#include "PrintDocument.h"

#include <QFont>
#include <QString>

#include <functional>

class Platform;
class QPagedPaintDevice;
class QWidget;

// Prints a document of text lines on the default printer, without a dialog:
// a fixed-pitch printer font ("Courier New", which the application maps to
// Liberation Mono) at each line's size, from the first printable position of
// the page, a new page whenever a page is full. When there is no printer, or
// it cannot be opened, the user is told so and may save the printout as a
// PDF file instead.
class PrintService {
public:
    enum class Result {
        Printed,           // sent to the default printer
        SavedAsPdf,  // no printer: saved as a PDF file instead
        NotPrinted,      // no printer and no PDF (declined, cancelled or failed)
    };

    // Who the messages speak to: a child is spoken to as "du" (the games'
    // protocols), a teacher or parent as "Sie" (worksheets, work protocols).
    enum class Salutation { Formal, Informal };

    // What is printed, in the words of the messages: the name of the
    // document ("Aufgabenblatt", "Protokoll"), which is also the job's name
    // and the PDF file offered, the name with its article in the
    // accusative ("das Aufgabenblatt"), and who is asked.
    struct Description {
        QString name;
        QString withArticle;
        Salutation salutation = Salutation::Formal;
    };

    // The printer font at a size in points.
    static QFont printerFont(qreal pointSize)
    {
        QFont f(FontFamily::courierNew);
        f.setStyleHint(QFont::TypeWriter);
        f.setFixedPitch(true);
        f.setPointSizeF(pointSize);
        f.setBold(false);   // not the application's bold window font
        return f;
    }

    // Paints the document on the printer (turned sideways for a document in
    // landscape) and ends it. Returns the number of
    // pages, 0 when the printer cannot be opened for painting. Empty lines
    // at a page end never open a page of their own, and take no room at the
    // top of the next. Lines kept together (a table row with its rule, a
    // table's heading with its first row) go to the next page together
    // unless they fill more than a page; a table that continues on a new
    // page repeats its heading there.
    static int printDocument(QPagedPaintDevice& printer, const PrintDocument& dokument);

    // The whole print action: the default printer, or the no-printer path.
    static Result print(Platform& platform, QWidget* parent, const PrintDocument& dokument,
                           const Description& what);

    // Pages that are drawn rather than typed (a chart): paints them on the
    // printer it is given and ends the document; returns the number of
    // pages, 0 when the printer cannot be opened for painting.
    using Seiten = std::function<int(QPagedPaintDevice&)>;
    // The same print action for such pages.
    static Result print(Platform& platform, QWidget* parent, const Seiten& pages,
                           const Description& what);

    // The texts of the no-printer path.
    static QString noPrinterText(const Description& what);
    static QString pdfQuestionText(const Description& what);
    static QString noPrinterQuestion(const Description& what);   // both, in one Yes/No box "Achtung!"
    static QString pdfFolder();                               // where the save dialog starts
    static QString pdfDialogTitle(const Description& what);
    static QString pdfFilter();
    static QString pdfErrorText();
    static QString pdfSuggestion(const Description& what);      // file name offered
};
