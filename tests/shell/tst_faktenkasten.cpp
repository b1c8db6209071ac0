// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The Leitner box of a child's 1x1 facts: answers in, compartments, states
// and due facts out; the practice round drawn from a known history; the
// class's map; the fact of a task.
#include "EinmaleinsFakt.h"
#include "FaktenKasten.h"
#include "KlassenKarte.h"

#include <QTest>

namespace {

using A = EinmaleinsFakt::Art;

const QDateTime tag0(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC);

EinmaleinsFakt mal(int a, int b)
{
    return {A::Mal, qint8(a), qint8(b)};
}

// "s", "h", "f" (right at once, with help, wrong), each with its day: "s0 s1 f4".
QList<FaktAntwort> antworten(const EinmaleinsFakt& f, const QString& folge)
{
    QList<FaktAntwort> liste;
    for (const QString& schritt : folge.split(u' ', Qt::SkipEmptyParts)) {
        const FaktAusgang a = schritt[0] == u's' ? FaktAusgang::Sofort
            : schritt[0] == u'h'                 ? FaktAusgang::MitHilfe
                                                 : FaktAusgang::Falsch;
        liste.append({tag0.addDays(schritt.mid(1).toInt()), f, a, QStringLiteral("rechner2")});
    }
    return liste;
}

QString texte(QList<EinmaleinsFakt> liste)
{
    std::sort(liste.begin(), liste.end(),
              [](const EinmaleinsFakt& x, const EinmaleinsFakt& y) { return x.index() < y.index(); });
    QStringList t;
    for (const EinmaleinsFakt& f : liste)
        t << f.text();
    return t.join(u' ');
}

} // namespace

class tst_faktenkasten : public QObject {
    Q_OBJECT
private slots:
    void regel_data();
    void regel();
    void rundeAusBekanntemVerlauf();
    void rundeNurNeue();
    void rundeReichtImmer();
    void klasse();
    void fakt_data();
    void fakt();
};

void tst_faktenkasten::regel_data()
{
    QTest::addColumn<QString>("folge");
    QTest::addColumn<int>("fach");
    QTest::addColumn<int>("stand");
    QTest::addColumn<int>("faelligAmTag");   // -1: due at the last answer's moment

    const int neu = int(FaktStand::Neu), lernen = int(FaktStand::Lernen), gekonnt = int(FaktStand::Gekonnt);
    QTest::newRow("never answered") << "" << 0 << neu << 0;
    QTest::newRow("new, right at once: compartment 2, due next day") << "s0" << 2 << lernen << 1;
    QTest::newRow("new, wrong: compartment 1, due at once") << "f0" << 1 << lernen << -1;
    QTest::newRow("new, with help: compartment 1") << "h0" << 1 << lernen << -1;
    QTest::newRow("right again the same day: not due, stays") << "s0 s0 s0" << 2 << lernen << 1;
    QTest::newRow("right on each due day: mastered") << "s0 s1 s4" << 4 << gekonnt << 11;
    QTest::newRow("mastered, right when due: compartment 5, 21 days") << "s0 s1 s4 s11" << 5 << gekonnt << 32;
    QTest::newRow("the top compartment stays the top") << "s0 s1 s4 s11 s32" << 5 << gekonnt << 53;
    QTest::newRow("mastered, then wrong: back to 1") << "s0 s1 s4 s11 f12" << 1 << lernen << -1;
    QTest::newRow("mastered, then with help: at most 3, due at once") << "s0 s1 s4 s11 h12" << 3 << lernen << -1;
    QTest::newRow("compartment 3, with help: 2") << "s0 s1 h2" << 2 << lernen << -1;
    QTest::newRow("wrong, then right when due: up from 1") << "f0 s0" << 2 << lernen << 1;
    QTest::newRow("wrong after a right answer not yet due") << "s0 f0" << 1 << lernen << -1;
    QTest::newRow("late is due too") << "s0 s9" << 3 << lernen << 12;
}

void tst_faktenkasten::regel()
{
    QFETCH(QString, folge);
    QFETCH(int, fach);
    QFETCH(int, stand);
    QFETCH(int, faelligAmTag);

    const EinmaleinsFakt f = mal(7, 8);
    const QList<FaktAntwort> liste = antworten(f, folge);
    const FaktenKasten k(liste);
    QCOMPARE(k.fach(f).fach, fach);
    QCOMPARE(int(k.stand(f)), stand);
    const QDateTime erwartet = faelligAmTag < 0 ? liste.last().wann
                                                : QDateTime(tag0.date().addDays(faelligAmTag), QTime(0, 0), Qt::UTC);
    if (!liste.isEmpty())
        QCOMPARE(k.fach(f).faellig, erwartet);
    // Other facts are untouched.
    QCOMPARE(k.stand(mal(8, 7)), FaktStand::Neu);
}

