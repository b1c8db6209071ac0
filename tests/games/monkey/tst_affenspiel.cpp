// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "AffenSkript.h"

#include <QSet>
#include <QtTest>

#include <cmath>

namespace {

// A game started on a scripted feeding.
struct Runde {
    // Holds the scripted random numbers. It stays a member because later feedings of the same game
    // are scripted into it as well, before naechsteFuetterung() draws from it.
    ScriptedPlatform p;
    AffenSpiel spiel;
    // The score is kept outside the game: naechsteFuetterung() takes it as an argument and adds to
    // it. A test may preset it, as the one on the cost of a feeding does with 250.
    qint16 punkte = 0;
    // What the last step of spiele() returned. Each step overwrites it, so sound and emptied boxes
    // can be checked for the final step alone.
    Schritt letzter;

    // The order matters. The kind has to be chosen before starte(), because a running game ignores
    // waehleArt(), and the numbers have to be scripted before starte() draws them. r keeps its
    // default of 0 for games without remainder.
    Runde(bool mitRest, int k, int m, int r = 0)
    {
        spiel.waehleArt(mitRest);
        skripteFuetterung(p, mitRest, k, m, r);
        spiel.starte(p);
    }

    // "TBdivisor:3" types into a box, "OK" presses the info panel's OK.
    void spiele(const QStringList& schritte)
    {
        // The steps run in list order and none is checked here. A step the game ignores passes
        // silently, so the caller has to check the state afterwards.
        for (const QString& s : schritte) {
            if (s == QLatin1String("OK")) {
                letzter = spiel.ok();
                continue;
            }
            // Splits at the first colon. "TBanzBananen:" therefore passes an empty text, which is
            // how a row presses Enter in an empty box.
            const int doppelpunkt = s.indexOf(QLatin1Char(':'));
            letzter = spiel.eingabe(feld(s.left(doppelpunkt)), s.mid(doppelpunkt + 1));
        }
    }

    // The right answers of the whole feeding, up to the product's message.
    QStringList richtigeAntworten() const
    {
        // The numbers come from the running game, so the list fits whatever feeding is current,
        // including later ones.
        const int n = spiel.bananenGesamt(), m = spiel.anzahlAffen(), k = spiel.bananenJeAffe(),
                  r = spiel.rest();
        // Builds one entry for spiele(), for example z("TBrest", 2) gives "TBrest:2".
        auto z = [](const char* f, int v) { return QLatin1String(f) + QLatin1Char(':') + QString::number(v); };
        // The entries stand in the order in which the game opens the boxes, since an answer to a
        // box that is not open is ignored. Callers cut answers already given off the front with
        // mid(), and have to add the closing "OK" themselves.
        if (spiel.mitRest())
            return {z("TBanzBananen", k), z("TBrest", r), z("TBdividend", n), z("TBdivisor", m),
                    z("TBquotient", k), z("TBrest2", r), z("TBfaktor1", k), z("TBfaktor2", m),
                    z("TBrest3", r), z("TBprodukt", n)};
        // Without remainder the three rest boxes drop out. For N = 12, M = 3, k = 4 the answers
        // are 4, 12, 3, 4, 4, 3, 12.
        return {z("TBanzBananen", k), z("TBdividend", n), z("TBdivisor", m), z("TBquotient", k),
                z("TBfaktor1", k), z("TBfaktor2", m), z("TBprodukt", n)};
    }

    // Finds the box by comparing names one by one. This relies on the Feld values running from 0
    // to TBproduktRichtig without a gap. A misspelt name in a row ends the whole test program
    // through qFatal instead of failing that row.
    static Feld feld(const QString& name)
    {
        for (int f = 0; f <= int(Feld::TBproduktRichtig); ++f)
            if (AffenSpiel::feldName(Feld(f)) == name)
                return Feld(f);
        qFatal("no box %s", qPrintable(name));
    }

    // Counts over every place and not just the first N, so a banana shown beyond the feeding's
    // total would spoil the count.
    int bananenInKiste() const
    {
        int n = 0;
        for (int i = 0; i < bananenPlaetze; ++i)
            n += spiel.bananeInKiste(i) ? 1 : 0;
        return n;
    }
    // The list has affenMax entries even when fewer monkeys take part, so expected lists need a 0
    // for each absent monkey.
    QList<int> beiAffen() const
    {
        QList<int> l;
        for (int i = 0; i < affenMax; ++i)
            l << spiel.bananenBeiAffe(i);
        return l;
    }
};

// Keeps the order, so an expected list has to name the boxes in the order the game returns them.
// Comparing names also makes a failed comparison readable.
QStringList namen(const QList<Feld>& felder)
{
    QStringList l;
    for (Feld f : felder)
        l << AffenSpiel::feldName(f);
    return l;
}

} // namespace

// Lets a Zustand travel in a QVariant, which addColumn<Zustand>() and QFETCH need. The macro has
// to stand outside any namespace, hence its place after the anonymous one.
Q_DECLARE_METATYPE(Zustand)

class tst_affenspiel : public QObject {
    Q_OBJECT
private slots:
    void kisteHatJedenPlatzEinmal();
    // Qt Test does not run a slot ending in _data as a test. It calls it to fill the table for the
    // slot of the same name, which then runs once per row.
    void zieheFuetterung_data();
    void zieheFuetterung();
    void leseAntwort_data();
    void leseAntwort();
    void schritt_data();
    void schritt();
    void okFuehrtZurueck_data();
    void okFuehrtZurueck();
    void verteilung_data();
    void verteilung();
    void eineFuetterungKostetHoechstens100_data();
    void eineFuetterungKostetHoechstens100();
    void dreiundfuenfzigBananenSindAlleZuSehen();
    void zehnFuetterungenUndNochEinmal();
    void antwortenNurImOffenenFeld();
    void artNurAufDemStartbild();
    void zurueckVomTresor();
};

