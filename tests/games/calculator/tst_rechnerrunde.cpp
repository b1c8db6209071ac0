// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The calculator's round without its window: answers, help, scoring,
// counters, the protocol rows and the printout's lines.

#include "BeispielProtokoll.h"
#include "RandomFractions.h"
#include "RechnerDruck.h"
#include "RechnerRunde.h"
#include "ScriptedPlatform.h"

#include <QTest>

namespace {

// The round picks the kind of task by such a key. Both kinds draw two factors and differ in which
// place stays blank, so they differ in the field the digits go to.
const QString malB = QStringLiteral("Multi1x1Typ2");   // malTypB: a * b = __
const QString malA = QStringLiteral("Multi1x1Typ1");   // malTypA: __ * b = c

// The fractions that make malTypB draw a * b.
void malTypB(ScriptedPlatform& p, int a, int b)
{
    // The order matters: the first fraction becomes a, the second b. The first factor's range
    // includes 0 here, which keypadEingaben needs for 0 * 7. The pair must be queued before start
    // or naechsteAufgabe draws from it.
    p.pushRandom({fractionFor(a, 11, 0), fractionFor(b, 10, 1)});
}
void malTypA(ScriptedPlatform& p, int a, int b)
{
    p.pushRandom({fractionFor(a, 10, 1), fractionFor(b, 10, 1)});
}

// Presses one key per character, as a child would, so the round's own limit on the length of the
// entry applies. Digits are appended to whatever the entry already holds.
void tippe(RechnerRunde& r, const QString& ziffern)
{
    for (QChar c : ziffern)
        r.ziffer(c.digitValue());
}

// One round with its scripted random source. r is built on punkte and writes the score there, so
// tests read the score from punkte. Since members are initialised in the order they are declared,
// punkte has to stay above r.
struct Runde {
    ScriptedPlatform p;
    qint16 punkte = 0;
    qint16 reihe = 0;
    QString typ = malB;
    RechnerRunde r{punkte};

    void start(int a, int b)
    {
        malTypB(p, a, b);
        // A failing QVERIFY leaves only this helper; the test is marked as failed, but the calling
        // function runs on.
        QVERIFY(r.start(typ, reihe, p));
    }
    // Moves to the next task and returns true once the round is over.
    bool weiter(int a = 1, int b = 1)
    {
        // After the last task nothing is drawn any more, so queueing a pair then would leave it
        // unused in the script.
        if (r.aufgabenNummer() < RechnerRunde::aufgabenJeRunde)
            malTypB(p, a, b);
        return r.naechsteAufgabe(typ, reihe, p);
    }
    // Takes the solution from the open task, so it works for whichever factors were drawn. The
    // entry must be empty beforehand, because leftover digits would become part of the answer.
    void richtig()
    {
        tippe(r, QString::number(r.aufgabe()->loesung));
        QCOMPARE(r.pruefeAntwort(), RechnerRunde::Antwort::Richtig);
    }
};

} // namespace

// QTest runs each private slot as a test, and a slot ending in _data supplies the rows for its
// namesake. The tests build their own objects, so none depends on what another left behind.
class tst_rechnerrunde : public QObject {
    Q_OBJECT

private slots:
    // Ten right answers at once: 1000 points, ten at once, no rows; the
    // counter shows 1 during the first two tasks, then the task before.
    void zehnSofortRichtig()
    {
        Runde t;
        QCOMPARE(t.r.zustand(), RechnerZustand::WartetAufStart);
        t.start(3, 4);
        QCOMPARE(t.r.zaehler(), QStringLiteral("1"));
        QCOMPARE(t.r.punkteText(), QString());
        QStringList zaehler;
        for (int i = 1; i <= 10; ++i) {
            QCOMPARE(t.r.zustand(), RechnerZustand::AufgabeOffen);
            // OK stays locked on a fresh task until a digit has been typed.
            QVERIFY(!t.r.okFrei());
            t.richtig();
            QCOMPARE(t.r.zustand(), RechnerZustand::AufgabeFertig);
            QCOMPARE(t.r.punkteText(), QString::number(100 * i));
            // The counter is read twice per pass, after the right answer and after moving on,
            // which gives twenty values. Pass 1 yields 1,1, pass 2 yields 1,2, pass 3 yields 2,3
            // and pass 10 yields 9,10: the counter only catches up with the finished task on
            // moving on.
            zaehler << t.r.zaehler();
            QCOMPARE(t.weiter(2, 3), i == 10);
            zaehler << t.r.zaehler();
        }
        QCOMPARE(zaehler.join(u','), QStringLiteral("1,1,1,2,2,3,3,4,4,5,5,6,6,7,7,8,8,9,9,10"));
        QCOMPARE(t.r.zustand(), RechnerZustand::RundeZuEnde);
        QCOMPARE(t.punkte, qint16(1000));
        QCOMPARE(t.r.anzahlSofort(), qint16(10));
        QCOMPARE(t.r.anzahlMitHilfe() + t.r.anzahlNichtGeloest(), 0);
        QVERIFY(t.r.protokollFrei());
        // Name and date are handed over here; the counts come from the round itself.
        const RechnerProtokoll& pr = t.r.fuelleProtokoll(QStringLiteral("ANNA"), QStringLiteral("20.Dezember 2026"));
        QCOMPARE(pr.feldSofortGeloest, QStringLiteral("10"));
        QCOMPARE(pr.feldMitHilfe, QStringLiteral("0"));
        QCOMPARE(pr.feldNichtGeloest, QStringLiteral("0"));
        QCOMPARE(pr.Bezeichnung6, QStringLiteral("10"));
        QCOMPARE(pr.feldAufgabenart, QStringLiteral("Kleines Einmaleins, multiplizieren"));
        for (const QString& z : pr.LblAufgabe)
            QVERIFY(z.isEmpty());
    }

