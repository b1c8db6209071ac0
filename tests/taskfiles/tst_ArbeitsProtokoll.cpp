// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The work protocol window: showing a run, saving it to protocol files,
// the leave question and the printout.

#include "Folders.h"
#include "PrintService.h"
#include "ArbeitsProtokoll.h"
#include "ProtokollDruck.h"
#include "TaskTestSupport.h"
#include "TestSupport.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace TaskTest;

namespace {

// The figures at the top match the three rows: tasks 1 and 2 end right, task 1 with help, task 3
// is wrong after three tries. Change a row and the totals have to follow, and annasSatz() as well.
ProtokollDaten beispielLauf()
{
    ProtokollDaten d;
    d.name = QStringLiteral("Anna");
    d.datum = QStringLiteral("20.12.26");
    d.modus = QStringLiteral("ÜBUNG");
    d.aufgabendatei = QStringLiteral("einmaleins.afg");
    d.aufgaben = QStringLiteral("3");
    d.richtig = QStringLiteral("2");
    d.mitHilfe = QStringLiteral("1");
    d.falsch = QStringLiteral("1");
    // The fields of a row are the task, three attempts, help asked for and time. Here the second
    // attempt was right, so the third stays empty.
    d.zeilen[0] = {QStringLiteral("6: __ = 3"), QStringLiteral("6:4 = 3"), QStringLiteral("richtig"), QString(),
                   QStringLiteral("ja"), QStringLiteral("12 Sek.")};
    d.zeilen[1] = {QStringLiteral("7* __ = 35"), QStringLiteral("richtig"), QString(), QString(),
                   QStringLiteral("nein"), QStringLiteral("3 Sek.")};
    // All three attempts are filled and none reads "richtig", which is how a wrong task looks.
    // Rows from index 3 on are left empty.
    d.zeilen[2] = {QStringLiteral("__ :8 = 6"), QStringLiteral("40:8 = 6"), QStringLiteral("47:8 = 6"),
                   QStringLiteral("44:8 = 6"), QStringLiteral("nein"), QStringLiteral("30 Sek.")};
    return d;
}

// The protocol window as the runner opens it, over a stand-in for the runner.
struct Protokoll {
    // Declared before the window pointer, because the window is constructed with env.shared.
    TestEnv env;
    QWidget unten;
    // Becomes null when the window is deleted, which offen() relies on.
    QPointer<ArbeitsProtokoll> w;

    // Without arguments this is the sample run with its 3 tasks. A test with other data must pass
    // the matching number, since it is not taken from d.
    explicit Protokoll(const ProtokollDaten& d = beispielLauf(), qint16 anz = 3)
    {
        // Set before the window is built, so the number is right whenever the window reads it. The
        // number of tasks in a saved record comes from here and not from the text in d.
        env.shared.anzAufgaben = anz;
        w = new ArbeitsProtokoll(env.shared, d);
        env.nav().openOver(&unten, w);
    }
    // T defaults to QLabel, by far the most frequent lookup; panels, lists and buttons name their
    // type.
    template <typename T = QLabel>
    T* c(const QString& name) { return control<T>(w, name); }
    QPushButton* knopf(const char* name) { return c<QPushButton>(QLatin1String(name)); }
    QString ordner() { return Folders::protocolFolder(); }
    // A deleted window and a hidden one both count as closed. The null check must come first.
    bool offen() { return !w.isNull() && w->isVisible(); }
};

// The 51 bytes that beispielLauf() must become in a file: 1 wrong, 1 with help, 3 tasks, 2 right.
// Ü is the single byte DC, in a literal of its own so that the B after it is not read as part of
// the hex escape.
QByteArray annasSatz()
{
    return protokoll("Anna", "einmaleins.afg", 1, "20.12.26", 1, 3, 2, "\xDC" "BUNG");
}

} // namespace

class tst_ArbeitsProtokoll : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void showsTheRun();
    void saveAs_data();
    void saveAs();
    void cancelledSaveAsWritesNothing();
    void addToAFileOfTheFolder();
    void savingTwiceGivesTwoEqualRecords();
    void okWithoutAFile();
    void failedSaveSaysSo();
    void recordOfATestRun();
    void leaving_data();
    void leaving();
    void printout();
    void aTwentyTaskPrintoutGoesOnWithItsHeading();
    void aTwentyTaskPrintoutOnTheRealPrinter();
    void withoutPrinter();
    void realPrinter();