void tst_affenspiel::kisteHatJedenPlatzEinmal()
{
    // The set drops duplicates. If it still holds kistenPlaetze numbers, with 0 as the smallest
    // and kistenPlaetze - 1 as the largest, then each place occurs exactly once in the grid.
    QSet<int> gitter;
    for (int z = 0; z < kistenZeilen; ++z)
        for (int s = 0; s < kistenSpalten; ++s)
            gitter << kistenPlatz(z, s);
    QCOMPARE(gitter.size(), kistenPlaetze);
    QCOMPARE(*std::min_element(gitter.begin(), gitter.end()), 0);
    QCOMPARE(*std::max_element(gitter.begin(), gitter.end()), kistenPlaetze - 1);
    // a few places as the box shows them
    QCOMPARE(kistenPlatz(0, 0), 35);
    QCOMPARE(kistenPlatz(2, 2), 0);
    QCOMPARE(kistenPlatz(3, 11), 44);
    QCOMPARE(kistenPlatz(1, 7), 6);

    QSet<int> extra;
    // The row after the regular ones holds the places for a remainder on top of 48 bananas. Its
    // unused columns give -1 and are skipped, which leaves 48 to 52.
    for (int s = 0; s < kistenSpalten; ++s)
        if (kistenPlatz(kistenZeilen, s) >= 0)
            extra << kistenPlatz(kistenZeilen, s);
    QCOMPARE(extra, (QSet<int>{48, 49, 50, 51, 52}));
    // A row or column outside the box has to give -1: a row before the first, a column after the
    // twelfth, a row after the extra one.
    QCOMPARE(kistenPlatz(-1, 0), -1);
    QCOMPARE(kistenPlatz(0, 12), -1);
    QCOMPARE(kistenPlatz(5, 0), -1);
}

void tst_affenspiel::zieheFuetterung_data()
{
    QTest::addColumn<bool>("mitRest");
    // The fractions are listed in drawing order: bananas per monkey, number of monkeys, then the
    // rest if there is one.
    QTest::addColumn<QList<double>>("brueche");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("n");
    QTest::newRow("without remainder, one monkey: N = k")
        << false << QList<double>{fractionFor(5, 7, 2), 0.0} << 5 << 1 << 0 << 5;
    // k is one of 7 values from 2 up and m one of 6 values from 1 up, which is what the arguments
    // after the wanted value say. Here k = 4 and m = 3, so N = 12.
    QTest::newRow("without remainder, 3 monkeys of 4")
        << false << QList<double>{fractionFor(4, 7, 2), fractionFor(3, 6, 1)} << 4 << 3 << 0 << 12;
    // A fraction just below 1 has to give the top of each range and not one more: 8 of the range 2
    // to 8, and 6 of the range 1 to 6.
    QTest::newRow("without remainder, the largest: 6 * 8")
        << false << QList<double>{0.9999, 0.9999} << 8 << 6 << 0 << 48;
    // With remainder there are at least 2 monkeys, because one monkey could leave no rest. For m =
    // 2 the rest can only be 1, so even 0.9999 gives 1.
    QTest::newRow("with remainder, the smallest: 2 * 2 + 1")
        << true << QList<double>{0.0, 0.0, 0.9999} << 2 << 2 << 1 << 5;
    // The range of the rest depends on m: with 4 monkeys it is one of 3 values from 1 up. N = 3 *
    // 4 + 2 = 14.
    QTest::newRow("with remainder, 4 monkeys of 3, 2 left")
        << true << QList<double>{fractionFor(3, 7, 2), fractionFor(4, 5, 2), fractionFor(2, 3, 1)} << 3 << 4 << 2 << 14;
    // The largest N there is, 53, which sets how many places the box must offer.
    QTest::newRow("with remainder, the largest: 6 * 8 + 5")
        << true << QList<double>{0.9999, 0.9999, 0.9999} << 8 << 6 << 5 << 53;
}

void tst_affenspiel::zieheFuetterung()
{
    QFETCH(bool, mitRest);
    QFETCH(QList<double>, brueche);
    ScriptedPlatform p;
    for (double b : brueche)
        p.randomFractions.push_back(b);
    // Keeps a number ready for a draw too many, which then shows as a randomCalls count above the
    // number of fractions in the row.
    p.randomFractions.push_back(0.5);   // must be left over
    // The leading :: is needed because inside the class the test slot of the same name hides the
    // free function.
    const Fuetterung f = ::zieheFuetterung(p, mitRest);
    // One feeding seeds the generator once and draws two numbers without remainder or three with
    // it. An extra draw would shift every scripted number after it.
    QCOMPARE(p.randomizeCalls, 1);
    QCOMPARE(p.randomCalls, int(brueche.size()));
    QFETCH(int, k);
    QCOMPARE(int(f.bananenJeAffe), k);
    QFETCH(int, m);
    QCOMPARE(int(f.anzahlAffen), m);
    QFETCH(int, r);
    QCOMPARE(int(f.rest), r);
    QFETCH(int, n);
    QCOMPARE(int(f.bananenGesamt), n);
}

void tst_affenspiel::leseAntwort_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("erwartet");
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("letters") << QStringLiteral("drei") << 0.0;
    QTest::newRow("a number") << QStringLiteral("7") << 7.0;
    QTest::newRow("blanks before, letters after") << QStringLiteral("  12 Bananen") << 12.0;
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where ordinary rounding up
    // would give 3 and 4.
    QTest::newRow("a half goes to even, down") << QStringLiteral("2.5") << 2.0;
    QTest::newRow("a half goes to even, up") << QStringLiteral("3.5") << 4.0;
    // Just a point separates decimals. With "3,9" reading stops at the comma, so the answer counts
    // as 3 and not as 4.
    QTest::newRow("a decimal comma ends the number") << QStringLiteral("3,9") << 3.0;
    QTest::newRow("negative") << QStringLiteral("-4") << -4.0;
    // The result is a double so that it cannot wrap. In 16 bits 65541 would become 5 and could
    // pass for a right answer.
    QTest::newRow("beyond 16 bits stays itself") << QStringLiteral("65541") << 65541.0;
    // A number too large for a double has to come out as infinity, which equals no possible
    // solution.
    QTest::newRow("20,000 digits") << QString(20000, QLatin1Char('9')) << HUGE_VAL;
}

void tst_affenspiel::leseAntwort()
{
    QFETCH(QString, text);
    QFETCH(double, erwartet);
    // QCOMPARE allows doubles a small relative difference. Against 0.0 that allowance vanishes, so
    // the rows expecting 0 demand exactly 0.
    QCOMPARE(::leseAntwort(text), erwartet);
}

