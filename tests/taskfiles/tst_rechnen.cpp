// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The test and exercise runner, driven through its controls as a child uses it.

#include "ArbeitsProtokoll.h"
#include "HeldKey.h"
#include "TaskTestSupport.h"
#include "TestSupport.h"
#include "rechnen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace TaskTest;

namespace {

// One child at the runner: the window is built and settled when the constructor returns. The
// helpers look controls up by name on each call, so they follow the window that is current at that
// moment.
struct Runner {
    TestEnv env;
    QTemporaryDir ordner;

    explicit Runner(const QString& name = QStringLiteral("Annabella"))
    {
        // The name has to be set before the window is built, because the runner asks for it when
        // it is empty and would open an input dialog in every test.
        env.shared.spielerName = name;
        env.nav().registerWindow(QStringLiteral("rechnen"), [](Shared& s) -> QWidget* { return new rechnen(s); });
        env.nav().registerWindow(QStringLiteral("tumalStart"), [](Shared&) { return platzhalter("tumalStart"); });
        env.nav().registerWindow(QStringLiteral("tumalhelp"), [](Shared&) { return platzhalter("tumalhelp"); });
        env.nav().switchTo(QStringLiteral("rechnen"));
        env.settle();
    }

    rechnen* w() { return qobject_cast<rechnen*>(env.nav().current()); }
    template <typename T = QLabel>
    T* c(const QString& name) { return control<T>(w(), name); }
    // k counts from 0, while the number shown beside the task is k + 1.
    QLineEdit* box(const char* name, int k) { return c<QLineEdit>(arrayName(QLatin1String(name), k)); }
    QAbstractButton* knopf(const char* name) { return c<QAbstractButton>(QLatin1String(name)); }
    QString kommentar() { return c(QStringLiteral("LblKommentar"))->text(); }
    QLabel* nummer(int k) { return c(arrayName(QStringLiteral("LBaufgabenNummer"), k)); }
    // The red number marks the task that is being worked on. The comparison is exact, so a change
    // of the colour in the runner has to be made here too.
    bool istRot(int k) { return nummer(k)->palette().color(QPalette::Window) == QColor(220, 30, 30); }

    // Goes the whole way a child goes: the file is written, its path is queued as the answer of
    // the file dialog, and the button is clicked. The path must be queued before the click, as the
    // dialog is answered during it.
    void oeffne(const QByteArray& inhalt, const char* name = "aufgaben.afg")
    {
        const QString pfad = ordner.filePath(QLatin1String(name));
        QVERIFY(writeAll(pfad, inhalt));
        env.platform.pushFile(pfad);
        knopf("cmdOeffnen")->click();
    }
    // Types an answer into the open box and presses Enter.
    void antworte(const QString& text)
    {
        // The window is asked for its own focus widget. That works even when the window is not the
        // active one on the desktop, where QApplication::focusWidget() could be null.
        QLineEdit* e = qobject_cast<QLineEdit*>(w()->focusWidget());
        QVERIFY2(e && e->isEnabled(), "no open answer box");
        // Replaces the whole text, so a wrong answer still in the box does not matter here. How
        // typing deals with it is tested in retryReplacesTheWrongAnswer.
        e->setText(text);
        QTest::keyClick(e, Qt::Key_Return);
    }
    ArbeitsProtokoll* protokollFenster()
    {
        // The tool opened last, or null when there is none or when it is another window, so
        // callers can test for either case with QVERIFY.
        const auto tools = env.nav().openTools();
        return tools.isEmpty() ? nullptr : qobject_cast<ArbeitsProtokoll*>(tools.last());
    }
};

// The three tasks leave a different place free each: 6 : __ = 3 (answer 2, the only one with a
// help text), __ : 8 = 6 (answer 48) and 7 : 2 = __ (answer 4, rounded from 3.5). Many tests below
// rely on this order and on these answers.
const QByteArray dreiAufgaben = aufgabe("6", "", ":", "3", "Wie oft passt die 3 in die 6?")
    + aufgabe("", "8", ":", "6", "") + aufgabe("7", "2", ":", "", "");

} // namespace

class tst_rechnen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void opening();
    void askingForTheName_data();
    void askingForTheName();
    void layout();
    void openingAFile();
    void filesItRefuses_data();
    void filesItRefuses();
    void exercise();
    void exerciseSolvedAfterThreeWrong();
    void retryReplacesTheWrongAnswer_data();
    void retryReplacesTheWrongAnswer();
    void enterHeldDownIsOneAttempt();
    void testMode();
    void secondsPerTask();
    void theEnd();
    void leaving_data();
    void leaving();
    void protocolOfferedAtTheEnd();
    void help();
    void factsRemembered();

private:
    EigenesZuhause* m_zuhause = nullptr;
};

