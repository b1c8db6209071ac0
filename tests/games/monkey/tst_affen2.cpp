// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "Affen2.h"
#include "AffenSkript.h"
#include "Highscore.h"
#include "TestSupport.h"
#include "Ui.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

namespace {

// The monkey window opened the way the main menu opens it, with stand-ins
// for the windows it leads to.
struct Spiel {
    // Owns the navigator, the shared state and the scripted platform, so each Spiel starts fresh
    // and nothing carries over from one test to the next.
    TestEnv env;

    // The windows are registered before switchTo() can ask for them by name, and settle() lets the
    // switch finish before a test reaches for w(). The file name set here is the one the highscore
    // test later reads back through userFile().
    Spiel()
    {
        env.shared.hscDatei = QStringLiteral("AFFEN.HSC");
        env.nav().registerWindow(QStringLiteral("Affen2"), [](Shared& s) -> QWidget* { return new Affen2(s); });
        env.nav().registerWindow(QStringLiteral("tumalStart"), [](Shared&) { return platzhalter("tumalStart"); });
        env.nav().registerWindow(QStringLiteral("Tresor"), [](Shared&) { return platzhalter("Tresor"); });
        env.nav().registerWindow(QStringLiteral("tumalhelp"), [](Shared&) { return platzhalter("tumalhelp"); });
        env.nav().switchTo(QStringLiteral("Affen2"));
        env.settle();
    }

    // Looked up anew on each call, because the current window can change. Once another window is
    // current the cast gives null, so after leaving the game a test may only ask the navigator and
    // the shared state.
    Affen2* w() { return qobject_cast<Affen2*>(env.nav().current()); }
    // A reference to the window's own game, not a copy: it shows the state after the latest entry
    // and needs Affen2 to be the current window.
    const AffenSpiel& spiel() { return w()->spiel(); }
    // Finds a control by its object name, with the index in brackets as part of that name. The
    // default type is enough for visibility and enabled checks; text, pixmap or clicks need the
    // concrete class.
    template <typename T = QWidget>
    T* c(const QString& name) { return control<T>(w(), name); }
    QLineEdit* box(const QString& name) { return c<QLineEdit>(name); }
    QString info() { return c<QLabel>(QStringLiteral("LBinfo"))->text(); }
    bool infoAuf() { return c(QStringLiteral("ContInfo"))->isVisible(); }
    bool aktiv(const QString& name) { return c(name)->isEnabled(); }
    // isVisible() is also false when a parent is hidden, just as isEnabled() is false under a
    // disabled parent, so these helpers report what the child really sees and can use.
    bool sichtbar(const QString& name) { return c(name)->isVisible(); }

    // Queues the draws for one feeding of k * m + r bananas. It has to run before the click or key
    // that begins the feeding, because the draws are taken while that click is handled.
    void skripte(bool mitRest, int k, int m, int r = 0)
    {
        skripteFuetterung(env.platform, mitRest, k, m, r);
    }
    // Plays the way to the first feeding. TEILEN OHNE REST is preselected, so only the other kind
    // needs a click; the name and the draws are queued before START because the click asks for
    // both at once.
    void start(bool mitRest, int k, int m, int r = 0, const QString& name = QStringLiteral("Anna"))
    {
        if (mitRest)
            c<QRadioButton>(QStringLiteral("Option2"))->click();
        env.platform.pushInput(name);
        skripte(mitRest, k, m, r);
        click(w(), QStringLiteral("cmdStart"));
    }
    // Replaces the whole content of the box and submits it with Return. A disabled box records a
    // failure, but QVERIFY2 returns from this helper only and the calling test goes on.
    void tippe(const QString& name, const QString& text)
    {
        QLineEdit* b = box(name);
        QVERIFY2(b->isEnabled(), qPrintable(name));
        b->setText(text);
        QTest::keyClick(b, Qt::Key_Return);
    }
    void tippe(const QString& name, int zahl) { tippe(name, QString::number(zahl)); }
    void ok() { click(w(), QStringLiteral("cmdInfoOK")); }

    // The whole feeding, right at the first try, up to "Nächste Fütterung".
    void loese()
    {
        // The numbers are copied from the running game, so the same steps solve whatever feeding
        // was scripted, for example 3 * 4 + 2 = 14.
        const AffenSpiel& g = spiel();
        const int n = g.bananenGesamt(), m = g.anzahlAffen(), k = g.bananenJeAffe(), r = g.rest();
        // Index 0 names the boxes of the panel without remainder, index 1 those of the panel with
        // remainder. The three remainder boxes exist once and carry no index.
        const QString i = g.mitRest() ? QStringLiteral("(1)") : QStringLiteral("(0)");
        tippe(QStringLiteral("TBanzBananen") + i, k);
        // The order of the entries is fixed: a right answer enables the next box, and tippe()
        // fails on a box that is still disabled. The remainder follows the share, the quotient and
        // the second factor.
        if (g.mitRest())
            tippe(QStringLiteral("TBrest"), r);
        tippe(QStringLiteral("TBdividend") + i, n);
        tippe(QStringLiteral("TBdivisor") + i, m);
        tippe(QStringLiteral("TBquotient") + i, k);
        if (g.mitRest())
            tippe(QStringLiteral("TBrest2"), r);
        tippe(QStringLiteral("TBfaktor1") + i, k);
        tippe(QStringLiteral("TBfaktor2") + i, m);
        if (g.mitRest())
            tippe(QStringLiteral("TBrest3"), r);
        tippe(QStringLiteral("TBprodukt") + i, n);
        // Answers the closing praise; until this OK the button for the next feeding stays
        // disabled.
        ok();
    }