// One step of a feeding: the answers before it, the answer, and what follows.
void tst_affenspiel::schritt_data()
{
    QTest::addColumn<bool>("mitRest");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("r");
    QTest::addColumn<QStringList>("schritte");
    QTest::addColumn<Zustand>("zustand");
    QTest::addColumn<QString>("zurueck");   // zurueckFeld, for a message
    QTest::addColumn<QString>("info");      // LBinfo, for a message
    // The deduction is the total of the feeding so far, while sound and leeren describe the last
    // step alone.
    QTest::addColumn<int>("abzug");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QStringList>("leeren");

    const QString reichtNicht = QStringLiteral("   Das reicht ja nicht einmal für einen Affen!");
    using Z = Zustand;
    // --- bananas per monkey, without remainder (N = 12, M = 3, k = 4)
    QTest::newRow("right: on to the division")
        << false << 4 << 3 << 0 << QStringList{"TBanzBananen:4"} << Z::TBdividend << "" << ""
        << 0 << "dingwhop.wav" << QStringList{};
    // 3 * 3 = 9 leaves 3 of the 12 bananas, so another round is possible. A wrong share costs 10
    // points.
    QTest::newRow("too few")
        << false << 4 << 3 << 0 << QStringList{"TBanzBananen:3"} << Z::Meldung << "TBanzBananen"
        << "   Es sind noch Bananen übrig. Verteile noch einmal." << -10 << "drgnet.wav" << QStringList{};
    // 5 * 3 = 15 is more than 12, but 5 is a share that could occur in some feeding, so it counts
    // as a real mistake and costs points.
    QTest::newRow("too many")
        << false << 4 << 3 << 0 << QStringList{"TBanzBananen:5"} << Z::Meldung << "TBanzBananen"
        << "   Wenn du jedem Affen 5 Bananen geben willst, reichen die Bananen nicht." << -10
        << "drgnet.wav" << QStringList{};
    // An empty text reads as 0 and so takes the path of a share that is too small, penalty
    // included.
    QTest::newRow("nothing typed is too few")
        << false << 4 << 3 << 0 << QStringList{"TBanzBananen:"} << Z::Meldung << "TBanzBananen"
        << "   Es sind noch Bananen übrig. Verteile noch einmal." << -10 << "drgnet.wav" << QStringList{};
    QTest::newRow("negative is too few")
        << false << 4 << 3 << 0 << QStringList{"TBanzBananen:-70000"} << Z::Meldung << "TBanzBananen"
        << "   Es sind noch Bananen übrig. Verteile noch einmal." << -10 << "drgnet.wav" << QStringList{};
    // No feeding has a share above 8, so 9 up to N is not treated as a wrong solution: the box is
    // emptied without message, sound or penalty.
    QTest::newRow("9 up to N: emptied, free")
        << false << 4 << 3 << 0 << QStringList{"TBanzBananen:9"} << Z::TBanzBananen << "" << "" << 0
        << "" << QStringList{"TBanzBananen"};
    QTest::newRow("N itself: emptied, free")
        << false << 4 << 3 << 0 << QStringList{"TBanzBananen:12"} << Z::TBanzBananen << "" << "" << 0
        << "" << QStringList{"TBanzBananen"};
    // Beyond N not even one monkey could be fed. The child gets a message, but it costs nothing
    // and plays no sound.
    QTest::newRow("more than N: message, free")
        << false << 4 << 3 << 0 << QStringList{"TBanzBananen:13"} << Z::Meldung << "TBanzBananen"
        << reichtNicht << 0 << "" << QStringList{};
    // 65540 - 65536 = 4, the right share. Cut to 16 bits the answer would be accepted.
    QTest::newRow("beyond 16 bits is more than N")
        << false << 4 << 3 << 0 << QStringList{"TBanzBananen:65540"} << Z::Meldung << "TBanzBananen"
        << reichtNicht << 0 << "" << QStringList{};
    // With one monkey N equals k, so every share that is too large is also more than N and gets
    // the free message instead of the penalised one.
    QTest::newRow("one monkey: more than N")
        << false << 5 << 1 << 0 << QStringList{"TBanzBananen:6"} << Z::Meldung << "TBanzBananen"
        << reichtNicht << 0 << "" << QStringList{};
    QTest::newRow("one monkey: all of them")
        << false << 5 << 1 << 0 << QStringList{"TBanzBananen:5"} << Z::TBdividend << "" << "" << 0
        << "dingwhop.wav" << QStringList{};

    // --- with remainder (N = 14, M = 4, k = 3, r = 2)
    QTest::newRow("with remainder: the per-monkey answer waits for the rest")
        << true << 3 << 4 << 2 << QStringList{"TBanzBananen:1"} << Z::TBrest << "" << "" << 0 << ""
        << QStringList{};
    // The share is judged together with the rest, so the sound comes after the second box: 3 * 4 +
    // 2 = 14.
    QTest::newRow("with remainder: both right")
        << true << 3 << 4 << 2 << QStringList{"TBanzBananen:3", "TBrest:2"} << Z::TBdividend << "" << ""
        << 0 << "dingwhop.wav" << QStringList{};
    // A rest that is too small and one that is too large get different messages; letters read as 0
    // and so count as too small.
    QTest::newRow("with remainder: rest too small")
        << true << 3 << 4 << 2 << QStringList{"TBanzBananen:3", "TBrest:1"} << Z::Meldung << "TBrest"
        << "   Es bleiben mehr Bananen übrig. Verteile noch einmal." << -10 << "drgnet.wav" << QStringList{};
    QTest::newRow("with remainder: rest too large (five blanks)")
        << true << 3 << 4 << 2 << QStringList{"TBanzBananen:3", "TBrest:3"} << Z::Meldung << "TBrest"
        << "     Dein Rest ist falsch. Verteile noch einmal." << -10 << "drgnet.wav" << QStringList{};
    QTest::newRow("with remainder: rest of letters")
        << true << 3 << 4 << 2 << QStringList{"TBanzBananen:3", "TBrest:zwei"} << Z::Meldung << "TBrest"
        << "   Es bleiben mehr Bananen übrig. Verteile noch einmal." << -10 << "drgnet.wav" << QStringList{};
    // The share is judged before the rest. 2 each leaves 14 - 8 = 6, so the rest of 6 fits the
    // share, yet the answer is wrong because each monkey could have had one more.
    QTest::newRow("with remainder: too few each")
        << true << 3 << 4 << 2 << QStringList{"TBanzBananen:2", "TBrest:6"} << Z::Meldung << "TBanzBananen"
        << "   Es sind noch für jeden Affen Bananen übrig. Verteile noch einmal." << -10 << "drgnet.wav"
        << QStringList{};
    // The rest of 2 is right here, but the message and the way back still concern the share, as 4
    // * 4 = 16 exceeds 14.
    QTest::newRow("with remainder: too many each")
        << true << 3 << 4 << 2 << QStringList{"TBanzBananen:4", "TBrest:2"} << Z::Meldung << "TBanzBananen"
        << "   Wenn du jedem Affen 4 Bananen geben willst, reichen sie nicht." << -10 << "drgnet.wav"
        << QStringList{};
    // More than N is rejected at once, without waiting for the rest.
    QTest::newRow("with remainder: more than N")
        << true << 3 << 4 << 2 << QStringList{"TBanzBananen:15"} << Z::Meldung << "TBanzBananen"
        << reichtNicht << 0 << "" << QStringList{};
    QTest::newRow("with remainder: 9 up to N emptied")
        << true << 3 << 4 << 2 << QStringList{"TBanzBananen:14"} << Z::TBanzBananen << "" << "" << 0 << ""
        << QStringList{"TBanzBananen"};

    // --- the division and the multiplication
    const QStringList ohne = {"TBanzBananen:4"};
    QTest::newRow("dividend right") << false << 4 << 3 << 0 << (ohne + QStringList{"TBdividend:12"})
                                    << Z::TBdivisor << "" << "" << 0 << "" << QStringList{};
    // From the division on, wrong answers still cost 10 points but play no sound.
    QTest::newRow("dividend wrong")
        << false << 4 << 3 << 0 << (ohne + QStringList{"TBdividend:11"}) << Z::Meldung << "TBdividend"
        << "   Schau nach!\rWie viele Bananen waren es?" << -10 << "" << QStringList{};
    // Each list extends the one before by one right answer, so a row adds just the answer it is
    // about. The values belong to k = 4 and m = 3; a row with other numbers cannot use them.
    const QStringList bisDivisor = ohne + QStringList{"TBdividend:12"};
    QTest::newRow("divisor wrong")
        << false << 4 << 3 << 0 << (bisDivisor + QStringList{"TBdivisor:4"}) << Z::Meldung << "TBdivisor"
        << "   Schau nach! Wie viele Affen hast du gefüttert?" << -10 << "" << QStringList{};
    const QStringList bisQuotient = bisDivisor + QStringList{"TBdivisor:3"};
    // The quotient closes the division here. With a remainder TBrest2 comes in between, as a later
    // row shows.
    QTest::newRow("quotient right, without remainder: on to the multiplication")
        << false << 4 << 3 << 0 << (bisQuotient + QStringList{"TBquotient:4"}) << Z::TBfaktor1 << "" << ""
        << 0 << "dingwhop.wav" << QStringList{};
    QTest::newRow("quotient wrong")
        << false << 4 << 3 << 0 << (bisQuotient + QStringList{"TBquotient:3"}) << Z::Meldung << "TBquotient"
        << "   Schau nach! Wie viele Bananen bekommt jeder Affe?" << -10 << "" << QStringList{};
    const QStringList bisFaktor1 = bisQuotient + QStringList{"TBquotient:4"};
    // The text is the same as for a wrong quotient, so the box to return to is what tells the two
    // cases apart.
    QTest::newRow("factor 1 wrong")
        << false << 4 << 3 << 0 << (bisFaktor1 + QStringList{"TBfaktor1:3"}) << Z::Meldung << "TBfaktor1"
        << "   Schau nach! Wie viele Bananen bekommt jeder Affe?" << -10 << "" << QStringList{};
    const QStringList bisFaktor2 = bisFaktor1 + QStringList{"TBfaktor1:4"};
    QTest::newRow("factor 2 right, without remainder: the product")
        << false << 4 << 3 << 0 << (bisFaktor2 + QStringList{"TBfaktor2:3"}) << Z::TBprodukt << "" << "" << 0
        << "" << QStringList{};
    QTest::newRow("factor 2 wrong")
        << false << 4 << 3 << 0 << (bisFaktor2 + QStringList{"TBfaktor2:4"}) << Z::Meldung << "TBfaktor2"
        << "   Schau nach! Wie viele Affen hast du gefüttert?" << -10 << "" << QStringList{};
    const QStringList bisProdukt = bisFaktor2 + QStringList{"TBfaktor2:3"};
    // TBproduktRichtig marks the solved feeding. After "OK" it leads on to Zufrieden and not back
    // into a box.
    QTest::newRow("product right: SUPER")
        << false << 4 << 3 << 0 << (bisProdukt + QStringList{"TBprodukt:12"}) << Z::Meldung
        << "TBproduktRichtig" << "   SUPER! Alle Affen sind zufrieden." << 0 << "nowin.wav" << QStringList{};
    QTest::newRow("product wrong")
        << false << 4 << 3 << 0 << (bisProdukt + QStringList{"TBprodukt:13"}) << Z::Meldung << "TBprodukt"
        << "   Schau nach! Wie viele Bananen sind es zusammen?" << -10 << "" << QStringList{};
    // The answer reads as infinity, which has to compare as wrong without upsetting the game.
    QTest::newRow("product of 20,000 nines")
        << false << 4 << 3 << 0 << (bisProdukt + QStringList{"TBprodukt:" + QString(20000, QLatin1Char('9'))})
        << Z::Meldung << "TBprodukt" << "   Schau nach! Wie viele Bananen sind es zusammen?" << -10 << ""
        << QStringList{};
    // 65548 - 65536 = 12, so an answer cut to 16 bits would pass as right.
    QTest::newRow("product 12 + 65536 is not 12")
        << false << 4 << 3 << 0 << (bisProdukt + QStringList{"TBprodukt:65548"}) << Z::Meldung << "TBprodukt"
        << "   Schau nach! Wie viele Bananen sind es zusammen?" << -10 << "" << QStringList{};
    // Answers are rounded to whole numbers before they are compared, so 12.4 counts as 12.
    QTest::newRow("product 12.4 is 12")
        << false << 4 << 3 << 0 << (bisProdukt + QStringList{"TBprodukt:12.4"}) << Z::Meldung
        << "TBproduktRichtig" << "   SUPER! Alle Affen sind zufrieden." << 0 << "nowin.wav" << QStringList{};

    const QStringList mit = {"TBanzBananen:3", "TBrest:2", "TBdividend:14", "TBdivisor:4"};
    // The quotient's sound plays although the division is not finished; the right rest plays it a
    // second time.
    QTest::newRow("with remainder: quotient right leads to the rest")
        << true << 3 << 4 << 2 << (mit + QStringList{"TBquotient:3"}) << Z::TBrest2 << "" << "" << 0
        << "dingwhop.wav" << QStringList{};
    QTest::newRow("with remainder: rest 2 wrong")
        << true << 3 << 4 << 2 << (mit + QStringList{"TBquotient:3", "TBrest2:1"}) << Z::Meldung << "TBrest2"
        << "   Schau nach! Wie viele Bananen bleiben übrig?" << -10 << "" << QStringList{};
    QTest::newRow("with remainder: rest 2 right")
        << true << 3 << 4 << 2 << (mit + QStringList{"TBquotient:3", "TBrest2:2"}) << Z::TBfaktor1 << "" << ""
        << 0 << "dingwhop.wav" << QStringList{};
    const QStringList mitFaktoren = mit + QStringList{"TBquotient:3", "TBrest2:2", "TBfaktor1:3"};
    // The rest is asked once more before the product, because 3 * 4 = 12 falls short of 14 without
    // it.
    QTest::newRow("with remainder: factor 2 leads to rest 3")
        << true << 3 << 4 << 2 << (mitFaktoren + QStringList{"TBfaktor2:4"}) << Z::TBrest3 << "" << "" << 0
        << "" << QStringList{};
    QTest::newRow("with remainder: rest 3 wrong")
        << true << 3 << 4 << 2 << (mitFaktoren + QStringList{"TBfaktor2:4", "TBrest3:0"}) << Z::Meldung
        << "TBrest3" << "   Schau nach! Wie viele Bananen bleiben übrig?" << -10 << "" << QStringList{};
    QTest::newRow("with remainder: the product")
        << true << 3 << 4 << 2 << (mitFaktoren + QStringList{"TBfaktor2:4", "TBrest3:2", "TBprodukt:14"})
        << Z::Meldung << "TBproduktRichtig" << "   SUPER! Alle Affen sind zufrieden." << 0 << "nowin.wav"
        << QStringList{};

    // --- penalties add up
    QTest::newRow("three wrong answers")
        << false << 4 << 3 << 0
        << QStringList{"TBanzBananen:3", "OK", "TBanzBananen:4", "TBdividend:1", "OK", "TBdividend:12",
                       "TBdivisor:9", "OK", "TBdivisor:3"}
        << Z::TBquotient << "" << "" << -30 << "" << QStringList{};
}