private:
    // Kept for the whole run; saveAs() also asks it for the documents folder in which the protocol
    // folder must lie.
    EigenesZuhause* m_zuhause = nullptr;
};

void tst_ArbeitsProtokoll::initTestCase()
{
    // Has to happen before init(), which deletes the protocol folder with all its content. Qt Test
    // calls initTestCase once before the first init, so the folder deleted is the one set up for
    // the test.
    m_zuhause = new EigenesZuhause;
}

// Runs before every test and every data row. Files saved by one test would otherwise turn up in
// the next one's list or be extended a second time.
void tst_ArbeitsProtokoll::init()
{
    QDir(Folders::protocolFolder()).removeRecursively();
}

void tst_ArbeitsProtokoll::showsTheRun()
{
    Protokoll p;
    QCOMPARE(p.w->windowTitle(), QStringLiteral("PROTOKOLL"));
    QCOMPARE(p.w->size(), QSize(632, 453));
    // Form labels and values in one table, as both are looked up by name. "Label27" with "20."
    // shows that the row numbers go up to twenty even though the run has only three tasks.
    const QList<std::pair<const char*, QString>> kopf = {
        {"Label28", "Name:"}, {"Label30", "Datum:"}, {"Label37", "Modus:"}, {"Label31", "Dateiname:"},
        {"Label29", "Aufgaben:"}, {"Label32", "richtig:"}, {"Label33", "mit Hilfe:"}, {"Label34", "falsch:"},
        {"LblName", "Anna"}, {"LblDatum", "20.12.26"}, {"LblModus", QStringLiteral("ÜBUNG")},
        {"LblAufgabenArt", "einmaleins.afg"}, {"LblAnzAufgaben", "3"}, {"LblRichtig", "2"}, {"LblMitHilfe", "1"},
        {"LblFalsch", "1"}, {"Label7", "Nr."}, {"Label1", "Aufgabe"}, {"Label2", "1. Versuch"},
        {"Label3", "2. Versuch"}, {"Label4", "3. Versuch"}, {"Label6", "Hilfe angefordert"}, {"Label5", "Zeit"},
        {"Label8", "1."}, {"Label27", "20."}};
    for (const auto& [name, text] : kopf)
        QCOMPARE(p.c(QLatin1String(name))->text(), text);
    QCOMPARE(p.c(QStringLiteral("LBaufgabe(0)"))->text(), QStringLiteral("6: __ = 3"));
    QCOMPARE(p.c(QStringLiteral("LblVersuch1(0)"))->text(), QStringLiteral("6:4 = 3"));
    // A right answer appears as the word itself in the column of the attempt, not as the completed
    // task.
    QCOMPARE(p.c(QStringLiteral("LblVersuch2(0)"))->text(), QStringLiteral("richtig"));
    QCOMPARE(p.c(QStringLiteral("LblVersuch3(2)"))->text(), QStringLiteral("44:8 = 6"));
    QCOMPARE(p.c(QStringLiteral("LblHilfeAngefordert(1)"))->text(), QStringLiteral("nein"));
    QCOMPARE(p.c(QStringLiteral("LblZeit(2)"))->text(), QStringLiteral("30 Sek."));
    // The first row after the run's last task must be empty.
    QCOMPARE(p.c(QStringLiteral("LBaufgabe(3)"))->text(), QString());
    // Rows 210 twips (14 pixels) apart from 1995 (133 pixels).
    QCOMPARE(p.c(QStringLiteral("LBaufgabe(0)"))->y(), 133);
    // Row 19 lies at 133 + 266 = 399. The next check makes sure that it still ends above the
    // buttons.
    QCOMPARE(p.c(QStringLiteral("LBaufgabe(19)"))->y(), 133 + 19 * 14);
    QVERIFY(p.c(QStringLiteral("LBaufgabe(19)"))->geometry().bottom() < p.knopf("cmdProtokollDrucken")->y());
    for (const char* b : {"cmdProtokollDrucken", "cmdProtokollSpeichern", "CmdProtHinzu", "cmdProtokollBeenden"})
        QVERIFY(p.w->rect().contains(p.knopf(b)->geometry()));
    QCOMPARE(p.knopf("cmdProtokollSpeichern")->text(), QStringLiteral("Protokoll speichern unter ..."));
    QCOMPARE(p.knopf("CmdProtHinzu")->text(), QStringLiteral("Protokoll hinzufügen ..."));
    // The panel for adding to an existing file is part of this window and stays hidden until its
    // button is clicked.
    QVERIFY(!p.c<QWidget>(QStringLiteral("PicSpeichernIn"))->isVisible());
    // Showing a run does not save it. This flag decides whether leaving asks a question.
    QVERIFY(!p.w->gespeichert());
}

