// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The calculator's task types: one task per key, the range of every draw of
// every generator, and how a mixed key chooses its generator.

#include "RandomFractions.h"
#include "RechenAufgabe.h"
#include "ScriptedPlatform.h"

#include <QSet>
#include <QTest>
#include <cmath>

namespace {

// The fraction that makes Int(k * r) give z.
double bruch(int z, int k)
{
    // z must lie in 0 to k - 1, as a fraction below 1 cannot give more. For z = 4 and k = 10 the
    // result lies in [0.4, 0.5).
    return fractionFor(z, k, 0);
}

// A range of whole numbers with both ends included. {10, 100, 10} stands for the ten values 10, 20
// and so on up to 100, {13, 13, 1} for the single value 13. schritt must be above 0, or the loop
// in werte() would not move towards bis.
struct Bereich {
    int von, bis, schritt;
    QSet<int> werte() const
    {
        QSet<int> s;
        for (int v = von; v <= bis; v += schritt)
            s.insert(v);
        return s;
    }
};

} // namespace

Q_DECLARE_METATYPE(Generator)
Q_DECLARE_METATYPE(Bereich)

class tst_rechenaufgabe : public QObject {
    Q_OBJECT

private slots:
    // The fractions of a row are used in order: a mixed key first takes one to choose its
    // generator, then come the first and the second number. Keys beginning with "Reihe" take the
    // second number from reihe and so need one fraction fewer.
    void eineAufgabeJeSchluessel_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("reihe");
        QTest::addColumn<QList<double>>("brueche");
        QTest::addColumn<QString>("generator");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("zeile");   // zahl1 | sign | zahl2 | lsg
        QTest::addColumn<int>("loesung");
        QTest::addColumn<QString>("protokoll");

