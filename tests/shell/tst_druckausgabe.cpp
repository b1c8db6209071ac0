/*
 * Checks documents laid out in text columns, from their plain text up to a PDF read back with
 * pdftotext. The layout tests feed parts with column numbers into a Druckdokument and compare its
 * text or its lines with their font sizes. The later tests hand such a document to Druckausgabe,
 * once with a platform whose answers are queued beforehand and once with the real default printer.
 * Each test builds its own document, and the one for the real queue is skipped when no queue or no
 * pdftotext is there.
 */
#include "DeutschesDatum.h"
#include "Druckausgabe.h"
#include "Druckdokument.h"
#include "EchterDruck.h"
#include "QtPlatform.h"
#include "ScriptedPlatform.h"

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

class tst_druckausgabe : public QObject {
    Q_OBJECT
private slots:
    void spalten_data();
    void spalten();
    void schriftgroessen();
    void langesDatum_data();
    void langesDatum();
    void ohneDruckerAlsPdf();
    void echteCupsWarteschlange();
};

using Teile = QList<Druckdokument::Teil>;

// Columns count from 1. A part is padded to its column, and if the line has already passed that
// column, it goes to the same column of the next line.
void tst_druckausgabe::spalten_data()
{
    QTest::addColumn<Teile>("teile");
    QTest::addColumn<QStringList>("zeilen");
    const auto t = [](int s, const char* text) { return Druckdokument::Teil{s, QString::fromUtf8(text)}; };
    QTest::newRow("columns from 1") << Teile{t(1, "A"), t(5, "B")} << QStringList{QStringLiteral("A   B")};
    QTest::newRow("first column later") << Teile{t(5, "Name:")} << QStringList{QStringLiteral("    Name:")};
    QTest::newRow("exactly at the column") << Teile{t(1, "abcd"), t(5, "x")} << QStringList{QStringLiteral("abcdx")};
    // "Teiler von 72" fills columns 1 to 13, so column 10 is gone; the x follows on a new line
    // after nine spaces.
    QTest::newRow("column passed: next line")
        << Teile{t(1, "Teiler von 72"), t(10, "x")}
        << QStringList{QStringLiteral("Teiler von 72"), QStringLiteral("         x")};
    // The name has 22 characters and fills columns 15 to 36, past column 35, so the date label
    // starts a new line after 34 spaces.
    QTest::newRow("a long name pushes the rest down")
        << Teile{t(5, "Name:"), t(15, "MAXIMILIANUS-FRIEDRICH"), t(35, "Datum:")}
        << QStringList{QStringLiteral("    Name:     MAXIMILIANUS-FRIEDRICH"),
                       QString(34, QLatin1Char(' ')) + QStringLiteral("Datum:")};
    QTest::newRow("empty texts keep their columns") << Teile{t(1, ""), t(3, "z")} << QStringList{QStringLiteral("  z")};
    // "gelöst:" is 7 characters but 8 bytes in UTF-8. Counting bytes would lose the space in
    // column 8.
    QTest::newRow("umlauts count as one column each")
        << Teile{t(1, "gelöst:"), t(9, "3")} << QStringList{QStringLiteral("gelöst: 3")};
}

void tst_druckausgabe::spalten()
{
    QFETCH(Teile, teile);
    QFETCH(QStringList, zeilen);
    Druckdokument d;
    d.zeile(teile);
    QCOMPARE(d.alsText(), zeilen.join(QLatin1Char('\n')));
}

void tst_druckausgabe::schriftgroessen()
{
    Druckdokument d(12);
    d.leerzeile();
    d.zeile(QStringLiteral("Kopf"));
    // A new size holds for the lines added from here on; the two before it keep 12.
    d.setzeSchriftgroesse(10);
    d.leerzeile(2);
    d.zeile({{1, QStringLiteral("a")}, {3, QStringLiteral("b")}});
    const QList<Druckdokument::Zeile> erwartet{
        {12, QString()}, {12, QStringLiteral("Kopf")}, {10, QString()}, {10, QString()}, {10, QStringLiteral("a b")}};
    QCOMPARE(d.zeilen(), erwartet);
}

void tst_druckausgabe::langesDatum_data()
{
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<QString>("text");
    const char* const monate[] = {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli",
                                  "August", "September", "Oktober", "November", "Dezember"};
    // The expected text has no space after the day's dot, as in "1.März 2026".
    for (int m = 1; m <= 12; ++m)
        QTest::newRow(monate[m - 1]) << QDate(2026, m, 1)
                                     << QStringLiteral("1.") + QString::fromUtf8(monate[m - 1]) + QStringLiteral(" 2026");
    QTest::newRow("two-digit day") << QDate(2027, 12, 24) << QStringLiteral("24.Dezember 2027");
    QTest::newRow("invalid") << QDate() << QString();
}

