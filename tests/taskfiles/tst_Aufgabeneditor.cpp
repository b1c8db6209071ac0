// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The task editor, driven through its controls as a teacher uses it.

#include "Aufgabeneditor.h"
#include "TaskTestSupport.h"
#include "TestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace TaskTest;

namespace {

// Drives a real task editor window inside a test environment, so that each test acts and checks
// through its controls. A test builds one Editor, which registers the windows and switches to the
// editor, then unlocks the rows with NEU or by opening a file, fills boxes by keyboard or
// directly, and saves. File dialogs are answered from a queue in env.platform, so an answer must
// be pushed before the button is clicked; messages and dialogs are recorded there for checking.
// Saved bytes are compared with records built by aufgabe(). A new Editor per test or data row
// keeps window state and task files separate.
struct Editor {
    TestEnv env;
    QTemporaryDir ordner;   // where the teacher keeps the task files

    // Registration comes before switchTo(), which looks for the editor by its name. The two
    // placeholders stand in for the windows reached by leaving the editor and by asking for help,
    // so those tests need no real start or help window.
    Editor()
    {
        env.nav().registerWindow(QStringLiteral("Aufgabeneditor"),
                                 [](Shared& s) -> QWidget* { return new Aufgabeneditor(s); });
        env.nav().registerWindow(QStringLiteral("tumalStart"), [](Shared&) { return platzhalter("tumalStart"); });
        env.nav().registerWindow(QStringLiteral("tumalhelp"), [](Shared&) { return platzhalter("tumalhelp"); });
        env.nav().switchTo(QStringLiteral("Aufgabeneditor"));
        env.settle();
    }

    // Null as soon as another window is current, because the cast then fails. The control helpers
    // below all go through w(), so they must not be used once the editor has been left.
    Aufgabeneditor* w() { return qobject_cast<Aufgabeneditor*>(env.nav().current()); }
    QLineEdit* box(const QString& name, int i) { return control<QLineEdit>(w(), arrayName(name, i)); }
    QLineEdit* erste(int i) { return box(QStringLiteral("TBersteZahl"), i); }
    QLineEdit* op(int i) { return box(QStringLiteral("TBoperator"), i); }
    QLineEdit* zweite(int i) { return box(QStringLiteral("TBzweiteZahl"), i); }
    QLineEdit* lsg(int i) { return box(QStringLiteral("TBlsg"), i); }
    QLineEdit* kommentar() { return control<QLineEdit>(w(), QStringLiteral("TBkommentar")); }
    QLabel* nummer(int i) { return control<QLabel>(w(), arrayName(QStringLiteral("LBaufgabenNummer"), i)); }
    QPushButton* knopf(const char* name) { return control<QPushButton>(w(), QLatin1String(name)); }
    QString pfad(const char* name) { return ordner.filePath(QLatin1String(name)); }

    // Types at the box's cursor without clearing it first, so text already there stays. With an
    // empty text only Return is sent, which is how a test passes over a box that is meant to stay
    // empty.
    static void enter(QLineEdit* e, const QString& text)
    {
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    }

    // Types one row the teacher's way, from its first box to the help text.
    void tippeZeile(int i, const QString& a, const QString& o, const QString& b, const QString& l,
                    const QString& hilfe = QString())
    {
        // Each box is addressed directly and not through the focus, so this sequence would not
        // notice a wrong focus jump; keyboardPath() checks those. The rows must be unlocked and
        // the operator must be * or :, or Enter on it raises a message. Call it for the row that
        // is already current, as the help text at the end carries no row number of its own.
        enter(erste(i), a);
        enter(op(i), o);
        enter(zweite(i), b);
        enter(lsg(i), l);
        enter(kommentar(), hilfe);
    }

    // Fills the boxes directly (rows the keyboard path would not make).
    void setzeZeile(int i, const QString& a, const QString& o, const QString& b, const QString& l)
    {
        // setText() sends no key events, so neither the operator check nor the change of current
        // row takes place. A test that wants a help text for this row must select the row itself,
        // for example by clicking its number. The length limits still apply: "1000" in a result
        // box becomes "100".
        erste(i)->setText(a);
        op(i)->setText(o);
        zweite(i)->setText(b);
        lsg(i)->setText(l);
    }

    void speichereAls(const QString& name)
    {
        // The name has to be queued before the click, because the dialog opens and is answered
        // while click() runs. The editor makes the final file name from it, so "Test1" ends up as
        // test1.afg.
        env.platform.pushFile(name);
        knopf("cmdSpeichern")->click();
    }

    void oeffne(const QString& datei)
    {
        // An empty name stands for a cancelled dialog, here as well as when saving.
        env.platform.pushFile(datei);
        knopf("cmdOpen")->click();
    }

