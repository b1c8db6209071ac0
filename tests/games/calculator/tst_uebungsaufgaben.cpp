// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// "Meine Übungsaufgaben" and the calculator's 1x1 facts: which task is which
// fact, a practice task is the generator's task, a round drawn from the
// child's history played through the window, and the answers recorded.
#include "Einmaleinskarte.h"
#include "FaktenKasten.h"
#include "RandomFractions.h"
#include "TestSupport.h"
#include "Uebungsaufgaben.h"
#include "rechner2.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

using A = EinmaleinsFakt::Art;

// A fixed start in UTC; the histories below count their days from it, so the results depend
// neither on the real date nor on the time zone.
const QDateTime tag0(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC);

// Draws a task without any window: the real generator runs on a platform of its own that hands out
// the given fractions in order. For malTypB, 7/11 and 7/10 give 7 * 8, as the first number runs
// from 0 to 10 and the second from 1 to 10. The row matters only to the generators that work on a
// fixed row; the others get 0.
RechenAufgabe gezogen(Generator g, QList<double> brueche, qint16 reihe = 0)
{
    ScriptedPlatform p;
    p.randomFractions.insert(p.randomFractions.end(), brueche.begin(), brueche.end());
    return RechnerAufgaben::erzeuge(g, reihe, p);
}

// Enters a number as a child would with the mouse, one keypad button per digit, then OK: 350
// becomes btnCalc(3), btnCalc(5), btnCalc(0), btnEingabe. The number must not be negative, as
// there is no button for a minus sign.
void tippe(QWidget* w, qint16 zahl)
{
    for (QChar c : QString::number(zahl))
        click(w, arrayName(QStringLiteral("btnCalc"), c.digitValue()));
    click(w, QStringLiteral("btnEingabe"));
}

} // namespace

// The first two tests check the translation between tasks and facts without a window, in both
// directions. The others open the calculator on a fresh TestEnv, whose shared fact store links the
// parts: the tests put a history in, the window draws from it and adds answers, and the tests read
// it back.
class tst_uebungsaufgaben : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test, so text formatted through the default QLocale does not vary
    // with the machine's settings.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void fakt_data();
    void fakt();
    void aufgabeWieIhrGenerator_data();
    void aufgabeWieIhrGenerator();
    void rundeImFenster();
    void antwortenWerdenGemerkt();
    void karteUeberDemRechner();
};

// An empty "fakt" means that the task has no place among the facts.
void tst_uebungsaufgaben::fakt_data()
{
    QTest::addColumn<int>("generator");
    QTest::addColumn<QList<double>>("brueche");
    QTest::addColumn<int>("reihe");
    QTest::addColumn<QString>("fakt");

    const auto b = [](int z, int k) { return fractionFor(z, k, 0); };
    // The first number of malTypA is drawn from ten values starting at 1, so 6/10 gives 7; malTypB
    // draws from eleven starting at 0, which is how the next row gets its 0.
    QTest::newRow("malTypA 7 * 8") << int(Generator::malTypA) << QList<double>{b(6, 10), b(7, 10)} << 0 << "7*8";
    QTest::newRow("malTypB 0 * 8: no fact") << int(Generator::malTypB) << QList<double>{b(0, 11), b(7, 10)} << 0 << "";
    // The first number is missing here and the result in the next row, yet both are the fact 56:8:
    // where the gap stands makes no difference.
    QTest::newRow("geteiltTypA __ : 8 = 7") << int(Generator::geteiltTypA) << QList<double>{b(7, 11), b(7, 10)} << 0
                                           << "56:8";
    QTest::newRow("geteiltTypB 56 : 8") << int(Generator::geteiltTypB) << QList<double>{b(7, 11), b(7, 10)} << 0 << "56:8";
    QTest::newRow("zehnerMalTypB 3 * 40") << int(Generator::zehnerMalTypB) << QList<double>{b(3, 11), b(3, 10)} << 0
                                          << "3*40";
    QTest::newRow("zehnerGeteiltTypB 120 : 40") << int(Generator::zehnerGeteiltTypB)
                                                << QList<double>{b(3, 11), b(3, 10)} << 0 << "120:40";
    QTest::newRow("row 7") << int(Generator::reiheMalTypB) << QList<double>{b(4, 11)} << 7 << "4*7";
    QTest::newRow("row 25: no fact") << int(Generator::reiheMalTypB) << QList<double>{b(4, 11)} << 25 << "";
    QTest::newRow("up to 200: no fact") << int(Generator::bis200Mal) << QList<double>{b(5, 9), b(3, 9)} << 0 << "";
    // The quotient 14 is beyond 10, so this division is no fact, although 42 and 3 are small.
    QTest::newRow("bis200Geteilt 42 : 3: no fact") << int(Generator::bis200Geteilt)
                                                   << QList<double>{b(2, 10), b(3, 10)} << 0 << "";
}