    // 7 * 8 answered 54: one protocol row, row table B with row 7 grey,
    // 40 in row 5 is right on the way, 56 in row 7 solves the help; the new
    // digits are appended to 54 unless L comes first.
    void siebenMalAchtMit54()
    {
        Runde t;
        t.start(7, 8);
        tippe(t.r, QStringLiteral("54"));
        QVERIFY(t.r.okFrei());
        QCOMPARE(t.r.pruefeAntwort(), RechnerRunde::Antwort::Falsch);
        QCOMPARE(t.r.zustand(), RechnerZustand::HilfeOffen);
        QCOMPARE(t.r.protokoll().LblAufgabe[0], QStringLiteral("7*8 = __"));
        QCOMPARE(t.r.protokoll().LblGerechnet[0], QStringLiteral("7*8 = 54"));
        // The row was written at index 0, so this value is also the index of the next free row.
        QCOMPARE(t.r.fehlerZeile(), qint16(1));
        QVERIFY(t.r.hilfe());
        QCOMPARE(t.r.hilfe()->layout(), HilfeLayout::ReihentabelleB);
        QVERIFY(t.r.hilfe()->zeilen()[7].grau);
        QCOMPARE(t.r.hilfe()->aufgabenZeile(), 7);

        // 5 * 8 = 40 is correct for its row but is not the task's row, so the help stays open.
        // Only row 7 ends it.
        QCOMPARE(t.r.hilfeEingabe(5, QStringLiteral("40")).hilfe, RechnerRunde::Hilfe::Zwischen);
        QVERIFY(t.r.hilfeBenutzt());
        QCOMPARE(t.r.hilfeEingabe(7, QStringLiteral("56")).hilfe, RechnerRunde::Hilfe::Fertig);
        QCOMPARE(t.r.zustand(), RechnerZustand::AufgabeOffen);
        QCOMPARE(t.r.loesungsStand(), qint16(2));
        QVERIFY(!t.r.okFrei());   // OK waits for the first digit
        // A wrong answer does not clear the entry, and neither does the solved help. That is why
        // typing 56 now gives 5456.
        QCOMPARE(t.r.eingabe(), QStringLiteral("54"));
        tippe(t.r, QStringLiteral("56"));
        QCOMPARE(t.r.lsg(), QStringLiteral("5456"));
        QVERIFY(t.r.loesche());
        tippe(t.r, QStringLiteral("56"));
        QCOMPARE(t.r.pruefeAntwort(), RechnerRunde::Antwort::Richtig);
        // A task solved after help earns 50 points instead of 100.
        QCOMPARE(t.punkte, qint16(50));
        QCOMPARE(t.r.anzahlMitHilfe(), qint16(1));
        QCOMPARE(t.r.protokoll().LblMitHilfe[0], QStringLiteral("ja"));
        // The right answer resets the help flag and the solution state, so the next task starts
        // without them.
        QVERIFY(!t.r.hilfeBenutzt());
        QCOMPARE(t.r.loesungsStand(), qint16(0));
    }