void tst_rechnen::initTestCase()
{
    // Gives the tests a home of their own; openingAFile compares the start folder of the dialog
    // with its documents folder.
    m_zuhause = new EigenesZuhause;
}

void tst_rechnen::opening()
{
    Runner r;
    QCOMPARE(r.w()->windowTitle(), QStringLiteral("AUFGABEN"));
    QCOMPARE(r.env.shared.modulKennung, QStringLiteral("testuebung"));
    QCOMPARE(r.w()->zustand(), rechnen::Zustand::Bereit);
    QVERIFY(!r.knopf("cmdProtokollZeigen")->isEnabled());
    QVERIFY(!r.knopf("cmdHilfeAnfordern")->isEnabled());
    QVERIFY(r.knopf("cmdOeffnen")->isEnabled());
    QVERIFY(r.c<QRadioButton>(QStringLiteral("OptionUebung"))->isChecked());
    // All 20 rows exist before a file is opened, and none of their boxes may take input.
    for (int k = 0; k < 20; ++k)
        for (const char* b : {"TBersteZahl", "TBzweiteZahl", "TextLoesung"}) {
            QVERIFY(!r.box(b, k)->isEnabled());
            QVERIFY(r.box(b, k)->isReadOnly());
        }
    QCOMPARE(r.c(QStringLiteral("Label2"))->text(), QStringLiteral("NAME"));
    // The display cuts the name to 8 letters and puts it in capitals. The name itself stays whole,
    // as theEnd checks in the protocol.
    QCOMPARE(r.c(QStringLiteral("Label1"))->text(), QStringLiteral("ANNABELL"));
    // The name was known, so nothing was asked.
    QVERIFY(r.env.platform.inputs.empty());
}

void tst_rechnen::askingForTheName_data()
{
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<QString>("anzeige");
    QTest::newRow("a name") << "Lena" << "LENA";
    // An empty input is what a cancelled dialog gives. The runner opens all the same, with no name
    // shown.
    QTest::newRow("cancelled") << "" << "";
}

void tst_rechnen::askingForTheName()
{
    QFETCH(QString, antwort);
    QFETCH(QString, anzeige);
    // Runner is no use here: its constructor already opens the window, which leaves no moment to
    // queue the answer first.
    TestEnv env;
    env.platform.pushInput(antwort);
    env.nav().registerWindow(QStringLiteral("rechnen"), [](Shared& s) -> QWidget* { return new rechnen(s); });
    env.nav().switchTo(QStringLiteral("rechnen"));
    env.settle();
    QCOMPARE(env.platform.inputs.size(), size_t(1));
    QCOMPARE(control<QLabel>(env.nav().current(), QStringLiteral("Label1"))->text(), anzeige);
}

void tst_rechnen::layout()
{
    Runner r;
    QCOMPARE(r.w()->size(), QSize(630, 447));
    for (int k = 0; k < 20; ++k) {
        // Two columns of ten rows, 28 pixels apart: boxes 0 and 10 both stand at 63, box 13 at 63
        // + 3 * 28 = 147.
        QCOMPARE(r.box("TBersteZahl", k)->y(), 63 + (k % 10) * 28);
        QCOMPARE(r.box("TBersteZahl", k)->maxLength(), 3);
        QCOMPARE(r.box("TBzweiteZahl", k)->maxLength(), 3);
        QCOMPARE(r.c(arrayName(QStringLiteral("LBaufgabenNummer"), k))->text(), QString::number(k + 1));
        QVERIFY(r.w()->rect().contains(r.box("TextLoesung", k)->geometry()));
    }
    // The name and mode panels stand between the two columns.
    const QRect links = r.box("TextLoesung", 0)->geometry();
    // Number 10 is the first of the right column, so its left edge is where the space between the
    // columns ends.
    const QRect rechts = r.nummer(10)->geometry();
    for (const char* p : {"SSPanel1", "SSPanel2"}) {
        const QRect g = r.c<QWidget>(QLatin1String(p))->geometry();
        QVERIFY(g.left() > links.right() && g.right() < rechts.left());
    }
    // Runs in step with names below: entry i of one belongs to entry i of the other.
    const QStringList captions{"AUFGABEN AUSWÄHLEN", "PROTOKOLL ANSEHEN", "HILFE", "ENDE"};
    const char* names[] = {"cmdOeffnen", "cmdProtokollZeigen", "CmdHelp", "cmdEnde"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(r.knopf(names[i])->text(), captions[i]);
        QVERIFY(r.w()->rect().contains(r.knopf(names[i])->geometry()));
        // Box 9 is the lowest of the left column, and both columns end at the same height, so the
        // buttons are clear of all rows.
        QVERIFY(r.knopf(names[i])->y() > r.box("TextLoesung", 9)->geometry().bottom());
    }
    QCOMPARE(r.knopf("cmdHilfeAnfordern")->text(), QStringLiteral("LÖSUNGSHILFE"));
}