void tst_uebungsaufgaben::fakt()
{
    QFETCH(int, generator);
    QFETCH(QList<double>, brueche);
    QFETCH(int, reihe);
    QFETCH(QString, fakt);
    // The data column holds the generator as an int, hence the cast back. No fact becomes an empty
    // string, so one comparison serves both kinds of row.
    const std::optional<EinmaleinsFakt> f = Uebungsaufgaben::fakt(gezogen(Generator(generator), brueche, qint16(reihe)));
    QCOMPARE(f ? f->text() : QString(), fakt);
}

void tst_uebungsaufgaben::aufgabeWieIhrGenerator_data()
{
    QTest::addColumn<QString>("fakt");
    QTest::addColumn<int>("generator");
    QTest::addColumn<QList<double>>("brueche");
    const auto b = [](int z, int k) { return fractionFor(z, k, 0); };
    QTest::newRow("7 * 8") << "7*8" << int(Generator::malTypB) << QList<double>{b(7, 11), b(7, 10)};
    // Together with 100 : 10 this tries the ends of the range: 10/11 gives the largest first
    // number, 0/10 the smallest second one.
    QTest::newRow("10 * 1") << "10*1" << int(Generator::malTypB) << QList<double>{b(10, 11), b(0, 10)};
    QTest::newRow("56 : 8") << "56:8" << int(Generator::geteiltTypB) << QList<double>{b(7, 11), b(7, 10)};
    QTest::newRow("100 : 10") << "100:10" << int(Generator::geteiltTypB) << QList<double>{b(10, 11), b(9, 10)};
}

// A practice task is the very task its generator draws: the same row, the
// same protocol text and so the same help tasks.
void tst_uebungsaufgaben::aufgabeWieIhrGenerator()
{
    QFETCH(QString, fakt);
    QFETCH(int, generator);
    QFETCH(QList<double>, brueche);
    // The fact text in the data must be readable, as the result of ausText is dereferenced without
    // a check.
    const RechenAufgabe ist = Uebungsaufgaben::aufgabe(*EinmaleinsFakt::ausText(fakt));
    const RechenAufgabe soll = gezogen(Generator(generator), brueche);
    QCOMPARE(int(ist.generator), int(soll.generator));
    QCOMPARE(ist.zahlA, soll.zahlA);
    QCOMPARE(ist.zahlB, soll.zahlB);
    QCOMPARE(ist.ergebnis, soll.ergebnis);
    QCOMPARE(ist.loesung, soll.loesung);
    QCOMPARE(ist.rechenzeichen, soll.rechenzeichen);
    QCOMPARE(int(ist.aufgabenForm), int(soll.aufgabenForm));
    // These are texts and not numbers; zahl1 is what labelZahl1 shows, so the practice task must
    // also look the same in the window.
    QCOMPARE(ist.zahl1, soll.zahl1);
    QCOMPARE(ist.zahl2, soll.zahl2);
    QCOMPARE(ist.lsg, soll.lsg);
    QCOMPARE(ist.protokollText, soll.protokollText);
}

