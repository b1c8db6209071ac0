// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "ChildTest.h"
#include "EchterDruck.h"
#include "ExpectedCatalogue.h"
#include "QtPlatform.h"
#include "ScriptedPlatform.h"
#include "SheetPrinter.h"
#include "WorksheetSheets.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QApplication>
#include <QTest>
#include <QUuid>

namespace {

using EchterDruck::nichtLeereZeilen;
using EchterDruck::pdfText;

// Joins the numbered lines in seitenumbruch, so the printed text has the same line ends as the "CR
// LF" row of druckZeilen.
const QString CRLF = QStringLiteral("\r\n");

// A new generator with the same seed is made on each call, so a key gives the same random
// fractions every time and tests can compare a printout with the sheet they passed in.
QString einBlatt(const QString& key)
{
    ZufallsPlatform p(42);
    return baueAufgabenblatt(key, 7, QString(), QString(), p);
}

// Coordinates are in points, measured from the left and top edges of the page, so a larger yMin
// lies further down.
struct Wort {
    QString text;
    double xMin = 0, yMin = 0, xMax = 0;
};

// The words of the first page with their boxes (pdftotext -bbox).
QList<Wort> woerter(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                          QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    // The outcome is not looked at here. If pdftotext fails or takes longer than 20 seconds, the
    // list is short or empty, and the caller's check on its size reports it.
    p.waitForFinished(20000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    // yMax is matched but not captured, so the groups are xMin, yMin, xMax and the text. Entities
    // such as &amp; stay as pdftotext writes them.
    static const QRegularExpression re(QString::fromLatin1(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"));
    QList<Wort> w;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // Wort starts with the text, which is the fourth group, so the captures are taken out of
        // order.
        w.append({m.captured(4), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble()});
    }
    return w;
}

// The real platform whose message boxes answer at once.
class AntwortPlatform : public QtPlatform {
public:
    MsgAnswer messageBox(QWidget*, const QString& text, const QString& title, MsgButtons, MsgIcon,
                         std::optional<MsgAnswer> = std::nullopt) override
    {
        // Title and text go into one string, so a test can compare the whole list of boxes at
        // once.
        meldungen << title + QStringLiteral(" | ") + text;
        // No declines the PDF offer, which keeps a real save dialog from opening and waiting for a
        // user.
        return MsgAnswer::No;
    }
    int audioOutputCount() override { return 0; }
    QStringList meldungen;
};

// Works out the page length independently of the page count that printText returns. The metrics
// are made for the printer and the height is in its pixels, so both use the same unit. The cast
// drops a partial line: a height of 9100 with a spacing of 200 gives 45.5, hence 45 lines.
int zeilenJeSeite(QPrinter& printer)
{
    const QFontMetricsF fm(SheetPrinter::printerFont(), &printer);
    const double h = printer.pageLayout().paintRectPixels(printer.resolution()).height();
    return int(h / fm.lineSpacing());
}

} // namespace

// Checks printing from splitting text into lines, through layout and page breaks in real PDFs, to
// the choice between printer, PDF offer and giving up. Qt Test runs initTestCase first, and the
// later tests depend on the home folder, the bold application font and the pdftotext flag it sets.
// Slots ending in _data supply the rows for the test of the same name. Sheets come from einBlatt,
// and the text read back from the PDF is compared with them.
class tst_sheetprinter : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void druckZeilen_data();
    void druckZeilen();
    void schrift();
    void pdfZeilenInReihenfolgeUndSpalten();
    void seitenumbruch_data();
    void seitenumbruch();
    void druckeBlattAufDemStandarddrucker();
    void ohneDrucker_data();
    void ohneDrucker();
    void echteCupsWarteschlange();
    void ohneCupsMitEchterPlattform();

private:
    // Without pdftotext the layout tests are skipped, while the tests of the printer choice still
    // run and leave out the text comparison.
    bool m_pdftotext = false;
    // Holds the PDFs the tests write and is removed with the test object.
    QTemporaryDir m_dir;
    QTemporaryDir m_home;
};

void tst_sheetprinter::initTestCase()
{
    m_pdftotext = !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
    QVERIFY(m_dir.isValid());
    // A home of its own: the save dialog starts in the documents folder, and
    // other test programs of the run make theirs in the run's shared home
    // while this one looks.
    QVERIFY(m_home.isValid());
    // Has to happen before a test asks for the home or documents folder, since both are looked up
    // through the environment.
    qputenv("HOME", m_home.path().toLocal8Bit());
    // The user's own user-dirs.dirs would otherwise decide where the documents folder is. With an
    // empty configuration folder, Qt falls back to Documents below HOME.
    qputenv("XDG_CONFIG_HOME", (m_home.path() + QStringLiteral("/.config")).toLocal8Bit());
    QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("Documents")));
    // The program's windows use a bold application font; printing must not inherit it.
    QFont app = QApplication::font();
    // Gives the check for a non-bold font in schrift something to catch: a font that took its
    // weight from the application would now be bold.
    app.setBold(true);
    QApplication::setFont(app);
}