void tst_rechnen::openingAFile()
{
    Runner r;
    r.oeffne(dreiAufgaben);
    const auto& d = r.env.platform.fileDialogs.at(0);
    QCOMPARE(d.filter, QStringLiteral("Aufgabendateien (*.afg)"));
    QCOMPARE(d.dir, m_zuhause->dokumente());
    QCOMPARE(r.w()->zustand(), rechnen::Zustand::Laeuft);
    // The count of tasks is shared with the other windows and is set from the file.
    QCOMPARE(r.env.shared.anzAufgaben, qint16(3));
    QCOMPARE(r.box("TBersteZahl", 0)->text(), QStringLiteral("6"));
    QCOMPARE(r.c(QStringLiteral("LblOperator(0)"))->text(), QStringLiteral(":"));
    QCOMPARE(r.box("TextLoesung", 0)->text(), QStringLiteral("3"));
    // Numbers of later tasks are shown from the start; only their input is held back.
    QCOMPARE(r.box("TBzweiteZahl", 1)->text(), QStringLiteral("8"));
    // Only the missing number of task 1 is open, and it has the focus.
    QVERIFY(r.box("TBzweiteZahl", 0)->isEnabled());
    QVERIFY(!r.box("TBzweiteZahl", 0)->isReadOnly());
    QCOMPARE(r.w()->focusWidget(), r.box("TBzweiteZahl", 0));
    // Task 2 lacks this number, but it stays closed until task 1 is done.
    QVERIFY(!r.box("TBersteZahl", 1)->isEnabled());
    QVERIFY(r.istRot(0));
    QVERIFY(!r.istRot(1));
    QVERIFY(r.knopf("cmdHilfeAnfordern")->isEnabled());   // task 1 has a help text
    // While a run is on, neither the file nor the mode may change, since the protocol records one
    // of each.
    QVERIFY(!r.knopf("cmdOeffnen")->isEnabled());
    QVERIFY(!r.c<QRadioButton>(QStringLiteral("OptionTest"))->isEnabled());
    QVERIFY(!r.c<QRadioButton>(QStringLiteral("OptionUebung"))->isEnabled());
    QVERIFY(r.w()->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    // One tick a second, which the runner counts as the time spent on a task. See secondsPerTask.
    QCOMPARE(r.w()->findChild<QTimer*>(QStringLiteral("Timer1"))->interval(), 1000);
    QVERIFY(r.env.platform.messages.empty());
}

void tst_rechnen::filesItRefuses_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("grund");   // "" for a cancelled dialog
    // One record more than the 20 rows of the window can show.
    QByteArray einundzwanzig;
    for (int i = 0; i < 21; ++i)
        einundzwanzig += aufgabe("2", "", "*", "4", "");
    // Faults inside a file share this frame around the reason. A folder or a vanished file has a
    // message of its own without it.
    const QString kopf = QStringLiteral("Die Aufgabendatei „aufgaben.afg“ kann nicht gerechnet werden.\n\n");
    const QString fuss = QStringLiteral("\n\nBitte lass die Datei im Aufgabeneditor verbessern.");
    // Neither of the two tasks has a free number; the message names the first one only.
    QTest::newRow("no empty number") << "file" << aufgabe("2", "2", "*", "4", "") + aufgabe("7", "5", "*", "35", "")
                                     << kopf + "Aufgabe 1 (2 * 2 = 4): Keine Zahl ist frei gelassen, es gibt nichts auszurechnen." + fuss;
    // The first task is in order, so the number in the message shows that the check goes on
    // through the file.
    QTest::newRow("several empty") << "file" << aufgabe("2", "", "*", "4", "") + aufgabe("7", "", "*", "", "")
                                   << kopf + "Aufgabe 2 (7 * __ = __): Mehr als eine Zahl ist frei gelassen." + fuss;
    QTest::newRow("unknown operator") << "file" << aufgabe("2", "", "x", "4", "")
                                      << kopf + "Aufgabe 1 (2 x __ = 4): „x“ ist kein Rechenzeichen (nur * und : sind erlaubt)." + fuss;
    QTest::newRow("a number that is none") << "file" << aufgabe("3", "", "*", "9", "") + aufgabe("abc", "5", "*", "", "")
                                           << kopf + "Aufgabe 2 (abc * 5 = __): „abc“ ist keine Zahl." + fuss;
    // The divisor is given as 0, so there is no result to ask for.
    QTest::newRow("division by zero") << "file" << aufgabe("8", "0", ":", "", "")
                                      << kopf + "Aufgabe 1 (8 : 0 = __): Hier müsste durch 0 geteilt werden." + fuss;
    // 999 * 999 = 998001, far above 32767, although each factor fits its box of three digits.
    QTest::newRow("product beyond 16 bits") << "file" << aufgabe("999", "999", "*", "", "")
                                            << kopf + "Aufgabe 1 (999 * 999 = __): Die gesuchte Zahl ist zu groß (höchstens 32767)." + fuss;
    QTest::newRow("21 records") << "file" << einundzwanzig
                                << kopf + "Die Datei enthält 21 Aufgaben, es dürfen höchstens 20 sein." + fuss;
    QTest::newRow("0 bytes") << "file" << QByteArray() << kopf + "Die Datei enthält keine Aufgaben." + fuss;
    // A record has 110 bytes. One byte less here and one more below must both be refused, so that
    // no half record is read as a task.
    QTest::newRow("109 bytes") << "file" << aufgabe("2", "", "*", "4", "").left(109)
                               << kopf + "Die Datei ist unvollständig: Ihre Länge passt nicht zu ganzen Aufgaben." + fuss;
    QTest::newRow("111 bytes") << "file" << aufgabe("2", "", "*", "4", "") + 'x'
                               << kopf + "Die Datei ist unvollständig: Ihre Länge passt nicht zu ganzen Aufgaben." + fuss;
    QTest::newRow("a folder") << "folder" << QByteArray() << QStringLiteral("„aufgaben.afg“ ist ein Ordner und keine Datei.");
    QTest::newRow("vanished") << "missing" << QByteArray() << QStringLiteral("Die Datei „aufgaben.afg“ gibt es nicht (mehr).");
    QTest::newRow("cancelled") << "cancel" << QByteArray() << QString();
}

