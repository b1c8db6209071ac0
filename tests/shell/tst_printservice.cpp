// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "GermanDate.h"
#include "PrintService.h"
#include "PrintDocument.h"
#include "EchterDruck.h"
#include "QtPlatform.h"
#include "ScriptedPlatform.h"

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

// Checks how text is set into columns and tables, printed, and saved as a PDF when no printer is
// ready. The layout tests build a PrintDocument in memory and compare asText() or lines() with the
// expected result. The printing tests send a document through PrintService and read the PDF back
// with pdftotext. Qt Test calls a slot ending in _data first, then the slot of the same name once
// per row, so the column names and types of both must agree. A failed check leaves its slot at
// once.
class tst_printservice : public QObject {
    Q_OBJECT
private slots:
    void spalten_data();
    void spalten();
    void schriftgroessen();
    void zellenBleibenInIhrerSpalte_data();
    void zellenBleibenInIhrerSpalte();
    void tabellen();
    void fortgesetzteTabelleWiederholtIhrenKopf();
    void langesDatum_data();
    void langesDatum();
    void ohneDruckerAlsPdf();
    void echteCupsWarteschlange();
};

using Teile = QList<PrintDocument::Part>;

// Pairs the parts given to line() with the text they must become. Columns count from 1, so column
// 5 means four blanks before the text. A part whose column is already passed starts a new line at
// that column.
void tst_printservice::spalten_data()
{
    QTest::addColumn<Teile>("teile");
    QTest::addColumn<QStringList>("zeilen");
    const auto t = [](int s, const char* text) { return PrintDocument::Part{s, QString::fromUtf8(text)}; };
    QTest::newRow("columns from 1") << Teile{t(1, "A"), t(5, "B")} << QStringList{QStringLiteral("A   B")};
    QTest::newRow("first column later") << Teile{t(5, "Name:")} << QStringList{QStringLiteral("    Name:")};
    QTest::newRow("exactly at the column") << Teile{t(1, "abcd"), t(5, "x")} << QStringList{QStringLiteral("abcdx")};
    // The first text fills columns 1 to 13, so column 10 is taken and x goes to the next line
    // behind nine blanks.
    QTest::newRow("column passed: next line")
        << Teile{t(1, "Teiler von 72"), t(10, "x")}
        << QStringList{QStringLiteral("Teiler von 72"), QStringLiteral("         x")};
    QTest::newRow("a long name pushes the rest down")
        << Teile{t(5, "Name:"), t(15, "MAXIMILIANUS-FRIEDRICH"), t(35, "Datum:")}
        << QStringList{QStringLiteral("    Name:     MAXIMILIANUS-FRIEDRICH"),
                       QString(34, QLatin1Char(' ')) + QStringLiteral("Datum:")};
    QTest::newRow("empty texts keep their columns") << Teile{t(1, ""), t(3, "z")} << QStringList{QStringLiteral("  z")};
    // The word with its colon has seven characters but eight bytes in UTF-8. Counted in
    // characters, column 8 stays blank and 3 lands in column 9; counted in bytes, that blank would
    // be missing.
    QTest::newRow("umlauts count as one column each")
        << Teile{t(1, "gelöst:"), t(9, "3")} << QStringList{QStringLiteral("gelöst: 3")};
}

void tst_printservice::spalten()
{
    QFETCH(Teile, teile);
    QFETCH(QStringList, zeilen);
    PrintDocument d;
    d.line(teile);
    QCOMPARE(d.asText(), zeilen.join(QLatin1Char('\n')));
}

// A line keeps the point size in force when it was added: setPointSize() affects the lines that
// follow and leaves the two before it at 12.
void tst_printservice::schriftgroessen()
{
    PrintDocument d(12);
    d.blankLine();
    d.line(QStringLiteral("Kopf"));
    d.setPointSize(10);
    d.blankLine(2);
    d.line({{1, QStringLiteral("a")}, {3, QStringLiteral("b")}});
    const QList<PrintDocument::Line> erwartet{
        {12, QString()}, {12, QStringLiteral("Kopf")}, {10, QString()}, {10, QString()}, {10, QStringLiteral("a b")}};
    QCOMPARE(d.lines(), erwartet);
}