    // Four wrong help entries over two help panels of one task solve it
    // for the child; the second wrong answer is not recorded again.
    void vierFalscheHilfeEintraege_data()
    {
        QTest::addColumn<bool>("typA");
        QTest::newRow("TypB: the answer in the result field") << false;
        QTest::newRow("TypA: the answer in the first field") << true;
    }
    void vierFalscheHilfeEintraege()
    {
        QFETCH(bool, typA);
        Runde t;
        t.typ = typA ? malA : malB;
        if (typA)
            malTypA(t.p, 6, 5);
        else
            malTypB(t.p, 6, 5);
        QVERIFY(t.r.start(t.typ, t.reihe, t.p));
        tippe(t.r, QStringLiteral("1"));
        QCOMPARE(t.r.pruefeAntwort(), RechnerRunde::Antwort::Falsch);
        QCOMPARE(t.r.hilfeEingabe(1, QStringLiteral("99")).hilfe, RechnerRunde::Hilfe::Falsch);
        QCOMPARE(t.r.hilfeEingabe(1, QStringLiteral("99")).hilfe, RechnerRunde::Hilfe::Falsch);
        // This count belongs to the task, not to the panel: it survives the solved help below and
        // goes on from 2 when the panel opens again.
        QCOMPARE(t.r.hilfeFehler(), qint16(2));
        // Row 6 asks for the same place the task leaves blank: 6 for __ * 5 = 30, and 30 for 6 * 5
        // = __.
        const QString fertig = typA ? QStringLiteral("6") : QStringLiteral("30");
        QCOMPARE(t.r.hilfeEingabe(6, fertig).hilfe, RechnerRunde::Hilfe::Fertig);
        // a wrong answer after the solved help: message box, no new row, the help again
        tippe(t.r, QStringLiteral("2"));
        QCOMPARE(t.r.pruefeAntwort(), RechnerRunde::Antwort::FalschNachHilfe);
        QCOMPARE(t.r.fehlerZeile(), qint16(1));
        QCOMPARE(t.r.zustand(), RechnerZustand::HilfeOffen);
        QCOMPARE(t.r.hilfeEingabe(2, QStringLiteral("98")).hilfe, RechnerRunde::Hilfe::Falsch);
        // Two wrong entries from the first panel and two from this one make four, and the fourth
        // finishes the task. With one fewer before it, this would still be Falsch.
        QCOMPARE(t.r.hilfeEingabe(2, QStringLiteral("98")).hilfe, RechnerRunde::Hilfe::FuerDichGeloest);
        QCOMPARE(t.r.zustand(), RechnerZustand::AufgabeFertig);
        QCOMPARE(t.r.loesungsStand(), qint16(3));
        QCOMPARE(t.r.hilfeFehler(), qint16(0));
        QCOMPARE(t.r.anzahlNichtGeloest(), qint16(1));
        QCOMPARE(t.punkte, qint16(0));
        // A finished task without points shows 0, whereas the text is empty before the first task
        // is finished.
        QCOMPARE(t.r.punkteText(), QStringLiteral("0"));
        QCOMPARE(t.r.protokoll().LblMitHilfe[0], QStringLiteral("nein"));
        QCOMPARE(t.r.protokoll().LblAufgabe[1], QString());
        if (typA) {
            QCOMPARE(t.r.zahl1(), QStringLiteral("6"));
            QCOMPARE(t.r.lsg(), QStringLiteral("30"));
        } else {
            QCOMPARE(t.r.zahl1(), QStringLiteral("6"));
            QCOMPARE(t.r.lsg(), QStringLiteral("30"));
        }
        // The entry is the field the child fills in: the first number in TypA, the result in TypB.
        // The solution is written into that field.
        QCOMPARE(t.r.eingabe(), typA ? QStringLiteral("6") : QStringLiteral("30"));
    }

    // The counter of wrong help entries starts again with each task.
    void hilfeFehlerJeAufgabe()
    {
        Runde t;
        t.start(2, 2);
        tippe(t.r, QStringLiteral("5"));
        t.r.pruefeAntwort();
        // Three wrong entries stay one short of the limit, so the help is still open for the right
        // one.
        for (int i = 0; i < 3; ++i)
            t.r.hilfeEingabe(0, QStringLiteral("1"));
        t.r.hilfeEingabe(2, QStringLiteral("4"));
        // The entry still holds the 5; without clearing it, richtig would submit 54 instead of 4.
        t.r.loesche();
        t.richtig();
        QCOMPARE(t.r.hilfeFehler(), qint16(0));
        t.weiter(3, 3);
        tippe(t.r, QStringLiteral("1"));
        t.r.pruefeAntwort();
        // Had the three errors of the first task been carried over, this would be the fourth and
        // return FuerDichGeloest.
        QCOMPARE(t.r.hilfeEingabe(0, QStringLiteral("1")).hilfe, RechnerRunde::Hilfe::Falsch);
        QCOMPARE(t.r.zustand(), RechnerZustand::HilfeOffen);
    }