    // Red is compared as an exact colour, so a changed shade in the editor makes every check of
    // the marked row fail.
    bool istRot(int i) { return nummer(i)->palette().color(QPalette::Window) == QColor(220, 30, 30); }
    int roteNummern()
    {
        // Counting all twenty numbers, together with istRot(), proves that the old mark was
        // removed and not just a new one added.
        int n = 0;
        for (int i = 0; i < 20; ++i)
            n += istRot(i) ? 1 : 0;
        return n;
    }
    bool alleGesperrt()
    {
        // A box counts as locked only if it is both disabled and read-only. alleOffen() asks for
        // the opposite of both in every box, so it is not the plain negation of this: a
        // half-locked editor fails both checks.
        for (int i = 0; i < 20; ++i)
            for (QLineEdit* e : {erste(i), op(i), zweite(i), lsg(i)})
                if (e->isEnabled() || !e->isReadOnly())
                    return false;
        return !kommentar()->isEnabled() && kommentar()->isReadOnly();
    }
    bool alleOffen()
    {
        for (int i = 0; i < 20; ++i)
            for (QLineEdit* e : {erste(i), op(i), zweite(i), lsg(i)})
                if (!e->isEnabled() || e->isReadOnly())
                    return false;
        return kommentar()->isEnabled() && !kommentar()->isReadOnly();
    }
};

} // namespace

// Qt Test runs the private slots in the order of their declaration, initTestCase() once before the
// others. A slot ending in _data fills the table for the test of the same name, which then runs
// once per row.
class tst_Aufgabeneditor : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void opensLockedAndEmpty();
    void layout();
    void keyboardPath();
    void operatorCheck_data();
    void operatorCheck();
    void savedRecords_data();
    void savedRecords();
    void nothingToSave();
    void savedNames_data();
    void savedNames();
    void cancelledSaveWritesNothing();
    void failedSaveKeepsTheOldFile();
    void openAndEdit();
    void openedFilesThatAreNotQuiteRight_data();
    void openedFilesThatAreNotQuiteRight();
    void selectingARowDropsUnconfirmedHelp();
    void aResultTypedLongerThanItsField();
    void theHelpTextShownIsSaved();
    void theHelpTextShownIsSavedForItsRedRow();
    void aCharacterTheFileCannotHoldIsRefused();
    void leaving();
    void help();

private:
    // Shared by all tests of the run; savedNames() asks it for the documents folder in which the
    // first file dialog has to start.
    EigenesZuhause* m_zuhause = nullptr;
};

void tst_Aufgabeneditor::initTestCase()
{
    // Created here and not in a test, so that it already exists when the first Editor is built.
    m_zuhause = new EigenesZuhause;
}

// Before NEU or ÖFFNEN there is nothing to edit or save, so only these two buttons of the four are
// enabled. The first row is nevertheless already current and marked red while its boxes are
// locked.
void tst_Aufgabeneditor::opensLockedAndEmpty()
{
    Editor e;
    QVERIFY(e.w());
    QCOMPARE(e.w()->windowTitle(), QStringLiteral("Aufgabeneditor"));
    QCOMPARE(e.w()->zustand(), EditorZustand::Leer);
    QVERIFY(e.alleGesperrt());
    QVERIFY(!e.knopf("cmdSpeichern")->isEnabled());
    QVERIFY(!e.knopf("cmdBearbeiten")->isEnabled());
    QVERIFY(e.knopf("cmdNeu")->isEnabled());
    QVERIFY(e.knopf("cmdOpen")->isEnabled());
    QCOMPARE(e.env.shared.modulKennung, QStringLiteral("editor"));
    QCOMPARE(e.w()->aktuelleZeile(), 0);
    QCOMPARE(e.roteNummern(), 1);
    QVERIFY(e.istRot(0));
}

void tst_Aufgabeneditor::layout()
{
    Editor e;
    QCOMPARE(e.w()->size(), QSize(623, 407));
    const QStringList captions{"&NEU", "Ö&FFNEN", "&SPEICHERN", "&BEARBEITEN", "BE&ENDEN", "HILFE"};
    // Runs parallel to captions: both lists must keep the same order and length. CmdBeenden is
    // written with a capital C, unlike the others, and object names are case-sensitive.
    const char* names[] = {"cmdNeu", "cmdOpen", "cmdSpeichern", "cmdBearbeiten", "CmdBeenden", "cmdHilfe"};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(e.knopf(names[i])->text(), captions[i]);
    QCOMPARE(control<QLabel>(e.w(), QStringLiteral("Label1"))->text(), QStringLiteral("Hilfetext zur aktuellen Aufgabe:"));
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(e.nummer(i)->text(), QString::number(i + 1));
        // Label1 is the caption of the help text, so the equals signs start at Label2: row 0 has
        // Label2 and row 19 has Label21.
        QCOMPARE(control<QLabel>(e.w(), QStringLiteral("Label%1").arg(i + 2))->text(), QStringLiteral("="));
        // The length limits are the field widths of a record: 3 + 3 + 1 + 3 characters and 100 for
        // the help text below make the 110 bytes that each task takes in the file. A box that took
        // more would show text the file cannot keep.
        QCOMPARE(e.erste(i)->maxLength(), 3);
        QCOMPARE(e.op(i)->maxLength(), 1);
        QCOMPARE(e.zweite(i)->maxLength(), 3);
        QCOMPARE(e.lsg(i)->maxLength(), 3);   // as its field in the file
        // Two columns of ten, 420 twips (28 pixels) apart, every box inside the window.
        QCOMPARE(e.erste(i)->y(), 28 + (i % 10) * 28);
        QVERIFY(e.lsg(i)->geometry().right() < e.knopf("cmdNeu")->x());
        QVERIFY(e.w()->rect().contains(e.lsg(i)->geometry()));
    }
    // The modulo above gives rows 0 and 10 the same height, so this check is what shows that the
    // second column stands beside the first and not on top of it.
    QVERIFY(e.erste(10)->x() > e.lsg(0)->geometry().right());
    QCOMPARE(e.kommentar()->maxLength(), 100);
    QVERIFY(e.kommentar()->y() > e.lsg(9)->geometry().bottom());
    QVERIFY(e.w()->rect().contains(e.knopf("CmdBeenden")->geometry()));
}