void tst_affenspiel::schritt()
{
    QFETCH(bool, mitRest);
    QFETCH(int, k);
    QFETCH(int, m);
    QFETCH(int, r);
    QFETCH(QStringList, schritte);
    Runde runde(mitRest, k, m, r);
    runde.spiele(schritte);
    const AffenSpiel& g = runde.spiel;
    QFETCH(Zustand, zustand);
    QCOMPARE(g.zustand(), zustand);
    // The columns zurueck and info are read under a message alone. In the other rows they hold an
    // empty text as filler, and the panel has to be hidden.
    if (g.zustand() == Zustand::Meldung) {
        QVERIFY(g.infoSichtbar());
        QFETCH(QString, zurueck);
    QCOMPARE(AffenSpiel::feldName(g.zurueckFeld()), zurueck);
        QFETCH(QString, info);
    QCOMPARE(g.info(), info);
    } else {
        QVERIFY(!g.infoSichtbar());
    }
    QFETCH(int, abzug);
    // The cast is there because QCOMPARE wants the same type on both sides and the game uses a
    // narrower integer.
    QCOMPARE(int(g.abzug()), abzug);
    QFETCH(QString, sound);
    QCOMPARE(runde.letzter.sound, sound);
    QFETCH(QStringList, leeren);
    QCOMPARE(namen(runde.letzter.leeren), leeren);
}