// Anna got 7 · 8 and 54 : 9 wrong yesterday and knows the 1s: her round
// brings both back among new facts, never a 1s fact; answered right, it
// scores like any round, is titled "Meine Übungsaufgaben" in the protocol,
// and moves both facts up.
void tst_uebungsaufgaben::rundeImFenster()
{
    TestEnv env;
    Shared& s = env.shared;
    // Writes one answer straight into the store, dated by its distance in days from tag0. The name
    // is in small letters here, "Anna" in the window and "ANNA" when read back: all three must
    // reach the same child.
    const auto merke = [&s](A art, int a, int b, FaktAusgang aus, int tag) {
        QVERIFY(s.fakten().merke(QStringLiteral("anna"),
                                 {tag0.addDays(tag), EinmaleinsFakt{art, qint8(a), qint8(b)}, aus, QStringLiteral("rechner2")}));
    };
    // Thirty right answers, three for each fact from 1*1 to 1*10 on different days, make these
    // facts well known before the round is drawn.
    for (int b = 1; b <= 10; ++b)
        for (int tag : {0, 1, 4})
            merke(A::Mal, 1, b, FaktAusgang::Sofort, tag);
    merke(A::Mal, 7, 8, FaktAusgang::Falsch, 5);
    merke(A::Geteilt, 6, 9, FaktAusgang::Falsch, 5);
    // One day after the two wrong answers. The window works by this clock, so it is set before the
    // round starts.
    env.platform.clock = tag0.addDays(6);

    s.aufgabenTyp = QStringLiteral("ReiheMultiTyp2");
    // Row 25 holds no facts, so a round drawn from the menu's type by mistake would show up at
    // once. The same row returns at the end of the test.
    s.einmaleinsReihe = 25;
    s.hscDatei = QStringLiteral("RECHNER.HSC");
    s.spielerName = QStringLiteral("Anna");
    rechner2 w(s);
    w.show();
    QVERIFY(control<QWidget>(&w, QStringLiteral("btnUebung"))->isEnabled());
    click(&w, QStringLiteral("btnUebung"));
    QCOMPARE(w.runde().zustand(), RechnerZustand::AufgabeOffen);
    // A running round closes both ways of starting another.
    QVERIFY(!control<QWidget>(&w, QStringLiteral("btnStart"))->isEnabled());
    QVERIFY(!control<QWidget>(&w, QStringLiteral("btnUebung"))->isEnabled());

    QStringList gestellt;
    for (int i = 0; i < 10; ++i) {
        // Copied before it is answered, since btnNextAufg puts the next task in its place. The
        // tenth click on that button finds no further task and ends the round.
        const RechenAufgabe a = *w.runde().aufgabe();
        gestellt << Uebungsaufgaben::fakt(a)->text();
        QCOMPARE(control<QLabel>(&w, QStringLiteral("labelZahl1"))->text(), a.zahl1);
        QCOMPARE(w.runde().aufgabenArt(), QStringLiteral("Meine Übungsaufgaben"));
        tippe(&w, a.loesung);
        click(&w, QStringLiteral("btnNextAufg"));
    }
    QCOMPARE(w.runde().zustand(), RechnerZustand::RundeZuEnde);
    QVERIFY(gestellt.contains(QStringLiteral("7*8")));
    QVERIFY(gestellt.contains(QStringLiteral("54:9")));
    // The star belongs to the test: 10*1 also begins with a 1, but is not one of the known facts.
    for (const QString& f : gestellt)
        QVERIFY2(!f.startsWith(QStringLiteral("1*")), qPrintable(f));
    // A set drops duplicates, so ten entries mean that no fact was asked twice.
    QCOMPARE(QSet<QString>(gestellt.begin(), gestellt.end()).size(), 10);
    QCOMPARE(s.punkte, qint16(1000));
    QCOMPARE(w.runde().anzahlSofort(), qint16(10));
    click(&w, QStringLiteral("btnProtokoll"));
    QWidget* protokoll = nullptr;
    // The protocol is a window of its own and not a child of w, so it is searched for among the
    // visible top-level windows.
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == u"ProtokollRechner" && t->isVisible())
            protokoll = t;
    QVERIFY(protokoll);
    QCOMPARE(control<QLabel>(protokoll, QStringLiteral("feldAufgabenart"))->text(), QStringLiteral("Meine Übungsaufgaben"));
    QCOMPARE(control<QLabel>(protokoll, QStringLiteral("feldSofortGelöst"))->text(), QStringLiteral("10"));
    protokoll->close();

    // Built afresh from the stored history, so this tests what was really saved. For both facts
    // one wrong answer followed by one right answer leads to fach 2.
    const FaktenKasten k(s.fakten().verlauf(QStringLiteral("ANNA")));
    QCOMPARE(k.fach({A::Mal, 7, 8}).fach, 2);
    QCOMPARE(k.fach({A::Geteilt, 6, 9}).fach, 2);

    // "noch einmal": START draws the main menu's task type again.
    click(&w, QStringLiteral("btnNocheinmal"));
    QVERIFY(control<QWidget>(&w, QStringLiteral("btnUebung"))->isEnabled());
    // One fraction is enough, as the 25 comes from the row: 4/11 gives 4 * 25. The practice round
    // must not have changed the type or row chosen in the menu.
    env.platform.pushRandom({fractionFor(4, 11, 0)});
    click(&w, QStringLiteral("btnStart"));
    QCOMPARE(w.runde().aufgabe()->zahl1, QStringLiteral("4"));
    QCOMPARE(w.runde().aufgabe()->zahl2, QStringLiteral("25"));
}