void tst_rechnen::filesItRefuses()
{
    QFETCH(QString, art);
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, grund);
    Runner r;
    const QString pfad = r.ordner.filePath(QStringLiteral("aufgaben.afg"));
    // For "missing" and "cancel" nothing is created: the first passes a path that leads nowhere,
    // the second an empty one.
    if (art == QLatin1String("file"))
        QVERIFY(writeAll(pfad, inhalt));
    else if (art == QLatin1String("folder"))
        QVERIFY(QDir(r.ordner.path()).mkdir(QStringLiteral("aufgaben.afg")));
    r.env.platform.pushFile(art == QLatin1String("cancel") ? QString() : pfad);
    r.knopf("cmdOeffnen")->click();
    if (grund.isEmpty()) {
        QVERIFY(r.env.platform.messages.empty());
    } else {
        // The size is compared first because QCOMPARE leaves the test when it fails, so the entry
        // below is read only if it exists.
        QCOMPARE(r.env.platform.messages.size(), size_t(1));
        QCOMPARE(r.env.platform.messages[0].text, grund);
        QCOMPARE(r.env.platform.messages[0].title, QStringLiteral("Achtung!"));
    }
    // A refused file must leave the runner as it was before the click, without boxes filled in
    // halfway or a locked mode.
    QCOMPARE(r.w()->zustand(), rechnen::Zustand::Bereit);
    QVERIFY(r.knopf("cmdOeffnen")->isEnabled());
    QVERIFY(r.c<QRadioButton>(QStringLiteral("OptionTest"))->isEnabled());
    QVERIFY(!r.box("TBersteZahl", 0)->isEnabled());
    QVERIFY(!r.box("TBzweiteZahl", 0)->isEnabled());
    QVERIFY(!r.box("TextLoesung", 0)->isEnabled());
    // Another file can be chosen.
    r.oeffne(dreiAufgaben, "gut.afg");
    QCOMPARE(r.w()->zustand(), rechnen::Zustand::Laeuft);
}

void tst_rechnen::exercise()
{
    Runner r;
    r.oeffne(dreiAufgaben);
    // 6 : 4 is not 3, so this is the first wrong try of task 1.
    r.antworte(QStringLiteral("4"));
    QCOMPARE(r.kommentar(), QStringLiteral("Das ist leider falsch. Drücke den Hilfeschalter, falls du Hilfe möchtest."));
    QCOMPARE(r.env.platform.beeps, 1);
    QCOMPARE(r.box("TBzweiteZahl", 0)->text(), QStringLiteral("4"));   // the wrong text stays
    QCOMPARE(r.w()->focusWidget(), r.box("TBzweiteZahl", 0));
    r.knopf("cmdHilfeAnfordern")->click();
    QCOMPARE(r.kommentar(), QStringLiteral("Wie oft passt die 3 in die 6?"));
    // A click on the help button must not cost the child the place in the answer box.
    QCOMPARE(r.w()->focusWidget(), r.box("TBzweiteZahl", 0));
    r.antworte(QStringLiteral("2"));
    QCOMPARE(r.kommentar(), QString());
    QVERIFY(!r.box("TBzweiteZahl", 0)->isEnabled());
    // Task 2 has no help text.
    QVERIFY(r.istRot(1));
    QVERIFY(!r.istRot(0));
    // The button follows the task: on for task 1, which has a help text, off for task 2, which has
    // none.
    QVERIFY(!r.knopf("cmdHilfeAnfordern")->isEnabled());
    QCOMPARE(r.w()->focusWidget(), r.box("TBersteZahl", 1));
    const ProtokollZeile& z = r.w()->lauf()->protokoll().zeilen[0];
    // A wrong try is recorded with the child's number in the free place, a right one with the word
    // alone.
    QCOMPARE(z.versuch1, QStringLiteral("6:4 = 3"));
    QCOMPARE(z.versuch2, QStringLiteral("richtig"));
    QCOMPARE(z.aufgabe, QStringLiteral("6: __ = 3"));
    QCOMPARE(z.hilfe, QStringLiteral("ja"));
    // Help was used and a try was wrong, yet the task counts once.
    QCOMPARE(r.w()->lauf()->anzMitHilfe(), qint16(1));
}