    // The rest of a game of feedings like the first, all right; the safe
    // declined.
    void spieleZuEnde(bool mitRest, int k, int m, int r = 0)
    {
        // Expects the first feeding to be running already. Draws are queued only for the feedings
        // still to come; the click after the last one ends the game and needs none.
        for (int t = 1; t <= fuetterungenJeSpiel; ++t) {
            loese();
            if (t < fuetterungenJeSpiel)
                skripte(mitRest, k, m, r);
            click(w(), QStringLiteral("cmdNaechsteFuetterung"));
        }
        // Queued before ok(), because that OK brings up the question about the safe, which needs
        // its answer at once.
        env.platform.pushMessageAnswer(MsgAnswer::No);
        ok();
    }

    // Counts the places that hold a picture. A taken banana leaves its label in place with an
    // empty pixmap, so counting the labels themselves would not tell the difference.
    int bananenInKiste()
    {
        int n = 0;
        for (int i = 0; i < bananenPlaetze; ++i)
            n += c<QLabel>(arrayName(QStringLiteral("Banane"), i))->pixmap().isNull() ? 0 : 1;
        return n;
    }
    // Monkeys count from 0 here but from 1 in the control names: monkey 0 owns the BananeK1
    // labels, monkey 3 the BananeK4 labels.
    int bananenBeiAffe(int affe)
    {
        int n = 0;
        for (int j = 0; j < bananenJeAffeMax; ++j)
            n += c<QLabel>(arrayName(QStringLiteral("BananeK") + QString::number(affe + 1), j))->pixmap().isNull() ? 0
                                                                                                               : 1;
        return n;
    }
    // The monkey shows the cheering picture.
    bool jubelt(int affe)
    {
        // Equal cache keys mean that both labels share the same pixmap data. This tells the
        // cheering picture from the other one without comparing pixels.
        return c<QLabel>(arrayName(QStringLiteral("Affe"), affe))->pixmap().cacheKey()
            == c<QLabel>(QStringLiteral("PBaffeFroh"))->pixmap().cacheKey();
    }
    int sichtbareAffen()
    {
        int n = 0;
        for (int i = 0; i < affenMax; ++i)
            n += sichtbar(arrayName(QStringLiteral("Affenkiste1"), i)) ? 1 : 0;
        return n;
    }
};

// The first seven boxes belong to the panel without remainder, the other ten to the panel with
// remainder, each group in the order in which loese() fills it.
const QStringList alleFelder = {"TBanzBananen(0)", "TBdividend(0)", "TBdivisor(0)", "TBquotient(0)", "TBfaktor1(0)",
                                "TBfaktor2(0)", "TBprodukt(0)", "TBanzBananen(1)", "TBrest", "TBdividend(1)",
                                "TBdivisor(1)", "TBquotient(1)", "TBrest2", "TBfaktor1(1)", "TBfaktor2(1)",
                                "TBrest3", "TBprodukt(1)"};

} // namespace

// Each test function builds its own Spiel and so its own window, which makes the order of the
// slots irrelevant. Only the _data slot opens none.
class tst_affen2 : public QObject {
    Q_OBJECT
private slots:
    void ladenZeigtDenStart();
    void einAffe();
    void mitRestFalscherRestZurueckZuBeiden();
    void dreiundfuenfzigBananen();
    // Qt Test pairs this slot with schlechteEingaben() by its name and runs that test once for
    // each row; renaming one of them without the other breaks the pair.
    void schlechteEingaben_data();
    void schlechteEingaben();
    void zehnFuetterungenHighscoreUndTresor();
    void nochEinmalUndNaechsterSpieler();
    void artWechselnZeigtNurDasNeuePanel();
    void enterBeantwortetDieMeldung();
    void enterFuehrtZurNaechstenFuetterung();
    void hilfeUndTon();
    void ende();
};