    void keypadEingaben_data()
    {
        QTest::addColumn<QString>("ziffern");
        QTest::addColumn<QString>("eingabe");   // what the entry takes: four digits at most
        QTest::addColumn<bool>("richtig");
        QTest::newRow("the answer") << "0" << "0" << true;
        QTest::newRow("leading zeros") << "000" << "000" << true;
        QTest::newRow("four digits, the largest answer's length") << "1000" << "1000" << false;
        // 65536 would become 0, the right answer here, if it were cut to 16 bits. With the entry
        // stopped at 6553 it is plainly wrong.
        QTest::newRow("the fifth digit is not taken") << "65536" << "6553" << false;
        // The first four zeros fill the entry and the final 1 is no longer taken, so the value is
        // 0 and counts as right.
        QTest::newRow("a long run of digits") << QString(200, u'0') + QStringLiteral("1") << "0000" << true;
        QTest::newRow("forty nines") << QString(40, u'9') << "9999" << false;
    }
    void keypadEingaben()
    {
        QFETCH(QString, ziffern);
        QFETCH(QString, eingabe);
        QFETCH(bool, richtig);
        Runde t;
        t.start(0, 7);   // 0 * 7 = __, answer 0
        QCOMPARE(t.r.aufgabe()->loesung, qint16(0));
        tippe(t.r, ziffern);
        QCOMPARE(t.r.eingabe(), eingabe);
        QCOMPARE(t.r.pruefeAntwort(), richtig ? RechnerRunde::Antwort::Richtig : RechnerRunde::Antwort::Falsch);
        // The row shows the digits as they stood in the entry, for example 0*7 = 6553.
        if (!richtig)
            QCOMPARE(t.r.protokoll().LblGerechnet[0], QStringLiteral("0*7 = ") + eingabe);
    }

    void lAufLeeremFeld()
    {
        Runde t;
        t.start(3, 3);
        // loesche reports whether there was anything to delete.
        QVERIFY(!t.r.loesche());
        t.r.ziffer(4);
        QVERIFY(t.r.loesche());
        QCOMPARE(t.r.eingabe(), QString());
        // OK stays as the first digit left it: an empty field reads as 0
        QVERIFY(t.r.okFrei());
    }

    // "noch einmal": counters, score and rows from the start; the protocol
    // then shows 10 tasks and zero counts; the next round's rows start at
    // the first row again.
    void nochEinmal()
    {
        Runde t;
        t.start(7, 8);
        tippe(t.r, QStringLiteral("1"));
        t.r.pruefeAntwort();
        t.r.hilfeEingabe(7, QStringLiteral("56"));
        tippe(t.r, QStringLiteral("0"));
        t.r.loesche();
        tippe(t.r, QStringLiteral("56"));
        t.r.pruefeAntwort();
        for (int i = 2; i <= 10; ++i) {
            t.weiter(1, 1);
            t.richtig();
        }
        QVERIFY(t.weiter());
        // 50 points for the first task, solved with help, and 9 times 100 for the others.
        QCOMPARE(t.punkte, qint16(950));
        t.r.neueRunde();
        QCOMPARE(t.r.zustand(), RechnerZustand::WartetAufStart);
        QCOMPARE(t.punkte, qint16(0));
        QCOMPARE(t.r.zaehler(), QString());
        QCOMPARE(t.r.punkteText(), QString());
        // Joining the four fields lets one comparison show that all of them are empty.
        QCOMPARE(t.r.zahl1() + t.r.rechenzeichen() + t.r.zahl2() + t.r.lsg(), QString());
        // A round has been completed, so the protocol stays available even though its counts and
        // rows were cleared.
        QVERIFY(t.r.protokollFrei());
        const RechnerProtokoll& p = t.r.fuelleProtokoll(QString(), QStringLiteral("1.Januar 2027"));
        QCOMPARE(p.Bezeichnung6, QStringLiteral("10"));
        // The three counts are joined as text, so 000 means that each of them reads 0.
        QCOMPARE(p.feldSofortGeloest + p.feldMitHilfe + p.feldNichtGeloest, QStringLiteral("000"));
        QCOMPARE(p.LblAufgabe[0], QString());
        QCOMPARE(p.LblMitHilfe[0], QString());

        t.start(2, 9);
        tippe(t.r, QStringLiteral("17"));
        t.r.pruefeAntwort();
        QCOMPARE(t.r.protokoll().LblAufgabe[0], QStringLiteral("2*9 = __"));
        QCOMPARE(t.r.protokoll().LblGerechnet[0], QStringLiteral("2*9 = 17"));
    }

