// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The protocol viewer: a protocol file's records in ten rows, paged through
// ten at a time, and their printout.

#include "Folders.h"
#include "AnsichtProtokolle.h"
#include "ProtokollDruck.h"
#include "TaskTestSupport.h"
#include "TestSupport.h"

#include <QLabel>
#include <QPushButton>

using namespace TaskTest;

namespace {

// Record i gets values worked out from its number, so a test can tell which record it sees. The
// third argument ends up in the falsch column and the fifth in mit Hilfe. Record 1 has 1 wrong, 1
// with help, 9 right and TEST; record 2 has 2 wrong, none with help, 8 right and ÜBUNG.
QByteArray satz(int i)
{
    // The mode's Ü is written as the single byte DC, as the file stores it. The literal is split
    // after it because a hex escape takes every hex digit that follows, and the B of BUNG is one.
    return protokoll(QByteArray("Kind") + QByteArray::number(i), "mal" + QByteArray::number(i) + ".afg", qint16(i % 3),
                     QByteArray::number(i) + ".12.26", qint16(i % 2), 10, qint16(10 - i % 3), i % 2 ? "TEST" : "\xDC" "BUNG");
}

// Numbering starts at 1, so record n of the file is "Kind" followed by n, the same counting as in
// the window's "Datensätze 1–10 von 12". With n = 0 the result is empty and stands for a file
// without records.
QByteArray saetze(int n)
{
    QByteArray b;
    for (int i = 1; i <= n; ++i)
        b += satz(i);
    return b;
}

// One opened viewer with its own environment and its own temporary folder. Each test builds a new
// one, so neither queued dialog answers nor recorded messages pass from one test to the next.
struct Ansicht {
    // Declared first and so destroyed last: the window is constructed with env.shared and opened
    // through env's navigator.
    TestEnv env;
    QWidget menue;
    // A QPointer becomes null by itself when the window is deleted, which lets leaving() look at
    // the window after it was closed.
    QPointer<AnsichtProtokolle> w;
    QTemporaryDir ordner;

    Ansicht()
    {
        // The order matters: the window must exist before the navigator can show it over menue,
        // which takes the place of the menu it is normally opened from.
        w = new AnsichtProtokolle(env.shared);
        env.nav().openOver(&menue, w);
    }
    QLabel* c(const QString& name) { return control<QLabel>(w, name); }
    // A table cell is a label whose name carries its row index from 0: column "LblName" and i = 3
    // give "LblName(3)". Row i therefore shows the record at position i of the current page, not
    // of the file.
    QString zelle(const char* spalte, int i) { return c(arrayName(QLatin1String(spalte), i))->text(); }
    QPushButton* knopf(const char* name) { return control<QPushButton>(w, QLatin1String(name)); }
    // Writes the bytes under the given name into this fixture's folder and returns the full path.
    // Calling it twice with the same name replaces the earlier content, so tests that need two
    // files at once pass different names.
    QString datei(const QByteArray& inhalt, const char* name = "klasse.pkl")
    {
        const QString pfad = ordner.filePath(QLatin1String(name));
        writeAll(pfad, inhalt);
        return pfad;
    }
    void oeffne(const QString& pfad)
    {
        // The answer has to be queued before the click, because the click opens the file dialog
        // and the scripted platform answers it at once. An empty path stands for a cancelled
        // dialog.
        env.platform.pushFile(pfad);
        knopf("CmdProtOeffnen")->click();
    }
    // Counts rows by their name cell. Names are shown padded to 8 characters, so a row with a
    // record has a text here that is not empty, while an unused row has none.
    int gefuellteZeilen()
    {
        int n = 0;
        for (int i = 0; i < 10; ++i)
            n += zelle("LblName", i).isEmpty() ? 0 : 1;
        return n;
    }
};

} // namespace