void tst_affen2::ladenZeigtDenStart()
{
    Spiel s;
    QCOMPARE(s.w()->windowTitle(), QStringLiteral("AFFEN FÜTTERN - DIVIDIEREN LERNEN"));
    QCOMPARE(s.env.shared.modulKennung, QStringLiteral("affen"));
    // -1 stands for sound on and 0 for sound off, as the sound button's test shows; a check
    // against 1 would fail.
    QCOMPARE(int(s.env.shared.soundAn), -1);
    QVERIFY(s.infoAuf());
    QCOMPARE(s.info(), QStringLiteral("   Gleich geht´s los!"));
    // The greeting shares its panel with the game's messages but offers nothing to confirm, so the
    // OK button has to stay hidden although the panel is open.
    QVERIFY(!s.sichtbar(QStringLiteral("cmdInfoOK")));
    QVERIFY(s.sichtbar(QStringLiteral("StartBild")));
    QVERIFY(s.c<QRadioButton>(QStringLiteral("Option1"))->isChecked());
    QCOMPARE(s.c<QRadioButton>(QStringLiteral("Option1"))->text(), QStringLiteral("TEILEN OHNE REST"));
    QCOMPARE(s.c<QRadioButton>(QStringLiteral("Option2"))->text(), QStringLiteral("TEILEN MIT REST"));
    QCOMPARE(s.c<QLabel>(QStringLiteral("Label18"))->text(), QStringLiteral("Klicke an, was du tun möchtest."));
    QVERIFY(s.aktiv(QStringLiteral("cmdStart")));
    for (const char* b : {"cmdNaechsteFuetterung", "cmdNochEinmal", "cmdNaechster"})
        QVERIFY2(!s.aktiv(QLatin1String(b)), b);
    for (const QString& f : alleFelder)
        QVERIFY2(!s.aktiv(f), qPrintable(f));
    // Neither panel shows before START, although a kind of division is already selected; START
    // shows the one that fits.
    QVERIFY(!s.sichtbar(QStringLiteral("ContDivisionOhneRest")));
    QVERIFY(!s.sichtbar(QStringLiteral("ContDivisionMitRest")));
    QCOMPARE(s.sichtbareAffen(), 0);
    QCOMPARE(s.c<QToolButton>(QStringLiteral("cmdSound"))->text(), QStringLiteral("SOUND=AN"));
    QCOMPARE(s.c<QToolButton>(QStringLiteral("cmdHilfe"))->text(), QStringLiteral("???"));
}