void tst_rechnen::exerciseSolvedAfterThreeWrong()
{
    Runner r;
    // Task 1 is __ : 8 = 6, so 48 is right and the three answers that follow are all wrong.
    r.oeffne(aufgabe("", "8", ":", "6", "") + aufgabe("7", "2", ":", "", ""));
    r.antworte(QStringLiteral("40"));
    r.antworte(QStringLiteral("47"));
    QCOMPARE(r.kommentar(), QStringLiteral("Das ist auch falsch. Drücke den Hilfeknopf, und du bekommst eine Lösungshilfe."));
    r.antworte(QStringLiteral("44"));
    // After the third wrong answer the runner fills in the solution itself and goes on. In test
    // mode the child's number would stay instead.
    QCOMPARE(r.box("TBersteZahl", 0)->text(), QStringLiteral("48"));   // the solution
    QVERIFY(!r.box("TBersteZahl", 0)->isEnabled());
    // The message stays while the next task starts.
    QCOMPARE(r.kommentar(), QStringLiteral("Die Aufgabe wurde für dich gelöst."));
    QVERIFY(r.istRot(1));
    QCOMPARE(r.w()->focusWidget(), r.box("TextLoesung", 1));
    // A task solved by the runner counts as wrong, not as done with help.
    QCOMPARE(r.w()->lauf()->anzFalsch(), qint16(1));
    QCOMPARE(r.env.platform.beeps, 3);
    // 7 : 2 = __ expects 4 (3.5 to the even neighbour).
    r.antworte(QStringLiteral("4"));
    // The last answer ends the run at once, with no further click.
    QCOMPARE(r.w()->zustand(), rechnen::Zustand::Fertig);
    QCOMPARE(r.w()->lauf()->protokoll().zeilen[1].versuch1, QStringLiteral("richtig"));
}

void tst_rechnen::retryReplacesTheWrongAnswer_data()
{
    QTest::addColumn<QStringList>("vorher");   // typed and confirmed with Enter, one by one
    QTest::addColumn<bool>("hilfe");           // LÖSUNGSHILFE clicked before the retry
    QTest::addColumn<QString>("stehtDa");      // the selected wrong answer
    QTest::newRow("after the first wrong answer") << QStringList{QStringLiteral("4")} << false << QStringLiteral("4");
    QTest::newRow("after the second") << QStringList{QStringLiteral("4"), QStringLiteral("68")} << false
                                      << QStringLiteral("68");
    // The focus goes to the help button and back here, which must not lose the selection.
    QTest::newRow("after asking for help") << QStringList{QStringLiteral("5")} << true << QStringLiteral("5");
}

// The wrong answer stays in its box, selected: what the child types next
// replaces it ("2", not "42").
void tst_rechnen::retryReplacesTheWrongAnswer()
{
    QFETCH(QStringList, vorher);
    QFETCH(bool, hilfe);
    QFETCH(QString, stehtDa);
    Runner r;
    r.oeffne(dreiAufgaben);   // 6 : __ = 3, with a help text
    // The pointer can be kept: it is the same box through all tries of the task.
    QLineEdit* e = r.box("TBzweiteZahl", 0);
    for (const QString& falsch : vorher) {
        QCOMPARE(r.w()->focusWidget(), e);
        // Real key presses and not setText(), which would replace the text in any case and hide a
        // lost selection.
        QTest::keyClicks(e, falsch);
        QTest::keyClick(e, Qt::Key_Return);
    }
    if (hilfe)
        r.knopf("cmdHilfeAnfordern")->click();
    QCOMPARE(r.w()->focusWidget(), e);
    QCOMPARE(e->text(), stehtDa);
    // The whole wrong answer is selected, not just a part of it.
    QCOMPARE(e->selectedText(), stehtDa);
    QTest::keyClicks(e, QStringLiteral("2"));
    QCOMPARE(e->text(), QStringLiteral("2"));
    QTest::keyClick(e, Qt::Key_Return);
    // 6 : 2 = 3 is right, so the box is closed. With the old digit left in front, "42" would have
    // been one more wrong try.
    QVERIFY(!e->isEnabled());
    // The first try stays in the protocol as it was, however many follow it.
    QCOMPARE(r.w()->lauf()->protokoll().zeilen[0].versuch1, QStringLiteral("6:") + vorher[0] + QStringLiteral(" = 3"));
}