void tst_sheetprinter::druckZeilen_data()
{
    // The rule behind the rows is that n line ends give n + 1 lines, with CR LF counting as one.
    // "a\r\n" therefore has an empty second line, and empty text is still one empty line.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("zeilen");
    QTest::newRow("CR LF") << "a\r\nb" << QStringList{"a", "b"};
    QTest::newRow("empty lines kept") << "a\r\n\r\n\r\nb" << QStringList{"a", "", "", "b"};
    QTest::newRow("line end at the end") << "a\r\n" << QStringList{"a", ""};
    QTest::newRow("bare LF and CR") << "a\nb\rc" << QStringList{"a", "b", "c"};
    QTest::newRow("blanks kept") << "  3 *  4\r\n " << QStringList{"  3 *  4", " "};
    QTest::newRow("empty") << "" << QStringList{""};
}

void tst_sheetprinter::druckZeilen()
{
    QFETCH(QString, text);
    QFETCH(QStringList, zeilen);
    QCOMPARE(SheetPrinter::printLines(text), zeilen);
}

void tst_sheetprinter::schrift()
{
    const QFont f = SheetPrinter::printerFont();
    // family and pointSizeF return what was asked for, even on a machine without Courier New.
    QCOMPARE(f.family(), QStringLiteral("Courier New"));
    QCOMPARE(f.pointSizeF(), 15.0);
    // QFontInfo describes the font actually found, so these two checks also cover a substitute.
    // The column arithmetic of the PDF test needs a fixed pitch.
    QVERIFY(!QFontInfo(f).bold());
    QVERIFY(QFontInfo(f).fixedPitch());
}

