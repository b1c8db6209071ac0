// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The 1x1 map: the window shows a child's facts as signs and colours, read
// from the store under the name typed; its printout; the class's map; the
// way to it from the highscore list.
#include "Einmaleinskarte.h"
#include "FaktenKarte.h"
#include "FaktenKartenDruck.h"
#include "KlassenKarte.h"
#include "KlassenKartenSeite.h"
#include "TestSupport.h"
#include "hscTumal.h"

#include <QAction>
#include <QLabel>
#include <QPainter>

namespace {

using A = EinmaleinsFakt::Art;

const QDateTime tag0(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC);

void merke(Shared& s, const QString& name, A art, int a, int b, FaktAusgang aus, int tag)
{
    QVERIFY(s.fakten().merke(name, {tag0.addDays(tag), EinmaleinsFakt{art, qint8(a), qint8(b)}, aus,
                                    QStringLiteral("rechner2")}));
}

// 7 · 8 mastered, 6 · 7 wrong, 56 : 8 right once.
void verlauf(Shared& s, const QString& name)
{
    for (int tag : {0, 1, 4})
        merke(s, name, A::Mal, 7, 8, FaktAusgang::Sofort, tag);
    merke(s, name, A::Mal, 6, 7, FaktAusgang::Falsch, 5);
    merke(s, name, A::Geteilt, 7, 8, FaktAusgang::Sofort, 5);
}

Einmaleinskarte* offeneKarte()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* k = qobject_cast<Einmaleinskarte*>(w); k && k->isVisible())
            return k;
    return nullptr;
}

} // namespace

class tst_einmaleinskarte : public QObject {
    Q_OBJECT
private slots:
    void fensterZeigtDasKind();
    void gitter_data();
    void gitter();
    void druck();
    void klasse();
    void klassenSeite();
    void vonDerHighscoreListe();
};

void tst_einmaleinskarte::fensterZeigtDasKind()
{
    TestEnv env;
    verlauf(env.shared, QStringLiteral("Mia"));
    Einmaleinskarte karte(env.shared, QStringLiteral("  MIA "));
    QCOMPARE(karte.windowTitle(), QStringLiteral("1x1-Karte"));
    QCOMPARE(control<QLabel>(&karte, QStringLiteral("labelTitel"))->text(), QStringLiteral("1x1-Karte von MIA"));
    auto* mal = control<FaktenKarte>(&karte, QStringLiteral("FaktenKarte_mal"));
    auto* geteilt = control<FaktenKarte>(&karte, QStringLiteral("FaktenKarte_geteilt"));
    QVERIFY(mal && geteilt);
    QCOMPARE(mal->stand(6, 7), FaktStand::Gekonnt);   // row 7, column 8
    QCOMPARE(mal->stand(5, 6), FaktStand::Lernen);    // 6 · 7
    QCOMPARE(mal->stand(7, 6), FaktStand::Neu);       // 8 · 7 is a fact of its own
    QCOMPARE(geteilt->stand(7, 6), FaktStand::Lernen);   // row 8 (divisor), column 7: 56 : 8
    QCOMPARE(mal->zellenText(5, 6), QStringLiteral("6 · 7 = 42: am Lernen"));
    QCOMPARE(geteilt->zellenText(7, 6), QStringLiteral("56 : 8 = 7: am Lernen"));
    QCOMPARE(mal->accessibleDescription(), QStringLiteral("1 gekonnt, 1 am Lernen, 98 neu"));
    QCOMPARE(control<QLabel>(&karte, QStringLiteral("labelGekonnt"))->text(),
             QStringLiteral("Gekonnt: 1 von 100 Malaufgaben, 0 von 100 Geteiltaufgaben"));
    // Each sign in the legend says what it means.
    QCOMPARE(control<QLabel>(&karte, QStringLiteral("legende_gekonnt"))->accessibleName(), QStringLiteral("● gekonnt"));
}

void tst_einmaleinskarte::gitter_data()
{
    QTest::addColumn<int>("stand");
    QTest::newRow("new") << int(FaktStand::Neu);
    QTest::newRow("learning") << int(FaktStand::Lernen);
    QTest::newRow("mastered") << int(FaktStand::Gekonnt);
}

// Every state has a sign of its own, and the sign tells the states apart
// without the colour: the cells differ in their black pixels alone.
void tst_einmaleinskarte::gitter()
{
    QFETCH(int, stand);
    const auto s = FaktStand(stand);
    QImage bild[3];
    for (int i = 0; i < 3; ++i) {
        bild[i] = QImage(30, 30, QImage::Format_RGB32);
        bild[i].fill(Qt::white);
        QPainter p(&bild[i]);
        FaktenKarte::zeichne(p, bild[i].rect(), FaktStand(i));
    }
    const auto schwarz = [](const QImage& b) {
        int n = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                n += qGray(b.pixel(x, y)) < 100 ? 1 : 0;
        return n;
    };
    for (int i = 0; i < 3; ++i)
        if (i != stand)
            QVERIFY(qAbs(schwarz(bild[i]) - schwarz(bild[stand])) > 40);
    QVERIFY(!FaktenKarte::zeichen(s).isEmpty());
    QVERIFY(FaktenKarte::farbe(s) != FaktenKarte::farbe(FaktStand((stand + 1) % 3)));
}

