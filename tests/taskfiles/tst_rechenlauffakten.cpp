// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// Which tasks of a task file are 1x1 facts, and how the answer that ends a
// task counts.
#include "RechenlaufFakten.h"

#include <QTest>

// Both tests are driven by tables: Qt runs the function ending in _data first and then the test
// once for each row.
class tst_rechenlauffakten : public QObject {
    Q_OBJECT
private slots:
    void fakt_data();
    void fakt();
    void ausgang_data();
    void ausgang();
};

void tst_rechenlauffakten::fakt_data()
{
    QTest::addColumn<QString>("erste");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("zweite");
    QTest::addColumn<QString>("loesung");
    QTest::addColumn<QString>("fakt");

    // An empty text marks the number the child has to find. The expected fact always has all its
    // numbers filled in, whichever was missing.
    QTest::newRow("result missing") << "7" << "*" << "8" << "" << "7*8";
    QTest::newRow("first missing") << "" << "*" << "8" << "56" << "7*8";
    QTest::newRow("second missing") << "7" << "*" << "" << "56" << "7*8";
    // The dividend is worked out from the other two: 7 * 8 = 56.
    QTest::newRow("division, dividend missing") << "" << ":" << "8" << "7" << "56:8";
    QTest::newRow("division, divisor missing") << "56" << ":" << "" << "7" << "56:8";
    QTest::newRow("tens") << "120" << ":" << "40" << "" << "120:40";
    // 7 : 2 is 3.5. The runner accepts a rounded answer, but that makes no fact.
    QTest::newRow("rounded quotient: no fact") << "7" << ":" << "2" << "" << "";
    // 57 : 8 is 7.125, so no whole factor fits.
    QTest::newRow("missing factor not whole: no fact") << "" << "*" << "8" << "57" << "";
    QTest::newRow("beyond the table") << "12" << "*" << "12" << "" << "";
    QTest::newRow("leading blanks as the file pads them") << " 7" << "*" << " 8" << "" << "7*8";
}

void tst_rechenlauffakten::fakt()
{
    QFETCH(QString, erste);
    QFETCH(QString, op);
    QFETCH(QString, zweite);
    QFETCH(QString, loesung);
    QFETCH(QString, fakt);
    AufgabenSatz a;
    a.ersteZahl = erste;
    a.zweiteZahl = zweite;
    a.rechenzeichen = op;
    a.loesung = loesung;
    // Each row must be a task the runner would accept. A row without a fact is therefore turned
    // down by fakt() and not because the task itself is invalid.
    QVERIFY(RechenRegeln::grundGegen(a).isEmpty());
    const std::optional<EinmaleinsFakt> f = RechenlaufFakten::fakt(a, RechenRegeln::stelle(a));
    // No fact compares as the empty text, which is how the table writes it.
    QCOMPARE(f ? f->text() : QString(), fakt);
}

void tst_rechenlauffakten::ausgang_data()
{
    using R = Rechenlauf::Antwort;
    QTest::addColumn<int>("antwort");
    QTest::addColumn<int>("versuche");
    QTest::addColumn<bool>("hilfe");
    QTest::addColumn<int>("ausgang");   // -1: not yet

    QTest::newRow("right at once") << int(R::Richtig) << 0 << false << int(FaktAusgang::Sofort);
    QTest::newRow("right with LÖSUNGSHILFE") << int(R::Richtig) << 0 << true << int(FaktAusgang::MitHilfe);
    // versuche counts the wrong tries before this answer, so 1 means the second try. Being right
    // then counts the same as being right with help.
    QTest::newRow("right at the second try") << int(R::Richtig) << 1 << false << int(FaktAusgang::MitHilfe);
    QTest::newRow("right at the third try") << int(R::Richtig) << 2 << false << int(FaktAusgang::MitHilfe);
    QTest::newRow("wrong in a test") << int(R::TestFalsch) << 0 << false << int(FaktAusgang::Falsch);
    QTest::newRow("solution shown") << int(R::Geloest) << 2 << false << int(FaktAusgang::Falsch);
    // These two answers leave the task open, so there is no outcome to record yet, whether or not
    // help was used.
    QTest::newRow("first wrong try: the child stays") << int(R::ErsterFehler) << 0 << false << -1;
    QTest::newRow("second wrong try") << int(R::ZweiterFehler) << 1 << true << -1;
}

void tst_rechenlauffakten::ausgang()
{
    QFETCH(int, antwort);
    QFETCH(int, versuche);
    QFETCH(bool, hilfe);
    QFETCH(int, ausgang);
    // The table holds the enums as int, so they are cast back here and the result is turned into
    // int again.
    const std::optional<FaktAusgang> a = RechenlaufFakten::ausgang(Rechenlauf::Antwort(antwort), qint16(versuche), hilfe);
    QCOMPARE(a ? int(*a) : -1, ausgang);
}

// Nothing here needs widgets or an event loop, so no application object is made.
QTEST_APPLESS_MAIN(tst_rechenlauffakten)
#include "tst_rechenlauffakten.moc"