void tst_druckausgabe::langesDatum()
{
    QFETCH(QDate, datum);
    QFETCH(QString, text);
    QCOMPARE(DeutschesDatum::langesDatum(datum), text);
}

void tst_druckausgabe::ohneDruckerAlsPdf()
{
    // No printer: one box says so and offers the PDF, which then holds the text.
    QTemporaryDir dir;
    const Druckausgabe::Bezeichnung was{QStringLiteral("Protokoll"), QStringLiteral("das Protokoll")};
    ScriptedPlatform p;
    p.messageAnswers.push_back(MsgAnswer::Yes);
    // The chosen name has no extension, yet the file is expected as protokoll.pdf below.
    p.fileAnswers.push_back(dir.filePath(QStringLiteral("protokoll")));
    Druckdokument d;
    d.zeile({{5, QStringLiteral("Name:")}, {15, QStringLiteral("ANNA")}});
    QCOMPARE(Druckausgabe::drucke(p, nullptr, d, was), Druckausgabe::Ergebnis::AlsPdfGespeichert);
    QCOMPARE(p.messages.size(), size_t(1));
    QCOMPARE(p.messages[0].text, QStringLiteral("Es ist kein Drucker bereit. Das Protokoll konnte nicht "
                                                "gedruckt werden.\n\nMöchten Sie das Protokoll stattdessen "
                                                "als PDF-Datei speichern?"));
    const QString pdf = dir.filePath(QStringLiteral("protokoll.pdf"));
    // QFileInfo reports size 0 for a file that does not exist, so this covers a missing file as
    // well as an empty one.
    QVERIFY(QFileInfo(pdf).size() > 0);
    if (EchterDruck::pdftotextDa())
        QCOMPARE(EchterDruck::nichtLeereZeilen(EchterDruck::pdfText(pdf)), QStringList{QStringLiteral("Name: ANNA")});

    // Declined: nothing is written, nothing else is asked.
    ScriptedPlatform nein;
    nein.messageAnswers.push_back(MsgAnswer::No);
    QCOMPARE(Druckausgabe::drucke(nein, nullptr, d, was), Druckausgabe::Ergebnis::NichtGedruckt);
    QCOMPARE(nein.messages.size(), size_t(1));
}

void tst_druckausgabe::echteCupsWarteschlange()
{
    if (EchterDruck::warteschlange().isEmpty())
        QSKIP("no CUPS test queue (TUMAL_TEST_PRINTER is not set)");
    if (!EchterDruck::pdftotextDa())
        QSKIP("pdftotext (poppler-utils) is not installed");

    QtPlatform platform;
    std::unique_ptr<QPrinter> printer = platform.defaultPrinter();
    QVERIFY2(printer, "the real platform has no default printer");
    const QString titel = EchterDruck::neuerTitel(QStringLiteral("tumaldruck"));
    // The title must be set before printing, because warteAufPdf is given the same title to find
    // the result.
    printer->setDocName(titel);
    Druckdokument d(12);
    d.zeile({{1, QStringLiteral("Name:")}, {15, QStringLiteral("LENA")}, {35, QStringLiteral("Datum:")},
             {45, DeutschesDatum::langesDatum(QDate(2026, 3, 5))}});
    d.setzeSchriftgroesse(10);
    d.leerzeile(2);
    d.zeile(QString(95, QLatin1Char('_')));
    QCOMPARE(Druckausgabe::druckeDokument(*printer, d), 1);
    const QString pdf = EchterDruck::warteAufPdf(titel);
    QVERIFY2(!pdf.isEmpty(), qPrintable(QStringLiteral("no PDF in ") + EchterDruck::pdfOrdner()));
    // Blank lines are dropped and column gaps arrive as single spaces, so this compares the words
    // and not the spacing. The extra parentheses keep the macro from splitting the list at its
    // commas.
    QCOMPARE(EchterDruck::nichtLeereZeilen(EchterDruck::pdfText(pdf)),
             (QStringList{QStringLiteral("Name: LENA Datum: 5.März 2026"), QString(95, QLatin1Char('_'))}));
    // Reached only when all checks passed; after a failure the PDF stays in its folder.
    QFile::remove(pdf);
}

QTEST_MAIN(tst_druckausgabe)
#include "tst_druckausgabe.moc"