void tst_ArbeitsProtokoll::saveAs_data()
{
    // getippt is the name entered in the dialog, datei the name on disk. The name is put in small
    // letters, and .pkl is added only if it is not there yet, in either case of letters.
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("datei");
    QTest::newRow("Anna") << "Anna" << "anna.pkl";
    QTest::newRow("KLASSE2B.PKL") << "KLASSE2B.PKL" << "klasse2b.pkl";
}

void tst_ArbeitsProtokoll::saveAs()
{
    QFETCH(QString, getippt);
    QFETCH(QString, datei);
    Protokoll p;
    QTemporaryDir anderswo;
    // A record by someone else already lies under the final name, not under the typed one. The run
    // can end up behind it only if the name is completed before the file is opened.
    const QByteArray vorher = protokoll("Ben", "mal.afg", 0, "1.9.26", 0, 5, 5, "TEST");
    QVERIFY(writeAll(anderswo.filePath(datei), vorher));
    p.env.platform.pushFile(anderswo.filePath(getippt));
    p.knopf("cmdProtokollSpeichern")->click();
    // Compares the whole content, so it covers the old record, its place in front and the exact
    // bytes of the new one.
    QCOMPARE(readAll(anderswo.filePath(datei)), vorher + annasSatz());   // extended, never replaced
    QVERIFY(p.w->gespeichert());
    const auto& d = p.env.platform.fileDialogs.at(0);
    QVERIFY(d.save);
    // The dialog must not ask about replacing, because choosing an existing file adds to it and
    // loses nothing.
    QVERIFY(!d.askBeforeReplacing);
    QCOMPARE(d.filter, QStringLiteral("Protokolle (*.pkl)"));
    // The proposed folder does not depend on the answer: the file chosen lies in another folder
    // altogether.
    QCOMPARE(d.dir, m_zuhause->dokumente() + QStringLiteral("/KARUBO-Protokolle"));
    QVERIFY(p.env.platform.messages.empty());
}