// A child who knows the 2s, got 7 · 8 and 6 · 7 wrong, 3 · 3 right with help,
// and met 9 · 9 right yesterday: the wrong ones first (the older wrong first),
// then with-help, then new facts to fill ten; 9 · 9 is not due before tomorrow.
void tst_faktenkasten::rundeAusBekanntemVerlauf()
{
    QList<FaktAntwort> verlauf;
    for (int b = 1; b <= 10; ++b)
        verlauf += antworten(mal(2, b), QStringLiteral("s0 s1 s4 s11"));
    verlauf += antworten(mal(6, 7), QStringLiteral("f19"));
    verlauf += antworten(mal(7, 8), QStringLiteral("f18"));
    verlauf += antworten(mal(3, 3), QStringLiteral("s10 h19"));
    verlauf += antworten(mal(9, 9), QStringLiteral("s19"));
    std::stable_sort(verlauf.begin(), verlauf.end(),
                     [](const FaktAntwort& x, const FaktAntwort& y) { return x.wann < y.wann; });
    const FaktenKasten k(verlauf);
    const QDateTime jetzt = tag0.addDays(19).addSecs(3600);

    // With a fraction of 0 the new facts come in table order (each draw
    // swaps the last one to the front: a fixed, known order).
    const QList<EinmaleinsFakt> runde = k.ziehe(10, jetzt, {A::Mal}, [] { return 0.0; });
    QCOMPARE(runde.size(), 10);
    QVERIFY(runde.contains(mal(7, 8)));
    QVERIFY(runde.contains(mal(6, 7)));
    QVERIFY(runde.contains(mal(3, 3)));
    QVERIFY(!runde.contains(mal(9, 9)));
    for (const EinmaleinsFakt& f : runde)
        QVERIFY2(f.a != 2, qPrintable(f.text()));   // mastered and not due
    // Seven new facts fill the round.
    int neue = 0;
    for (const EinmaleinsFakt& f : runde)
        neue += k.stand(f) == FaktStand::Neu ? 1 : 0;
    QCOMPARE(neue, 7);

    // A day later 9 · 9 is due too, and a round of the divisions has only new facts.
    const QList<EinmaleinsFakt> morgen = k.ziehe(10, tag0.addDays(20).addSecs(60), {A::Mal}, [] { return 0.5; });
    QVERIFY(morgen.contains(mal(9, 9)));
    for (const EinmaleinsFakt& f : k.ziehe(10, jetzt, {A::Geteilt}, [] { return 0.0; }))
        QCOMPARE(k.stand(f), FaktStand::Neu);
}

// A child with nothing answered gets ten new facts, different draws giving
// different rounds.
void tst_faktenkasten::rundeNurNeue()
{
    const FaktenKasten k;
    const QList<EinmaleinsFakt> a = k.ziehe(10, tag0, {A::Mal, A::Geteilt}, [] { return 0.0; });
    const QList<EinmaleinsFakt> b = k.ziehe(10, tag0, {A::Mal, A::Geteilt}, [] { return 0.73; });
    QCOMPARE(a.size(), 10);
    const QStringList verschieden = texte(a).split(u' ');
    QCOMPARE(QSet<QString>(verschieden.begin(), verschieden.end()).size(), 10);
    QVERIFY(texte(a) != texte(b));
}

// More than seven facts due: seven of them and three new ones; nothing new
// left and nothing due: the facts due soonest.
void tst_faktenkasten::rundeReichtImmer()
{
    QList<FaktAntwort> verlauf;
    for (int b = 1; b <= 10; ++b)
        verlauf += antworten(mal(7, b), QStringLiteral("f0"));
    const FaktenKasten k(verlauf);
    const QList<EinmaleinsFakt> runde = k.ziehe(10, tag0.addSecs(60), {A::Mal}, [] { return 0.0; });
    int sieben = 0;
    for (const EinmaleinsFakt& f : runde)
        sieben += f.a == 7 ? 1 : 0;
    QCOMPARE(sieben, FaktenKasten::faelligeJeRunde);

    QList<FaktAntwort> alles;
    for (int i = 0; i < 100; ++i)
        alles += antworten(EinmaleinsFakt::ausIndex(i), i < 5 ? QStringLiteral("s0") : QStringLiteral("s0 s1"));
    std::stable_sort(alles.begin(), alles.end(),
                     [](const FaktAntwort& x, const FaktAntwort& y) { return x.wann < y.wann; });
    const FaktenKasten voll(alles);
    const QList<EinmaleinsFakt> bald = voll.ziehe(10, tag0.addDays(1).addSecs(-60), {A::Mal}, [] { return 0.0; });
    QCOMPARE(bald.size(), 10);
    // The five in compartment 2 are due first (tomorrow), then compartment 3's.
    for (int i = 0; i < 5; ++i)
        QVERIFY(bald.contains(EinmaleinsFakt::ausIndex(i)));
}