void tst_affen2::einAffe()
{
    Spiel s;
    s.start(false, 5, 1);
    QCOMPARE(s.env.platform.inputs.size(), size_t(1));
    QCOMPARE(s.c<QLabel>(QStringLiteral("LBname"))->text(), QStringLiteral("ANNA"));
    QCOMPARE(s.c<QLabel>(QStringLiteral("LBanzBananen"))->text(), QStringLiteral("Verteile 5 Bananen an 1 Affen!"));
    QVERIFY(!s.infoAuf());
    QVERIFY(!s.sichtbar(QStringLiteral("StartBild")));
    QVERIFY(s.sichtbar(QStringLiteral("ContDivisionOhneRest")));
    QVERIFY(!s.sichtbar(QStringLiteral("ContDivisionMitRest")));
    QVERIFY(!s.aktiv(QStringLiteral("cmdStart")));
    QCOMPARE(s.sichtbareAffen(), 1);
    QCOMPARE(s.bananenInKiste(), 5);
    QVERIFY(s.aktiv(QStringLiteral("TBanzBananen(0)")));
    QCOMPARE(QApplication::focusWidget(), s.box(QStringLiteral("TBanzBananen(0)")));

    // more than there are: a message, no cost; OK leads back
    s.tippe(QStringLiteral("TBanzBananen(0)"), 6);
    QVERIFY(s.infoAuf());
    QVERIFY(s.sichtbar(QStringLiteral("cmdInfoOK")));
    QCOMPARE(s.info(), QStringLiteral("   Das reicht ja nicht einmal für einen Affen!"));
    // While this message is open the box behind it is locked, so a second entry cannot slip in; OK
    // empties the box and unlocks it.
    QVERIFY(!s.aktiv(QStringLiteral("TBanzBananen(0)")));
    s.ok();
    QVERIFY(!s.infoAuf());
    QCOMPARE(s.box(QStringLiteral("TBanzBananen(0)"))->text(), QString());
    QVERIFY(s.aktiv(QStringLiteral("TBanzBananen(0)")));

    // three: the monkey gets three, two stay in the box
    s.tippe(QStringLiteral("TBanzBananen(0)"), 3);
    QCOMPARE(s.env.platform.lastWaveName(), QStringLiteral("drgnet.wav"));
    QCOMPARE(s.bananenBeiAffe(0), 3);
    QCOMPARE(s.bananenInKiste(), 2);
    QCOMPARE(s.info(), QStringLiteral("   Es sind noch Bananen übrig. Verteile noch einmal."));
    s.ok();
    // Without remainder, OK takes the wrong sharing back: the three bananas return and the box
    // holds all five again. The feeding with remainder keeps its picture instead.
    QCOMPARE(s.bananenBeiAffe(0), 0);
    QCOMPARE(s.bananenInKiste(), 5);

    // all five: happy monkey, on to the division
    s.tippe(QStringLiteral("TBanzBananen(0)"), 5);
    QCOMPARE(s.env.platform.lastWaveName(), QStringLiteral("dingwhop.wav"));
    QCOMPARE(s.bananenBeiAffe(0), 5);
    QCOMPARE(s.bananenInKiste(), 0);
    QVERIFY(s.spiel().affeZufrieden(0));
    QVERIFY(!s.aktiv(QStringLiteral("TBanzBananen(0)")));
    QVERIFY(s.aktiv(QStringLiteral("TBdividend(0)")));
    QCOMPARE(QApplication::focusWidget(), s.box(QStringLiteral("TBdividend(0)")));

    // The second entry that costs points, after the 3 above; the wrong product 6 further down is
    // the third.
    s.tippe(QStringLiteral("TBdividend(0)"), 4);
    QCOMPARE(s.info(), QStringLiteral("   Schau nach!\nWie viele Bananen waren es?"));
    s.ok();
    s.tippe(QStringLiteral("TBdividend(0)"), 5);
    s.tippe(QStringLiteral("TBdivisor(0)"), 1);
    s.tippe(QStringLiteral("TBquotient(0)"), 5);
    s.tippe(QStringLiteral("TBfaktor1(0)"), 5);
    s.tippe(QStringLiteral("TBfaktor2(0)"), 1);
    s.tippe(QStringLiteral("TBprodukt(0)"), 6);
    QCOMPARE(s.info(), QStringLiteral("   Schau nach! Wie viele Bananen sind es zusammen?"));
    QVERIFY(s.aktiv(QStringLiteral("TBprodukt(0)")));   // stays enabled under its message
    s.ok();
    s.tippe(QStringLiteral("TBprodukt(0)"), 5);
    QCOMPARE(s.env.platform.lastWaveName(), QStringLiteral("nowin.wav"));
    QCOMPARE(s.info(), QStringLiteral("   SUPER! Alle Affen sind zufrieden."));
    QVERIFY(!s.aktiv(QStringLiteral("TBprodukt(0)")));
    // The praise must be confirmed first: the next feeding is offered only after OK.
    QVERIFY(!s.aktiv(QStringLiteral("cmdNaechsteFuetterung")));
    s.ok();
    QVERIFY(s.aktiv(QStringLiteral("cmdNaechsteFuetterung")));

    // three wrong entries: 70 for this feeding
    s.skripte(false, 2, 2);
    click(s.w(), QStringLiteral("cmdNaechsteFuetterung"));
    // The points are booked by the click on the next feeding: 100 - 3 * 10 = 70. The first entry,
    // 6 of 5 bananas, is not among the three.
    QCOMPARE(int(s.env.shared.punkte), 70);
    QCOMPARE(s.c<QLabel>(QStringLiteral("LBpunkte"))->text(), QStringLiteral("70"));
    QCOMPARE(int(s.spiel().aufgabeNr()), 2);
    QCOMPARE(s.box(QStringLiteral("TBprodukt(0)"))->text(), QString());
    QCOMPARE(s.c<QLabel>(QStringLiteral("LBanzBananen"))->text(), QStringLiteral("Verteile 4 Bananen an 2 Affen!"));
    QCOMPARE(s.sichtbareAffen(), 2);
}

void tst_affen2::mitRestFalscherRestZurueckZuBeiden()
{
    Spiel s;
    s.start(true, 3, 4, 2);   // 14 bananas
    QVERIFY(s.sichtbar(QStringLiteral("ContDivisionMitRest")));
    QVERIFY(!s.sichtbar(QStringLiteral("ContDivisionOhneRest")));
    QCOMPARE(s.c<QLabel>(QStringLiteral("LBanzBananen"))->text(), QStringLiteral("Verteile 14 Bananen an 4 Affen!"));
    // With remainder the share alone is not judged. It only opens the remainder box, and the
    // bananas move once both numbers are in.
    s.tippe(QStringLiteral("TBanzBananen(1)"), 3);
    QVERIFY(!s.aktiv(QStringLiteral("TBanzBananen(1)")));
    QVERIFY(s.aktiv(QStringLiteral("TBrest")));
    QCOMPARE(s.bananenInKiste(), 14);   // nothing shared out yet
    s.tippe(QStringLiteral("TBrest"), 3);
    QCOMPARE(s.info(), QStringLiteral("     Dein Rest ist falsch. Verteile noch einmal."));
    // The picture follows the share, not the typed remainder: 4 * 3 = 12 bananas are dealt and 14
    // - 12 = 2 stay in the box, although the entry said 3.
    QCOMPARE(s.bananenBeiAffe(3), 3);
    QCOMPARE(s.bananenInKiste(), 2);
    for (int i = 0; i < 4; ++i)
        QVERIFY2(!s.jubelt(i), "a wrong remainder is nothing to cheer");
    s.ok();
    // both again, the picture stays
    QCOMPARE(s.box(QStringLiteral("TBanzBananen(1)"))->text(), QString());
    QCOMPARE(s.box(QStringLiteral("TBrest"))->text(), QString());
    QVERIFY(s.aktiv(QStringLiteral("TBanzBananen(1)")));
    // Only the share is open again; the remainder box waits for it as it did the first time.
    QVERIFY(!s.aktiv(QStringLiteral("TBrest")));
    QCOMPARE(s.bananenInKiste(), 2);
    s.tippe(QStringLiteral("TBanzBananen(1)"), 3);
    s.tippe(QStringLiteral("TBrest"), 2);
    QCOMPARE(s.env.platform.lastWaveName(), QStringLiteral("dingwhop.wav"));
    for (int i = 0; i < 4; ++i)
        QVERIFY(s.jubelt(i));
    QVERIFY(s.aktiv(QStringLiteral("TBdividend(1)")));
    s.tippe(QStringLiteral("TBdividend(1)"), 14);
    s.tippe(QStringLiteral("TBdivisor(1)"), 4);
    s.tippe(QStringLiteral("TBquotient(1)"), 3);
    QVERIFY(s.aktiv(QStringLiteral("TBrest2")));
    s.tippe(QStringLiteral("TBrest2"), 2);
    s.tippe(QStringLiteral("TBfaktor1(1)"), 3);
    s.tippe(QStringLiteral("TBfaktor2(1)"), 4);
    QVERIFY(s.aktiv(QStringLiteral("TBrest3")));
    s.tippe(QStringLiteral("TBrest3"), 2);
    s.tippe(QStringLiteral("TBprodukt(1)"), 14);
    QCOMPARE(s.info(), QStringLiteral("   SUPER! Alle Affen sind zufrieden."));
    // One wrong remainder cost 10, and nothing else did. abzug() holds the deduction as a negative
    // number.
    QCOMPARE(int(s.spiel().abzug()), -10);
}