// Where "OK" leads after each kind of message.
void tst_affenspiel::okFuehrtZurueck_data()
{
    QTest::addColumn<bool>("mitRest");
    QTest::addColumn<QStringList>("schritte");
    QTest::addColumn<Zustand>("zustand");
    QTest::addColumn<QStringList>("leeren");
    QTest::addColumn<int>("inKiste");   // bananas left in the box
    QTest::addColumn<int>("beiAffe0");  // bananas at the first monkey

    using Z = Zustand;
    // N = 12, M = 3, k = 4 without; N = 14, M = 4, k = 3, r = 2 with remainder
    QTest::newRow("too few: the picture is set back")
        << false << QStringList{"TBanzBananen:2", "OK"} << Z::TBanzBananen << QStringList{"TBanzBananen"} << 12
        << 0;
    // Such an answer hands out nothing, so all 12 bananas are in the box.
    QTest::newRow("more than N: back to the first box")
        << false << QStringList{"TBanzBananen:20", "OK"} << Z::TBanzBananen << QStringList{"TBanzBananen"}
        << 12 << 0;
    // The wrong share is taken back: both boxes are emptied and all 14 bananas return to the box.
    QTest::newRow("with remainder, too few each: both boxes and the picture")
        << true << QStringList{"TBanzBananen:2", "TBrest:6", "OK"} << Z::TBanzBananen
        << QStringList{"TBanzBananen", "TBrest"} << 14 << 0;
    // The share of 3 was right, so 4 * 3 = 12 bananas stay with the monkeys and 2 in the box. Both
    // answers have to be typed again all the same.
    QTest::newRow("with remainder, right share but wrong rest: both again, picture stays")
        << true << QStringList{"TBanzBananen:3", "TBrest:1", "OK"} << Z::TBanzBananen
        << QStringList{"TBrest", "TBanzBananen"} << 2 << 3;
    QTest::newRow("dividend") << false << QStringList{"TBanzBananen:4", "TBdividend:0", "OK"} << Z::TBdividend
                              << QStringList{"TBdividend"} << 0 << 4;
    QTest::newRow("product wrong")
        << false
        << QStringList{"TBanzBananen:4", "TBdividend:12", "TBdivisor:3", "TBquotient:4", "TBfaktor1:4",
                       "TBfaktor2:3", "TBprodukt:7", "OK"}
        << Z::TBprodukt << QStringList{"TBprodukt"} << 0 << 4;
    // "OK" empties no box here. That happens later, in the step returned by naechsteFuetterung().
    QTest::newRow("product right: the next feeding")
        << false
        << QStringList{"TBanzBananen:4", "TBdividend:12", "TBdivisor:3", "TBquotient:4", "TBfaktor1:4",
                       "TBfaktor2:3", "TBprodukt:12", "OK"}
        << Z::Zufrieden << QStringList{} << 0 << 4;
}