        auto row = [](const char* key, int reihe, QList<double> b, const char* gen, const char* titel,
                      const char* zeile, int loesung, const char* protokoll) {
            QTest::newRow(key) << QString::fromLatin1(key) << reihe << b << QString::fromLatin1(gen)
                               << QString::fromUtf8(titel) << QString::fromLatin1(zeile) << loesung
                               << QString::fromLatin1(protokoll);
        };
        // Two-generator keys: a first fraction below 0.5 picks the first,
        // from 0.5 the second; four: Int(4r).
        row("Multi1x1Typ2", 0, {bruch(7, 11), bruch(4, 10)}, "malTypB",
            "Kleines Einmaleins, multiplizieren", "7|*|5|", 35, "7*5 = __");
        // This generator draws the first number from 1 to 10, so slot 6 of 10 gives 7. The row
        // before it starts at 0 and needs slot 7 of 11 for the same 7.
        row("Multi1x1Typ1", 0, {bruch(6, 10), bruch(4, 10)}, "malTypA",
            "Kleines Einmaleins, multiplizieren", "|*|5|35", 7, "__*5 = 35");
        row("Multi1x1Gemischt", 0, {0.25, bruch(6, 10), bruch(4, 10)}, "malTypA",
            "Kleines Einmaleins, multiplizieren", "|*|5|35", 7, "__*5 = 35");
        row("Divi1x1Typ2", 0, {bruch(7, 11), bruch(4, 10)}, "geteiltTypB",
            "Kleines Einmaleins, dividieren", "35|:|5|", 7, "35:5 = __");
        row("Divi1x1Typ1", 0, {bruch(7, 11), bruch(4, 10)}, "geteiltTypA",
            "Kleines Einmaleins, dividieren", "|:|5|7", 35, "__:5 = 7");
        row("Divi1x1Gemischt", 0, {0.75, bruch(7, 11), bruch(4, 10)}, "geteiltTypB",
            "Kleines Einmaleins, dividieren", "35|:|5|", 7, "35:5 = __");
        // Int(4 * 0.6) is 2 and picks the third of four generators. Then 3 and 8 + 1 = 9 follow,
        // and 3 * 9 gives the dividend 27 that is asked for.
        row("1x1AllesGemischt", 0, {0.6, bruch(3, 11), bruch(8, 10)}, "geteiltTypA",
            "Kleines Einmaleins, multiplizieren und dividieren", "|:|9|3", 27, "__:9 = 3");
        row("Zehner1x1MultiTyp2", 0, {bruch(7, 11), bruch(4, 10)}, "zehnerMalTypB",
            "Multiplizieren mit Zehnerzahlen", "7|*|50|", 350, "7*50 = __");
        row("Zehner1x1MultiTyp1", 0, {bruch(7, 11), bruch(4, 10)}, "zehnerMalTypA",
            "Multiplizieren mit Zehnerzahlen", "|*|50|350", 7, "__*50 = 350");
        row("Zehner1x1MultiGemischt", 0, {0.5, bruch(0, 11), bruch(9, 10)}, "zehnerMalTypB",
            "Multiplizieren mit Zehnerzahlen", "0|*|100|", 0, "0*100 = __");
        row("Zehner1x1DiviTyp2", 0, {bruch(10, 11), bruch(9, 10)}, "zehnerGeteiltTypB",
            "Dividieren durch Zehnerzahlen", "1000|:|100|", 10, "1000:100 = __");
        // This form draws from smaller ranges, 10 and 9 slots instead of 11 and 10, so its
        // fractions are made with other slot counts: slot 4 of 9 gives 50. Its largest dividend is
        // 9 * 90 = 810, while the row before reaches 1000.
        row("Zehner1x1DiviTyp1", 0, {bruch(7, 10), bruch(4, 9)}, "zehnerGeteiltTypA",
            "Dividieren durch Zehnerzahlen", "|:|50|7", 350, "__:50 = 7");
        row("Zehner1x1DiviGemischt", 0, {0.1, bruch(9, 10), bruch(8, 9)}, "zehnerGeteiltTypA",
            "Dividieren durch Zehnerzahlen", "|:|90|9", 810, "__:90 = 9");
        row("Zehner1x1AllesGemischt", 0, {0.3, bruch(3, 11), bruch(1, 10)}, "zehnerMalTypB",
            "Multiplizieren mit und dividieren durch Zehnerzahlen", "3|*|20|", 60, "3*20 = __");
        row("ReiheMultiTyp2", 25, {bruch(7, 11)}, "reiheMalTypB",
            "Kleines Einmaleins, Multiplikation mit 25", "7|*|25|", 175, "7*25 = __");
        row("ReiheMultiTyp1", 7, {bruch(0, 11)}, "reiheMalTypA",
            "Kleines Einmaleins, Multiplikation mit 7", "|*|7|0", 0, "__*7 = 0");
        row("ReiheMultiGemischt", 90, {0.9, bruch(10, 11)}, "reiheMalTypB",
            "Kleines Einmaleins, Multiplikation mit 90", "10|*|90|", 900, "10*90 = __");
        row("ReiheDiviTyp2", 6, {bruch(4, 11)}, "reiheGeteiltTypB",
            "Kleines Einmaleins, Division durch 6", "24|:|6|", 4, "24:6 = __");
        row("ReiheDiviTyp1", 6, {bruch(4, 11)}, "reiheGeteiltTypA",
            "Kleines Einmaleins, Division durch 6", "|:|6|4", 24, "__:6 = 4");
        row("ReiheDiviGemischt", 2, {0.0, bruch(10, 11)}, "reiheGeteiltTypA",
            "Kleines Einmaleins, Division durch 2", "|:|2|10", 20, "__:2 = 10");
        row("ReiheAllesGemischt", 14, {0.26, bruch(3, 11)}, "reiheMalTypB",
            "Kleines Einmaleins, Multiplikation mit und Division durch 14", "3|*|14|", 42, "3*14 = __");
        row("Bis10x20MultiTyp2", 0, {bruch(5, 9), bruch(3, 9)}, "bis200Mal",
            "Multiplikation im ZR bis 200", "6|*|14|", 84, "6*14 = __");
        // First comes the divisor 2 + 1 = 3, then the quotient 3 + 11 = 14; the dividend 42 that
        // is shown is their product.
        row("Bis10x20DiviTyp2", 0, {bruch(2, 10), bruch(3, 10)}, "bis200Geteilt",
            "Division im ZR bis 200", "42|:|3|", 14, "42:3 = __");
        row("Bis10x20Gemischt", 0, {0.99, bruch(9, 10), bruch(9, 10)}, "bis200Geteilt",
            "Multiplikation und Division im ZR bis 200", "200|:|10|", 20, "200:10 = __");
    }
    void eineAufgabeJeSchluessel()
    {
        QFETCH(QString, key);
        QFETCH(int, reihe);
        QFETCH(QList<double>, brueche);
        QFETCH(QString, generator);
        QFETCH(QString, titel);
        QFETCH(QString, zeile);
        QFETCH(int, loesung);
        QFETCH(QString, protokoll);

        ScriptedPlatform p;
        for (double b : brueche)
            p.randomFractions.push_back(b);
        qint16 r = qint16(reihe);
        const std::optional<RechenAufgabe> a = RechnerAufgaben::neueRechenaufgabe(key, r, p);
        QVERIFY(a);
        QCOMPARE(RechnerAufgaben::name(a->generator), generator);
        QCOMPARE(RechnerAufgaben::titel(key, r), titel);
        // The number asked for is an empty text, so "|*|5|35" asks for the first number and
        // "7|*|5|" for the result.
        QCOMPARE(a->zahl1 + u'|' + a->rechenzeichen + u'|' + a->zahl2 + u'|' + a->lsg, zeile);
        QCOMPARE(int(a->loesung), loesung);
        QCOMPARE(a->protokollText, protokoll);
        // One mixing of the clock per task, and exactly the fractions given.
        QCOMPARE(p.randomizeCalls, 1);
        QCOMPARE(p.randomCalls, int(brueche.size()));
        // The forms follow the key's ending.
        if (key.endsWith(u"Typ1"))
            QCOMPARE(a->aufgabenForm, AufgabenForm::TypA);
        if (key.endsWith(u"Typ2"))
            QCOMPARE(a->aufgabenForm, AufgabenForm::TypB);
        QVERIFY(RechnerAufgaben::istSchluessel(key));
    }

    void vierundzwanzigSchluessel()
    {
        const QStringList s = RechnerAufgaben::schluessel();
        // The set drops duplicates, so equal sizes show that no key appears twice. The table above
        // has one row for each of the 24.
        QCOMPARE(s.size(), 24);
        QCOMPARE(QSet<QString>(s.begin(), s.end()).size(), 24);
    }

    // Every draw of every generator over many fractions: all values of the
    // range come, none outside it.
    void bereiche_data()
    {
        // erste and zweite are the ranges of zahlA and zahlB. For the reihe generators the second
        // has one value, the row given, and bereiche() takes that as the sign that only one number
        // is drawn.
        QTest::addColumn<Generator>("g");
        QTest::addColumn<int>("reihe");
        QTest::addColumn<Bereich>("erste");
        QTest::addColumn<Bereich>("zweite");
        using G = Generator;
        QTest::newRow("malTypA") << G::malTypA << 0 << Bereich{1, 10, 1} << Bereich{1, 10, 1};
        QTest::newRow("malTypB") << G::malTypB << 0 << Bereich{0, 10, 1} << Bereich{1, 10, 1};
        QTest::newRow("geteiltTypA") << G::geteiltTypA << 0 << Bereich{0, 10, 1} << Bereich{1, 10, 1};
        QTest::newRow("geteiltTypB") << G::geteiltTypB << 0 << Bereich{0, 10, 1} << Bereich{1, 10, 1};
        QTest::newRow("zehnerMalTypA") << G::zehnerMalTypA << 0 << Bereich{0, 10, 1} << Bereich{10, 100, 10};
        QTest::newRow("zehnerMalTypB") << G::zehnerMalTypB << 0 << Bereich{0, 10, 1} << Bereich{10, 100, 10};
        QTest::newRow("zehnerGeteiltTypA") << G::zehnerGeteiltTypA << 0 << Bereich{0, 9, 1} << Bereich{10, 90, 10};
        QTest::newRow("zehnerGeteiltTypB") << G::zehnerGeteiltTypB << 0 << Bereich{0, 10, 1} << Bereich{10, 100, 10};
        QTest::newRow("reiheMalTypA") << G::reiheMalTypA << 13 << Bereich{0, 10, 1} << Bereich{13, 13, 1};
        QTest::newRow("reiheMalTypB") << G::reiheMalTypB << 90 << Bereich{0, 10, 1} << Bereich{90, 90, 1};
        QTest::newRow("reiheGeteiltTypA") << G::reiheGeteiltTypA << 2 << Bereich{0, 10, 1} << Bereich{2, 2, 1};
        QTest::newRow("reiheGeteiltTypB") << G::reiheGeteiltTypB << 7 << Bereich{0, 10, 1} << Bereich{7, 7, 1};
        // Products reach 9 * 19 = 171 here. The division below goes up to 10 * 20 = 200 and has
        // the divisor as its first number.
        QTest::newRow("bis200Mal") << G::bis200Mal << 0 << Bereich{1, 9, 1} << Bereich{11, 19, 1};
        QTest::newRow("bis200Geteilt") << G::bis200Geteilt << 0 << Bereich{1, 10, 1} << Bereich{11, 20, 1};
    }
    void bereiche()
    {
        QFETCH(Generator, g);
        QFETCH(int, reihe);
        QFETCH(Bereich, erste);
        QFETCH(Bereich, zweite);
        const bool zeileGezogen = erste.von != erste.bis && zweite.von != zweite.bis;
        constexpr int n = 997;   // fractions spread over [0, 1), both ends included
        QSet<int> ersteGesehen, zweiteGesehen;
        for (int i = 0; i < n; ++i) {
            ScriptedPlatform p;
            // The last step would give exactly 1.0, which is outside [0, 1), so the largest double
            // below 1 is used instead.
            const double f1 = i == n - 1 ? std::nextafter(1.0, 0.0) : double(i) / (n - 1);
            // The second fraction runs the opposite way, from the top down, so the second number
            // also covers its range from end to end. For i = 0 it would be 1.0 and is capped in
            // the same way.
            const double f2 = 1.0 - f1 == 1.0 ? std::nextafter(1.0, 0.0) : 1.0 - f1;
            // Two fractions are given even when the generator uses one. The platform is new in
            // each pass, so a spare one does not reach the next task.
            p.pushRandom({f1, f2});
            qint16 r = qint16(reihe);
            const RechenAufgabe a = RechnerAufgaben::erzeuge(g, r, p);
            ersteGesehen.insert(a.zahlA);
            zweiteGesehen.insert(a.zahlB);
            QCOMPARE(p.randomCalls, zeileGezogen ? 2 : 1);
            // What is shown belongs together.
            const int zweiteZahl = a.zahl2.toInt();
            QVERIFY(zweiteZahl != 0);
            if (a.istDivision()) {
                const int quotient = a.ergebnis;
                const int dividend = quotient * zweiteZahl;
                // ergebnis is the quotient in both forms. For __:5 = 7 the answer is the dividend
                // 7 * 5 = 35; for 35:5 = __ the dividend is the first number shown.
                if (a.aufgabenForm == AufgabenForm::TypA)
                    QCOMPARE(int(a.loesung), dividend);
                else
                    QCOMPARE(a.zahl1.toInt(), dividend);
                QCOMPARE(a.rechenzeichen, QStringLiteral(":"));
            } else {
                // In a multiplication ergebnis is the product even when a factor is asked for:
                // __*5 = 35 has ergebnis 35 and loesung 7.
                QCOMPARE(int(a.ergebnis), a.zahlA * a.zahlB);
                QCOMPARE(a.rechenzeichen, QStringLiteral("*"));
            }
            QVERIFY(a.loesung >= 0 && a.loesung <= 1000);
            // bis200Mal writes its second number back into the row passed by reference; for the
            // other generators the row must come out as it went in.
            if (g == Generator::bis200Mal)
                QCOMPARE(r, a.zahlB);
            else
                QCOMPARE(int(r), reihe);
        }
        // Comparing sets checks both directions: a value outside the range and a value that did
        // not come each make it fail. With 997 passes, each of the at most 11 values has about 90
        // chances.
        QCOMPARE(ersteGesehen, erste.werte());
        QCOMPARE(zweiteGesehen, zweite.werte());
    }

    // Int(2r) and Int(4r) choose the generator; the choice uses a fraction
    // of its own, so the draws after it start afresh.
    void wahlDesGenerators_data()
    {
        // The values lie on both sides of a border. 2 * 0.4999 is cut to 0 and 2 * 0.5 to 1. With
        // four generators the borders are 0.25, 0.5 and 0.75, so 0.999 gives 3, the last one.
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("wahl");
        QTest::addColumn<QString>("generator");
        QTest::newRow("two, 0.4999 first") << "Multi1x1Gemischt" << 0.4999 << "malTypA";
        QTest::newRow("two, 0.5 second") << "Multi1x1Gemischt" << 0.5 << "malTypB";
        QTest::newRow("four, 0.2499") << "ReiheAllesGemischt" << 0.2499 << "reiheMalTypA";
        QTest::newRow("four, 0.25") << "ReiheAllesGemischt" << 0.25 << "reiheMalTypB";
        QTest::newRow("four, 0.5") << "ReiheAllesGemischt" << 0.5 << "reiheGeteiltTypA";
        QTest::newRow("four, 0.999") << "ReiheAllesGemischt" << 0.999 << "reiheGeteiltTypB";
        QTest::newRow("bis 200, 0.5") << "Bis10x20Gemischt" << 0.5 << "bis200Geteilt";
    }
    void wahlDesGenerators()
    {
        QFETCH(QString, key);
        QFETCH(double, wahl);
        QFETCH(QString, generator);
        ScriptedPlatform p;
        p.pushRandom({wahl, 0.0, 0.0});
        qint16 r = 5;
        const auto a = RechnerAufgaben::neueRechenaufgabe(key, r, p);
        QVERIFY(a);
        QCOMPARE(RechnerAufgaben::name(a->generator), generator);
        // The draws after the choice are the bottoms of their ranges.
        QVERIFY(a->zahlA <= 1);
    }

    void unbekannterSchluesselZiehtNichts_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("empty") << QString();
        QTest::newRow("unknown") << QStringLiteral("Multi1x1Typ3");
        QTest::newRow("other case") << QStringLiteral("multi1x1typ2");
    }
    void unbekannterSchluesselZiehtNichts()
    {
        QFETCH(QString, key);
        ScriptedPlatform p;
        qint16 r = 5;
        QVERIFY(!RechnerAufgaben::neueRechenaufgabe(key, r, p));
        // An unknown key must leave the random sequence untouched, so that later draws are the
        // same as without the call.
        QCOMPARE(p.randomCalls, 0);
        QCOMPARE(RechnerAufgaben::titel(key, r), QString());
    }

    // A mixed key has no balancing: the same form may come many times.
    void gemischtOhneAusgleich()
    {
        ScriptedPlatform p;
        qint16 r = 0;
        // The choice 0.1 picks the first generator each time, and all five tasks must have it. A
        // task uses all three fractions, so the queue is empty again before the next push.
        for (int i = 0; i < 5; ++i) {
            p.pushRandom({0.1, 0.3, 0.3});
            QCOMPARE(RechnerAufgaben::neueRechenaufgabe(QStringLiteral("Divi1x1Gemischt"), r, p)->generator,
                     Generator::geteiltTypA);
        }
    }
};

QTEST_APPLESS_MAIN(tst_rechenaufgabe)
#include "tst_rechenaufgabe.moc"