void tst_faktenkasten::klasse()
{
    // Three children: all know 2 · 3; two of three have not mastered 7 · 8;
    // one has not mastered 5 · 5.
    QList<FaktenKasten> kinder;
    for (int k = 0; k < 3; ++k) {
        QList<FaktAntwort> v = antworten(mal(2, 3), QStringLiteral("s0 s1 s4"));
        if (k == 0) {
            v += antworten(mal(7, 8), QStringLiteral("s0 s1 s4"));
            v += antworten(mal(5, 5), QStringLiteral("s0 s1 s4"));
        } else if (k == 1) {
            v += antworten(mal(7, 8), QStringLiteral("f5"));
            v += antworten(mal(5, 5), QStringLiteral("s0 s1 s4"));
        }
        std::stable_sort(v.begin(), v.end(), [](const FaktAntwort& x, const FaktAntwort& y) { return x.wann < y.wann; });
        kinder.append(FaktenKasten(v));
    }
    const KlassenKarte karte(kinder);
    QCOMPARE(karte.kinder(), 3);
    QCOMPARE(karte.nichtGekonnt(mal(2, 3)), 0);
    QCOMPARE(karte.nichtGekonnt(mal(7, 8)), 2);
    QCOMPARE(karte.neu(mal(7, 8)), 1);
    QCOMPARE(karte.stand(mal(2, 3)), FaktStand::Gekonnt);
    QCOMPARE(karte.stand(mal(7, 8)), FaktStand::Lernen);
    QCOMPARE(karte.stand(mal(5, 5)), FaktStand::Gekonnt);
    QCOMPARE(karte.stand(mal(9, 9)), FaktStand::Neu);
    const QList<EinmaleinsFakt> schwach = karte.schwaechste({A::Mal});
    QCOMPARE(schwach.size(), 100 - 2);   // all but 2 · 3 and 5 · 5
    QVERIFY(!schwach.contains(mal(5, 5)));
    QCOMPARE(schwach.last(), mal(7, 8));
    // Never answered by anyone (3 children) come before 7 · 8 (2 children).
    QCOMPARE(karte.nichtGekonnt(schwach.first()), 3);
    QCOMPARE(karte.nichtGekonnt(schwach.last()), 2);
    QCOMPARE(KlassenKarte().stand(mal(1, 1)), FaktStand::Neu);
}

void tst_faktenkasten::fakt_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("text");   // "" for no fact

    QTest::newRow("small product") << 7 << "*" << 8 << "7*8";
    QTest::newRow("10 * 10 is small") << 10 << "*" << 10 << "10*10";
    QTest::newRow("a 0 is no fact of the map") << 0 << "*" << 7 << "";
    QTest::newRow("row 25") << 7 << "*" << 25 << "";
    QTest::newRow("tens") << 3 << "*" << 40 << "3*40";
    QTest::newRow("tens first, turned round") << 40 << "*" << 3 << "3*40";
    QTest::newRow("up to 200") << 6 << "*" << 14 << "";
    QTest::newRow("small division") << 56 << ":" << 8 << "56:8";
    QTest::newRow("division with a quotient 0") << 0 << ":" << 4 << "";
    QTest::newRow("division by tens") << 120 << ":" << 40 << "120:40";
    QTest::newRow("1000 : 100") << 1000 << ":" << 100 << "1000:100";
    QTest::newRow("with remainder") << 53 << ":" << 8 << "";
    QTest::newRow("by zero") << 5 << ":" << 0 << "";
    QTest::newRow("up to 200, divided") << 42 << ":" << 3 << "";
}

void tst_faktenkasten::fakt()
{
    QFETCH(int, x);
    QFETCH(QString, op);
    QFETCH(int, y);
    QFETCH(QString, text);
    const std::optional<EinmaleinsFakt> f = EinmaleinsFakt::ausAufgabe(x, op[0], y);
    QCOMPARE(f ? f->text() : QString(), text);
    if (!f)
        return;
    QCOMPARE(EinmaleinsFakt::ausText(text), f);
    QCOMPARE(EinmaleinsFakt::ausIndex(f->index()), *f);
}

QTEST_APPLESS_MAIN(tst_faktenkasten)
#include "tst_faktenkasten.moc"