void tst_affenspiel::okFuehrtZurueck()
{
    QFETCH(bool, mitRest);
    QFETCH(QStringList, schritte);
    // Both arms are temporaries, so the chosen Runde is built directly in the variable and nothing
    // is copied. The two games have to match the numbers that the rows expect.
    Runde runde = mitRest ? Runde(true, 3, 4, 2) : Runde(false, 4, 3);
    runde.spiele(schritte);
    QFETCH(Zustand, zustand);
    QCOMPARE(runde.spiel.zustand(), zustand);
    QVERIFY(!runde.spiel.infoSichtbar());
    QFETCH(QStringList, leeren);
    QCOMPARE(namen(runde.letzter.leeren), leeren);
    QFETCH(int, inKiste);
    QCOMPARE(runde.bananenInKiste(), inKiste);
    QFETCH(int, beiAffe0);
    QCOMPARE(runde.spiel.bananenBeiAffe(0), beiAffe0);
    // The next feeding may be asked for exactly when the state is Zufrieden, so the rows that lead
    // back into a box check that it is locked.
    QCOMPARE(runde.spiel.naechsteFrei(), zustand == Zustand::Zufrieden);
}

// The picture shows how the child's answer shares the bananas out.
void tst_affenspiel::verteilung_data()
{
    QTest::addColumn<bool>("mitRest");
    QTest::addColumn<QStringList>("schritte");
    QTest::addColumn<QList<int>>("beiAffen");
    QTest::addColumn<int>("inKiste");
    QTest::addColumn<QList<bool>>("zufrieden");

    // One entry per monkey place. The test indexes this list up to affenMax, so it must not be
    // shorter.
    const QList<bool> keiner(6, false);
    // N = 12, M = 3, k = 4
    QTest::newRow("right") << false << QStringList{"TBanzBananen:4"} << QList<int>{4, 4, 4, 0, 0, 0} << 0
                           << QList<bool>{true, true, true, false, false, false};
    // 3 * 2 = 6 are given out and 12 - 6 = 6 stay.
    QTest::newRow("two each: six stay in the box")
        << false << QStringList{"TBanzBananen:2"} << QList<int>{2, 2, 2, 0, 0, 0} << 6 << keiner;
    QTest::newRow("nought each: all stay")
        << false << QStringList{"TBanzBananen:0"} << QList<int>{0, 0, 0, 0, 0, 0} << 12 << keiner;
    // A negative share has to count as nothing given, or the box would seem to gain bananas.
    QTest::newRow("negative: nothing given out")
        << false << QStringList{"TBanzBananen:-3"} << QList<int>{0, 0, 0, 0, 0, 0} << 12 << keiner;
    // The monkeys are served in turn until the box is empty: 5, then 5, then the last 12 - 10 = 2.
    QTest::newRow("five each: the third monkey gets what is left")
        << false << QStringList{"TBanzBananen:5"} << QList<int>{5, 5, 2, 0, 0, 0} << 0 << keiner;
    QTest::newRow("eight each: one monkey full, the next one four")
        << false << QStringList{"TBanzBananen:8"} << QList<int>{8, 4, 0, 0, 0, 0} << 0 << keiner;
    // "OK" clears the picture first. Without that the earlier 3 each would mix with the new 1
    // each, which leaves 12 - 3 = 9.
    QTest::newRow("another answer after a wrong one shows only itself")
        << false << QStringList{"TBanzBananen:3", "OK", "TBanzBananen:1"} << QList<int>{1, 1, 1, 0, 0, 0} << 9
        << keiner;
    // N = 14, M = 4, k = 3, r = 2
    // a right share with a wrong rest is "falsch": nobody cheers
    QTest::newRow("with remainder, right share, wrong rest")
        << true << QStringList{"TBanzBananen:3", "TBrest:0"} << QList<int>{3, 3, 3, 3, 0, 0} << 2 << keiner;
    // The right share alone does not make anybody cheer, not even when typed a second time; the
    // rest has to be right too.
    QTest::newRow("with remainder, the wrong rest answered, the share typed again")
        << true << QStringList{"TBanzBananen:3", "TBrest:1", "OK", "TBanzBananen:3"} << QList<int>{3, 3, 3, 3, 0, 0}
        << 2 << keiner;
    QTest::newRow("with remainder, right share and rest")
        << true << QStringList{"TBanzBananen:3", "TBrest:2"} << QList<int>{3, 3, 3, 3, 0, 0} << 2
        << QList<bool>{true, true, true, true, false, false};
    // The picture kept after the wrong rest gives way to the new share: 4 * 2 = 8 given out, 6
    // left.
    QTest::newRow("with remainder, a smaller share after the wrong rest")
        << true << QStringList{"TBanzBananen:3", "TBrest:0", "OK", "TBanzBananen:2", "TBrest:6"}
        << QList<int>{2, 2, 2, 2, 0, 0} << 6 << keiner;
    // Three monkeys get 4 each, the fourth gets 14 - 12 = 2, and nothing stays, whatever rest was
    // typed.
    QTest::newRow("with remainder, four each")
        << true << QStringList{"TBanzBananen:4", "TBrest:0"} << QList<int>{4, 4, 4, 2, 0, 0} << 0 << keiner;
}