    void zurueckVomTresor()
    {
        Runde t;
        t.r.zurueckVomTresor();
        QCOMPARE(t.r.zustand(), RechnerZustand::RundeZuEnde);
        // The state alone does not unlock the protocol: coming back sets RundeZuEnde although no
        // task was played. Neither does neueRunde; only the ten finished tasks below do.
        QVERIFY(!t.r.protokollFrei());
        t.r.neueRunde();
        QVERIFY(!t.r.protokollFrei());
        t.start(1, 1);
        for (int i = 1; i <= 10; ++i) {
            t.richtig();
            t.weiter();
        }
        QVERIFY(t.r.protokollFrei());
    }

    void unbekannterSchluessel()
    {
        Runde t;
        t.typ = QString();
        // An unknown key is turned down before a task exists: the state does not change, and
        // checking an answer reports KeineAufgabe.
        QVERIFY(!t.r.start(t.typ, t.reihe, t.p));
        QCOMPARE(t.r.zustand(), RechnerZustand::WartetAufStart);
        QCOMPARE(t.r.pruefeAntwort(), RechnerRunde::Antwort::KeineAufgabe);
    }

    // The printout: every line and all ten rows with their rules, also
    // the empty ones; a long name pushes "Datum:" onto the next line.
    void druckzeilen()
    {
        // A copy of its own, because the name is replaced further down for the second printout.
        RechnerProtokoll p = beispielProtokoll();
        const PrintDocument d = RechnerDruck::dokument(p, QStringLiteral("5.Juni 2026"));
        const QString rule(80, u'_');
        QStringList erwartet{
            QStringLiteral("    Name:     Jörg                Datum:   5.Juni 2026"),
            QString(), QString(),
            QStringLiteral("    Aufgabenart:        Division im ZR bis 200"),
            QString(), QString(),
            QStringLiteral("    Aufgaben:           10"),
            QString(), QString(),
            QStringLiteral("    sofort gelöst:      8"),
            QString(), QString(),
            QStringLiteral("    mit Hilfe gelöst:   1"),
            QString(), QString(),
            QStringLiteral("    nicht gelöst:       1"),
            QString(), QString(),
            QStringLiteral("    Folgende Fehler wurden gemacht:"),
            QString(), QString(), QString(),
            QStringLiteral("    Aufgabe                  gerechnet wurde          mit Hilfe gelöst"),
            rule,
            QStringLiteral("    42:3 = __                42:3 = 12                ja"),
            rule,
            QStringLiteral("    __:5 = 7                 3:5 = 7                  nein"),
            rule,
        };
        // Two of the ten rows are filled, so eight empty ones follow. Such a row is still padded
        // to where the third column begins: 4 for the margin plus two columns of 25 make 54
        // spaces.
        for (int i = 2; i < 10; ++i)
            erwartet << QString(54, u' ') << rule;
        QCOMPARE(d.asText().split(u'\n'), erwartet);
        for (const PrintDocument::Line& z : d.lines())
            QCOMPARE(z.pointSize, 10.0);

        p.feldName = QStringLiteral("MAXIMILIANUS-FRIEDRICH");
        // The name begins at column 14 and "Datum:" at column 34, which leaves 20 characters. This
        // name has 22, so the date moves down a line but keeps its column.
        const QStringList lang = RechnerDruck::dokument(p, QStringLiteral("5.Juni 2026")).asText().split(u'\n');
        QCOMPARE(lang[0], QStringLiteral("    Name:     MAXIMILIANUS-FRIEDRICH"));
        QCOMPARE(lang[1], QString(34, u' ') + QStringLiteral("Datum:   5.Juni 2026"));
    }
};

// Runs the tests without creating an application object, which is enough because the round and the
// printout's lines are tested without a window or an event loop.
QTEST_APPLESS_MAIN(tst_rechnerrunde)
#include "tst_rechnerrunde.moc"