void tst_einmaleinskarte::druck()
{
    TestEnv env;
    verlauf(env.shared, QStringLiteral("Mia"));
    const FaktenKasten k(env.shared.fakten().verlauf(QStringLiteral("mia")));
    const QStringList zeilen =
        FaktenKartenDruck::dokument(QStringLiteral("Mia"), QStringLiteral("5.Dezember 2026"), k).asText().split(u'\n');
    QVERIFY(zeilen[0].startsWith(QStringLiteral("    1x1-Karte von Mia")));
    QVERIFY(zeilen[0].contains(QStringLiteral("Datum: 5.Dezember 2026")));
    // The grid's line of row 7: 7 · 8 mastered at its column; row 6: 6 · 7 learning.
    const auto zeileVon = [&zeilen](const QString& kopf) {
        for (const QString& z : zeilen)
            if (z.startsWith(kopf))
                return z;
        return QString();
    };
    const QString sieben = zeileVon(QStringLiteral("     7"));
    const QString sechs = zeileVon(QStringLiteral("     6"));
    QCOMPARE(sieben.mid(4 + 5 + 3 * 7, 1), QStringLiteral("●"));
    QCOMPARE(sieben.mid(4 + 5 + 3 * 6, 1), QStringLiteral("○"));
    QCOMPARE(sechs.mid(4 + 5 + 3 * 6, 1), QStringLiteral("◐"));
    // The divisions' row 8 (the divisor), column 7: 56 : 8.
    const QString acht = zeileVon(QStringLiteral("     8"));
    QCOMPARE(acht.mid(42 + 5 + 3 * 6, 1), QStringLiteral("◐"));
    QVERIFY(zeilen.contains(QStringLiteral("    ● gekonnt      ◐ am Lernen      ○ neu")));
    QVERIFY(zeilen.last().contains(QStringLiteral("Gekonnt: 1 von 100 Malaufgaben, 0 von 100 Geteiltaufgaben")));
}

void tst_einmaleinskarte::klasse()
{
    TestEnv env;
    verlauf(env.shared, QStringLiteral("Mia"));
    verlauf(env.shared, QStringLiteral("Ben"));
    merke(env.shared, QStringLiteral("Ole"), A::Mal, 1, 1, FaktAusgang::Sofort, 0);
    const QList<KlassenKarte::Kind> kinder = KlassenKarte::liesKlasse(env.shared.fakten().eigenerOrdner());
    QCOMPARE(kinder.size(), 3);
    QCOMPARE(kinder[0].name, QStringLiteral("Ben"));
    QCOMPARE(kinder[0].kasten.stand({A::Mal, 7, 8}), FaktStand::Gekonnt);
    FaktenKarte karte(A::Mal);
    karte.zeigeKlasse(KlassenKarte(kinder));
    QCOMPARE(karte.stand(6, 7), FaktStand::Gekonnt);   // two of three know 7 · 8
    QCOMPARE(karte.zellenText(6, 7), QStringLiteral("7 · 8 = 56: gekonnt (1 von 3 Kindern können es noch nicht)"));
    QCOMPARE(karte.stand(0, 0), FaktStand::Lernen);    // 1 · 1: one child started
    QCOMPARE(karte.stand(9, 9), FaktStand::Neu);
}

// The teacher's page: the class's grids, the facts most children miss, and
// every child's grids under its name.
void tst_einmaleinskarte::klassenSeite()
{
    TestEnv env;
    {
        KlassenKartenSeite leer(env.shared.fakten().eigenerOrdner());
        QVERIFY(!leer.gelesen());
        leer.show();
        QVERIFY(leer.gelesen());
        QVERIFY(leer.findChild<QLabel*>(QStringLiteral("labelKeineKinder")));
    }
    verlauf(env.shared, QStringLiteral("Mia"));
    verlauf(env.shared, QStringLiteral("Ben"));
    merke(env.shared, QStringLiteral("Ole"), A::Mal, 1, 1, FaktAusgang::Sofort, 0);
    KlassenKartenSeite seite(env.shared.fakten().eigenerOrdner());
    seite.lies();
    QCOMPARE(seite.kinder().size(), 3);
    QCOMPARE(seite.findChildren<FaktenKarte*>().size(), 2 + 3 * 2);
    auto* klasse = control<FaktenKarte>(&seite, QStringLiteral("FaktenKarte_mal_Klasse"));
    QCOMPARE(klasse->stand(6, 7), FaktStand::Gekonnt);
    auto* mia = control<FaktenKarte>(&seite, QStringLiteral("FaktenKarte_geteilt_Mia"));
    QCOMPARE(mia->stand(7, 6), FaktStand::Lernen);
    const QString schwach = control<QLabel>(&seite, QStringLiteral("labelSchwaechste"))->text();
    QVERIFY(schwach.startsWith(QStringLiteral("Die meisten Kinder können noch nicht: 1 · 1, 1 · 2, ")));
    QVERIFY(!schwach.contains(QStringLiteral("7 · 8,")));
    QVERIFY(schwach.endsWith(QStringLiteral("…")));
}

// "1x1-Karte" in the highscore list's menu: the child's name is asked when
// no player is known, and the map opens over the list; the name stays the map's.
void tst_einmaleinskarte::vonDerHighscoreListe()
{
    TestEnv env;
    verlauf(env.shared, QStringLiteral("Mia"));
    hscTumal liste(env.shared);
    liste.show();
    env.platform.pushInput(QStringLiteral("mia"));
    liste.UMkarte->trigger();
    Einmaleinskarte* karte = offeneKarte();
    QVERIFY(karte);
    QCOMPARE(env.platform.inputs.size(), size_t(1));
    QCOMPARE(control<QLabel>(karte, QStringLiteral("labelTitel"))->text(), QStringLiteral("1x1-Karte von mia"));
    QCOMPARE(karte->kasten().stand({A::Mal, 7, 8}), FaktStand::Gekonnt);
    QVERIFY(env.shared.spielerName.isEmpty());
    karte->close();

    // Cancelled: no map.
    env.platform.pushInput(QString());
    liste.UMkarte->trigger();
    QVERIFY(!offeneKarte());
}

QTEST_MAIN(tst_einmaleinskarte)
#include "tst_einmaleinskarte.moc"