void tst_affenspiel::verteilung()
{
    QFETCH(bool, mitRest);
    QFETCH(QStringList, schritte);
    QFETCH(QList<bool>, zufrieden);
    Runde runde = mitRest ? Runde(true, 3, 4, 2) : Runde(false, 4, 3);
    runde.spiele(schritte);
    QFETCH(QList<int>, beiAffen);
    QCOMPARE(runde.beiAffen(), beiAffen);
    QFETCH(int, inKiste);
    QCOMPARE(runde.bananenInKiste(), inKiste);
    // what stays in the box are the places from the given-out count on
    const int n = runde.spiel.bananenGesamt();
    // Bananas leave the box from place 0 upwards. With N = 12 and 6 left, places 0 to 5 are empty
    // and 6 to 11 are full.
    for (int i = 0; i < n; ++i)
        QCOMPARE(runde.spiel.bananeInKiste(i), i >= n - inKiste);
    for (int i = 0; i < affenMax; ++i)
        QCOMPARE(runde.spiel.affeZufrieden(i), zufrieden[i]);
}

void tst_affenspiel::eineFuetterungKostetHoechstens100_data()
{
    QTest::addColumn<int>("falsche");
    // The gain is 100 minus 10 per wrong answer, but at least 0.
    QTest::addColumn<int>("zuwachs");
    QTest::newRow("none wrong") << 0 << 100;
    QTest::newRow("one wrong") << 1 << 90;
    QTest::newRow("seven wrong") << 7 << 30;
    QTest::newRow("ten wrong") << 10 << 0;
    // 100 - 110 would be -10, so this is the first row where the lower limit takes effect.
    QTest::newRow("eleven wrong still add nought") << 11 << 0;
    QTest::newRow("twenty-five wrong") << 25 << 0;
}

void tst_affenspiel::eineFuetterungKostetHoechstens100()
{
    QFETCH(int, falsche);
    QFETCH(int, zuwachs);
    Runde runde(false, 4, 3);
    // Starts above 0 so that a loss reaching into earlier points would show: 25 wrong answers
    // would otherwise bring the score down.
    runde.punkte = 250;
    // free answers cost nothing
    runde.spiele({"TBanzBananen:9", "TBanzBananen:40", "OK"});
    runde.spiele({"TBanzBananen:4"});
    // "OK" reopens the same box each time, so the mistake can be repeated as often as the row
    // asks.
    for (int i = 0; i < falsche; ++i)
        runde.spiele({"TBdividend:0", "OK"});
    // Skips the share, which has been answered above.
    runde.spiele(runde.richtigeAntworten().mid(1));
    runde.spiele({"OK"});
    // The deduction itself has no limit: 25 wrong answers make -250. The limit applies when the
    // points are booked.
    QCOMPARE(int(runde.spiel.abzug()), -10 * falsche);
    // The next feeding has to be scripted first, because naechsteFuetterung() draws it in the same
    // call that books the points and resets the deduction.
    skripteFuetterung(runde.p, false, 2, 2, 0);
    runde.spiel.naechsteFuetterung(runde.p, runde.punkte);
    QCOMPARE(int(runde.punkte), 250 + zuwachs);
    QCOMPARE(int(runde.spiel.abzug()), 0);
    QCOMPARE(int(runde.spiel.aufgabeNr()), 2);
}

void tst_affenspiel::dreiundfuenfzigBananenSindAlleZuSehen()
{
    // 6 * 8 + 5 = 53 fills every place and uses every monkey.
    Runde runde(true, 8, 6, 5);
    const AffenSpiel& g = runde.spiel;
    QCOMPARE(int(g.bananenGesamt()), 53);
    QCOMPARE(g.auftrag(), QStringLiteral("Verteile 53 Bananen an 6 Affen!"));
    QCOMPARE(runde.bananenInKiste(), 53);
    for (int i = 0; i < bananenPlaetze; ++i)
        QVERIFY(g.bananeInKiste(i));
    for (int i = 0; i < affenMax; ++i)
        QVERIFY(g.affeSichtbar(i));

    runde.spiele({"TBanzBananen:8", "TBrest:5"});
    QCOMPARE(g.zustand(), Zustand::TBdividend);
    QCOMPARE(runde.beiAffen(), (QList<int>{8, 8, 8, 8, 8, 8}));
    // the five left over are those of the fifth row
    for (int i = 0; i < bananenPlaetze; ++i)
        QCOMPARE(g.bananeInKiste(i), i >= kistenPlaetze);

    // the two-digit boxes take 53
    runde.spiele(runde.richtigeAntworten().mid(2));
    // Reaching this marker shows that all remaining answers were accepted, as a refused one would
    // have left the game at an earlier box.
    QCOMPARE(g.zurueckFeld(), Feld::TBproduktRichtig);
    QCOMPARE(int(g.abzug()), 0);
}