void tst_affen2::dreiundfuenfzigBananen()
{
    Spiel s;
    // The largest feeding the draws allow: 8 bananas each, 6 monkeys and 5 left over, 8 * 6 + 5 =
    // 53. It shows whether the box has room for the fullest case.
    s.start(true, 8, 6, 5);
    QCOMPARE(s.c<QLabel>(QStringLiteral("LBanzBananen"))->text(), QStringLiteral("Verteile 53 Bananen an 6 Affen!"));
    QCOMPARE(s.bananenInKiste(), 53);
    QCOMPARE(s.sichtbareAffen(), 6);
    // every place lies wholly inside the box, and no two overlap
    QWidget* kiste = s.c(QStringLiteral("BananenKiste"));
    QList<QRect> plaetze;
    for (int i = 0; i < bananenPlaetze; ++i) {
        auto* platz = s.c<QLabel>(arrayName(QStringLiteral("Banane"), i));
        // geometry() is relative to the parent, so comparing it with the box's contentsRect()
        // makes sense only if the box is the direct parent.
        QCOMPARE(platz->parentWidget(), kiste);
        QVERIFY2(kiste->contentsRect().contains(platz->geometry()), qPrintable(QString::number(i)));
        // Each rectangle is shrunk by one pixel on every side, so places that merely share their
        // edge pixels do not count as overlapping. A place covering x = 0 to 19 is compared as 1
        // to 18.
        plaetze << platz->geometry().adjusted(1, 1, -1, -1);
    }
    for (int i = 0; i < plaetze.size(); ++i)
        for (int j = i + 1; j < plaetze.size(); ++j)
            QVERIFY(!plaetze[i].intersects(plaetze[j]));
    s.tippe(QStringLiteral("TBanzBananen(1)"), 8);
    s.tippe(QStringLiteral("TBrest"), 5);
    // Six monkeys with 8 each take 48 of the 53 bananas, which leaves the 5 checked below.
    for (int i = 0; i < affenMax; ++i)
        QCOMPARE(s.bananenBeiAffe(i), 8);
    QCOMPARE(s.bananenInKiste(), 5);
    s.tippe(QStringLiteral("TBdividend(1)"), 53);
    QVERIFY(s.aktiv(QStringLiteral("TBdivisor(1)")));
}