// Unlike line(), which pushes a later part down, lineInColumns() keeps the later cell in place and
// wraps the earlier one below itself. A cell has room for the distance to the next column less one
// blank: from 1 to 6 that is four characters.
void tst_printservice::zellenBleibenInIhrerSpalte_data()
{
    QTest::addColumn<Teile>("teile");
    QTest::addColumn<QStringList>("zeilen");
    const auto t = [](int s, const char* text) { return PrintDocument::Part{s, QString::fromUtf8(text)}; };
    QTest::newRow("fits") << Teile{t(1, "Anna"), t(6, "x")} << QStringList{QStringLiteral("Anna x")};
    // A column reaches up to one blank before the next one.
    QTest::newRow("as wide as the column and its blank: wrapped")
        << Teile{t(1, "abcde"), t(6, "x")} << QStringList{QStringLiteral("abcd x"), QStringLiteral("e")};
    QTest::newRow("trailing blanks take no room")
        << Teile{t(1, "ab      "), t(4, "x")} << QStringList{QStringLiteral("ab x")};
    // From 25 to 45 the room is 20 - 1 = 19, one too few for this name. It breaks before the dot,
    // not at the 19th character, and 16 characters plus four blanks still put TEST at column 45.
    QTest::newRow("a stored task-file name of 20 characters")
        << Teile{t(25, "einmaleins-reihe.afg"), t(45, "TEST")}
        << QStringList{QString(24, QLatin1Char(' ')) + QStringLiteral("einmaleins-reihe    TEST"),
                       QString(24, QLatin1Char(' ')) + QStringLiteral(".afg")};
    QTest::newRow("broken at a blank")
        << Teile{t(1, "mit Hilfe gerechnet"), t(12, "3")}
        << QStringList{QStringLiteral("mit Hilfe  3"), QStringLiteral("gerechnet")};
    QTest::newRow("one word longer than its column: cut")
        << Teile{t(1, "Zwischenablage"), t(7, "1")}
        << QStringList{QStringLiteral("Zwisc 1"), QStringLiteral("henab"), QStringLiteral("lage")};
    QTest::newRow("after a hyphen")
        << Teile{t(1, "Neun-Reihe"), t(7, "1")} << QStringList{QStringLiteral("Neun- 1"), QStringLiteral("Reihe")};
    // On the third line the finished first cell still counts as four blanks, while the second line
    // gets no blanks at its end for the finished last cell.
    QTest::newRow("several cells wrap, each in its column")
        << Teile{t(1, "aaa bbb"), t(5, "ccc ddd eee"), t(9, "1")}
        << QStringList{QStringLiteral("aaa ccc 1"), QStringLiteral("bbb ddd"), QStringLiteral("    eee")};
    QTest::newRow("the last cell has the rest of the line")
        << Teile{t(1, "a"), t(3, QByteArray(120, 'z').constData())}
        << QStringList{QStringLiteral("a ") + QString(120, QLatin1Char('z'))};
    QTest::newRow("empty cells keep the columns of the others")
        << Teile{t(1, ""), t(3, "z"), t(5, "")} << QStringList{QStringLiteral("  z")};
}

void tst_printservice::zellenBleibenInIhrerSpalte()
{
    QFETCH(Teile, teile);
    QFETCH(QStringList, zeilen);
    PrintDocument d;
    d.lineInColumns(teile);
    QCOMPARE(d.asText(), zeilen.join(QLatin1Char('\n')));
}

void tst_printservice::tabellen()
{
    // Which lines are heading and rows, and what stays together.
    PrintDocument d;
    d.line(QStringLiteral("Titel"));
    d.beginTableHeading();
    d.line(QStringLiteral("Kopf"));
    d.line(QStringLiteral("----"));
    d.beginTableRows();
    // The first cell has room for five characters, so it wraps into two lines. The rule given as
    // second argument becomes the third line of the same row.
    d.tableRow({{1, QStringLiteral("lange Zeile")}, {7, QStringLiteral("x")}}, QStringLiteral("----"));
    d.tableRow({{1, QStringLiteral("b")}});
    d.endTable();
    d.line(QStringLiteral("Ende"));
    using Z = PrintDocument::Line;
    // After size and text come three marks: stays with the next line, table number (-1 outside a
    // table), heading line. The row of three lines has true, true, false in the first mark, so it
    // ends at its rule. Both heading lines have true, which ties the heading to the first row.
    const QList<Z> erwartet{
        {10, QStringLiteral("Titel"), false, -1, false},
        {10, QStringLiteral("Kopf"), true, 0, true},
        {10, QStringLiteral("----"), true, 0, true},
        {10, QStringLiteral("lange x"), true, 0, false},
        {10, QStringLiteral("Zeile"), true, 0, false},
        {10, QStringLiteral("----"), false, 0, false},
        {10, QStringLiteral("b"), false, 0, false},
        {10, QStringLiteral("Ende"), false, -1, false},
    };
    QCOMPARE(d.lines(), erwartet);
}