// A wrong answer with Enter held down is one wrong attempt, not three
// (which would solve the task for the child) and no run through the tasks.
void tst_rechnen::enterHeldDownIsOneAttempt()
{
    Runner r;
    r.oeffne(dreiAufgaben);
    QLineEdit* box = r.box("TBzweiteZahl", 0);
    box->setText(QStringLiteral("4"));
    // The repeats of a held key arrive at the same box, which still has the focus after a wrong
    // answer. Only the first press may count as an answer.
    holdKey(box, Qt::Key_Return, 30);
    QCOMPARE(r.w()->lauf()->versuche(), qint16(1));
    QCOMPARE(r.w()->lauf()->aktuelleAufgabe(), 0);
    QCOMPARE(r.env.platform.beeps, 1);
    QCOMPARE(r.kommentar(), QStringLiteral("Das ist leider falsch. Drücke den Hilfeschalter, falls du Hilfe möchtest."));
    // right, held down: on to the next task and no further
    box->setText(QStringLiteral("2"));
    // After a right answer the focus moves to the next task, so the repeats must not be taken
    // there as answers to it.
    holdKey(box, Qt::Key_Return, 30);
    QCOMPARE(r.w()->lauf()->aktuelleAufgabe(), 1);
    // The tries are counted per task and start again at 0.
    QCOMPARE(r.w()->lauf()->versuche(), qint16(0));
    QCOMPARE(r.env.platform.beeps, 2);
}

void tst_rechnen::testMode()
{
    Runner r;
    // The mode must be chosen before the file is opened, because opening it locks both options.
    r.c<QRadioButton>(QStringLiteral("OptionTest"))->click();
    r.oeffne(dreiAufgaben);
    for (int k = 0; k < 3; ++k) {
        // Task 1 has a help text, but a test gives no help.
        QVERIFY(!r.knopf("cmdHilfeAnfordern")->isEnabled());
        QVERIFY(r.istRot(k));
        r.antworte(QStringLiteral("5"));   // one answer each, all wrong but the last
    }
    QCOMPARE(r.w()->zustand(), rechnen::Zustand::Fertig);
    QCOMPARE(r.box("TBzweiteZahl", 0)->text(), QStringLiteral("5"));   // the child's answer stays
    QVERIFY(!r.box("TBzweiteZahl", 0)->isEnabled());
    const ProtokollDaten& p = r.w()->lauf()->protokoll();
    QCOMPARE(p.modus, QStringLiteral("TEST"));
    // The free place is written with two blanks after it in a test and with one in an exercise.
    // The texts are compared exactly, so the difference matters.
    QCOMPARE(p.zeilen[0].aufgabe, QStringLiteral("6: __  = 3"));
    QCOMPARE(p.zeilen[0].versuch1, QStringLiteral("6:5 = 3"));
    // Left empty, as the question of help does not arise in a test.
    QCOMPARE(p.zeilen[0].hilfe, QString());
    // 5 is wrong for each of the three tasks, which expect 2, 48 and 4.
    QCOMPARE(p.falsch, QStringLiteral("3"));
    QCOMPARE(p.mitHilfe, QStringLiteral("0"));
    QCOMPARE(r.kommentar(), QStringLiteral("Du hast alle Aufgaben bearbeitet."));
}

void tst_rechnen::secondsPerTask()
{
    Runner r;
    r.oeffne(dreiAufgaben);
    // The slot is called directly, once for each second that is meant to pass, so the test need
    // not wait.
    for (int i = 0; i < 7; ++i)
        r.w()->Timer1_Timer();
    r.antworte(QStringLiteral("2"));
    r.w()->Timer1_Timer();
    r.antworte(QStringLiteral("48"));
    QCOMPARE(r.w()->lauf()->protokoll().zeilen[0].zeit, QStringLiteral("7 Sek."));
    // The count begins anew with each task: 1 and not 8.
    QCOMPARE(r.w()->lauf()->protokoll().zeilen[1].zeit, QStringLiteral("1 Sek."));
}