// Each row names a box, the text typed into it and the message expected. The game is the same for
// all rows, with 4 as the right share and 12 as the right dividend.
void tst_affen2::schlechteEingaben_data()
{
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("info");   // "" when the box is emptied without a message
    const QString zuViel = QStringLiteral("   Das reicht ja nicht einmal für einen Affen!");
    const QString zuWenig = QStringLiteral("   Es sind noch Bananen übrig. Verteile noch einmal.");
    const QString bananen = QStringLiteral("   Schau nach!\nWie viele Bananen waren es?");
    // 3 monkeys of 4: N = 12
    QTest::newRow("letters") << "TBanzBananen(0)" << "vier" << zuWenig;
    QTest::newRow("empty") << "TBanzBananen(0)" << "" << zuWenig;
    QTest::newRow("blanks") << "TBanzBananen(0)" << "   " << zuWenig;
    QTest::newRow("20,000 characters") << "TBanzBananen(0)" << QString(20000, QLatin1Char('7')) << zuViel;
    QTest::newRow("20,000 letters") << "TBanzBananen(0)" << QString(20000, QLatin1Char('x')) << zuWenig;
    // 65540 is 65536 + 4. Cut down to 16 bits it would become 4, the right answer, so this row
    // catches a conversion that wraps around.
    QTest::newRow("beyond 16 bits: 4 + 65536 is not 4") << "TBanzBananen(0)" << "65540" << zuViel;
    QTest::newRow("negative") << "TBanzBananen(0)" << "-4" << zuWenig;
    QTest::newRow("beyond 16 bits, negative: 4 - 65536 is not 4") << "TBanzBananen(0)" << "-65532" << zuWenig;
    // Both halves go to the even neighbour, which is 4 for 4.5 and for 3.5, so both count as the
    // right share. Plain rounding up would turn 4.5 into 5.
    QTest::newRow("a fraction rounds to even: 4.5 is 4") << "TBanzBananen(0)" << "4.5" << "";
    QTest::newRow("a fraction: 3.5 is 4") << "TBanzBananen(0)" << "3.5" << "";
    QTest::newRow("9 up to N empties") << "TBanzBananen(0)" << "11" << "";
    QTest::newRow("dividend of letters") << "TBdividend(0)" << "zwölf" << bananen;
    // 65548 is 65536 + 12 and would wrap to the right dividend 12. Cut to its first two digits it
    // is 65, which is wrong and gets the message.
    QTest::newRow("dividend of two digits at most: 65548 is 65") << "TBdividend(0)" << "65548" << bananen;
    QTest::newRow("dividend -12") << "TBdividend(0)" << "-12" << bananen;
}

void tst_affen2::schlechteEingaben()
{
    // QFETCH declares a local variable for each column; names and types have to match those given
    // to addColumn().
    QFETCH(QString, feld);
    QFETCH(QString, text);
    QFETCH(QString, info);
    Spiel s;
    s.start(false, 4, 3);
    // The dividend box opens only after a right share, so rows for a later box first need the 4.
    if (feld != QLatin1String("TBanzBananen(0)"))
        s.tippe(QStringLiteral("TBanzBananen(0)"), 4);
    s.tippe(feld, text);
    // These two rows have an empty message like the row with 11, yet they are right answers. They
    // must be sorted out by their text before the empty message is looked at.
    const bool rechtGerundet = text == QLatin1String("4.5") || text == QLatin1String("3.5");
    if (rechtGerundet) {   // read as 4: right
        QVERIFY(s.aktiv(QStringLiteral("TBdividend(0)")));
        return;
    }
    // The row with 11: the box is emptied and stays open, no message appears and no points are
    // lost.
    if (info.isEmpty()) {
        QVERIFY(!s.infoAuf());
        QCOMPARE(s.box(feld)->text(), QString());
        QVERIFY(s.aktiv(feld));
        QCOMPARE(int(s.spiel().abzug()), 0);
        return;
    }
    QVERIFY(s.infoAuf());
    QCOMPARE(s.info(), info);
    s.ok();
    QVERIFY(s.aktiv(feld));
    QCOMPARE(s.box(feld)->text(), QString());
}

void tst_affen2::zehnFuetterungenHighscoreUndTresor()
{
    Spiel s;
    s.start(false, 2, 1, 0, QStringLiteral("Jörg"));
    for (int t = 1; t <= fuetterungenJeSpiel; ++t) {
        s.loese();
        // Varies the feedings within the range of the draws: t = 1 gives 3 bananas for 2 monkeys,
        // t = 5 gives 7 for 6, t = 6 gives 8 for 1. The tenth click ends the game and draws
        // nothing.
        if (t < fuetterungenJeSpiel)
            s.skripte(false, 2 + t % 7, 1 + t % 6);
        click(s.w(), QStringLiteral("cmdNaechsteFuetterung"));
    }
    // Ten feedings without a mistake, 100 points each.
    QCOMPARE(int(s.env.shared.punkte), 1000);
    QCOMPARE(s.env.platform.lastWaveName(), QStringLiteral("tada.wav"));
    QCOMPARE(s.info(), QStringLiteral("FERTIG!\nDu hast 10 Aufgaben gelöst."));
    QVERIFY(s.infoAuf());
    QVERIFY(s.sichtbar(QStringLiteral("StartBild")));
    QCOMPARE(s.c<QLabel>(QStringLiteral("LBanzBananen"))->text(), QString());
    QCOMPARE(s.sichtbareAffen(), 0);
    QCOMPARE(s.bananenInKiste(), 0);
    const QList<HighscoreEintrag> liste = highscoreLesen(s.env.shared.userFile(QStringLiteral("AFFEN.HSC")));
    // The list keeps names in capitals and padded with blanks to ten characters: four letters and
    // six blanks.
    QCOMPARE(liste[0].name, QStringLiteral("JÖRG      "));
    QCOMPARE(int(liste[0].punkte), 1000);
    // The highscore is already written here, but the question about the safe waits for OK, and so
    // do the buttons for another game.
    QVERIFY(s.env.platform.messages.empty());
    QVERIFY(!s.aktiv(QStringLiteral("cmdNochEinmal")));

    // OK: the safe is offered; No keeps the window
    s.env.platform.pushMessageAnswer(MsgAnswer::No);
    s.ok();
    QCOMPARE(s.env.platform.messages.size(), size_t(1));
    QCOMPARE(s.env.platform.messages[0].text, QStringLiteral("Möchtest du nun den Tresor knacken?"));
    QCOMPARE(s.env.platform.messages[0].title, QStringLiteral("Ein Spielchen zur Entspannung"));
    QCOMPARE(s.env.platform.messages[0].buttons, MsgButtons::YesNo);
    QCOMPARE(s.env.platform.messages[0].icon, MsgIcon::Question);
    // A window change takes effect only while events are processed. Without settle() the check
    // below would pass even if No had wrongly led away.
    s.env.settle();
    QCOMPARE(s.env.nav().currentName(), QStringLiteral("Affen2"));
    QVERIFY(s.aktiv(QStringLiteral("cmdNochEinmal")));
    QVERIFY(s.aktiv(QStringLiteral("cmdNaechster")));
    QVERIFY(!s.aktiv(QStringLiteral("cmdStart")));
}