void tst_printservice::fortgesetzteTabelleWiederholtIhrenKopf()
{
    // Through the no-printer path into a PDF, read back page by page: every
    // page the table continues on starts with its heading; every row with
    // its rule is on one page, and no row is lost or printed twice.
    QTemporaryDir dir;
    ScriptedPlatform p;
    // Both answers are queued before print() asks: Yes to the offer of a PDF, then the file name.
    p.messageAnswers.push_back(MsgAnswer::Yes);
    p.fileAnswers.push_back(dir.filePath(QStringLiteral("tabelle.pdf")));
    const QString strich(95, QLatin1Char('_'));
    PrintDocument d(12);
    d.setLandscape(true);
    // These twelve lines make the table start partway down the first page, so page 1 needs its own
    // offset when it is read back.
    for (int i = 0; i < 12; ++i)
        d.line(QStringLiteral("Vorspann %1").arg(i));
    d.setPointSize(10);
    d.beginTableHeading();
    d.line({{1, QStringLiteral("Nr.")}, {5, QStringLiteral("Aufgabe")}});
    d.blankLine();
    d.line(strich);
    d.beginTableRows();
    const int reihen = 70;
    for (int k = 1; k <= reihen; ++k)
        d.tableRow({{1, QString::number(k)}, {5, QStringLiteral("Reihe %1").arg(k)}}, strich);
    d.endTable();
    d.blankLine(3);   // empty lines at the end open no page
    QCOMPARE(PrintService::print(p, nullptr, d, {QStringLiteral("Tabelle"), QStringLiteral("die Tabelle")}),
             PrintService::Result::SavedAsPdf);
    if (!EchterDruck::pdftotextDa())
        QSKIP("pdftotext (poppler-utils) is not installed");
    const QStringList seiten = EchterDruck::pdfSeiten(dir.filePath(QStringLiteral("tabelle.pdf")));
    QCOMPARE_GT(seiten.size(), 2);
    int naechste = 1;
    for (int s = 0; s < seiten.size(); ++s) {
        // Empty lines are dropped here, so the heading with its blank line counts as two lines.
        // Rows are compared with single blanks, although the columns put three between 1 and its
        // text.
        const QStringList z = EchterDruck::nichtLeereZeilen(seiten[s]);
        int i = 0;
        if (s == 0) {
            QCOMPARE(z.value(0), QStringLiteral("Vorspann 0"));
            i = 12;
        }
        // value() gives an empty string past the end of the list, so a page that is too short
        // fails the comparison instead of reading out of range.
        QCOMPARE(z.value(i), QStringLiteral("Nr. Aufgabe"));
        QCOMPARE(z.value(i + 1), strich);
        // Goes on in pairs of row and rule. The counter naechste runs on across the pages, so a
        // lost row, a repeated one or a rule moved to the next page shows up as a mismatch.
        for (i += 2; i < z.size(); i += 2) {
            QCOMPARE(z[i], QStringLiteral("%1 Reihe %1").arg(naechste++));
            QCOMPARE(z.value(i + 1), strich);
        }
    }
    QCOMPARE(naechste, reihen + 1);
}

void tst_printservice::langesDatum_data()
{
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<QString>("text");
    const char* const monate[] = {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli",
                                  "August", "September", "Oktober", "November", "Dezember"};
    // Months count from 1 and the array from 0: m = 3 takes monate[2] and expects the day, a dot
    // and the month with no blank between them.
    for (int m = 1; m <= 12; ++m)
        QTest::newRow(monate[m - 1]) << QDate(2026, m, 1)
                                     << QStringLiteral("1.") + QString::fromUtf8(monate[m - 1]) + QStringLiteral(" 2026");
    QTest::newRow("two-digit day") << QDate(2027, 12, 24) << QStringLiteral("24.Dezember 2027");
    QTest::newRow("invalid") << QDate() << QString();
}

