// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The monkey game's 1x1 facts: the bananas per monkey (a division) and the
// bananas in all (a product), right at once or after a wrong try; none in a
// feeding with remainder; the window records them for the child.
#include "AffenFakten.h"
#include "AffenSkript.h"
#include "Affen2.h"
#include "TestSupport.h"

#include <QLineEdit>
#include <QtTest>

namespace {

struct Gespielt {
    ScriptedPlatform p;
    AffenSpiel spiel;
    AffenFakten fakten;
    QStringList gemerkt;   // "12:3 Hilfe"

    Gespielt(bool mitRest, int k, int m, int r = 0)
    {
        spiel.waehleArt(mitRest);
        skripteFuetterung(p, mitRest, k, m, r);
        spiel.starte(p);
        fakten.neueFuetterung();
    }
    void tippe(Feld feld, int zahl)
    {
        const Zustand vorher = spiel.zustand();
        spiel.eingabe(feld, QString::number(zahl));
        for (const AffenFakten::Antwort& a : fakten.nachEingabe(feld, vorher, spiel))
            gemerkt << a.fakt.text() + u' '
                    + (a.ausgang == FaktAusgang::Sofort ? QStringLiteral("sofort") : QStringLiteral("Hilfe"));
        if (spiel.zustand() == Zustand::Meldung && spiel.zurueckFeld() != Feld::TBproduktRichtig)
            spiel.ok();
    }
};

} // namespace

class tst_affenfakten : public QObject {
    Q_OBJECT
private slots:
    void ohneRest();
    void mitRestKeinFakt();
    void fensterMerkt();
};

void tst_affenfakten::ohneRest()
{
    Gespielt g(false, 4, 3);   // 12 bananas, 3 monkeys
    g.tippe(Feld::TBanzBananen, 3);   // too few: a wrong try
    g.tippe(Feld::TBanzBananen, 4);
    g.tippe(Feld::TBdividend, 12);
    g.tippe(Feld::TBdivisor, 3);
    g.tippe(Feld::TBquotient, 4);
    g.tippe(Feld::TBfaktor1, 4);
    g.tippe(Feld::TBfaktor2, 3);
    g.tippe(Feld::TBprodukt, 12);
    QCOMPARE(g.gemerkt, (QStringList{QStringLiteral("12:3 Hilfe"), QStringLiteral("4*3 sofort")}));

    // The next feeding starts without a wrong try; a wrong product first.
    g.spiel.ok();
    skripteFuetterung(g.p, false, 2, 5);
    qint16 punkte = 0;
    g.spiel.naechsteFuetterung(g.p, punkte);
    g.fakten.neueFuetterung();
    g.gemerkt.clear();
    for (const auto& [feld, zahl] : std::initializer_list<std::pair<Feld, int>>{
             {Feld::TBanzBananen, 2}, {Feld::TBdividend, 10}, {Feld::TBdivisor, 5}, {Feld::TBquotient, 2},
             {Feld::TBfaktor1, 2}, {Feld::TBfaktor2, 5}, {Feld::TBprodukt, 12}, {Feld::TBprodukt, 10}})
        g.tippe(feld, zahl);
    QCOMPARE(g.gemerkt, (QStringList{QStringLiteral("10:5 sofort"), QStringLiteral("2*5 Hilfe")}));
}

void tst_affenfakten::mitRestKeinFakt()
{
    Gespielt g(true, 3, 4, 2);   // 14 bananas, 4 monkeys, 2 left over
    g.tippe(Feld::TBanzBananen, 3);
    g.tippe(Feld::TBrest, 2);
    QVERIFY(g.gemerkt.isEmpty());
}

void tst_affenfakten::fensterMerkt()
{
    TestEnv env;
    env.shared.spielerName = QStringLiteral("Lina");
    Affen2 w(env.shared);
    w.show();
    skripteFuetterung(env.platform, false, 4, 3);
    click(&w, QStringLiteral("cmdStart"));
    if (w.spiel().zustand() == Zustand::Meldung)
        click(&w, QStringLiteral("cmdInfoOK"));
    auto* box = w.findChild<QLineEdit*>(QStringLiteral("TBanzBananen(0)"));
    if (!box)
        box = w.findChild<QLineEdit*>(QStringLiteral("TBanzBananen"));
    QVERIFY(box);
    box->setText(QStringLiteral("4"));
    QTest::keyClick(box, Qt::Key_Return);
    const QList<FaktAntwort> v = env.shared.fakten().verlauf(QStringLiteral("lina"));
    QCOMPARE(v.size(), 1);
    QCOMPARE(v[0].fakt.text(), QStringLiteral("12:3"));
    QCOMPARE(v[0].ausgang, FaktAusgang::Sofort);
    QCOMPARE(v[0].quelle, QStringLiteral("affen"));
}

QTEST_MAIN(tst_affenfakten)
#include "tst_affenfakten.moc"
