#pragma once

#include "Druckdokument.h"

#include <QFont>
#include <QString>

#include <functional>

class Platform;
class QPrinter;
class QWidget;

// Prints a document of text lines on the default printer, without a dialog:
// a fixed-pitch printer font ("Courier New", which the application maps to
// Liberation Mono) at each line's size, from the first printable position of
// the page, a new page whenever a page is full. When there is no printer, or
// it cannot be opened, the user is told so and may save the printout as a
// PDF file instead.
class Druckausgabe {
public:
    enum class Ergebnis {
        Gedruckt,           // sent to the default printer
        AlsPdfGespeichert,  // no printer: saved as a PDF file instead
        NichtGedruckt,      // no printer and no PDF (declined, cancelled or failed)
    };

    // Who the messages speak to: a child is spoken to as "du" (the games'
    // protocols), a teacher or parent as "Sie" (worksheets, work protocols).
    enum class Anrede { Sie, Du };

    // What is printed, in the words of the messages: the name of the
    // document ("Aufgabenblatt", "Protokoll"), which is also the job's name
    // and the PDF file offered, the name with its article in the
    // accusative ("das Aufgabenblatt"), and who is asked.
    struct Bezeichnung {
        QString name;
        QString mitArtikel;
        Anrede anrede = Anrede::Sie;
    };

    // The printer font at a size in points.
    static QFont druckSchrift(qreal punkt);

    // Paints the document on the printer (turned sideways for a document in
    // landscape) and ends it. Returns the number of
    // pages, 0 when the printer cannot be opened for painting. Empty lines
    // at a page end never open a page of their own, and take no room at the
    // top of the next. Lines kept together (a table row with its rule, a
    // table's heading with its first row) go to the next page together
    // unless they fill more than a page; a table that continues on a new
    // page repeats its heading there.
    static int druckeDokument(QPrinter& printer, const Druckdokument& dokument);

    // The whole print action: the default printer, or the no-printer path.
    static Ergebnis drucke(Platform& platform, QWidget* parent, const Druckdokument& dokument,
                           const Bezeichnung& was);

    // Pages that are drawn rather than typed (a chart): paints them on the
    // printer it is given and ends the document; returns the number of
    // pages, 0 when the printer cannot be opened for painting.
    using Seiten = std::function<int(QPrinter&)>;
    // The same print action for such pages.
    static Ergebnis drucke(Platform& platform, QWidget* parent, const Seiten& seiten,
                           const Bezeichnung& was);

    // The texts of the no-printer path.
    static QString keinDruckerText(const Bezeichnung& was);
    static QString pdfFrageText(const Bezeichnung& was);
    static QString keinDruckerFrage(const Bezeichnung& was);   // both, in one Yes/No box "Achtung!"
    static QString pdfOrdner();                               // where the save dialog starts
    static QString pdfDialogTitel(const Bezeichnung& was);
    static QString pdfFilter();
    static QString pdfFehlerText();
    static QString pdfVorschlag(const Bezeichnung& was);      // file name offered
};
