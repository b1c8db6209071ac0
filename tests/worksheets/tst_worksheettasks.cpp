// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "ExpectedCatalogue.h"
#include "WorksheetTasks.h"

#include <QTest>
#include <cmath>

using Generator = Aufgabenblock (*)(const QString&, qint16, int, Platform&);

Q_DECLARE_METATYPE(Generator)

class tst_WorksheetTasks : public QObject {
    Q_OBJECT

private:
    // Rows for every type and both generators that have a rule.
    static void zeilenJeZiehung()
    {
        // This helper stands outside the private slots, since Qt Test would otherwise run it as a
        // test. The _data slots call it to share the same rows.
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("luecken");
        for (const Erwartet& e : erwarteterKatalog()) {
            QTest::newRow(qPrintable(e.key + QStringLiteral(" results asked"))) << e.key << false;
            // Types without a rule for gap tasks get no second row. What happens when they are
            // asked for such tasks is tested in keysWithoutRule().
            if (e.luecken.vorhanden)
                QTest::newRow(qPrintable(e.key + QStringLiteral(" first numbers asked")))
                    << e.key << true;
        }
    }

    static Aufgabenblock ziehe(bool luecken, const QString& key, qint16 reihe, int n, Platform& p)
    {
        return luecken ? zieheLueckenaufgaben(key, reihe, n, p) : zieheAufgaben(key, reihe, n, p);
    }