void tst_affenspiel::zehnFuetterungenUndNochEinmal()
{
    Runde runde(false, 2, 1);
    AffenSpiel& g = runde.spiel;
    QCOMPARE(int(g.aufgabeNr()), 1);
    QVERIFY(g.okSichtbar());
    QVERIFY(!g.startbildSichtbar());
    // Panel 0 belongs to games without remainder, panel 1 to those with it.
    QCOMPARE(g.antwortPanel(), std::optional<int>(0));
    for (int t = 1; t <= fuetterungenJeSpiel; ++t) {
        runde.spiele(runde.richtigeAntworten());
        // In the third round the feeding is already closed when the extra answer and the following
        // "OK" arrive. Both have to leave the state at Zufrieden.
        if (t == 3)
            runde.spiele({"OK", "TBprodukt:1"});   // not taken: nothing open
        runde.spiele({"OK"});
        QCOMPARE(g.zustand(), Zustand::Zufrieden);
        // The remainders keep k within 2 to 8 and m within 1 to 6, the ranges a feeding can have.
        // t = 7, for example, gives k = 2 and m = 2.
        skripteFuetterung(runde.p, false, 2 + t % 7, 1 + t % 6, 0);
        const Schritt s = g.naechsteFuetterung(runde.p, runde.punkte);
        QCOMPARE(int(runde.punkte), 100 * t);
        QVERIFY(s.leeren.contains(Feld::TBprodukt));
        // After the tenth feeding no new one begins, so these checks do not apply to the last
        // round.
        if (t < fuetterungenJeSpiel) {
            QCOMPARE(g.zustand(), Zustand::TBanzBananen);
            QCOMPARE(int(g.aufgabeNr()), t + 1);
        }
    }
    // The loop scripted a feeding after the tenth round too. Its two fractions, for k and m, have
    // to be left untouched.
    QCOMPARE(runde.p.randomFractions.size(), size_t(2));   // no draw after the tenth
    QCOMPARE(g.zustand(), Zustand::Fertig);
    // The counter stands one past the last feeding, while the message speaks of the 10 that were
    // solved.
    QCOMPARE(int(g.aufgabeNr()), 11);
    QCOMPARE(g.info(), QStringLiteral("FERTIG!\rDu hast 10 Aufgaben gelöst."));
    QVERIFY(g.infoSichtbar());
    QVERIFY(g.startbildSichtbar());
    QCOMPARE(g.auftrag(), QString());
    for (int i = 0; i < bananenPlaetze; ++i)
        QVERIFY(!g.bananeInKiste(i));
    for (int i = 0; i < affenMax; ++i)
        QVERIFY(!g.affeSichtbar(i));
    // Neither button works while the final message is open; "OK" has to be pressed first.
    QVERIFY(!g.startFrei());
    QVERIFY(!g.nochEinmalFrei());

    const Schritt ende = g.ok();
    // This flag tells the caller that the whole game is over. The game itself moves on to
    // Spielende.
    QVERIFY(ende.spielZuEnde);
    QCOMPARE(g.zustand(), Zustand::Spielende);
    QVERIFY(g.nochEinmalFrei());
    QVERIFY(!g.startFrei());

    // the kind can change before the next game
    g.waehleArt(true);
    // Leads back to the start picture but starts nothing. START stays a separate step, and the
    // feeding number goes back to 0.
    g.nochEinmal();
    QCOMPARE(g.zustand(), Zustand::Startbild);
    QVERIFY(g.startFrei());
    QCOMPARE(int(g.aufgabeNr()), 0);
    QCOMPARE(g.antwortPanel(), std::optional<int>(0));   // still the last game's panel
    skripteFuetterung(runde.p, true, 3, 2, 1);
    // Drops the two fractions left from the tenth round. They stand ahead of the new ones, and
    // starte() would otherwise draw k and m from them.
    runde.p.randomFractions.erase(runde.p.randomFractions.begin(), runde.p.randomFractions.begin() + 2);
    g.starte(runde.p);
    QCOMPARE(g.antwortPanel(), std::optional<int>(1));
    // 3 * 2 + 1 = 7 shows that the new numbers were used.
    QCOMPARE(int(g.bananenGesamt()), 7);
}

void tst_affenspiel::antwortenNurImOffenenFeld()
{
    Runde runde(false, 4, 3);
    // 12 is the right dividend, but that box is not open yet, so the answer has no effect and the
    // share is still asked for.
    Schritt s = runde.spiel.eingabe(Feld::TBdividend, QStringLiteral("12"));
    QVERIFY(s.sound.isEmpty());
    QCOMPARE(runde.spiel.zustand(), Zustand::TBanzBananen);
    QVERIFY(runde.spiel.feldAktiv(Feld::TBanzBananen));
    QVERIFY(!runde.spiel.feldAktiv(Feld::TBdividend));

    // under a message no box takes Enter; the wrong product's box stays enabled
    runde.spiele({"TBanzBananen:4", "TBdividend:12", "TBdivisor:3", "TBquotient:4", "TBfaktor1:4",
                  "TBfaktor2:3", "TBprodukt:1"});
    // An enabled box does not mean that an answer is accepted, so feldAktiv() alone cannot tell
    // whether the game will take one.
    QVERIFY(runde.spiel.feldAktiv(Feld::TBprodukt));
    runde.spiele({"TBprodukt:1", "TBprodukt:12"});
    // A second wrong answer that counted would make -20, and the right one would have changed the
    // box to return to.
    QCOMPARE(int(runde.spiel.abzug()), -10);
    QCOMPARE(runde.spiel.zustand(), Zustand::Meldung);
    QCOMPARE(runde.spiel.zurueckFeld(), Feld::TBprodukt);

    // "Nächste Fütterung" before the feeding is done does nothing
    runde.spiel.naechsteFuetterung(runde.p, runde.punkte);
    // Neither the feeding number nor the score may move, or points could be collected without
    // solving anything.
    QCOMPARE(int(runde.spiel.aufgabeNr()), 1);
    QCOMPARE(int(runde.punkte), 0);
}

void tst_affenspiel::artNurAufDemStartbild()
{
    AffenSpiel g;
    // mitRest() gives 0 or -1 and not 1, so compare it with 0. modusIndex() gives 0 or 1 for the
    // same choice.
    QCOMPARE(int(g.mitRest()), 0);
    QCOMPARE(int(g.modusIndex()), 0);
    QCOMPARE(g.info(), QStringLiteral("   Gleich geht´s los!"));
    QVERIFY(g.infoSichtbar());
    QVERIFY(!g.okSichtbar());
    // No panel is chosen before the first game starts, which is why the value is optional.
    QCOMPARE(g.antwortPanel(), std::nullopt);
    g.waehleArt(true);
    QCOMPARE(int(g.mitRest()), -1);
    QCOMPARE(int(g.modusIndex()), 1);
    ScriptedPlatform p;
    skripteFuetterung(p, true, 3, 4, 2);
    g.starte(p);
    g.waehleArt(false);   // the options are hidden during a game
    QCOMPARE(int(g.mitRest()), -1);
    g.starte(p);          // START twice draws nothing more
    // A second seeding would mean that the running feeding had been replaced.
    QCOMPARE(p.randomizeCalls, 1);
}

void tst_affenspiel::zurueckVomTresor()
{
    AffenSpiel g;
    // Called on a game that was never started: it goes straight to Spielende, where START is
    // locked until nochEinmal() has led back to the start picture.
    g.zurueckVomTresor();
    QCOMPARE(g.zustand(), Zustand::Spielende);
    QVERIFY(!g.startFrei());
    QVERIFY(g.nochEinmalFrei());
    QVERIFY(g.startbildSichtbar());
    QCOMPARE(g.info(), QStringLiteral("   Gleich geht´s los!"));
    g.nochEinmal();
    QVERIFY(g.startFrei());
}

// Supplies main() and runs the slots. The .moc file has to be included after it, as the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(tst_affenspiel)
#include "tst_affenspiel.moc"