void tst_rechnen::theEnd()
{
    Runner r;
    // Set before the run so that the date in the protocol is known. Day and month are written
    // without leading zeros and the year with two digits.
    r.env.platform.clock = QDateTime(QDate(1997, 3, 5), QTime(9, 0));
    r.oeffne(dreiAufgaben, "Drei.afg");
    r.antworte(QStringLiteral("2"));
    r.antworte(QStringLiteral("48"));
    r.antworte(QStringLiteral("4"));
    QCOMPARE(r.w()->zustand(), rechnen::Zustand::Fertig);
    QCOMPARE(r.kommentar(), QStringLiteral("Du hast alle Aufgaben bearbeitet."));
    QVERIFY(r.knopf("cmdProtokollZeigen")->isEnabled());
    QVERIFY(!r.knopf("cmdHilfeAnfordern")->isEnabled());
    QVERIFY(!r.knopf("cmdOeffnen")->isEnabled());
    // The timer stops with the last answer, so reading the result is not counted as time.
    QVERIFY(!r.w()->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    const ProtokollDaten& p = r.w()->lauf()->protokoll();
    QCOMPARE(p.aufgaben, QStringLiteral("3"));
    QCOMPARE(p.richtig, QStringLiteral("3"));
    QCOMPARE(p.datum, QStringLiteral("5.3.97"));
    // The protocol holds the name of the file without its folder, in the spelling of the disk.
    QCOMPARE(p.aufgabendatei, QStringLiteral("Drei.afg"));
    QCOMPARE(p.name, QStringLiteral("Annabella"));

    r.knopf("cmdProtokollZeigen")->click();
    ArbeitsProtokoll* fenster = r.protokollFenster();
    QVERIFY(fenster);
    QCOMPARE(control<QLabel>(fenster, QStringLiteral("LblName"))->text(), QStringLiteral("Annabella"));
    // The index starts at 0, so this is the third task.
    QCOMPARE(control<QLabel>(fenster, QStringLiteral("LBaufgabe(2)"))->text(), QStringLiteral("7:2 = __"));
    QVERIFY(r.w()->protokollGezeigt());
    // The protocol opens once for each run. Having seen it also spares the child the question at
    // ENDE.
    QVERIFY(!r.knopf("cmdProtokollZeigen")->isEnabled());
}

void tst_rechnen::leaving_data()
{
    // The number of right answers given before leaving: 1 stops in the middle, 3 finishes the run.
    QTest::addColumn<int>("beantwortet");   // -1: no file opened
    QTest::addColumn<bool>("protokollGesehen");
    QTest::addColumn<int>("antwort");
    QTest::addColumn<QString>("frage");      // "" for none
    QTest::addColumn<bool>("verlassen");
    QTest::addColumn<bool>("neinVorgegeben");   // Enter answers No
    const QString nochNicht = QStringLiteral("Du hast noch nicht alle Aufgaben gerechnet. Möchtest du trotzdem aufhören?");
    QTest::newRow("before a file is opened") << -1 << false << int(MsgAnswer::Yes) << QString() << true << false;
    QTest::newRow("in the middle, No") << 1 << false << int(MsgAnswer::No) << nochNicht << false << true;
    QTest::newRow("in the middle, Yes") << 1 << false << int(MsgAnswer::Yes) << nochNicht << true << true;
    // Yes and No are both ways out of the first question, but here nothing is left to ask.
    QTest::newRow("finished, protocol seen") << 3 << true << int(MsgAnswer::Yes) << QString() << true << false;
    // Yes keeps the run's protocol here, so Yes stays the default
    QTest::newRow("finished, protocol not wanted")
        << 3 << false << int(MsgAnswer::No) << QStringLiteral("Soll das Protokoll der Übung gespeichert werden?") << true
        << false;
}

void tst_rechnen::leaving()
{
    QFETCH(int, beantwortet);
    QFETCH(bool, protokollGesehen);
    QFETCH(int, antwort);
    QFETCH(QString, frage);
    QFETCH(bool, verlassen);
    QFETCH(bool, neinVorgegeben);
    // The button ENDE and the close box of the window must ask the same and end the same. Each way
    // gets a new Runner, as the first may have left the window.
    for (bool schliessfeld : {false, true}) {
        Runner r;
        // With no file opened, this leftover count must not be taken for tasks still to do.
        r.env.shared.anzAufgaben = 5;   // left by another activity
        if (beantwortet >= 0) {
            r.oeffne(dreiAufgaben);
            const QStringList antworten{QStringLiteral("2"), QStringLiteral("48"), QStringLiteral("4")};
            for (int i = 0; i < beantwortet; ++i)
                r.antworte(antworten[i]);
        }
        if (protokollGesehen) {
            r.knopf("cmdProtokollZeigen")->click();
            // Deleted and not ended through its own button, which would bring a question of its
            // own and upset the count of messages below.
            r.env.nav().openTools().first()->deleteLater();
            QCoreApplication::processEvents();
        }
        // Queued in every row. Where no question is expected it simply stays unused, and the
        // message count shows that.
        r.env.platform.pushMessageAnswer(MsgAnswer(antwort));
        if (schliessfeld)
            r.w()->close();
        else
            r.knopf("cmdEnde")->click();
        r.env.settle();
        QCOMPARE(r.env.platform.messages.size(), size_t(frage.isEmpty() ? 0 : 1));
        if (!frage.isEmpty()) {
            QCOMPARE(r.env.platform.messages[0].text, frage);
            QCOMPARE(r.env.platform.messages[0].title, QStringLiteral("Achtung!"));
            QCOMPARE(r.env.platform.messages[0].buttons, MsgButtons::YesNo);
            QCOMPARE(r.env.platform.messages[0].icon, MsgIcon::Question);
            QCOMPARE(r.env.platform.messages[0].defaultButton == MsgAnswer::No, neinVorgegeben);
        }
        QCOMPARE(r.env.nav().currentName(), verlassen ? QStringLiteral("tumalStart") : QStringLiteral("rechnen"));
        // The name is forgotten when the child leaves and kept when it stays.
        QCOMPARE(r.env.shared.spielerName.isEmpty(), verlassen);
    }
}

// ENDE without having looked at the protocol: Yes opens it, the runner
// stays, and the next ENDE leaves without a question.
void tst_rechnen::protocolOfferedAtTheEnd()
{
    Runner r;
    r.oeffne(dreiAufgaben);
    r.antworte(QStringLiteral("2"));
    r.antworte(QStringLiteral("48"));
    r.antworte(QStringLiteral("4"));
    // The answer to the question about the protocol has to be waiting before ENDE is clicked.
    r.env.platform.pushMessageAnswer(MsgAnswer::Yes);
    r.knopf("cmdEnde")->click();
    r.env.settle();
    QVERIFY(r.protokollFenster());
    QCOMPARE(r.env.nav().currentName(), QStringLiteral("rechnen"));
    // The protocol is open now and counts as seen, which is why the next ENDE has nothing to ask.
    QVERIFY(!r.knopf("cmdProtokollZeigen")->isEnabled());
    QVERIFY(!r.knopf("cmdOeffnen")->isEnabled());
    r.env.platform.pushMessageAnswer(MsgAnswer::Ok);   // "Protokoll beenden" without saving
    control<QPushButton>(r.protokollFenster(), QStringLiteral("cmdProtokollBeenden"))->click();
    // Lets the protocol window finish closing before the runner is left.
    QCoreApplication::processEvents();
    r.knopf("cmdEnde")->click();
    r.env.settle();
    // One question from the first ENDE and one from the protocol window. A third would mean that
    // the second ENDE had asked again.
    QCOMPARE(r.env.platform.messages.size(), size_t(2));
    QCOMPARE(r.env.nav().currentName(), QStringLiteral("tumalStart"));
}

void tst_rechnen::help()
{
    Runner r;
    r.knopf("CmdHelp")->click();
    // The help opens as a tool over the runner, so the run is not left.
    QCOMPARE(r.env.nav().openTools().size(), 1);
    QCOMPARE(r.env.nav().openTools()[0]->objectName(), QStringLiteral("tumalhelp"));
    // Opening the help leaves the mark of the runner in place.
    QCOMPARE(r.env.shared.modulKennung, QStringLiteral("testuebung"));
}

// The tasks that are 1x1 facts are remembered for the child: 6 : 2 after a
// wrong try, 48 : 8 at once; 7 : 2 = 4 (rounded) is none. In test mode a
// wrong answer counts as wrong.
void tst_rechnen::factsRemembered()
{
    // The same answers in both modes, apart from the second try, which only the exercise allows.
    for (const bool test : {false, true}) {
        Runner r(QStringLiteral("Ole"));
        if (test)
            r.c<QRadioButton>(QStringLiteral("OptionTest"))->click();
        r.oeffne(dreiAufgaben);
        r.antworte(QStringLiteral("5"));
        if (!test)
            r.antworte(QStringLiteral("2"));
        r.antworte(QStringLiteral("48"));
        r.antworte(QStringLiteral("4"));
        QCOMPARE(r.w()->zustand(), rechnen::Zustand::Fertig);
        // The child is entered as "Ole" and looked up as "ole": the history is found under the
        // small spelling.
        const QList<FaktAntwort> v = r.env.shared.fakten().verlauf(QStringLiteral("ole"));
        QCOMPARE(v.size(), 2);
        // The fact holds the right number 2 and not the 5 that was typed.
        QCOMPARE(v[0].fakt.text(), QStringLiteral("6:2"));
        QCOMPARE(v[0].ausgang, test ? FaktAusgang::Falsch : FaktAusgang::MitHilfe);
        QCOMPARE(v[1].fakt.text(), QStringLiteral("48:8"));
        QCOMPARE(v[1].ausgang, FaktAusgang::Sofort);
        // The same text as modulKennung in opening(): the entry tells which activity it comes
        // from.
        QCOMPARE(v[1].quelle, QStringLiteral("testuebung"));
    }
}

// Needed for the widgets and for the events that key presses and closing windows rely on.
QTEST_MAIN(tst_rechnen)
#include "tst_rechnen.moc"