// Follows Enter from box to box through one whole row and into the next, then looks at the two
// places where the current row and the red number behave in a special way: typing in a distant
// row, and the last row.
void tst_Aufgabeneditor::keyboardPath()
{
    Editor e;
    e.knopf("cmdNeu")->click();
    QCOMPARE(e.w()->zustand(), EditorZustand::Bearbeiten);
    QVERIFY(e.alleOffen());
    QVERIFY(e.knopf("cmdSpeichern")->isEnabled());
    QCOMPARE(e.w()->focusWidget(), e.erste(0));

    Editor::enter(e.erste(0), QStringLiteral("7"));
    QCOMPARE(e.w()->focusWidget(), e.op(0));
    Editor::enter(e.op(0), QStringLiteral("*"));
    QCOMPARE(e.w()->focusWidget(), e.zweite(0));
    // Enter on an empty number box moves on without a message, since one number of a task may be
    // the gap. Only the operator box is checked on Enter.
    Editor::enter(e.zweite(0), QString());
    QCOMPARE(e.w()->focusWidget(), e.lsg(0));
    Editor::enter(e.lsg(0), QStringLiteral("35"));
    QCOMPARE(e.w()->focusWidget(), e.kommentar());
    Editor::enter(e.kommentar(), QStringLiteral("Denke an die 7er-Reihe!"));
    // The help text is stored at Enter for row 0, before the editor moves on to row 1 and shows
    // that row's still empty text.
    QCOMPARE(e.w()->kommentarListe()[0], QStringLiteral("Denke an die 7er-Reihe!"));
    QCOMPARE(e.w()->focusWidget(), e.erste(1));
    QCOMPARE(e.w()->aktuelleZeile(), 1);
    QVERIFY(e.istRot(1));
    QCOMPARE(e.roteNummern(), 1);
    QCOMPARE(e.kommentar()->text(), QString());

    // Typing into a row makes it current without redrawing the numbers.
    QTest::keyClicks(e.zweite(5), QStringLiteral("4"));
    QCOMPARE(e.w()->aktuelleZeile(), 5);
    QVERIFY(e.istRot(1));

    // The last row's help text stays where it is.
    e.nummer(19)->setFocus();
    // The click makes row 19 current and red. There is no row 20 to move to, so after Enter the
    // row and its text must remain as they are.
    QTest::mouseClick(e.nummer(19), Qt::LeftButton);
    Editor::enter(e.kommentar(), QStringLiteral("letzte"));
    QCOMPARE(e.w()->kommentarListe()[19], QStringLiteral("letzte"));
    QCOMPARE(e.w()->aktuelleZeile(), 19);
    QCOMPARE(e.kommentar()->text(), QStringLiteral("letzte"));
    QVERIFY(e.env.platform.messages.empty());
}

void tst_Aufgabeneditor::operatorCheck_data()
{
    QTest::addColumn<QString>("zeichen");
    QTest::addColumn<bool>("erlaubt");
    QTest::newRow("times") << "*" << true;
    QTest::newRow("divided") << ":" << true;
    QTest::newRow("x") << "x" << false;
    QTest::newRow("plus") << "+" << false;
    QTest::newRow("slash") << "/" << false;
    QTest::newRow("a blank") << " " << false;
    QTest::newRow("nothing") << "" << false;
}

// A wrong operator is cleared and the focus stays in its box, so the teacher can type again at
// once. An allowed one stays and moves the focus to the second number.
void tst_Aufgabeneditor::operatorCheck()
{
    QFETCH(QString, zeichen);
    QFETCH(bool, erlaubt);
    Editor e;
    e.knopf("cmdNeu")->click();
    // Row 3 is used although NEU starts in row 0, so the check and the focus jump are shown to
    // follow the box typed into and not the first row.
    Editor::enter(e.op(3), zeichen);
    if (erlaubt) {
        QVERIFY(e.env.platform.messages.empty());
        QCOMPARE(e.w()->focusWidget(), e.zweite(3));
        QCOMPARE(e.op(3)->text(), zeichen);
        return;
    }
    QCOMPARE(e.env.platform.messages.size(), size_t(1));
    const auto& m = e.env.platform.messages[0];
    QCOMPARE(m.title, QStringLiteral("Achtung!"));
    QCOMPARE(m.buttons, MsgButtons::Ok);
    // The text is split into lines so that the two blank ones between the sentences are compared
    // as well.
    QCOMPARE(m.text.split(QLatin1Char('\n')),
             (QStringList{QStringLiteral("Als Rechenzeichen dürfen nur folgende Zeichen verwendet werden:"),
                          QString(), QStringLiteral("für die Multiplikation: *"), QString(),
                          QStringLiteral("für die Division:         :")}));
    QCOMPARE(e.op(3)->text(), QString());
    QCOMPARE(e.w()->focusWidget(), e.op(3));

    // Without Enter nothing is checked.
    QTest::keyClicks(e.op(4), QStringLiteral("x"));
    QCOMPARE(e.env.platform.messages.size(), size_t(1));
}