void tst_sheetprinter::pdfZeilenInReihenfolgeUndSpalten()
{
    if (!m_pdftotext)
        QSKIP("pdftotext (poppler-utils) is not installed");
    const QString blatt = einBlatt(QStringLiteral("1x1"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = m_dir.filePath(QStringLiteral("blatt.pdf"));
    printer.setOutputFileName(pdf);
    // printText returns the number of pages.
    QCOMPARE(SheetPrinter::printText(printer, blatt), 1);

    QCOMPARE(nichtLeereZeilen(pdfText(pdf)), nichtLeereZeilen(blatt));

    // Fixed pitch at 15 pt: every character is 9 pt wide, blanks included,
    // and the text starts at the first printable position.
    const QList<Wort> w = woerter(pdf);
    // Also keeps w[0] below from reading an empty list.
    QVERIFY(w.size() > 10);
    const Wort& kopf = w[0];
    QCOMPARE(kopf.text, QStringLiteral("Übungen"));
    // Seven letters at 9 pt make 63 pt. The tolerance of 1 pt is far smaller than one column, so a
    // lost or added character would show.
    QVERIFY2(qAbs((kopf.xMax - kopf.xMin) - 7 * 9.0) < 1.0, qPrintable(QString::number(kopf.xMax - kopf.xMin)));
    const double rand = printer.pageLayout().paintRect(QPageLayout::Point).left();
    // The heading of the 1x1 sheet is indented by 21 blanks, the einzugUeberschrift in the
    // expected catalogue, so it starts 189 pt right of the margin.
    QVERIFY2(qAbs(kopf.xMin - (rand + 21 * 9.0)) < 1.0, qPrintable(QString::number(kopf.xMin)));
    // The separator is a run of exactly 59 underscores after two blanks, so it must start 18 pt
    // from the margin. It is a second proof that leading blanks keep their width.
    const auto trenn = std::find_if(w.begin(), w.end(), [](const Wort& x) { return x.text == QString(59, QLatin1Char('_')); });
    QVERIFY(trenn != w.end());
    QVERIFY2(qAbs(trenn->xMin - (rand + 2 * 9.0)) < 1.0, qPrintable(QString::number(trenn->xMin) + QLatin1Char(' ') + QString::number(rand) + QLatin1Char(' ') + trenn->text));
    const double oben = printer.pageLayout().paintRect(QPageLayout::Point).top();
    // The first line has to sit at the top of the printable area, with little room for the space
    // above the letters.
    QVERIFY2(kopf.yMin >= oben - 0.5 && kopf.yMin < oben + 6, qPrintable(QString::number(kopf.yMin)));
}

void tst_sheetprinter::seitenumbruch_data()
{
    QTest::addColumn<int>("zeilen");          // numbered lines, in page lengths
    QTest::addColumn<int>("leerAmEnde");      // empty lines after them
    QTest::addColumn<int>("seiten");
    // The first number is a code that seitenumbruch turns into a line count. With 50 lines to a
    // page, -1 means 1 line, 0 means 50, 1 means 51 and 2 means 125, which fills two pages and
    // half of a third.
    QTest::newRow("one line") << -1 << 0 << 1;
    QTest::newRow("exactly one page") << 0 << 0 << 1;
    // Thirty empty lines after a full page must not bring out a blank second sheet.
    QTest::newRow("one page and empty lines after it") << 0 << 30 << 1;
    QTest::newRow("one line more than a page") << 1 << 0 << 2;
    QTest::newRow("three pages") << 2 << 0 << 3;
}

void tst_sheetprinter::seitenumbruch()
{
    if (!m_pdftotext)
        QSKIP("pdftotext (poppler-utils) is not installed");
    QFETCH(int, zeilen);
    QFETCH(int, leerAmEnde);
    QFETCH(int, seiten);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The row's name goes into the file name without its blanks, so each row writes a PDF of its
    // own.
    const QString pdf = m_dir.filePath(QStringLiteral("lang%1.pdf").arg(QTest::currentDataTag()).remove(QLatin1Char(' ')));
    printer.setOutputFileName(pdf);
    // Asked after the output format is set, because the page and resolution belong to the printer
    // as configured.
    const int jeSeite = zeilenJeSeite(printer);
    QVERIFY(jeSeite > 20);
    const int anzahl = zeilen < 0 ? 1 : jeSeite * (zeilen == 2 ? 2 : 1) + (zeilen == 2 ? jeSeite / 2 : zeilen);

    QStringList text;
    for (int i = 1; i <= anzahl; ++i)
        text << QStringLiteral("Zeile %1").arg(i);
    // Added after the count was worked out, so these lines come on top of the numbered ones.
    for (int i = 0; i < leerAmEnde; ++i)
        text << QString();
    QCOMPARE(SheetPrinter::printText(printer, text.join(CRLF)), seiten);

    const QString gelesen = pdfText(pdf);
    // pdftotext ends each page with a form feed. Skipping empty parts drops the piece after the
    // last one, which would otherwise count as a page.
    const QStringList seitenText = gelesen.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QCOMPARE(int(seitenText.size()), seiten);
    QStringList erwartet = text;
    // The reading side drops empty lines too, so both lists hold just the numbered lines, in
    // order.
    erwartet.removeAll(QString());
    QCOMPARE(nichtLeereZeilen(gelesen), erwartet);
    // Each page is filled before the next one starts.
    if (seiten > 1)
        QCOMPARE(nichtLeereZeilen(seitenText[0]).size(), jeSeite);
}

void tst_sheetprinter::druckeBlattAufDemStandarddrucker()
{
    ScriptedPlatform p;
    // The scripted printer writes its output to this path, which lets the test read the printed
    // sheet back.
    p.printerPdfPath = m_dir.filePath(QStringLiteral("standard.pdf"));
    const QString blatt = einBlatt(QStringLiteral("schrMulti_3"));
    QCOMPARE(SheetPrinter::printSheet(p, nullptr, blatt), PrintService::Result::Printed);
    // A successful print stays silent: no box, no save dialog, and one printer asked for.
    QVERIFY(p.messages.empty());
    QVERIFY(p.fileDialogs.empty());
    QCOMPARE(p.printersHandedOut, 1);
    if (m_pdftotext)
        QCOMPARE(nichtLeereZeilen(pdfText(p.printerPdfPath)), nichtLeereZeilen(blatt));
}

void tst_sheetprinter::ohneDrucker_data()
{
    // Enum values travel through the table as int, and ohneDrucker converts them back.
    QTest::addColumn<QString>("druckerPdf");   // "" = no printer; a path the printer cannot write
    QTest::addColumn<int>("antwort");           // MsgAnswer to the PDF offer
    QTest::addColumn<QString>("datei");         // from the save dialog; "" = cancelled
    QTest::addColumn<int>("ergebnis");
    const int yes = int(MsgAnswer::Yes), no = int(MsgAnswer::No);
    const int gedruckt = int(PrintService::Result::SavedAsPdf);
    const int nicht = int(PrintService::Result::NotPrinted);
    QTest::newRow("no printer, offer declined") << "" << no << "" << nicht;
    QTest::newRow("no printer, save dialog cancelled") << "" << yes << "" << nicht;
    QTest::newRow("no printer, saved as PDF") << "" << yes << "blatt.pdf" << gedruckt;
    QTest::newRow("no printer, .pdf added") << "" << yes << "blatt" << gedruckt;
    // A printer that exists but cannot start must lead to the same question as having no printer.
    QTest::newRow("printer fails to start, saved as PDF") << "/nonexistent/dir/p.pdf" << yes << "b.pdf" << gedruckt;
    QTest::newRow("no printer, PDF cannot be written") << "" << yes << "/nonexistent/dir/x.pdf" << nicht;
}

void tst_sheetprinter::ohneDrucker()
{
    QFETCH(QString, druckerPdf);
    QFETCH(int, antwort);
    QFETCH(QString, datei);
    QFETCH(int, ergebnis);
    ScriptedPlatform p;
    p.printerPdfPath = druckerPdf;
    // The answer and the file name are queued beforehand, because printSheet asks for them while
    // it runs.
    p.pushMessageAnswer(MsgAnswer(antwort));
    // A bare name is placed in the test's folder. An empty string stays empty to mean cancelled,
    // and an absolute path stays as it is so that writing to it fails.
    const QString pfad = datei.isEmpty() || datei.startsWith(QLatin1Char('/')) ? datei : m_dir.filePath(datei);
    p.pushFile(pfad);
    const QString blatt = einBlatt(QStringLiteral("divi200"));

    QCOMPARE(int(SheetPrinter::printSheet(p, nullptr, blatt)), ergebnis);

    // One box tells what went wrong and offers the PDF.
    QVERIFY(p.messages.size() >= 1);
    QCOMPARE(p.messages[0].text,
             QStringLiteral("Es ist kein Drucker bereit. Das Aufgabenblatt konnte nicht gedruckt werden.\n\n"
                            "Möchten Sie das Aufgabenblatt stattdessen als PDF-Datei speichern?"));
    QCOMPARE(p.messages[0].title, QStringLiteral("Achtung!"));
    QCOMPARE(p.messages[0].buttons, MsgButtons::YesNo);
    // Declining ends the matter: no save dialog and no second box. The queued file name is then
    // left unused.
    if (MsgAnswer(antwort) == MsgAnswer::No) {
        QVERIFY(p.fileDialogs.empty());
        QCOMPARE(p.messages.size(), size_t(1));
        return;
    }
    QCOMPARE(p.fileDialogs.size(), size_t(1));
    QVERIFY(p.fileDialogs[0].save);
    QCOMPARE(p.fileDialogs[0].filter, QStringLiteral("PDF-Dateien (*.pdf)"));
    // The dialog starts in a folder that exists (else it would show the
    // program's own folder): the documents folder, or home without one.
    const QFileInfo vorschlag(p.fileDialogs[0].dir);
    QCOMPARE(vorschlag.fileName(), QStringLiteral("Aufgabenblatt.pdf"));
    QVERIFY2(vorschlag.dir().exists(), qPrintable(vorschlag.path()));
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QCOMPARE(vorschlag.path(), QFileInfo(dokumente).isDir() ? dokumente : QDir::homePath());

    if (ergebnis == int(PrintService::Result::SavedAsPdf)) {
        QCOMPARE(p.messages.size(), size_t(1));
        // The ending is added only where it is missing, so "blatt" becomes "blatt.pdf" and "b.pdf"
        // keeps its name.
        const QString geschrieben = pfad.endsWith(QLatin1String(".pdf")) ? pfad : pfad + QStringLiteral(".pdf");
        QVERIFY(QFileInfo(geschrieben).size() > 0);
        if (m_pdftotext)
            QCOMPARE(nichtLeereZeilen(pdfText(geschrieben)), nichtLeereZeilen(blatt));
    } else if (!pfad.isEmpty()) {
        // A failed write brings a second box after the offer, so the user learns that no file was
        // made.
        QCOMPARE(p.messages.size(), size_t(2));
        QCOMPARE(p.messages[1].text, QStringLiteral("Die PDF-Datei konnte nicht geschrieben werden."));
        QCOMPARE(p.messages[1].title, QStringLiteral("Achtung!"));
    }
}

void tst_sheetprinter::echteCupsWarteschlange()
{
    // Names the queue to test and must also be the system's default printer, as the check of
    // printerName below requires.
    const QString queue = qEnvironmentVariable("TUMAL_TEST_PRINTER");
    if (queue.isEmpty())
        QSKIP("no CUPS test queue (TUMAL_TEST_PRINTER is not set)");
    if (!m_pdftotext)
        QSKIP("pdftotext (poppler-utils) is not installed");

    QtPlatform platform;
    // The random part lets warteAufPdf find this job's file among those of other runs. Id128 is
    // plain hex digits without braces or dashes, of which twelve are kept.
    const QString titel = QStringLiteral("tumalsheet") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    std::unique_ptr<QPagedPaintDevice> printer = platform.defaultPrinter(titel);
    QVERIFY2(printer, "the real platform has no default printer");
    // Borrowed from the unique_ptr, which stays the owner. The cast is needed because printerName
    // and docName belong to QPrinter, not to QPagedPaintDevice.
    auto* drucker = dynamic_cast<QPrinter*>(printer.get());
    QVERIFY2(drucker, "the real platform's printer is not Qt's printer");
    QCOMPARE(drucker->printerName(), queue);
    QCOMPARE(drucker->docName(), titel);
    const QString blatt = einBlatt(QStringLiteral("1x1ausw"));
    QCOMPARE(SheetPrinter::printText(*printer, blatt), 1);

    // Printing goes through the queue, so the file appears some time after printText has returned.
    const QString pdf = EchterDruck::warteAufPdf(titel);
    QVERIFY2(!pdf.isEmpty(), qPrintable(QStringLiteral("no PDF for ") + titel + QStringLiteral(" in ") + EchterDruck::pdfOrdner()));
    QCOMPARE(nichtLeereZeilen(pdfText(pdf)), nichtLeereZeilen(blatt));
    // The PDF lies in the queue's output folder, not in m_dir, so nothing else here removes it. A
    // failed check returns earlier and leaves the file for inspection.
    QFile::remove(pdf);
}

void tst_sheetprinter::ohneCupsMitEchterPlattform()
{
    // The real platform with no print server to ask (CUPS_SERVER names a
    // socket that does not exist): the user is told at once and offered the
    // PDF; declining ends it, nothing hangs. CUPS is asked once per process,
    // so this runs in a child process of its own.
    if (ChildTest::isChild("TUMAL_OHNE_CUPS_KIND")) {
        AntwortPlatform platform;
        QCOMPARE(SheetPrinter::printSheet(platform, nullptr, einBlatt(QStringLiteral("1x1"))),
                 PrintService::Result::NotPrinted);
        // Comparing the whole list also proves that there was exactly one box.
        QCOMPARE(platform.meldungen,
                 QStringList{QStringLiteral("Achtung! | ") + PrintService::noPrinterQuestion(SheetPrinter::sheet())});
        // Keeps the child from going on to the parent's part and starting a child itself.
        return;
    }
    QProcessEnvironment env;
    // Nothing creates this socket, so a connection to it fails straight away.
    env.insert(QStringLiteral("CUPS_SERVER"), m_dir.filePath(QStringLiteral("kein-cupsd.sock")));
    ChildTest::runInChild("TUMAL_OHNE_CUPS_KIND", env);
}

// Provides the QApplication that the fonts and their metrics need before the first test runs.
QTEST_MAIN(tst_sheetprinter)
#include "tst_sheetprinter.moc"