void tst_ArbeitsProtokoll::cancelledSaveAsWritesNothing()
{
    Protokoll p;
    // An empty path is the scripted answer for a cancelled dialog.
    p.env.platform.pushFile(QString());
    p.knopf("cmdProtokollSpeichern")->click();
    QVERIFY(!p.w->gespeichert());
    // Hidden files are listed too, so a leftover helper file beginning with a dot would be
    // noticed.
    QCOMPARE(QDir(p.ordner()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void tst_ArbeitsProtokoll::addToAFileOfTheFolder()
{
    Protokoll p;
    // Two protocol files and two that must not be offered: a task file, and one that has .pkl in
    // its name but ends in .lock.
    QVERIFY(writeAll(p.ordner() + QStringLiteral("/klasse.pkl"), QByteArray()));
    QVERIFY(writeAll(p.ordner() + QStringLiteral("/Anna.pkl"), QByteArray()));
    QVERIFY(writeAll(p.ordner() + QStringLiteral("/aufgaben.afg"), QByteArray()));
    QVERIFY(writeAll(p.ordner() + QStringLiteral("/alt.pkl.lock"), QByteArray()));
    p.knopf("CmdProtHinzu")->click();
    QVERIFY(p.c<QWidget>(QStringLiteral("PicSpeichernIn"))->isVisible());
    // While the panel is open, printing and saving under a name are blocked; "abbrechen" has to
    // free both again.
    QVERIFY(!p.knopf("cmdProtokollDrucken")->isEnabled());
    QVERIFY(!p.knopf("cmdProtokollSpeichern")->isEnabled());
    QCOMPARE(p.c(QStringLiteral("Label36"))->text(), QStringLiteral("Protokoll hinzufügen"));
    QCOMPARE(p.c(QStringLiteral("Label35"))->text(),
             QStringLiteral("Klicken Sie auf den Namen der Datei, in der Sie das Protokoll speichern möchten:"));
    auto* liste = p.c<QListWidget>(QStringLiteral("File1"));
    QStringList namen;
    for (int i = 0; i < liste->count(); ++i)
        namen << liste->item(i)->text();
    // The order is part of the check, as the clicks below go by index: 1 is klasse.pkl.
    QCOMPARE(namen, (QStringList{QStringLiteral("Anna.pkl"), QStringLiteral("klasse.pkl")}));

    // "abbrechen" writes nothing.
    liste->setCurrentRow(1);
    // Selecting a row in code does not send itemClicked, so the signal is emitted by hand as a
    // mouse click would do it.
    emit liste->itemClicked(liste->item(1));
    QCOMPARE(p.c(QStringLiteral("LblFileName"))->text(), QStringLiteral("klasse.pkl"));
    p.knopf("CmdAbbrechen")->click();
    QVERIFY(!p.c<QWidget>(QStringLiteral("PicSpeichernIn"))->isVisible());
    QVERIFY(p.knopf("cmdProtokollDrucken")->isEnabled());
    QVERIFY(p.knopf("cmdProtokollSpeichern")->isEnabled());
    // The choice is dropped with the panel. Otherwise a later "OK" could write to a file picked
    // before the cancel.
    QCOMPARE(p.c(QStringLiteral("LblFileName"))->text(), QString());
    QCOMPARE(readAll(p.ordner() + QStringLiteral("/klasse.pkl")), QByteArray());
    QVERIFY(!p.w->gespeichert());

    // "OK" appends to the file clicked.
    p.knopf("CmdProtHinzu")->click();
    // The item is fetched again after the panel was reopened, and the pointer from the first time
    // is not used any more.
    emit liste->itemClicked(liste->item(1));
    p.knopf("CmdOK")->click();
    // klasse.pkl was empty before, so its content must now be exactly one record.
    QCOMPARE(readAll(p.ordner() + QStringLiteral("/klasse.pkl")), annasSatz());
    QVERIFY(p.w->gespeichert());
    QVERIFY(!p.c<QWidget>(QStringLiteral("PicSpeichernIn"))->isVisible());
    QCOMPARE(p.c(QStringLiteral("LblFileName"))->text(), QString());
    QVERIFY(p.env.platform.messages.empty());
}

void tst_ArbeitsProtokoll::savingTwiceGivesTwoEqualRecords()
{
    Protokoll p;
    // The file does not exist yet: "Neu" is created as neu.pkl with the first record.
    p.env.platform.pushFile(p.ordner() + QStringLiteral("/Neu"));
    p.knopf("cmdProtokollSpeichern")->click();
    p.knopf("CmdProtHinzu")->click();
    auto* liste = p.c<QListWidget>(QStringLiteral("File1"));
    // The file just created is already offered, so the list is up to date when the panel opens.
    QCOMPARE(liste->count(), 1);
    emit liste->itemClicked(liste->item(0));
    p.knopf("CmdOK")->click();
    // Saving does not look for an equal record. Both ways of saving write the same bytes, and the
    // file ends up with 102 of them.
    QCOMPARE(readAll(p.ordner() + QStringLiteral("/neu.pkl")), annasSatz() + annasSatz());
}

void tst_ArbeitsProtokoll::okWithoutAFile()
{
    Protokoll p;
    // The run is saved once first, so that the flag is set and its change below can be seen.
    p.env.platform.pushFile(p.ordner() + QStringLiteral("/a"));
    p.knopf("cmdProtokollSpeichern")->click();
    QVERIFY(p.w->gespeichert());
    p.knopf("CmdProtHinzu")->click();
    // The folder does hold a.pkl, but nothing was clicked. A single file is not taken as chosen.
    p.knopf("CmdOK")->click();
    QCOMPARE(p.env.platform.messages.size(), size_t(1));
    QCOMPARE(p.env.platform.messages[0].text, QStringLiteral("Es wurde keine Protokolldatei ausgewählt."));
    QCOMPARE(p.env.platform.messages[0].title, QStringLiteral("Achtung!"));
    // The attempt without a file clears the flag again, although the record from the first save is
    // in a.pkl.
    QVERIFY(!p.w->gespeichert());
    QVERIFY(!p.c<QWidget>(QStringLiteral("PicSpeichernIn"))->isVisible());
}

void tst_ArbeitsProtokoll::failedSaveSaysSo()
{
    Protokoll p;
    const QString datei = p.ordner() + QStringLiteral("/voll.pkl");
    const QByteArray vorher = annasSatz();
    QVERIFY(writeAll(datei, vorher));
    p.env.platform.pushFile(datei);
    // Limits the size of files to 80 bytes during the click. The old record takes 51, and a second
    // one would need 102, so the write fails part of the way through.
    mitDateiGrenze(80, [&] {
        p.knopf("cmdProtokollSpeichern")->click();
        return 0;
    });
    // A failed save must not count as saved, or leaving would drop the run without asking.
    QVERIFY(!p.w->gespeichert());
    QCOMPARE(p.env.platform.messages.size(), size_t(1));
    QCOMPARE(p.env.platform.messages[0].text,
             QStringLiteral("Die Datei „voll.pkl“ konnte nicht gespeichert werden. Auf dem Laufwerk ist kein "
                            "Platz mehr frei. Das Protokoll ist noch nicht gespeichert."));
    // Only the first 51 bytes are compared: the old record must be whole, whatever the failed
    // write left behind it.
    QCOMPARE(readAll(datei).left(51), vorher);

    // With room again the same protocol goes in as one whole record.
    p.env.platform.pushFile(datei);
    p.knopf("cmdProtokollSpeichern")->click();
    QVERIFY(p.w->gespeichert());
    // The full comparison shows that no remains of the failed write are left between the two
    // records or after them.
    QCOMPARE(readAll(datei), vorher + annasSatz());
}

void tst_ArbeitsProtokoll::recordOfATestRun()
{
    // Starts from the sample run and changes what a test differs in. The text d.aufgaben stays at
    // "3" while the fixture gets 10.
    ProtokollDaten d = beispielLauf();
    d.name = QStringLiteral("Maximilian");
    d.modus = QStringLiteral("TEST");
    d.richtig = QStringLiteral("8");
    d.mitHilfe = QStringLiteral("0");
    d.falsch = QStringLiteral("2");
    Protokoll p(d, 10);
    p.env.platform.pushFile(p.ordner() + QStringLiteral("/max"));
    p.knopf("cmdProtokollSpeichern")->click();
    // Spells out the layout without the helper: name 8 bytes, task file 20, wrong 2, date 10, with
    // help 2, tasks 2, right 2, mode 5, together 51. "Maximilian" is cut to 8 letters, and the
    // tasks are 10 from the fixture's number, not 3 from the text.
    QCOMPARE(readAll(p.ordner() + QStringLiteral("/max.pkl")),
             QByteArray("Maximili") + QByteArray("einmaleins.afg      ") + le16(2) + QByteArray("20.12.26  ")
                 + le16(0) + le16(10) + le16(8) + QByteArray("TEST "));
}

void tst_ArbeitsProtokoll::leaving_data()
{
    // The five rows combine saved or not, the button or the close box, and the answer given.
    // gefragt tells whether a question must come, zu whether the window must be gone afterwards.
    QTest::addColumn<bool>("speichern");
    QTest::addColumn<bool>("schliessfeld");
    QTest::addColumn<int>("antwort");   // MsgAnswer to the question
    QTest::addColumn<bool>("gefragt");
    QTest::addColumn<bool>("zu");
    QTest::newRow("unsaved, OK") << false << false << int(MsgAnswer::Ok) << true << true;
    QTest::newRow("unsaved, Cancel") << false << false << int(MsgAnswer::Cancel) << true << false;
    // Here the queued answer is not used, because a saved run closes without a question.
    QTest::newRow("saved") << true << false << int(MsgAnswer::Ok) << false << true;
    QTest::newRow("close box, unsaved, Cancel") << false << true << int(MsgAnswer::Cancel) << true << false;
    QTest::newRow("close box, unsaved, OK") << false << true << int(MsgAnswer::Ok) << true << true;
}

void tst_ArbeitsProtokoll::leaving()
{
    QFETCH(bool, speichern);
    QFETCH(bool, schliessfeld);
    QFETCH(int, antwort);
    QFETCH(bool, gefragt);
    QFETCH(bool, zu);
    Protokoll p;
    if (speichern) {
        // Saving goes through the real button, so the flag is set in the same way as in use.
        p.env.platform.pushFile(p.ordner() + QStringLiteral("/x"));
        p.knopf("cmdProtokollSpeichern")->click();
    }
    p.env.platform.pushMessageAnswer(MsgAnswer(antwort));
    if (schliessfeld)
        p.w->close();
    else
        p.knopf("cmdProtokollBeenden")->click();
    QCoreApplication::processEvents();
    // The count also catches a question asked twice, which could happen if the button's way out
    // went through the close handling as well.
    QCOMPARE(p.env.platform.messages.size(), size_t(gefragt ? 1 : 0));
    if (gefragt) {
        const auto& m = p.env.platform.messages[0];
        QCOMPARE(m.text, QStringLiteral("Das Protokoll wird nicht gespeichert. Die Protokolldaten gehen verloren."));
        QCOMPARE(m.title, QStringLiteral("Achtung!"));
        QCOMPARE(m.buttons, MsgButtons::OkCancel);
        QCOMPARE(m.icon, MsgIcon::Stop);
        QVERIFY(m.defaultButton == MsgAnswer::Cancel);   // Enter keeps the protocol
    }
    // Cancel keeps the window with the run in it, OK closes it.
    QCOMPARE(!p.offen(), zu);
}

void tst_ArbeitsProtokoll::printout()
{
    // The rule is 95 characters long, the same as in the printed list of the viewer.
    const QString strich(95, QLatin1Char('_'));
    // The number of tasks is passed separately and limits the rows: with 3 the empty rows up to 20
    // are not printed.
    const PrintDocument d = ProtokollDruck::arbeitsprotokoll(beispielLauf(), 3);
    const QStringList erwartet{
        QString(),
        QStringLiteral("Name:         Anna                Datum:    20.12.26       Modus:    ÜBUNG"),
        QString(),
        QStringLiteral("Aufgabendatei:                    einmaleins.afg"),
        QString(),
        QStringLiteral("                   Aufgaben:      3"),
        QStringLiteral("                   richtig:       2"),
        QStringLiteral("                   mit Hilfe:     1"),
        QStringLiteral("                   falsch:        1"),
        QString(),
        QString(),
        QStringLiteral("Nr. Aufgabe             1.Versuch           2.Versuch           3.Versuch           "
                       "Hilfe          Zeit"),
        QString(),
        strich,
        QStringLiteral(" 1  6: __ = 3           6:4 = 3             richtig                                 "
                       "ja             12 Sek."),
        strich,
        QStringLiteral(" 2  7* __ = 35          richtig                                                     "
                       "nein           3 Sek."),
        strich,
        QStringLiteral(" 3  __ :8 = 6           40:8 = 6            47:8 = 6            44:8 = 6            "
                       "nein           30 Sek."),
        strich,
    };
    // The text is compared as a whole, blanks included, since columns are made of blanks: the task
    // starts at 4, the attempts at 24, 44 and 64, help at 84 and time at 99.
    QCOMPARE(d.asText().split(QLatin1Char('\n')), erwartet);
    QVERIFY(d.landscape());
    QCOMPARE(d.lines()[1].pointSize, 12.0);
    QCOMPARE(d.lines()[10].pointSize, 12.0);
    QCOMPARE(d.lines()[11].pointSize, 10.0);
    QCOMPARE(d.lines().last().pointSize, 10.0);
}

// A run of twenty tasks, each with its own numbers.
ProtokollDaten zwanzigAufgaben()
{
    // The head keeps the sample's totals except for the number of tasks. Every row is different:
    // task 3 is "3 * __ = 21" with 4 seconds, so a lost, doubled or swapped row shows.
    ProtokollDaten d = beispielLauf();
    d.aufgaben = QStringLiteral("20");
    for (int k = 0; k < 20; ++k)
        d.zeilen[k] = {QStringLiteral("%1 * __ = %2").arg(k + 1).arg((k + 1) * 7), QStringLiteral("richtig"), QString(),
                       QString(), QStringLiteral("nein"), QStringLiteral("%1 Sek.").arg(k + 2)};
    return d;
}

// Twenty tasks fill more than a landscape page: the second page starts with
// the table's heading again, each task stays with its rule, none is lost.
void pruefeZwanzigAufgaben(const QString& pdf)
{
    // Each page is read separately, as the point is where the break falls. A failed check leaves
    // only this function, and the calling test goes on after it.
    const QStringList seiten = EchterDruck::pdfSeiten(pdf);
    QCOMPARE(seiten.size(), 2);
    const QString kopf = QStringLiteral("Nr. Aufgabe 1.Versuch 2.Versuch 3.Versuch Hilfe Zeit");
    const QString strich(95, QLatin1Char('_'));
    // Counts on across both pages, so the second page has to continue exactly where the first one
    // stopped.
    int aufgabe = 1;
    for (const QString& seite : seiten) {
        const QStringList z = EchterDruck::nichtLeereZeilen(seite);
        // Found by search and not by position, because the run's data stand above the heading on
        // the first page.
        const qsizetype k = z.indexOf(kopf);
        QVERIFY2(k >= 0, qPrintable(seite));
        QCOMPARE(z.value(k + 1), strich);
        // Steps over pairs of task and rule up to the end of the page. A rule cut off onto the
        // next page, or any other line below the table, breaks the pattern.
        for (qsizetype i = k + 2; i < z.size(); i += 2, ++aufgabe) {
            // The first number appears twice, as row number and as factor: task 3 reads "3 3 * __
            // = 21 richtig nein 4 Sek."
            QCOMPARE(z[i], QStringLiteral("%1 %1 * __ = %2 richtig nein %3 Sek.").arg(aufgabe).arg(aufgabe * 7).arg(aufgabe + 1));
            QCOMPARE(z.value(i + 1), strich);
        }
    }
    // One more than twenty, since the counter moves on after the last task.
    QCOMPARE(aufgabe, 21);
    QCOMPARE(EchterDruck::nichtLeereZeilen(seiten[0]).value(0), QStringLiteral("Name: Anna Datum: 20.12.26 Modus: ÜBUNG"));
}

void tst_ArbeitsProtokoll::aTwentyTaskPrintoutGoesOnWithItsHeading()
{
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(QStringLiteral("protokoll.pdf"));
    // A platform without a printer: the first answer agrees to a PDF instead, the second gives its
    // path. They are used in this order.
    ScriptedPlatform keinDrucker;
    keinDrucker.pushMessageAnswer(MsgAnswer::Yes);
    keinDrucker.pushFile(pdf);
    // The result is checked before the tool for reading PDFs is looked for, so this part is tested
    // even where pdftotext is missing.
    QCOMPARE(PrintService::print(keinDrucker, nullptr, ProtokollDruck::arbeitsprotokoll(zwanzigAufgaben(), 20),
                                  {QStringLiteral("Protokoll"), QStringLiteral("das Protokoll")}),
             PrintService::Result::SavedAsPdf);
    if (!EchterDruck::pdftotextDa())
        QSKIP("pdftotext (poppler-utils) is not installed");
    pruefeZwanzigAufgaben(pdf);
}

void tst_ArbeitsProtokoll::aTwentyTaskPrintoutOnTheRealPrinter()
{
    // The same document as above but through the window's button and a real queue, whose page may
    // break differently from the PDF written directly.
    if (EchterDruck::warteschlange().isEmpty())
        QSKIP("no CUPS test queue (TUMAL_TEST_PRINTER is not set)");
    if (!EchterDruck::pdftotextDa())
        QSKIP("pdftotext (poppler-utils) is not installed");
    CupsPlatform platform;
    QTemporaryDir user;
    Shared shared(platform, QStringLiteral(TUMAL_DATA_DIR), user.path());
    // Must match the twenty rows handed to the window and be set before it is built, as in the
    // fixture.
    shared.anzAufgaben = 20;
    QWidget unten;
    auto* w = new ArbeitsProtokoll(shared, zwanzigAufgaben());
    shared.navigator().openOver(&unten, w);
    control<QPushButton>(w, QStringLiteral("cmdProtokollDrucken"))->click();
    // Checked before waiting for the PDF: a message would mean that nothing was printed, and the
    // wait would be in vain.
    QVERIFY(platform.messages.empty());
    const QString pdf = EchterDruck::warteAufPdf(platform.titel);
    QVERIFY2(!pdf.isEmpty(), qPrintable(QStringLiteral("no PDF in ") + EchterDruck::pdfOrdner()));
    pruefeZwanzigAufgaben(pdf);
    // Removed by hand, as the queue writes to its own folder and not to a temporary one of this
    // test.
    QFile::remove(pdf);
}

void tst_ArbeitsProtokoll::withoutPrinter()
{
    Protokoll p;
    // No declines the PDF, so nothing is written and no file dialog needs an answer.
    p.env.platform.pushMessageAnswer(MsgAnswer::No);
    p.knopf("cmdProtokollDrucken")->click();
    QCOMPARE(p.env.platform.messages.size(), size_t(1));
    QVERIFY(p.env.platform.messages[0].text.startsWith(QStringLiteral("Es ist kein Drucker bereit. Das Protokoll")));
    // Printing in vain must not close the window, as the run is still unsaved.
    QVERIFY(p.offen());
}

// The printout through the run's real CUPS queue, read back from its PDF.
void tst_ArbeitsProtokoll::realPrinter()
{
    if (EchterDruck::warteschlange().isEmpty())
        QSKIP("no CUPS test queue (TUMAL_TEST_PRINTER is not set)");
    if (!EchterDruck::pdftotextDa())
        QSKIP("pdftotext (poppler-utils) is not installed");
    CupsPlatform platform;
    QTemporaryDir user;
    Shared shared(platform, QStringLiteral(TUMAL_DATA_DIR), user.path());
    // Three, as in beispielLauf(), so that the printout has a row for each task and no empty ones.
    shared.anzAufgaben = 3;
    QWidget unten;
    auto* w = new ArbeitsProtokoll(shared, beispielLauf());
    shared.navigator().openOver(&unten, w);
    control<QPushButton>(w, QStringLiteral("cmdProtokollDrucken"))->click();
    QVERIFY(platform.messages.empty());
    const QString pdf = EchterDruck::warteAufPdf(platform.titel);
    QVERIFY2(!pdf.isEmpty(), qPrintable(QStringLiteral("no PDF in ") + EchterDruck::pdfOrdner()));
    // Blank lines are left out and the blanks between cells count as one, so the comparison does
    // not depend on how the PDF tool renders gaps. An empty attempt simply vanishes: task 2 reads
    // "richtig nein".
    const QStringList zeilen = EchterDruck::nichtLeereZeilen(EchterDruck::pdfText(pdf));
    const QString strich(95, QLatin1Char('_'));
    QCOMPARE(zeilen, (QStringList{
                         QStringLiteral("Name: Anna Datum: 20.12.26 Modus: ÜBUNG"),
                         QStringLiteral("Aufgabendatei: einmaleins.afg"),
                         QStringLiteral("Aufgaben: 3"), QStringLiteral("richtig: 2"), QStringLiteral("mit Hilfe: 1"),
                         QStringLiteral("falsch: 1"),
                         QStringLiteral("Nr. Aufgabe 1.Versuch 2.Versuch 3.Versuch Hilfe Zeit"), strich,
                         QStringLiteral("1 6: __ = 3 6:4 = 3 richtig ja 12 Sek."), strich,
                         QStringLiteral("2 7* __ = 35 richtig nein 3 Sek."), strich,
                         QStringLiteral("3 __ :8 = 6 40:8 = 6 47:8 = 6 44:8 = 6 nein 30 Sek."), strich}));
    QFile::remove(pdf);
}

// Widgets need the application object that this main() creates. The moc output is included after
// it because the test class is declared in this source file.
QTEST_MAIN(tst_ArbeitsProtokoll)
#include "tst_ArbeitsProtokoll.moc"