void tst_Aufgabeneditor::savedRecords_data()
{
    QTest::addColumn<QList<QStringList>>("zeilen");   // row, erste, op, zweite, lsg, help
    QTest::addColumn<QByteArray>("datei");
    // A row becomes a record if at least three of its four boxes are filled. Rows that fall short
    // are left out and the following ones move up, so rows 0 and 2 become records one and two, and
    // each must take its own help text along. aufgabe() takes both numbers before the operator,
    // unlike the order on the screen.
    QTest::newRow("rows 1 and 3 filled, row 2 empty: two records with their own help texts")
        << QList<QStringList>{{"0", "7", "*", "", "35", "Siebener"}, {"2", "", ":", "6", "4", "Sechser"}}
        << aufgabe("7", "", "*", "35", "Siebener") + aufgabe("", "6", ":", "4", "Sechser");
    // The middle row has only "4" and "*", two boxes, and is dropped; its help text "zwei" must
    // not slip into the record of the row after it.
    QTest::newRow("a row with two boxes is not saved, whatever comes before")
        << QList<QStringList>{{"0", "3", "*", "", "12", ""}, {"1", "4", "*", "", "", "zwei"}, {"2", "", ":", "2", "5", ""}}
        << aufgabe("3", "", "*", "12", "") + aufgabe("", "2", ":", "5", "");
    QTest::newRow("all four boxes filled is a task")
        << QList<QStringList>{{"0", "6", ":", "2", "3", ""}} << aufgabe("6", "2", ":", "3", "");
    QTest::newRow("a result box holds three characters, as its field")
        << QList<QStringList>{{"0", "99", "*", "", "1000", ""}} << aufgabe("99", "", "*", "100", "");
    // The "x" gets in because setText() passes by the check on Enter. Saving counts filled boxes
    // and does not judge the operator, so it is written unchanged.
    QTest::newRow("a blank operator still counts as filled, whatever it is")
        << QList<QStringList>{{"0", "5", "x", "", "10", ""}} << aufgabe("5", "", "x", "10", "");
    QTest::newRow("the 22-character help text of the fourth task")
        << QList<QStringList>{{"0", "1", "*", "", "1", ""}, {"1", "2", "*", "", "2", ""}, {"2", "3", "*", "", "3", ""},
                              {"5", "4", "*", "", "4", "Denk an das Vierfache!"}}
        << aufgabe("1", "", "*", "1", "") + aufgabe("2", "", "*", "2", "") + aufgabe("3", "", "*", "3", "")
               + aufgabe("4", "", "*", "4", "Denk an das Vierfache!");
    // The last row alone still becomes the first record of the file. The byte string is split
    // after \xDC because the letters "be" that follow are hex digits and would otherwise be read
    // as part of the escape.
    QTest::newRow("umlauts in the help text are single bytes")
        << QList<QStringList>{{"19", "", "*", "9", "81", QStringLiteral("Überlege gründlich, ß")}}
        << aufgabe("", "9", "*", "81", "\xDC" "berlege gr\xFCndlich, \xDF");
}

void tst_Aufgabeneditor::savedRecords()
{
    QFETCH(QList<QStringList>, zeilen);
    QFETCH(QByteArray, datei);
    Editor e;
    e.knopf("cmdNeu")->click();
    for (const QStringList& z : zeilen) {
        const int i = z[0].toInt();
        e.setzeZeile(i, z[1], z[2], z[3], z[4]);
        // Clicking the number makes the row current and shows its stored help text. It must come
        // before setText() on the help box, since the click would replace what stands there.
        QTest::mouseClick(e.nummer(i), Qt::LeftButton);
        e.kommentar()->setText(z[5]);   // (keyClicks types only ASCII)
        QTest::keyClick(e.kommentar(), Qt::Key_Return);
    }
    e.speichereAls(e.pfad("aufgaben"));
    QCOMPARE(readAll(e.pfad("aufgaben.afg")), datei);
    // The shared task count is set by opening a file; saving leaves it alone.
    QCOMPARE(e.env.shared.anzAufgaben, qint16(0));
    QVERIFY(e.env.platform.messages.empty());
    // The rows stay as they were, and so does the state.
    QCOMPARE(e.w()->zustand(), EditorZustand::Bearbeiten);
    QVERIFY(e.knopf("cmdSpeichern")->isEnabled());
    QCOMPARE(e.erste(zeilen[0][0].toInt())->text(), zeilen[0][1]);
}

// Two filled boxes are one too few for a task. The check comes before the file dialog, so the
// teacher is not asked for a name in vain and the queued answer stays unused.
void tst_Aufgabeneditor::nothingToSave()
{
    Editor e;
    e.knopf("cmdNeu")->click();
    e.setzeZeile(0, QStringLiteral("7"), QStringLiteral("*"), QString(), QString());
    e.env.platform.pushFile(e.pfad("leer"));
    e.knopf("cmdSpeichern")->click();
    QCOMPARE(e.env.platform.messages.size(), size_t(1));
    QCOMPARE(e.env.platform.messages[0].text, QStringLiteral("Es sind keine gültigen Aufgaben vorhanden."));
    QCOMPARE(e.env.platform.messages[0].title, QStringLiteral("Achtung!"));
    QVERIFY(e.env.platform.fileDialogs.empty());
    QVERIFY(!QFile::exists(e.pfad("leer.afg")));
}