void tst_affen2::nochEinmalUndNaechsterSpieler()
{
    Spiel s;
    s.start(false, 3, 2);
    s.spieleZuEnde(false, 3, 2);
    click(s.w(), QStringLiteral("cmdNochEinmal"));
    QCOMPARE(int(s.env.shared.punkte), 0);
    QCOMPARE(s.c<QLabel>(QStringLiteral("LBpunkte"))->text(), QStringLiteral("0"));
    // The number goes back to 0 and becomes 1 only with the next START.
    QCOMPARE(int(s.spiel().aufgabeNr()), 0);
    QVERIFY(s.aktiv(QStringLiteral("cmdStart")));
    QVERIFY(!s.aktiv(QStringLiteral("cmdNochEinmal")));
    QVERIFY(!s.aktiv(QStringLiteral("cmdNaechster")));
    QVERIFY(s.sichtbar(QStringLiteral("StartBild")));
    s.skripte(false, 3, 2);
    click(s.w(), QStringLiteral("cmdStart"));
    QCOMPARE(s.env.platform.inputs.size(), size_t(1));   // the name is known
    QCOMPARE(int(s.spiel().aufgabeNr()), 1);

    // NÄCHSTER SPIELER asks even though a name is known
    s.spieleZuEnde(false, 3, 2);
    s.env.platform.pushInput(QStringLiteral("Maximilian"));
    click(s.w(), QStringLiteral("cmdNaechster"));
    QCOMPARE(s.env.platform.inputs.size(), size_t(2));
    // The label shows the first eight letters in capitals, so Maximilian is cut to MAXIMILI.
    QCOMPARE(s.c<QLabel>(QStringLiteral("LBname"))->text(), QStringLiteral("MAXIMILI"));
    QVERIFY(s.aktiv(QStringLiteral("cmdStart")));
    QCOMPARE(int(s.env.shared.punkte), 0);
}

void tst_affen2::artWechselnZeigtNurDasNeuePanel()
{
    Spiel s;
    s.start(true, 2, 2, 1);
    s.spieleZuEnde(true, 2, 2, 1);
    click(s.w(), QStringLiteral("cmdNochEinmal"));
    // The game before was one with remainder. Changing the kind must take effect in the game at
    // once, and START must then hide the panel left over from that game.
    s.c<QRadioButton>(QStringLiteral("Option1"))->click();
    QCOMPARE(int(s.spiel().mitRest()), 0);
    s.skripte(false, 4, 3);
    click(s.w(), QStringLiteral("cmdStart"));
    QVERIFY(s.sichtbar(QStringLiteral("ContDivisionOhneRest")));
    QVERIFY(!s.sichtbar(QStringLiteral("ContDivisionMitRest")));
    QCOMPARE(int(s.spiel().bananenGesamt()), 12);
    QVERIFY(s.aktiv(QStringLiteral("TBanzBananen(0)")));
    QVERIFY(!s.aktiv(QStringLiteral("TBanzBananen(1)")));
}