    // A failed check returns only from this helper, so the caller has to ask currentTestFailed()
    // before it goes on.
    static void pruefeTripel(const Aufgabe& a, const Ziehung& z, int reihe)
    {
        if (z.division) {
            // In a division, quotient and divisor are the drawn numbers and lie in the ranges. The
            // dividend is their product: 20 and 7 give 140.
            const int q = a.ergebnis, d = a.zweite;
            QVERIFY2(z.erster.enthaelt(q, reihe), qPrintable(QString::number(q)));
            QVERIFY2(z.zweiter.enthaelt(d, reihe), qPrintable(QString::number(d)));
            QVERIFY(d != 0);
            QCOMPARE(a.erste, q * d);
            QCOMPARE(a.erste % d, 0);
        } else {
            QVERIFY2(z.erster.enthaelt(a.erste, reihe), qPrintable(QString::number(a.erste)));
            QVERIFY2(z.zweiter.enthaelt(a.zweite, reihe), qPrintable(QString::number(a.zweite)));
            QCOMPARE(a.ergebnis, a.erste * a.zweite);
        }
    }

private slots:
    void randomNumber_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("erwartet");
        QTest::newRow("fraction 0 gives 0") << 11 << 0.0 << 0;
        QTest::newRow("fraction 0.999999 gives k-1") << 11 << 0.999999 << 10;
        QTest::newRow("largest fraction below 1 gives k-1")
            << 9000 << std::nextafter(1.0, 0.0) << 8999;
        // 10 * 0.59 is 5.9, which must be cut to 5 and not rounded to 6.
        QTest::newRow("integer part, not rounding") << 10 << 0.59 << 5;
        // A proper fraction lies below 1. Cut without a limit, 700 * 1.0 would give 700, one above
        // the highest allowed value.
        QTest::newRow("a faulty 1.0 stays in range") << 700 << 1.0 << 699;
        QTest::newRow("a faulty negative stays in range") << 8 << -0.5 << 0;
    }
    void randomNumber()
    {
        QFETCH(int, k);
        QFETCH(double, r);
        QFETCH(int, erwartet);
        ScriptedPlatform p;
        p.pushRandom({r});
        // The leading colons are needed because this slot has the same name and would hide the
        // free function.
        QCOMPARE(::randomNumber(k, p), erwartet);
        QCOMPARE(p.randomCalls, 1);
    }

    // With every fraction 0.0 each task is the bottom of the ranges, with
    // every fraction 0.999999 the top.
    void extremes_data() { zeilenJeZiehung(); }
    void extremes()
    {
        QFETCH(QString, key);
        QFETCH(bool, luecken);
        const Erwartet* e = erwartet(key);
        const Ziehung& z = luecken ? e->luecken : e->aufgaben;
        const int reihe = 7;
        for (double r : {0.0, 0.999999}) {
            ScriptedPlatform p;
            // Two fractions per task are enough for every type. "1x1ausw" uses only one of them,
            // so the test does not ask for an empty queue at the end.
            for (int i = 0; i < 2 * e->n; ++i)
                p.pushRandom({r});
            const Aufgabenblock block = ziehe(luecken, key, reihe, e->n, p);
            QCOMPARE(block.size(), e->n);
            const int a = r == 0.0 ? z.erster.kleinster(reihe) : z.erster.groesster(reihe);
            const int b = r == 0.0 ? z.zweiter.kleinster(reihe) : z.zweiter.groesster(reihe);
            // For a division a is the quotient and b the divisor, so the dividend a * b comes
            // first. The top of "divi200", 20 and 10, gives the task {200, 10, 20}.
            const Aufgabe soll = z.division ? Aufgabe{a * b, b, a} : Aufgabe{a, b, a * b};
            for (const Aufgabe& t : block) {
                QCOMPARE(t.erste, soll.erste);
                QCOMPARE(t.zweite, soll.zweite);
                QCOMPARE(t.ergebnis, soll.ergebnis);
            }
        }
    }

    // Many seeded random draws: every number lies in its range, small ranges
    // are hit completely, products and quotients are formed right.
    void ranges_data() { zeilenJeZiehung(); }
    void ranges()
    {
        QFETCH(QString, key);
        QFETCH(bool, luecken);
        const Erwartet* e = erwartet(key);
        const Ziehung& z = luecken ? e->luecken : e->aufgaben;
        // The lowest and the highest row a user can choose. The row also goes into the seed, which
        // keeps the draws repeatable.
        for (int reihe : {2, 99}) {
            ZufallsPlatform p(4711 + reihe);
            QSet<int> ersteGesehen, zweiteGesehen;
            const Aufgabenblock block = ziehe(luecken, key, qint16(reihe), 3000, p);
            QCOMPARE(block.size(), 3000);
            for (const Aufgabe& t : block) {
                pruefeTripel(t, z, reihe);
                if (QTest::currentTestFailed())
                    return;
                // Collects the number that was drawn first, which for a division is the quotient
                // and not the dividend.
                ersteGesehen << (z.division ? t.ergebnis : t.erste);
                zweiteGesehen << t.zweite;
            }
            // With 3000 draws from at most 40 values, a missing one is practically ruled out
            // unless the generator cannot reach it. Ranges with thousands of values could not be
            // covered this way.
            if (z.erster.k <= 40) {
                const QList<int> w = z.erster.werte(reihe);
                QCOMPARE(ersteGesehen, QSet<int>(w.begin(), w.end()));
            }
            // A range tied to the row is compared whatever its k says.
            if (z.zweiter.reihe || z.zweiter.k <= 40) {
                const QList<int> w = z.zweiter.werte(reihe);
                QCOMPARE(zweiteGesehen, QSet<int>(w.begin(), w.end()));
            }
        }
    }

    // Before every task the time of day is mixed in, then the first and the
    // second value are drawn; the row of "1x1ausw" is not drawn.
    void drawOrder_data() { zeilenJeZiehung(); }
    void drawOrder()
    {
        QFETCH(QString, key);
        QFETCH(bool, luecken);
        const Erwartet* e = erwartet(key);
        ProtokollPlatform p;
        ziehe(luecken, key, 5, e->n, p);
        const QString jeAufgabe = key == QStringLiteral("1x1ausw") ? QStringLiteral("Tr")
                                                                   : QStringLiteral("Trr");
        // Comparing the sequence shows more than the counts do: mixing in the time for all tasks
        // first and drawing afterwards would give the same totals.
        QCOMPARE(p.folge, jeAufgabe.repeated(e->n));
        QCOMPARE(p.randomizeCalls, e->n);
    }

    // The draws are used in order: first value, then second value, task by task.
    void drawsInOrder()
    {
        ScriptedPlatform p;
        // 1x1: (3, 7), (10, 0); divi200: q = Z(20)+1, d = Z(6)+5
        p.pushRandom({bruchFuer(3, 11), bruchFuer(7, 11), bruchFuer(10, 11), bruchFuer(0, 11)});
        QCOMPARE(zieheAufgaben(QStringLiteral("1x1"), 0, 2, p),
                 (Aufgabenblock{{3, 7, 21}, {10, 0, 0}}));
        p.pushRandom({bruchFuer(19, 20), bruchFuer(2, 6)});
        // Index 19 plus 1 is the quotient 20, and index 2 plus 5 is the divisor 7, so the dividend
        // is 140.
        QCOMPARE(zieheAufgaben(QStringLiteral("divi200"), 0, 1, p), (Aufgabenblock{{140, 7, 20}}));
        // block 3 of "1x1_2" draws 1..11, not 10..20
        p.pushRandom({bruchFuer(10, 11), bruchFuer(10, 11)});
        QCOMPARE(zieheLueckenaufgaben(QStringLiteral("1x1_2"), 0, 1, p),
                 (Aufgabenblock{{11, 11, 121}}));
    }

    // Tasks may repeat and factors may be 0: nothing is redrawn.
    void noDrawIsRejected()
    {
        ScriptedPlatform p;
        const Aufgabenblock block = zieheAufgaben(QStringLiteral("1x1"), 0, 15, p);
        // No fractions were supplied, so every draw is 0 and all 15 tasks are 0 * 0. Any redraw
        // would push the number of calls above 30.
        QCOMPARE(block, Aufgabenblock(15, Aufgabe{0, 0, 0}));
        QCOMPARE(p.randomCalls, 30);
    }

    void keysWithoutRule_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("luecken");
        QTest::newRow("empty key") << QString() << false;
        QTest::newRow("unknown key") << QStringLiteral("diviTyp4") << false;
        QTest::newRow("unknown key, first numbers asked") << QStringLiteral("diviTyp4") << true;
        // The key itself is known here. It is the rule for gap tasks that the type lacks, and the
        // result must be the same as for an unknown key.
        QTest::newRow("written multiplication has no gap tasks") << QStringLiteral("schrMulti_2") << true;
        QTest::newRow("written division has no gap tasks") << QStringLiteral("schrDivi_1") << true;
    }
    void keysWithoutRule()
    {
        QFETCH(QString, key);
        QFETCH(bool, luecken);
        ScriptedPlatform p;
        // Twelve tasks are asked for and none may come back. The two counts below show that the
        // key is checked before the platform is used.
        QVERIFY(ziehe(luecken, key, 7, 12, p).isEmpty());
        QCOMPARE(p.randomCalls, 0);
        QCOMPARE(p.randomizeCalls, 0);
    }
};

QTEST_GUILESS_MAIN(tst_WorksheetTasks)
#include "tst_worksheettasks.moc"