// The slots ending in _data supply the rows for the slot of the same name; Qt Test runs that slot
// once for each row. The others run once.
class tst_AnsichtProtokolle : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void layout();
    void showsTheRecords();
    void rowCounts_data();
    void rowCounts();
    void aSmallerFileAfterABigOne();
    void paging_data();
    void paging();
    void aFileThatChangesWhileShown();
    void aTornEndIsReportedWhenItComesIntoView();
    void filesThatCannotBeShown_data();
    void filesThatCannotBeShown();
    void printout();
    void aLongTaskFileNameStaysInItsColumn();
    void printoutWithoutAFile();
    void realPrinter();
    void leaving();

private:
    // Created once before the first test and kept for the whole run, since the windows ask for the
    // protocol folder in every test.
    EigenesZuhause* m_zuhause = nullptr;
};

void tst_AnsichtProtokolle::initTestCase()
{
    // Must come before any window is built. Qt Test calls initTestCase ahead of all other slots,
    // which gives that order.
    m_zuhause = new EigenesZuhause;
}

void tst_AnsichtProtokolle::layout()
{
    Ansicht a;
    QCOMPARE(a.w->windowTitle(), QStringLiteral("Protokollansicht"));
    // Two lines more than ten rows and the buttons need: the records shown of
    // how many with the buttons that page on, and the class folder.
    QCOMPARE(a.w->size(), QSize(514, 402 + 32 + 36));
    // The size is fixed by design of the form, so neither minimizing nor maximizing is offered.
    QVERIFY(!(a.w->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(a.w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(a.c(QStringLiteral("Label1"))->text(), QStringLiteral("Protokolldatei:"));
    const QList<std::pair<const char*, const char*>> koepfe = {
        {"Label2", "Datum"}, {"Label8", "Name"}, {"Label7", "Datei"}, {"Label9", "Modus"},
        {"Label3", "Aufgaben"}, {"Label4", "richtig"}, {"Label5", "mit Hilfe"}, {"Label6", "falsch"}};
    // Starts below every possible position, so the first heading passes even at x = 0. From then
    // on each heading must lie strictly to the right of the one before.
    int links = -1;
    for (const auto& [name, text] : koepfe) {
        QCOMPARE(a.c(QLatin1String(name))->text(), QLatin1String(text));
        QVERIFY(a.c(QLatin1String(name))->x() > links);   // in this order from left to right
        links = a.c(QLatin1String(name))->x();
    }
    // The rows are 28 pixels apart from y = 68, so the last one, i = 9, lies at 68 + 252 = 320.
    // One column is enough to fix the spacing.
    for (int i = 0; i < 10; ++i)
        QCOMPARE(a.c(arrayName(QStringLiteral("LblFalsch"), i))->y(), 68 + i * 28);
    QCOMPARE(a.knopf("CmdProtOeffnen")->text(), QStringLiteral("Protokolldatei öffnen"));
    QCOMPARE(a.knopf("CmdDrucken")->text(), QStringLiteral("drucken"));
    QCOMPARE(a.knopf("CmdEnde")->text(), QStringLiteral("beenden"));
    for (const char* b : {"CmdProtOeffnen", "CmdDrucken", "CmdEnde"})
        QVERIFY(a.w->rect().contains(a.knopf(b)->geometry()));
    // The paging line lies between the table and the buttons.
    const int tabelleUnten = a.c(QStringLiteral("LblFalsch(9)"))->geometry().bottom();
    // The upper edge of the button row. Together with the bottom of the last table row it encloses
    // the band in which each paging button has to fit.
    const int knoepfeOben = a.knopf("CmdProtOeffnen")->y();
    const QList<std::tuple<const char*, const char*, const char*>> blaettern = {
        {"CmdAnfang", "« Anfang", "Die ersten Datensätze zeigen"},
        {"CmdZurueck", "‹ zurück", "Die vorigen Datensätze zeigen"},
        {"CmdWeiter", "weiter ›", "Die nächsten Datensätze zeigen"},
        {"CmdSchluss", "Ende »", "Die letzten Datensätze zeigen"}};
    // Holds the widget to the left of the one being checked. It starts with the range label and
    // moves on to each button in turn, so the loop also proves that nothing in the paging line
    // overlaps.
    QWidget* davor = a.c(QStringLiteral("LblDatensaetze"));
    for (const auto& [name, caption, vorlesen] : blaettern) {
        QPushButton* b = a.knopf(name);
        QCOMPARE(b->text(), QString::fromUtf8(caption));
        // The visible captions are short and carry arrow characters, so each button has a full
        // sentence as its accessible name for screen readers.
        QCOMPARE(b->accessibleName(), QString::fromUtf8(vorlesen));
        QVERIFY(!b->isEnabled());   // no file yet
        QVERIFY(b->y() > tabelleUnten && b->geometry().bottom() < knoepfeOben);
        QVERIFY(b->x() > davor->geometry().right());
        davor = b;
    }
    // After the loop davor is the rightmost button. As the others lie to its left, this check
    // shows that the line does not run out of the window.
    QVERIFY(a.w->rect().contains(davor->geometry()));
    QCOMPARE(a.c(QStringLiteral("LblDatensaetze"))->text(), QString());
}

void tst_AnsichtProtokolle::showsTheRecords()
{
    // Two records with different field widths: "Maximili" fills the 8 bytes of the name, while
    // "Anna" is padded. The two modes differ in length as well, 5 characters against 4.
    Ansicht a;
    a.oeffne(a.datei(protokoll("Anna", "einmaleins.afg", 2, "20.12.26", 1, 10, 8, "\xDC" "BUNG")
                     + protokoll("Maximili", "test.afg", 0, "5.3.97", 0, 3, 3, "TEST")));
    const auto& d = a.env.platform.fileDialogs.at(0);
    QVERIFY(!d.save);
    QCOMPARE(d.filter, QStringLiteral("Protokolle (*.pkl)"));
    // Nothing has been opened yet, so the dialog starts in the protocol folder. Later it starts at
    // the last file, which aSmallerFileAfterABigOne() checks.
    QCOMPARE(d.dir, Folders::protocolFolder());
    QCOMPARE(a.c(QStringLiteral("LblDateiName"))->text(), QStringLiteral("klasse.pkl"));
    // Texts as stored, trailing blanks included; numbers as decimal text.
    QCOMPARE(a.zelle("LblName", 0), QStringLiteral("Anna    "));
    QCOMPARE(a.zelle("LblDatei", 0), QStringLiteral("einmaleins.afg      "));
    QCOMPARE(a.zelle("LblDatum", 0), QStringLiteral("20.12.26  "));
    QCOMPARE(a.zelle("LblModus", 0), QStringLiteral("ÜBUNG"));
    QCOMPARE(a.zelle("LblAnzAufgaben", 0), QStringLiteral("10"));
    QCOMPARE(a.zelle("LblRichtig", 0), QStringLiteral("8"));
    QCOMPARE(a.zelle("LblMitHilfe", 0), QStringLiteral("1"));
    QCOMPARE(a.zelle("LblFalsch", 0), QStringLiteral("2"));
    // The mode field is 5 characters wide: ÜBUNG fills it, TEST gets one blank.
    QCOMPARE(a.zelle("LblModus", 1), QStringLiteral("TEST "));
    // The file has two records, so the third row must be empty and not hold blanks or zeros.
    QCOMPARE(a.zelle("LblName", 2), QString());
    QVERIFY(a.env.platform.messages.empty());
}

void tst_AnsichtProtokolle::rowCounts_data()
{
    // saetze is the number of records in the file, zeilen the number of table rows that must be
    // filled. They differ only above ten records, where the first page is full.
    QTest::addColumn<int>("saetze");
    QTest::addColumn<int>("zeilen");
    QTest::newRow("empty file") << 0 << 0;
    QTest::newRow("3 records") << 3 << 3;
    QTest::newRow("10 records") << 10 << 10;
    QTest::newRow("12 records: the first ten") << 12 << 10;
}

void tst_AnsichtProtokolle::rowCounts()
{
    QFETCH(int, saetze);
    QFETCH(int, zeilen);
    Ansicht a;
    // The leading :: is needed: the local int saetze hides the function of the same name.
    a.oeffne(a.datei(::saetze(saetze)));
    QCOMPARE(a.gefuellteZeilen(), zeilen);
    // gezeigt() must agree with the visible rows, because the printout is built from it.
    QCOMPARE(a.w->gezeigt().size(), zeilen);
    // Checks the last filled row. For 12 records this is row index 9 with "Kind10" and two blanks,
    // so the page starts at the first record and does not end with the last. An empty file has no
    // such row.
    if (zeilen > 0)
        QCOMPARE(a.zelle("LblName", zeilen - 1), QStringLiteral("Kind%1").arg(zeilen).leftJustified(8));
    QVERIFY(a.env.platform.messages.empty());
}

void tst_AnsichtProtokolle::aSmallerFileAfterABigOne()
{
    Ansicht a;
    // Eight rows are filled first, so that rows 3 to 7 hold old texts which the second file must
    // clear.
    a.oeffne(a.datei(saetze(8), "acht.pkl"));
    a.oeffne(a.datei(saetze(3), "drei.pkl"));
    QCOMPARE(a.gefuellteZeilen(), 3);
    // Every column is checked, since a column left out when clearing would show figures of the old
    // file next to an empty name.
    for (int i = 3; i < 10; ++i)
        for (const char* s : {"LblDatum", "LblName", "LblDatei", "LblModus", "LblAnzAufgaben", "LblRichtig",
                              "LblMitHilfe", "LblFalsch"})
            QCOMPARE(a.zelle(s, i), QString());
    QCOMPARE(a.c(QStringLiteral("LblDateiName"))->text(), QStringLiteral("drei.pkl"));
    // The next dialog starts at the file opened last.
    a.env.platform.pushFile(QString());
    a.knopf("CmdProtOeffnen")->click();
    // Index 2 is the third dialog of this fixture, after those for acht.pkl and drei.pkl. It was
    // cancelled, and its start position was recorded all the same.
    QCOMPARE(a.env.platform.fileDialogs.at(2).dir, a.ordner.filePath(QStringLiteral("drei.pkl")));
}

void tst_AnsichtProtokolle::paging_data()
{
    // Clicks on the paging buttons, one letter each (a: Anfang, z: zurück,
    // w: weiter, s: Ende), and what is shown after the last.
    QTest::addColumn<int>("saetze");
    // An empty string means no click at all, so the row describes the state right after opening.
    QTest::addColumn<QString>("klicks");
    QTest::addColumn<int>("erster");   // the record in the first row, from 1 (0: none)
    QTest::addColumn<int>("gezeigt");
    QTest::addColumn<QString>("bereich");
    // Compared letter by letter with contains(), so the order of the letters has no meaning:
    // "azws" just means all four.
    QTest::addColumn<QString>("an");   // the paging buttons enabled
    QTest::newRow("empty file") << 0 << "" << 0 << 0 << "Die Datei enthält keine Datensätze." << "";
    QTest::newRow("one record") << 1 << "" << 1 << 1 << "Datensatz 1 von 1" << "";
    QTest::newRow("ten records: one page") << 10 << "" << 1 << 10 << "Datensätze 1–10 von 10" << "";
    QTest::newRow("eleven records") << 11 << "" << 1 << 10 << "Datensätze 1–10 von 11" << "ws";
    QTest::newRow("eleven, on to the last") << 11 << "w" << 11 << 1 << "Datensatz 11 von 11" << "az";
    // Thirty of the 37 records fill three pages, so the last page starts at record 31 and has 7
    // rows. Pages lie on a fixed grid of ten; the end does not show records 28–37.
    QTest::newRow("37, to the end") << 37 << "s" << 31 << 7 << "Datensätze 31–37 von 37" << "az";
    QTest::newRow("37, end and back") << 37 << "sz" << 21 << 10 << "Datensätze 21–30 von 37" << "azws";
    QTest::newRow("37, on twice") << 37 << "ww" << 21 << 10 << "Datensätze 21–30 von 37" << "azws";
    QTest::newRow("37, to the end and to the start") << 37 << "sa" << 1 << 10 << "Datensätze 1–10 von 37" << "ws";
    // The edge case of the grid: with 40 records the last page is 31–40, not an empty page after
    // it.
    QTest::newRow("40: the end is a full page") << 40 << "s" << 31 << 10 << "Datensätze 31–40 von 40" << "az";
}

void tst_AnsichtProtokolle::paging()
{
    QFETCH(int, saetze);
    QFETCH(QString, klicks);
    QFETCH(int, erster);
    QFETCH(int, gezeigt);
    QFETCH(QString, bereich);
    QFETCH(QString, an);
    Ansicht a;
    a.oeffne(a.datei(::saetze(saetze)));
    // Maps the letters of the data rows to the buttons. The same table serves for the clicks and
    // for the check of the enabled buttons at the end.
    const QList<std::pair<QChar, const char*>> knoepfe = {
        {u'a', "CmdAnfang"}, {u'z', "CmdZurueck"}, {u'w', "CmdWeiter"}, {u's', "CmdSchluss"}};
    for (const QChar k : klicks)
        for (const auto& [buchstabe, name] : knoepfe)
            if (buchstabe == k) {
                // click() does nothing on a disabled button. Without this check a wrongly disabled
                // button would show up only later, as a wrong page, and the failure would not name
                // it.
                QVERIFY2(a.knopf(name)->isEnabled(), name);
                a.knopf(name)->click();
            }
    QCOMPARE(a.c(QStringLiteral("LblDatensaetze"))->text(), bereich);
    QCOMPARE(a.gefuellteZeilen(), gezeigt);
    QCOMPARE(a.w->gezeigt().size(), gezeigt);
    // The total counts the whole file, while gezeigt() holds only the page: 37 and 7 after "s" on
    // 37 records.
    QCOMPARE(a.w->anzahlSaetze(), saetze);
    if (erster > 0) {
        QCOMPARE(a.zelle("LblName", 0), QStringLiteral("Kind%1").arg(erster).leftJustified(8));
        // First and last row together fix the page. For 37 records after "s", row 6 must hold
        // record 31 + 7 - 1 = 37.
        QCOMPARE(a.zelle("LblName", gezeigt - 1), QStringLiteral("Kind%1").arg(erster + gezeigt - 1).leftJustified(8));
        // What "drucken" prints is what is shown.
        QCOMPARE(a.w->gezeigt().first().name, QStringLiteral("Kind%1").arg(erster).leftJustified(8));
    }
    // Both directions are checked: a button must be enabled if its letter is listed and disabled
    // if not, so the ends of the file block further paging.
    for (const auto& [buchstabe, name] : knoepfe)
        QCOMPARE(a.knopf(name)->isEnabled(), an.contains(buchstabe));
    QVERIFY(a.env.platform.messages.empty());
}

void tst_AnsichtProtokolle::aFileThatChangesWhileShown()
{
    // Paging reads the file again: runs saved meanwhile are counted, and a
    // file that became shorter shows its last page.
    Ansicht a;
    const QString pfad = a.datei(saetze(12));
    a.oeffne(pfad);
    // Rewritten behind the window's back, which still shows 1–10 of 12. The total of 25 can appear
    // only if the next click reads the file anew.
    QVERIFY(writeAll(pfad, saetze(25)));
    a.knopf("CmdSchluss")->click();
    QCOMPARE(a.c(QStringLiteral("LblDatensaetze"))->text(), QStringLiteral("Datensätze 21–25 von 25"));
    QVERIFY(writeAll(pfad, saetze(14)));
    a.knopf("CmdZurueck")->click();   // to 11–20, but there are only 14
    QCOMPARE(a.c(QStringLiteral("LblDatensaetze"))->text(), QStringLiteral("Datensätze 11–14 von 14"));
    // Row index 3 is the fourth row of the page that starts at record 11, which makes it record
    // 14, the last one left.
    QCOMPARE(a.zelle("LblName", 3), QStringLiteral("Kind14  "));
    QCOMPARE(a.gefuellteZeilen(), 4);
    // Gone: the message, and the table stays as it was.
    QVERIFY(QFile::remove(pfad));
    a.knopf("CmdAnfang")->click();
    QCOMPARE(a.env.platform.messages.size(), size_t(1));
    QCOMPARE(a.env.platform.messages[0].text, QStringLiteral("Die Datei „klasse.pkl“ gibt es nicht (mehr)."));
    QCOMPARE(a.c(QStringLiteral("LblDatensaetze"))->text(), QStringLiteral("Datensätze 11–14 von 14"));
    QCOMPARE(a.gefuellteZeilen(), 4);
}

void tst_AnsichtProtokolle::aTornEndIsReportedWhenItComesIntoView()
{
    Ansicht a;
    // Twelve whole records of 51 bytes and 7 bytes that make up no record. The first page ends at
    // record 10, well before the torn part.
    a.oeffne(a.datei(saetze(12) + QByteArray(7, 'x')));
    QVERIFY(a.env.platform.messages.empty());   // the end is not shown yet
    a.knopf("CmdWeiter")->click();
    QCOMPARE(a.env.platform.messages.size(), size_t(1));
    QVERIFY(a.env.platform.messages[0].text.startsWith(QStringLiteral("Das Ende der Datei „klasse.pkl“ ist beschädigt")));
    // The 7 stray bytes do not count as a record: the total stays 12.
    QCOMPARE(a.c(QStringLiteral("LblDatensaetze"))->text(), QStringLiteral("Datensätze 11–12 von 12"));
    // Once for each opening of the file.
    a.knopf("CmdZurueck")->click();
    // The torn end comes into view a second time without a second message.
    a.knopf("CmdWeiter")->click();
    QCOMPARE(a.env.platform.messages.size(), size_t(1));
    // Opening the same path again starts afresh, so the next view of the end reports the damage
    // once more and the count goes from 1 to 2.
    a.oeffne(a.ordner.filePath(QStringLiteral("klasse.pkl")));
    a.knopf("CmdSchluss")->click();
    QCOMPARE(a.env.platform.messages.size(), size_t(2));
}

void tst_AnsichtProtokolle::filesThatCannotBeShown_data()
{
    // Names what the test does with neu.pkl before opening it: torn writes a damaged file, folder
    // makes a directory of that name, missing creates nothing, and cancel answers the dialog with
    // an empty path.
    QTest::addColumn<QString>("art");
    QTest::addColumn<int>("zeilen");   // -1: the table stays as it was
    QTest::addColumn<QString>("meldung");
    QTest::newRow("two records and a torn end")
        << "torn" << 2
        << QStringLiteral("Das Ende der Datei „neu.pkl“ ist beschädigt: Die letzten 20 Bytes sind kein ganzer Eintrag "
                          "und werden nicht angezeigt. Beim nächsten Speichern in diese Datei werden sie "
                          "überschrieben; alle ganzen Einträge bleiben erhalten.");
    // A folder can bear a name ending in .pkl, so the name alone does not tell that it can be
    // read.
    QTest::newRow("a folder") << "folder" << -1 << QStringLiteral("„neu.pkl“ ist ein Ordner und keine Datei.");
    QTest::newRow("vanished") << "missing" << -1 << QStringLiteral("Die Datei „neu.pkl“ gibt es nicht (mehr).");
    QTest::newRow("cancelled") << "cancel" << -1 << QString();
}

void tst_AnsichtProtokolle::filesThatCannotBeShown()
{
    QFETCH(QString, art);
    QFETCH(int, zeilen);
    QFETCH(QString, meldung);
    Ansicht a;
    // A readable file with 5 records comes first. It is what the window must go on showing when
    // the second opening leads to nothing.
    a.oeffne(a.datei(saetze(5), "alt.pkl"));
    const QString pfad = a.ordner.filePath(QStringLiteral("neu.pkl"));
    if (art == QLatin1String("torn"))
        QVERIFY(writeAll(pfad, saetze(2) + QByteArray(20, 'x')));
    else if (art == QLatin1String("folder"))
        QVERIFY(QDir(a.ordner.path()).mkdir(QStringLiteral("neu.pkl")));
    a.oeffne(art == QLatin1String("cancel") ? QString() : pfad);
    if (meldung.isEmpty()) {
        QVERIFY(a.env.platform.messages.empty());
    } else {
        QCOMPARE(a.env.platform.messages.size(), size_t(1));
        QCOMPARE(a.env.platform.messages[0].text, meldung);
    }
    // A torn file still counts as opened: its two whole records are shown under the new name. In
    // the other cases the 5 rows and the old name stay together.
    QCOMPARE(a.gefuellteZeilen(), zeilen < 0 ? 5 : zeilen);
    QCOMPARE(a.c(QStringLiteral("LblDateiName"))->text(), zeilen < 0 ? QStringLiteral("alt.pkl") : QStringLiteral("neu.pkl"));
}

void tst_AnsichtProtokolle::printout()
{
    Ansicht a;
    a.oeffne(a.datei(saetze(12)));
    // The list is built from gezeigt(), the same source as the button's printout, so of 12 records
    // only the first page's ten are in it.
    const PrintDocument d = ProtokollDruck::protokollListe(a.w->gezeigt());
    const QStringList zeilen = d.asText().split(QLatin1Char('\n'));
    const QString strich(95, QLatin1Char('_'));
    QCOMPARE(zeilen.size(), 4 + 2 * 10);   // the ten rows shown, each with its line
    QCOMPARE(zeilen[0], QString());
    QCOMPARE(zeilen[1], QStringLiteral("Name          Datum     Datei               Modus          Aufgaben       "
                                       "richtig        mit Hilfe      falsch"));
    QCOMPARE(zeilen[2], QString());
    QCOMPARE(zeilen[3], strich);
    // The cells start at fixed columns: name at 0, date at 14, file at 24, mode at 44. The
    // trailing blanks of the stored texts must not push them to the right.
    QCOMPARE(zeilen[4], QStringLiteral("Kind1         1.12.26   mal1.afg            TEST           10             "
                                       "9              1              1"));
    QCOMPARE(zeilen[5], strich);
    QCOMPARE(zeilen[6], QStringLiteral("Kind2         2.12.26   mal2.afg            ÜBUNG          10             "
                                       "8              0              2"));
    QCOMPARE(zeilen.last(), strich);
    QVERIFY(d.landscape());
    for (const auto& z : d.lines())
        QCOMPARE(z.pointSize, 10.0);
}

void tst_AnsichtProtokolle::aLongTaskFileNameStaysInItsColumn()
{
    // A task file's name fills its 20 bytes, one more than the Datei column
    // holds before Modus: it goes on in its column on the next line, and the
    // row stays with its rule.
    Ansicht a;
    a.oeffne(a.datei(protokoll("Anna", "einmaleins-reihe.afg", 2, "20.12.26", 1, 10, 8, "TEST")));
    const PrintDocument d = ProtokollDruck::protokollListe(a.w->gezeigt());
    const QStringList zeilen = d.asText().split(QLatin1Char('\n'));
    // Four heading lines, then three for the single record: the row, the rest of the file name and
    // the rule.
    QCOMPARE(zeilen.size(), 4 + 3);
    QCOMPARE(zeilen[4], QStringLiteral("Anna          20.12.26  einmaleins-reihe    TEST           10             "
                                       "8              1              2"));
    // The rest is indented by 24 characters, the start of the Datei column. The name is broken
    // before its ending, so 16 characters stay above and ".afg" goes below.
    QCOMPARE(zeilen[5], QString(24, QLatin1Char(' ')) + QStringLiteral(".afg"));
    QCOMPARE(zeilen[6], QString(95, QLatin1Char('_')));
    QVERIFY(d.lines()[4].keepWithNext && d.lines()[5].keepWithNext);
}

void tst_AnsichtProtokolle::printoutWithoutAFile()
{
    Ansicht a;
    // Queued before the click, as the missing printer leads to a question during the click.
    a.env.platform.pushMessageAnswer(MsgAnswer::No);   // no printer: no PDF either
    a.knopf("CmdDrucken")->click();
    QCOMPARE(a.env.platform.messages.size(), size_t(1));
    // Without an opened file gezeigt() is empty, and the list consists of its four heading lines
    // alone.
    QCOMPARE(ProtokollDruck::protokollListe(a.w->gezeigt()).asText().split(QLatin1Char('\n')).size(), 4);
}

void tst_AnsichtProtokolle::realPrinter()
{
    // The test needs a real print queue and a tool to read the PDF back. Where one is missing it
    // is skipped and does not count as a failure.
    if (EchterDruck::warteschlange().isEmpty())
        QSKIP("no CUPS test queue (TUMAL_TEST_PRINTER is not set)");
    if (!EchterDruck::pdftotextDa())
        QSKIP("pdftotext (poppler-utils) is not installed");
    // TestEnv is not used here because its scripted platform does not print. The same objects are
    // built by hand around a platform that prints through CUPS.
    CupsPlatform platform;
    QTemporaryDir user;
    Shared shared(platform, QStringLiteral(TUMAL_DATA_DIR), user.path());
    QWidget menue;
    auto* w = new AnsichtProtokolle(shared);
    shared.navigator().openOver(&menue, w);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("klasse.pkl"));
    // The second record's task-file name fills its 20 bytes: it wraps inside its column.
    QVERIFY(writeAll(pfad, satz(1) + protokoll("Kind2", "einmaleins-reihe.afg", 2, "2.12.26", 0, 10, 8, "\xDC" "BUNG")));
    platform.pushFile(pfad);
    control<QPushButton>(w, QStringLiteral("CmdProtOeffnen"))->click();
    control<QPushButton>(w, QStringLiteral("CmdDrucken"))->click();
    QVERIFY(platform.messages.empty());
    // Printing runs outside this process, so the PDF has to be waited for. It is found by the
    // title under which the job was printed.
    const QString pdf = EchterDruck::warteAufPdf(platform.titel);
    QVERIFY2(!pdf.isEmpty(), qPrintable(QStringLiteral("no PDF in ") + EchterDruck::pdfOrdner()));
    const QString strich(95, QLatin1Char('_'));
    // The lines read back have single blanks between the cells, so this checks content and order
    // only. The exact columns are checked on the text in printout().
    QCOMPARE(EchterDruck::nichtLeereZeilen(EchterDruck::pdfText(pdf)),
             (QStringList{QStringLiteral("Name Datum Datei Modus Aufgaben richtig mit Hilfe falsch"), strich,
                          QStringLiteral("Kind1 1.12.26 mal1.afg TEST 10 9 1 1"), strich,
                          QStringLiteral("Kind2 2.12.26 einmaleins-reihe ÜBUNG 10 8 0 2"), QStringLiteral(".afg"),
                          strich}));
    QFile::remove(pdf);
}

void tst_AnsichtProtokolle::leaving()
{
    Ansicht a;
    // Viewing changes nothing, so leaving asks no question, unlike the work protocol window with
    // an unsaved run.
    a.knopf("CmdEnde")->click();
    QCoreApplication::processEvents();
    // Closed may mean deleted or merely hidden. The null check comes first because isVisible()
    // must not be called on a deleted window.
    QVERIFY(a.w.isNull() || !a.w->isVisible());
    QVERIFY(a.env.platform.messages.empty());
}

// Supplies main() with an application object, which widgets need. The moc file is included below
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_AnsichtProtokolle)
#include "tst_AnsichtProtokolle.moc"