void tst_printservice::langesDatum()
{
    QFETCH(QDate, datum);
    QFETCH(QString, text);
    QCOMPARE(GermanDate::longDate(datum), text);
}

void tst_printservice::ohneDruckerAlsPdf()
{
    // No printer: one box says so and offers the PDF, which then holds the text.
    QTemporaryDir dir;
    const PrintService::Description was{QStringLiteral("Protokoll"), QStringLiteral("das Protokoll")};
    ScriptedPlatform p;
    p.messageAnswers.push_back(MsgAnswer::Yes);
    // The answer has no extension, yet the file is looked for as protokoll.pdf below: saving has
    // to add the suffix.
    p.fileAnswers.push_back(dir.filePath(QStringLiteral("protokoll")));
    PrintDocument d;
    d.line({{5, QStringLiteral("Name:")}, {15, QStringLiteral("ANNA")}});
    QCOMPARE(PrintService::print(p, nullptr, d, was), PrintService::Result::SavedAsPdf);
    QCOMPARE(p.messages.size(), size_t(1));
    QCOMPARE(p.messages[0].text, QStringLiteral("Es ist kein Drucker bereit. Das Protokoll konnte nicht "
                                                "gedruckt werden.\n\nMöchten Sie das Protokoll stattdessen "
                                                "als PDF-Datei speichern?"));
    const QString pdf = dir.filePath(QStringLiteral("protokoll.pdf"));
    QVERIFY(QFileInfo(pdf).size() > 0);
    if (EchterDruck::pdftotextDa())
        QCOMPARE(EchterDruck::nichtLeereZeilen(EchterDruck::pdfText(pdf)), QStringList{QStringLiteral("Name: ANNA")});

    // Declined: nothing is written, nothing else is asked.
    ScriptedPlatform nein;
    // No file name is queued, because after a No print() must end without asking for one.
    nein.messageAnswers.push_back(MsgAnswer::No);
    QCOMPARE(PrintService::print(nein, nullptr, d, was), PrintService::Result::NotPrinted);
    QCOMPARE(nein.messages.size(), size_t(1));
}

void tst_printservice::echteCupsWarteschlange()
{
    if (EchterDruck::warteschlange().isEmpty())
        QSKIP("no CUPS test queue (TUMAL_TEST_PRINTER is not set)");
    if (!EchterDruck::pdftotextDa())
        QSKIP("pdftotext (poppler-utils) is not installed");

    QtPlatform platform;
    // The same title goes to the printer and later to warteAufPdf(), which is how the finished PDF
    // is matched to this job.
    const QString titel = EchterDruck::neuerTitel(QStringLiteral("tumaldruck"));
    std::unique_ptr<QPagedPaintDevice> printer = platform.defaultPrinter(titel);
    QVERIFY2(printer, "the real platform has no default printer");
    PrintDocument d(12);
    d.line({{1, QStringLiteral("Name:")}, {15, QStringLiteral("LENA")}, {35, QStringLiteral("Datum:")},
             {45, GermanDate::longDate(QDate(2026, 3, 5))}});
    d.setPointSize(10);
    d.blankLine(2);
    d.line(QString(95, QLatin1Char('_')));
    QCOMPARE(PrintService::printDocument(*printer, d), 1);
    const QString pdf = EchterDruck::warteAufPdf(titel);
    QVERIFY2(!pdf.isEmpty(), qPrintable(QStringLiteral("no PDF in ") + EchterDruck::pdfOrdner()));
    // The extra parentheses are needed: without them the macro would split its arguments at the
    // comma inside the braces.
    QCOMPARE(EchterDruck::nichtLeereZeilen(EchterDruck::pdfText(pdf)),
             (QStringList{QStringLiteral("Name: LENA Datum: 5.März 2026"), QString(95, QLatin1Char('_'))}));
    // Reached just when the comparison above held; after a mismatch the PDF stays in the folder
    // and can be looked at.
    QFile::remove(pdf);
}

QTEST_MAIN(tst_printservice)
#include "tst_printservice.moc"