// Right at once, and solved for the child after four wrong help entries;
// a task that is no fact of the map is not recorded; no name, no record.
void tst_uebungsaufgaben::antwortenWerdenGemerkt()
{
    TestEnv env;
    Shared& s = env.shared;
    env.platform.clock = tag0;
    s.aufgabenTyp = QStringLiteral("Zehner1x1MultiTyp2");
    s.hscDatei = QStringLiteral("RECHNER.HSC");
    s.spielerName = QStringLiteral("Ben");
    rechner2 w(s);
    w.show();
    env.platform.pushRandom({fractionFor(7, 11, 0), fractionFor(4, 10, 0)});   // 7 * 50 = __
    click(&w, QStringLiteral("btnStart"));
    tippe(&w, 350);
    // Answered correctly, but a task with 0 is no fact; that is why three tasks leave only two
    // entries below.
    env.platform.pushRandom({fractionFor(0, 11, 0), fractionFor(4, 10, 0)});   // 0 * 50
    click(&w, QStringLiteral("btnNextAufg"));
    tippe(&w, 0);
    env.platform.pushRandom({fractionFor(3, 11, 0), fractionFor(1, 10, 0)});   // 3 * 20
    click(&w, QStringLiteral("btnNextAufg"));
    tippe(&w, 1);   // wrong: the help opens
    // At most four wrong entries, fewer if the help closes earlier. The focused row is asked for
    // each time because it can move.
    for (int i = 0; i < 4 && w.runde().zustand() == RechnerZustand::HilfeOffen; ++i) {
        const int zeile = w.runde().hilfe()->fokusZeile();
        const HilfeZeile& z = w.runde().hilfe()->zeilen()[size_t(zeile)];
        // In some help rows the gap is the first number and not the result, so the row itself
        // tells which box takes the entry.
        auto* b = control<QLineEdit>(&w, arrayName(z.zahl1Eingabe ? QStringLiteral("TBzahl1") : QStringLiteral("hilfeLsg"), zeile));
        b->setText(QStringLiteral("999"));
        QTest::keyClick(b, Qt::Key_Return);
    }
    QCOMPARE(w.runde().anzahlNichtGeloest(), qint16(1));

    const QList<FaktAntwort> v = s.fakten().verlauf(QStringLiteral("ben"));
    // The answers come back oldest first. The 3 * 20 counts once, with its final outcome, although
    // several wrong numbers were entered for it.
    QCOMPARE(v.size(), 2);
    QCOMPARE(v[0].fakt.text(), QStringLiteral("7*50"));
    QCOMPARE(v[0].ausgang, FaktAusgang::Sofort);
    QCOMPARE(v[0].quelle, QStringLiteral("rechner2"));
    QCOMPARE(v[0].wann, tag0);
    QCOMPARE(v[1].fakt.text(), QStringLiteral("3*20"));
    QCOMPARE(v[1].ausgang, FaktAusgang::Falsch);

    // Without a name nothing is recorded.
    s.spielerName.clear();
    // Called directly with the name cleared: the store must still know one child, Ben, and not
    // gain a nameless second one.
    s.merkeFakt(EinmaleinsFakt{A::Mal, 2, 2}, FaktAusgang::Sofort);
    QVERIFY(FaktenSpeicher::kinder(s.fakten().eigenerOrdner()).size() == 1);
    // The number counts the way a task ended: 1 at once, 2 with help, 3 not solved. The last is
    // recorded as wrong.
    QCOMPARE(Uebungsaufgaben::ausgang(1), FaktAusgang::Sofort);
    QCOMPARE(Uebungsaufgaben::ausgang(2), FaktAusgang::MitHilfe);
    QCOMPARE(Uebungsaufgaben::ausgang(3), FaktAusgang::Falsch);
}

// "1x1-Karte" opens the player's map over the calculator, asking for the
// name first when no player is known.
void tst_uebungsaufgaben::karteUeberDemRechner()
{
    TestEnv env;
    env.shared.aufgabenTyp = QStringLiteral("Multi1x1Typ2");
    // Stored for "Ida", while the player answers "IDA" below; the fact can appear in the map only
    // if both spellings mean the same child.
    QVERIFY(env.shared.fakten().merke(QStringLiteral("Ida"), {tag0, {A::Mal, 3, 3}, FaktAusgang::Falsch,
                                                              QStringLiteral("rechner2")}));
    rechner2 w(env.shared);
    w.show();
    env.platform.pushInput(QStringLiteral("IDA"));
    click(&w, QStringLiteral("btnKarte"));
    QCOMPARE(env.shared.spielerName, QStringLiteral("IDA"));
    // The map opens as a tool above the calculator and does not replace it as the current window.
    // Being application modal, it keeps input from the calculator until it is closed.
    const QList<QWidget*> tools = env.nav().openTools();
    QCOMPARE(tools.size(), 1);
    auto* karte = qobject_cast<Einmaleinskarte*>(tools.first());
    QVERIFY(karte);
    QCOMPARE(karte->windowModality(), Qt::ApplicationModal);
    // A single wrong answer is enough for Lernen.
    QCOMPARE(karte->kasten().stand({A::Mal, 3, 3}), FaktStand::Lernen);
    karte->close();
}

QTEST_MAIN(tst_uebungsaufgaben)
#include "tst_uebungsaufgaben.moc"
