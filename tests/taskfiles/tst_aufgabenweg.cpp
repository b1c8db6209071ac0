// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The whole road of a task file: a teacher writes it in the editor, a child
// works through it as an exercise, the protocol is saved twice into one
// protocol file, and the viewer shows it. Both files are checked byte for
// byte against their record layouts.

#include "Folders.h"
#include "AnsichtProtokolle.h"
#include "ArbeitsProtokoll.h"
#include "Aufgabeneditor.h"
#include "TaskTestSupport.h"
#include "TestSupport.h"
#include "rechnen.h"
#include "tumalStart.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace TaskTest;

namespace {

// The Return key hands the text over, as a user would do it. The check also covers a box that is
// missing: it returns with the box's name before the null pointer is used.
void tippe(QWidget* w, const QString& name, const QString& text)
{
    auto* box = control<QLineEdit>(w, name);
    QVERIFY2(box && box->isEnabled(), qPrintable(name));
    box->setText(text);   // (keyClicks types only ASCII)
    QTest::keyClick(box, Qt::Key_Return);
}

// The boxes are filled in reading order, each with its own Return, even when the text is empty.
// TBkommentar has no index and serves all rows, so the help text is typed last, while row i is the
// one being worked on.
void zeile(QWidget* w, int i, const QString& a, const QString& op, const QString& b, const QString& l,
           const QString& hilfe)
{
    tippe(w, arrayName(QStringLiteral("TBersteZahl"), i), a);
    tippe(w, arrayName(QStringLiteral("TBoperator"), i), op);
    tippe(w, arrayName(QStringLiteral("TBzweiteZahl"), i), b);
    tippe(w, arrayName(QStringLiteral("TBlsg"), i), l);
    tippe(w, QStringLiteral("TBkommentar"), hilfe);
}

// The caller names no box: the answer goes to whichever one has the focus. A run of answers
// therefore also tests that the focus moves on to the next open box after each attempt.
void antworte(QWidget* w, const QString& text)
{
    auto* box = qobject_cast<QLineEdit*>(w->focusWidget());
    QVERIFY2(box && box->isEnabled(), "no open answer box");
    box->setText(text);
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

class tst_aufgabenweg : public QObject {
    Q_OBJECT
private slots:
    // One single test, because each stage works on the files that the stage before it has left.
    void editorRunnerProtocolViewer();
};

void tst_aufgabenweg::editorRunnerProtocolViewer()
{
    // Declared before env and so destroyed after it: the home folder outlasts the windows that use
    // it.
    EigenesZuhause zuhause;
    TestEnv env;
    Navigator& nav = env.nav();
    // The names given here are those used by switchTo() and compared with currentName() below.
    nav.registerWindow(QStringLiteral("tumalStart"), [](Shared& s) -> QWidget* { return new tumalStart(s); });
    nav.registerWindow(QStringLiteral("Aufgabeneditor"), [](Shared& s) -> QWidget* { return new Aufgabeneditor(s); });
    nav.registerWindow(QStringLiteral("rechnen"), [](Shared& s) -> QWidget* { return new rechnen(s); });
    nav.registerWindow(QStringLiteral("AnsichtProtokolle"), [](Shared& s) -> QWidget* { return new AnsichtProtokolle(s); });
    nav.switchTo(QStringLiteral("tumalStart"));
    // settle() follows each change of window before nav.current() is read again.
    env.settle();

    // The teacher writes three tasks and saves them as "Klasse2b".
    click(nav.current(), QStringLiteral("btnAufgabenEditor"));
    env.settle();
    QCOMPARE(nav.currentName(), QStringLiteral("Aufgabeneditor"));
    QWidget* editor = nav.current();
    click(editor, QStringLiteral("cmdNeu"));
    // The three rows leave the second number, the first number and the result free, so the child
    // has to find 5, 24 and 6.
    zeile(editor, 0, QStringLiteral("7"), QStringLiteral("*"), QString(), QStringLiteral("35"),
          QStringLiteral("Denke an die 7er-Reihe!"));
    zeile(editor, 1, QString(), QStringLiteral(":"), QStringLiteral("6"), QStringLiteral("4"), QString());
    zeile(editor, 2, QStringLiteral("48"), QStringLiteral(":"), QStringLiteral("8"), QString(),
          QStringLiteral("Wie oft passt die 8 in die 48? Überlege!"));
    // Queued before the click, because the save asks for its file name while the click is being
    // handled. The typed Klasse2b ends up as klasse2b.afg, in small letters and with the ending
    // added.
    env.platform.pushFile(zuhause.dokumente() + QStringLiteral("/Klasse2b"));
    click(editor, QStringLiteral("cmdSpeichern"));
    const QString aufgabendatei = zuhause.dokumente() + QStringLiteral("/klasse2b.afg");
    // Umlauts take one byte in the file, \xDC for Ü. The literal is split after it because the
    // following b is a hex digit and would be read as part of the escape.
    QCOMPARE(readAll(aufgabendatei),
             aufgabe("7", "", "*", "35", "Denke an die 7er-Reihe!") + aufgabe("", "6", ":", "4", "")
                 + aufgabe("48", "8", ":", "", "Wie oft passt die 8 in die 48? \xDC" "berlege!"));
    click(editor, QStringLiteral("CmdBeenden"));
    env.settle();
    QCOMPARE(nav.currentName(), QStringLiteral("tumalStart"));

    // The child works through it as an exercise.
    env.platform.pushInput(QStringLiteral("Maximilian"));
    click(nav.current(), QStringLiteral("btnTest"));
    env.settle();
    QCOMPARE(nav.currentName(), QStringLiteral("rechnen"));
    // The cast to the real class is needed to call Timer1_Timer() directly, which spares the test
    // the waiting.
    auto* runner = qobject_cast<rechnen*>(nav.current());
    env.platform.pushFile(aufgabendatei);
    click(runner, QStringLiteral("cmdOeffnen"));
    antworte(runner, QStringLiteral("6"));                 // 7 * __ = 35: wrong,
    click(runner, QStringLiteral("cmdHilfeAnfordern"));    // help,
    for (int s = 0; s < 9; ++s)
        runner->Timer1_Timer();
    antworte(runner, QStringLiteral("5"));                 // right at the second attempt
    // This tick falls after the first task is solved and belongs to the second, so the protocol
    // must show 9 seconds for the first and not 10.
    runner->Timer1_Timer();
    antworte(runner, QStringLiteral("24"));                // __ : 6 = 4: right at once
    // None of the three is 6, and the third wrong answer closes the task and with it the run.
    for (const char* falsch : {"5", "7", "8"})             // 48 : 8 = __: solved for the child
        antworte(runner, QLatin1String(falsch));
    QCOMPARE(control<QLabel>(runner, QStringLiteral("LblKommentar"))->text(),
             QStringLiteral("Du hast alle Aufgaben bearbeitet."));

    // The protocol: saved to a new file, then added to the same file.
    click(runner, QStringLiteral("cmdProtokollZeigen"));
    // value(0) gives a null pointer for an empty list, so a tool that did not open fails at the
    // QVERIFY and not by an index out of range.
    auto* protokoll = qobject_cast<ArbeitsProtokoll*>(nav.openTools().value(0));
    QVERIFY(protokoll);
    QCOMPARE(control<QLabel>(protokoll, QStringLiteral("LBaufgabe(0)"))->text(), QStringLiteral("7* __ = 35"));
    QCOMPARE(control<QLabel>(protokoll, QStringLiteral("LblVersuch1(0)"))->text(), QStringLiteral("7*6 = 35"));
    QCOMPARE(control<QLabel>(protokoll, QStringLiteral("LblVersuch2(0)"))->text(), QStringLiteral("richtig"));
    QCOMPARE(control<QLabel>(protokoll, QStringLiteral("LblZeit(0)"))->text(), QStringLiteral("9 Sek."));
    QCOMPARE(control<QLabel>(protokoll, QStringLiteral("LblVersuch3(2)"))->text(), QStringLiteral("48:8 = 8"));
    env.platform.pushFile(Folders::protocolFolder() + QStringLiteral("/Klasse2b"));
    click(protokoll, QStringLiteral("cmdProtokollSpeichern"));
    click(protokoll, QStringLiteral("CmdProtHinzu"));
    auto* liste = control<QListWidget>(protokoll, QStringLiteral("File1"));
    QCOMPARE(liste->count(), 1);
    // The signal stands in for a mouse click on the entry. No file name is queued for this second
    // save: the target comes from the list.
    emit liste->itemClicked(liste->item(0));
    click(protokoll, QStringLiteral("CmdOK"));
    // The name field holds 8 characters, so Maximilian is stored as Maximili. Three tasks give 2
    // right, 1 of them with help, and 1 wrong.
    const QByteArray satz = TaskTest::protokoll("Maximili", "klasse2b.afg", 1, "20.12.26", 1, 3, 2, "\xDC" "BUNG");
    const QString protokolldatei = Folders::protocolFolder() + QStringLiteral("/klasse2b.pkl");
    // Two equal records in a row show that the second save was appended and did not replace the
    // first.
    QCOMPARE(readAll(protokolldatei), satz + satz);
    click(protokoll, QStringLiteral("cmdProtokollBeenden"));
    QCoreApplication::processEvents();
    QVERIFY(env.platform.messages.empty());   // saved: no question

    click(runner, QStringLiteral("cmdEnde"));
    env.settle();
    QCOMPARE(nav.currentName(), QStringLiteral("tumalStart"));
    // The child's name is gone when the runner is left.
    QCOMPARE(env.shared.spielerName, QString());

    // The teacher looks at the protocol file from the main menu.
    click(nav.current(), QStringLiteral("btnProtokolleAnsehen"));
    // The viewer is expected in first place, so the protocol window closed above must have left
    // the list of tools.
    auto* ansicht = qobject_cast<AnsichtProtokolle*>(nav.openTools().value(0));
    QVERIFY(ansicht);
    env.platform.pushFile(protokolldatei);
    click(ansicht, QStringLiteral("CmdProtOeffnen"));
    // Date and file name come back with the blanks that fill their fields, 10 and 20 characters
    // wide. The order has to match spalten below, as both are read with the same index.
    const QStringList erwartet{QStringLiteral("20.12.26  "), QStringLiteral("Maximili"), QStringLiteral("klasse2b.afg        "),
                               QStringLiteral("ÜBUNG"), QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1"),
                               QStringLiteral("1")};
    const char* spalten[] = {"LblDatum", "LblName", "LblDatei", "LblModus", "LblAnzAufgaben", "LblRichtig",
                             "LblMitHilfe", "LblFalsch"};
    for (int zeile = 0; zeile < 2; ++zeile)
        for (int s = 0; s < 8; ++s)
            QCOMPARE(control<QLabel>(ansicht, arrayName(QLatin1String(spalten[s]), zeile))->text(), erwartet[s]);
    // Only two records were saved, so the third row stays empty.
    QCOMPARE(control<QLabel>(ansicht, QStringLiteral("LblName(2)"))->text(), QString());
    QVERIFY(env.platform.messages.empty());
    // Three tasks of 110 bytes each.
    QCOMPARE(readAll(aufgabendatei).size(), 330);   // read, never changed
    QCOMPARE(readAll(protokolldatei), satz + satz);
}

QTEST_MAIN(tst_aufgabenweg)
#include "tst_aufgabenweg.moc"