void tst_affen2::enterBeantwortetDieMeldung()
{
    Spiel s;
    s.start(false, 4, 3);
    s.tippe(QStringLiteral("TBanzBananen(0)"), 3);
    auto* ok = s.c<QPushButton>(QStringLiteral("cmdInfoOK"));
    // The message hands the focus to its OK button, so Enter alone can answer it; OK gives the
    // focus back to the box that was wrong.
    QCOMPARE(QApplication::focusWidget(), ok);
    QTest::keyClick(ok, Qt::Key_Return);
    QVERIFY(!s.infoAuf());
    QLineEdit* box = s.box(QStringLiteral("TBanzBananen(0)"));
    QCOMPARE(QApplication::focusWidget(), box);

    // Enter held down: the repeats neither answer again nor cost again
    box->setText(QStringLiteral("2"));
    QTest::keyClick(box, Qt::Key_Return);
    // Two shares that were too small, 3 and then 2, at 10 points each.
    QCOMPARE(int(s.spiel().abzug()), -20);
    // The last argument marks the event as an auto-repeat. QTest::keyClick() sends fresh key
    // presses, so the repeat has to be built by hand and sent straight to the widget.
    QKeyEvent wiederholt(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QApplication::sendEvent(ok, &wiederholt);
    QVERIFY(s.infoAuf());
    // The box gets the repeat as well, since it had the focus when the key went down; a second
    // judgement of the same 2 would show as -30.
    QApplication::sendEvent(box, &wiederholt);
    QCOMPARE(int(s.spiel().abzug()), -20);
}

// Enter drives the whole feeding: the boxes, the messages and then
// "Nächste Fütterung".
void tst_affen2::enterFuehrtZurNaechstenFuetterung()
{
    Spiel s;
    s.start(false, 4, 3);
    auto* weiter = s.c<QToolButton>(QStringLiteral("cmdNaechsteFuetterung"));
    QTest::keyClick(weiter, Qt::Key_Return);   // disabled: nothing
    QCOMPARE(int(s.spiel().aufgabeNr()), 1);
    s.loese();
    // After the praise is confirmed the focus lands on this button, which lets the child go on
    // without the mouse.
    QCOMPARE(QApplication::focusWidget(), weiter);
    s.skripte(false, 2, 2);
    QTest::keyClick(weiter, Qt::Key_Return);
    QCOMPARE(int(s.spiel().aufgabeNr()), 2);
    QCOMPARE(int(s.env.shared.punkte), 100);
    QCOMPARE(QApplication::focusWidget(), s.box(QStringLiteral("TBanzBananen(0)")));
    s.loese();
    QTest::keyClick(weiter, Qt::Key_Enter);   // the keypad's Enter as well
    QCOMPARE(int(s.spiel().aufgabeNr()), 3);
}

void tst_affen2::hilfeUndTon()
{
    Spiel s;
    s.start(false, 4, 3);
    auto* ton = s.c<QToolButton>(QStringLiteral("cmdSound"));
    ton->click();
    QCOMPARE(ton->text(), QStringLiteral("SOUND=AUS"));
    QCOMPARE(int(s.env.shared.soundAn), 0);
    // A right share normally plays a sound. The list must be empty altogether, so START must not
    // have played one either.
    s.tippe(QStringLiteral("TBanzBananen(0)"), 4);
    QVERIFY(s.env.platform.wavesPlayed.isEmpty());
    ton->click();
    QCOMPARE(ton->text(), QStringLiteral("SOUND=AN"));

    click(s.w(), QStringLiteral("cmdHilfe"));
    QCOMPARE(s.env.nav().openTools().size(), 1);
    QCOMPARE(s.env.nav().openTools().first()->objectName(), QStringLiteral("tumalhelp"));
    QCOMPARE(s.env.shared.modulKennung, QStringLiteral("affen"));   // the help viewer shows affen.txt
    // The 4 above was right, so the dividend is next. Opening the help must not take the focus
    // away from its box.
    QCOMPARE(QApplication::focusWidget(), s.box(QStringLiteral("TBdividend(0)")));
}

void tst_affen2::ende()
{
    Spiel s;
    s.start(false, 4, 3);
    s.env.platform.pushMessageAnswer(MsgAnswer::No);
    click(s.w(), QStringLiteral("cmdEnde"));
    QCOMPARE(s.env.platform.lastMessage()->text, QStringLiteral("Willst du das Spiel wirklich beenden?"));
    QCOMPARE(s.env.platform.lastMessage()->title, QStringLiteral("ACHTUNG!"));
    QCOMPARE(s.env.platform.lastMessage()->icon, MsgIcon::Question);
    s.env.settle();
    QCOMPARE(s.env.nav().currentName(), QStringLiteral("Affen2"));
    // The shared state keeps the name as it was typed; only the label shows it in capitals. After
    // No it has to be untouched.
    QCOMPARE(s.env.shared.spielerName, QStringLiteral("Anna"));

    s.env.platform.pushMessageAnswer(MsgAnswer::Yes);
    click(s.w(), QStringLiteral("cmdEnde"));
    s.env.settle();
    // From here on w() would give null, so the checks go through the navigator and the shared
    // state.
    QCOMPARE(s.env.nav().currentName(), QStringLiteral("tumalStart"));
    QCOMPARE(s.env.shared.spielerName, QString());
    QCOMPARE(int(s.env.shared.punkte), 0);
}

// Supplies main() with the application object that the widgets need and runs the slots. The moc
// file has to be included after it because the Q_OBJECT class is defined in a source file, not in
// a header.
QTEST_MAIN(tst_affen2)
#include "tst_affen2.moc"