void tst_Aufgabeneditor::savedNames_data()
{
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("gespeichert");
    QTest::newRow("Test1") << "Test1" << "test1.afg";
    QTest::newRow("Rechnen.AFG") << "Rechnen.AFG" << "rechnen.afg";
    QTest::newRow("mal.afg") << "mal.afg" << "mal.afg";
}

// The file name is turned to lower case and gets the ending .afg unless it already has it in any
// case of letters, as "Rechnen.AFG" shows. The folder part keeps its spelling.
void tst_Aufgabeneditor::savedNames()
{
    QFETCH(QString, getippt);
    QFETCH(QString, gespeichert);
    Editor e;
    e.knopf("cmdNeu")->click();
    e.setzeZeile(0, QStringLiteral("7"), QStringLiteral("*"), QString(), QStringLiteral("35"));
    // The old content is 660 bytes, as long as six records, while the new one is 110. Any rest of
    // the old file left behind would show up in the comparison.
    QVERIFY(writeAll(e.ordner.filePath(gespeichert), QByteArray(660, 'a')));   // replaced without a question
    e.speichereAls(e.ordner.filePath(getippt));
    QCOMPARE(readAll(e.ordner.filePath(gespeichert)), aufgabe("7", "", "*", "35", ""));
    // Hidden files are listed too, so a temporary file left over from saving would be found.
    QCOMPARE(QDir(e.ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{gespeichert});
    QCOMPARE(e.env.platform.fileDialogs.size(), size_t(1));
    // The reference points into the list of recorded dialogs, so it is used up before the next
    // click adds another entry.
    const auto& d = e.env.platform.fileDialogs[0];
    QVERIFY(d.save);
    QVERIFY(!d.askBeforeReplacing);
    QCOMPARE(d.filter, QStringLiteral("Aufgabendateien (*.afg)"));
    // Holds for every data row, although the row before has just saved elsewhere: the remembered
    // file belongs to one Editor and is gone with it.
    QCOMPARE(d.dir, m_zuhause->dokumente());
    QVERIFY(e.env.platform.messages.empty());

    // The next dialog offers the file just saved.
    e.env.platform.pushFile(QString());
    e.knopf("cmdSpeichern")->click();
    QCOMPARE(e.env.platform.fileDialogs[1].dir, e.ordner.filePath(gespeichert));
}

// Cancelling is not an error: the dialog appears once, no message follows and the folder stays
// empty.
void tst_Aufgabeneditor::cancelledSaveWritesNothing()
{
    Editor e;
    e.knopf("cmdNeu")->click();
    e.setzeZeile(0, QStringLiteral("7"), QStringLiteral("*"), QString(), QStringLiteral("35"));
    e.env.platform.pushFile(QString());
    e.knopf("cmdSpeichern")->click();
    QCOMPARE(e.env.platform.fileDialogs.size(), size_t(1));
    QVERIFY(e.env.platform.messages.empty());
    QCOMPARE(QDir(e.ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// A save that breaks off in the middle must not damage the file it was to replace. The old record
// has to survive byte for byte, with no half-written file beside it.
void tst_Aufgabeneditor::failedSaveKeepsTheOldFile()
{
    Editor e;
    const QByteArray alt = aufgabe("1", "", "*", "1", "alt");
    QVERIFY(writeAll(e.pfad("test1.afg"), alt));
    e.knopf("cmdNeu")->click();
    // Five tasks make 550 bytes, well over the 300 passed to mitDateiGrenze(), so writing fails
    // part of the way and not at opening the file.
    for (int i = 0; i < 5; ++i)
        e.setzeZeile(i, QString::number(i), QStringLiteral("*"), QString(), QStringLiteral("9"));
    e.env.platform.pushFile(e.pfad("Test1"));
    mitDateiGrenze(300, [&] {
        e.knopf("cmdSpeichern")->click();
        return 0;
    });
    QCOMPARE(readAll(e.pfad("test1.afg")), alt);
    QCOMPARE(e.env.platform.messages.size(), size_t(1));
    QCOMPARE(e.env.platform.messages[0].text,
             QStringLiteral("Die Datei „test1.afg“ konnte nicht gespeichert werden. Auf dem Laufwerk ist "
                            "kein Platz mehr frei. Eine schon vorhandene Datei mit diesem Namen ist unverändert."));
    QCOMPARE(QDir(e.ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("test1.afg")});
}

void tst_Aufgabeneditor::openAndEdit()
{
    Editor e;
    // Three records with different gaps: the second number, the first number and the result are
    // empty in turn. The last help text holds a single byte \xE4, which has to be shown as ä.
    QVERIFY(writeAll(e.pfad("drei.afg"), aufgabe("7", "", "*", "35", "Siebener") + aufgabe("", "6", ":", "4", "")
                                             + aufgabe("48", "8", ":", "", "Tipp \xE4")));
    e.knopf("cmdNeu")->click();
    // Row 10 lies beyond the three records, so it is emptied only if opening clears all rows and
    // not just those it fills.
    e.setzeZeile(10, QStringLiteral("1"), QStringLiteral("*"), QStringLiteral("1"), QString());   // discarded
    e.oeffne(e.pfad("drei.afg"));
    QCOMPARE(e.env.platform.fileDialogs[0].filter, QStringLiteral("Aufgabendateien (*.afg)"));
    QVERIFY(!e.env.platform.fileDialogs[0].save);
    QCOMPARE(e.w()->zustand(), EditorZustand::DateiGezeigt);
    QVERIFY(e.alleGesperrt());
    QVERIFY(e.knopf("cmdBearbeiten")->isEnabled());
    QVERIFY(e.knopf("cmdSpeichern")->isEnabled());   // unchanged from NEU
    QCOMPARE(e.env.shared.anzAufgaben, qint16(3));
    QCOMPARE(e.erste(0)->text(), QStringLiteral("7"));
    QCOMPARE(e.op(1)->text(), QStringLiteral(":"));
    QCOMPARE(e.zweite(1)->text(), QStringLiteral("6"));
    QCOMPARE(e.lsg(2)->text(), QString());
    QCOMPARE(e.erste(10)->text(), QString());
    QCOMPARE(e.kommentar()->text(), QStringLiteral("Siebener"));
    QVERIFY(e.istRot(0));
    QTest::mouseClick(e.nummer(2), Qt::LeftButton);
    QCOMPARE(e.kommentar()->text(), QStringLiteral("Tipp ä"));
    QVERIFY(e.env.platform.messages.empty());

    e.knopf("cmdBearbeiten")->click();
    QVERIFY(e.alleOffen());
    // Editing continues at the first free row: with three tasks loaded this is row 3, counted from
    // 0.
    QCOMPARE(e.w()->focusWidget(), e.erste(3));
    QCOMPARE(e.w()->aktuelleZeile(), 3);
    QVERIFY(e.istRot(3));

    // A fourth task, saved under the same name: the file gets four records.
    e.tippeZeile(3, QStringLiteral("9"), QStringLiteral("*"), QStringLiteral("9"), QString());
    e.speichereAls(e.pfad("drei.afg"));
    // Four records of 110 bytes make 440, and the fourth starts at 3 * 110 = 330. Its result is
    // empty, which is allowed because the other three boxes are filled.
    QCOMPARE(readAll(e.pfad("drei.afg")).size(), 440);
    QCOMPARE(readAll(e.pfad("drei.afg")).mid(330), aufgabe("9", "9", "*", "", ""));
}

void tst_Aufgabeneditor::openedFilesThatAreNotQuiteRight_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<int>("gezeigt");       // tasks shown, -1: the rows stay as they were
    QTest::addColumn<bool>("bearbeitbar");
    QTest::addColumn<QString>("meldung");
    const QByteArray eine = aufgabe("7", "", "*", "35", "Tipp");
    // 21 records are one more than the editor has rows. Every record has a result, on which the
    // check of the shown rows relies.
    QByteArray einundzwanzig;
    for (int i = 0; i < 21; ++i)
        einundzwanzig += aufgabe(QByteArray::number(i + 1), "", "*", "1", "");
    QTest::newRow("0 bytes") << "file" << QByteArray() << 0 << true
                             << QStringLiteral("Die Datei „datei.afg“ enthält keine Aufgaben.");
    // One byte short of a record gives no whole task and a rest of 109 bytes; the next case, 110 +
    // 1 bytes, gives one task and a rest of 1. Both remain editable.
    QTest::newRow("109 bytes") << "file" << eine.left(109) << 0 << true
                               << QStringLiteral("Die Datei „datei.afg“ ist unvollständig: Ihre letzten 109 Bytes "
                                                 "sind keine ganze Aufgabe. Angezeigt werden nur die ganzen Aufgaben.");
    QTest::newRow("111 bytes") << "file" << eine + 'x' << 1 << true
                               << QStringLiteral("Die Datei „datei.afg“ ist unvollständig: Ihre letzten 1 Bytes "
                                                 "sind keine ganze Aufgabe. Angezeigt werden nur die ganzen Aufgaben.");
    // Saving writes only what the twenty rows hold, so editing this file would lose its last task.
    // That is why BEARBEITEN stays disabled here.
    QTest::newRow("21 records") << "file" << einundzwanzig << 20 << false
                                << QStringLiteral("Die Datei „datei.afg“ enthält 21 Aufgaben. Der Aufgabeneditor zeigt "
                                                  "die ersten 20. Damit keine Aufgabe verloren geht, kann diese Datei "
                                                  "nicht bearbeitet werden.");
    QTest::newRow("a folder") << "folder" << QByteArray() << -1 << false
                              << QStringLiteral("„datei.afg“ ist ein Ordner und keine Datei.");
    QTest::newRow("vanished between the dialog and the read")
        << "missing" << QByteArray() << -1 << false << QStringLiteral("Die Datei „datei.afg“ gibt es nicht (mehr).");
    QTest::newRow("cancelled") << "cancel" << QByteArray() << -1 << false << QString();
}

void tst_Aufgabeneditor::openedFilesThatAreNotQuiteRight()
{
    QFETCH(QString, art);
    QFETCH(QByteArray, inhalt);
    QFETCH(int, gezeigt);
    QFETCH(bool, bearbeitbar);
    QFETCH(QString, meldung);
    Editor e;
    const QString datei = e.pfad("datei.afg");
    // For "missing" and "cancel" nothing is created. "missing" still passes the path to the
    // dialog, as if the file had vanished after being chosen.
    if (art == QLatin1String("file"))
        QVERIFY(writeAll(datei, inhalt));
    else if (art == QLatin1String("folder"))
        QVERIFY(QDir(e.ordner.path()).mkdir(QStringLiteral("datei.afg")));
    e.knopf("cmdNeu")->click();
    // Typed content in row 4 tells the two outcomes apart: it must survive if nothing could be
    // opened, and must be gone if a file with no or one task is shown.
    e.setzeZeile(4, QStringLiteral("5"), QStringLiteral("*"), QString(), QStringLiteral("25"));
    e.oeffne(art == QLatin1String("cancel") ? QString() : datei);

    if (meldung.isEmpty()) {
        QVERIFY(e.env.platform.messages.empty());
    } else {
        QCOMPARE(e.env.platform.messages.size(), size_t(1));
        QCOMPARE(e.env.platform.messages[0].text, meldung);
        QCOMPARE(e.env.platform.messages[0].title, QStringLiteral("Achtung!"));
    }
    if (gezeigt < 0) {
        // Nothing the teacher typed is lost to a file that cannot be opened.
        QCOMPARE(e.w()->zustand(), EditorZustand::Bearbeiten);
        QCOMPARE(e.lsg(4)->text(), QStringLiteral("25"));
        QVERIFY(e.alleOffen());
        QVERIFY(!e.knopf("cmdBearbeiten")->isEnabled());
        return;
    }
    QCOMPARE(e.w()->zustand(), EditorZustand::DateiGezeigt);
    QCOMPARE(e.env.shared.anzAufgaben, qint16(gezeigt));
    // Compares both ways at once: rows below gezeigt must have a result and all others must be
    // empty, which includes the "25" typed before.
    for (int i = 0; i < 20; ++i)
        QCOMPARE(e.lsg(i)->text().isEmpty(), i >= gezeigt);
    QCOMPARE(e.knopf("cmdBearbeiten")->isEnabled(), bearbeitbar);
    QVERIFY(readAll(datei) == inhalt);   // opening never changes a file
}

// Only Enter or saving stores a help text. Selecting another row replaces the shown text with that
// row's stored one, and what was typed without Enter is lost.
void tst_Aufgabeneditor::selectingARowDropsUnconfirmedHelp()
{
    Editor e;
    e.knopf("cmdNeu")->click();
    Editor::enter(e.kommentar(), QStringLiteral("eins"));   // row 0
    QTest::keyClicks(e.kommentar(), QStringLiteral("nicht bestaetigt"));   // row 1, no Enter
    QTest::mouseClick(e.nummer(0), Qt::LeftButton);
    QCOMPARE(e.kommentar()->text(), QStringLiteral("eins"));
    QCOMPARE(e.w()->kommentarListe()[1], QString());
    // A click into a box selects its row as well.
    QTest::mouseClick(e.zweite(1), Qt::LeftButton);
    QCOMPARE(e.w()->aktuelleZeile(), 1);
    QVERIFY(e.istRot(1));
    QCOMPARE(e.kommentar()->text(), QString());
}

// "1444" typed: the box takes "144", and the file holds what the box shows
// (it used to show "1444" and store "144", so that __ * 4 = 1000 expected 25).
void tst_Aufgabeneditor::aResultTypedLongerThanItsField()
{
    Editor e;
    e.knopf("cmdNeu")->click();
    e.tippeZeile(0, QStringLiteral(""), QStringLiteral("*"), QStringLiteral("4"), QStringLiteral("1444"));
    QCOMPARE(e.lsg(0)->text(), QStringLiteral("144"));
    e.speichereAls(e.pfad("lang"));
    QCOMPARE(readAll(e.pfad("lang.afg")), aufgabe("", "4", "*", "144", ""));
}

// A help text typed and not confirmed with Enter is saved as it is shown,
// and so is one changed after its Enter.
void tst_Aufgabeneditor::theHelpTextShownIsSaved()
{
    Editor e;
    e.knopf("cmdNeu")->click();
    e.tippeZeile(0, QStringLiteral("7"), QStringLiteral("*"), QString(), QStringLiteral("35"), QStringLiteral("eins"));
    e.enter(e.erste(1), QStringLiteral("6"));
    e.enter(e.op(1), QStringLiteral(":"));
    e.enter(e.zweite(1), QStringLiteral("2"));
    e.enter(e.lsg(1), QString());
    QTest::keyClicks(e.kommentar(), QStringLiteral("Halbiere!"));   // no Enter
    e.speichereAls(e.pfad("hilfe"));
    QCOMPARE(readAll(e.pfad("hilfe.afg")), aufgabe("7", "", "*", "35", "eins") + aufgabe("6", "2", ":", "", "Halbiere!"));
    // Saving also puts the unconfirmed text into the editor's own list, so that it is still there
    // after another row has been selected and the file is saved again.
    QCOMPARE(e.w()->kommentarListe()[1], QStringLiteral("Halbiere!"));

    QTest::mouseClick(e.nummer(0), Qt::LeftButton);
    QCOMPARE(e.kommentar()->text(), QStringLiteral("eins"));
    // The text is appended, as the cursor stands at the end after the click has shown "eins". The
    // list still holds the old text until the save takes over the new one.
    QTest::keyClicks(e.kommentar(), QStringLiteral(" und zwei"));   // after its Enter, changed
    e.speichereAls(e.pfad("hilfe"));
    QCOMPARE(readAll(e.pfad("hilfe.afg")),
             aufgabe("7", "", "*", "35", "eins und zwei") + aufgabe("6", "2", ":", "", "Halbiere!"));
}

// A key in another row's box makes that row current without showing it:
// the help text shown still belongs to the row whose number is red.
void tst_Aufgabeneditor::theHelpTextShownIsSavedForItsRedRow()
{
    Editor e;
    e.knopf("cmdNeu")->click();
    e.setzeZeile(0, QStringLiteral("7"), QStringLiteral("*"), QString(), QStringLiteral("35"));
    e.setzeZeile(3, QStringLiteral("8"), QStringLiteral("*"), QString(), QStringLiteral("16"));
    QTest::mouseClick(e.nummer(0), Qt::LeftButton);
    QTest::keyClicks(e.kommentar(), QStringLiteral("Siebener"));
    // The End key changes no text, so row 3 becomes current through the key press alone. Now the
    // current row is 3 while the help text shown still belongs to row 0; saving by the current row
    // would give "Siebener" to the wrong task.
    QTest::keyClick(e.erste(3), Qt::Key_End);
    QCOMPARE(e.w()->aktuelleZeile(), 3);
    QVERIFY(e.istRot(0));
    e.speichereAls(e.pfad("rot"));
    QCOMPARE(readAll(e.pfad("rot.afg")), aufgabe("7", "", "*", "35", "Siebener") + aufgabe("8", "", "*", "16", ""));
}

// The file holds Windows-1252: a character it lacks would be saved as "?".
void tst_Aufgabeneditor::aCharacterTheFileCannotHoldIsRefused()
{
    Editor e;
    e.knopf("cmdNeu")->click();
    // insert() is used because it passes through a line edit's validation, which setText() does
    // not, and because keyClicks() cannot type such characters.
    e.erste(0)->insert(QStringLiteral("√"));
    QCOMPARE(e.erste(0)->text(), QString());
    e.setzeZeile(0, QStringLiteral("7"), QStringLiteral("*"), QString(), QStringLiteral("35"));
    // One bad character makes the whole insertion fail, including the letters the file could hold;
    // nothing is silently dropped from the middle of a text.
    e.kommentar()->insert(QStringLiteral("Größe → ½ €"));   // the arrow is no Windows-1252 character
    QCOMPARE(e.kommentar()->text(), QString());
    e.kommentar()->insert(QStringLiteral("Größe ½ € "));
    // A refused insertion leaves the text accepted before it untouched.
    e.kommentar()->insert(QStringLiteral("\U0001F600"));   // nor is a smiley
    QCOMPARE(e.kommentar()->text(), QStringLiteral("Größe ½ € "));
    QTest::keyClick(e.kommentar(), Qt::Key_Return);
    e.speichereAls(e.pfad("zeichen"));
    // The euro sign becomes the byte \x80, which it has in Windows-1252 but not in Latin-1, so
    // this also tells the two encodings apart. The split after \xDF keeps the "e" out of the
    // escape.
    QCOMPARE(readAll(e.pfad("zeichen.afg")), aufgabe("7", "", "*", "35", "Gr\xF6\xDF" "e \xBD \x80 "));
}

// The button and closing the window must both lead to the start window. Each way has its own
// block, so the first Editor is destroyed before the second is built. Unsaved rows are given up
// without asking.
void tst_Aufgabeneditor::leaving()
{
    {
        Editor e;
        e.knopf("cmdNeu")->click();
        e.setzeZeile(0, QStringLiteral("7"), QStringLiteral("*"), QString(), QStringLiteral("35"));
        e.knopf("CmdBeenden")->click();
        e.env.settle();
        QCOMPARE(e.env.nav().currentName(), QStringLiteral("tumalStart"));
        QVERIFY(e.env.platform.messages.empty());   // without a question
    }
    {
        Editor e;
        e.w()->close();
        e.env.settle();
        QCOMPARE(e.env.nav().currentName(), QStringLiteral("tumalStart"));
    }
}

// Help opens as an additional tool window and does not take the editor's place. The module mark
// must still say "editor" afterwards.
void tst_Aufgabeneditor::help()
{
    Editor e;
    e.knopf("cmdHilfe")->click();
    QCOMPARE(e.env.nav().openTools().size(), 1);
    QCOMPARE(e.env.nav().openTools()[0]->objectName(), QStringLiteral("tumalhelp"));
    QCOMPARE(e.env.shared.modulKennung, QStringLiteral("editor"));
}

QTEST_MAIN(tst_Aufgabeneditor)
#include "tst_Aufgabeneditor.moc"
