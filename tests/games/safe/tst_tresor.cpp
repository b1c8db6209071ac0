// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "ClickLabel.h"
#include "RandomFractions.h"
#include "SafeCaller.h"
#include "TestSupport.h"
#include "Tresor.h"
#include "tumalhelp.h"
#include "Ui.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>

// Drives the safe-cracking window through its real controls and checks the window, its game model,
// the shared state and the high score file after each step. The helpers at the top open the safe
// through the navigator, feed the random source so that the combination is known, and click
// animals into rows. The tests then follow the window's life: load, settings, start, guesses, end
// of the game, showing the combination, help, and the way back to the calling game. Shared state
// carries score, player name, high score file and module key between caller and safe, so much of
// the checking is about what the safe changes there and what it puts back. Order matters: random
// fractions and typed answers are queued before the click that uses them, and a window change is
// settled before the new window is examined.
Q_DECLARE_METATYPE(TresorReihe)

namespace {

// The index is the symbol number that the game model uses, 1 to 6. Index 0 stands for an empty
// cell and has no palette control, so it must not be used for a click.
const char* const tierNamen[] = {"", "Dino", "Ente", "Hase", "Biber", "Kroko", "Snake"};

// Takes plain ints so that the tests can write literals; the casts are needed because narrowing
// from int variables is not allowed inside braces.
TresorReihe reihe(int a, int b, int c, int d)
{
    return {qint16(a), qint16(b), qint16(c), qint16(d)};
}

// The grids' controls by row (1..8, row 1 at the bottom) and index (1..4).
QLabel* zelle(QWidget* t, int zeile, int index)
{
    return control<QLabel>(t, arrayName(QStringLiteral("V%1").arg(zeile), index));
}

ClickLabel* klickFeld(QWidget* t, int zeile, int index)
{
    return control<ClickLabel>(t, arrayName(QStringLiteral("lblV%1").arg(zeile), index));
}

QLabel* antwortFeld(QWidget* t, int zeile, int index)
{
    return control<QLabel>(t, arrayName(QStringLiteral("K%1").arg(zeile), index));
}

// The fractions that draw the given combination with repeats allowed.
void skriptKombination(ScriptedPlatform& p, const TresorReihe& k)
{
    // One fraction for each place, in order: with repeats allowed every draw is kept. With repeats
    // forbidden the draw is repeated on a duplicate, so this script would fit only a combination
    // without duplicates.
    for (qint16 s : k)
        p.randomFractions.push_back(fractionFor(s, 6, 1));
}

// Opens the safe as a caller does: through the navigator.
Tresor* oeffneTresor(TestEnv& env)
{
    // A test may call this after registering its own callers, so the safe is added only if its
    // name is still free.
    if (!env.nav().has(QStringLiteral("Tresor")))
        env.nav().registerWindow(QStringLiteral("Tresor"), [](Shared& s) { return new Tresor(s); });
    env.nav().switchTo(QStringLiteral("Tresor"));
    // The switch is finished by the event loop; current() is read after that. The cast gives null
    // if another window is current, which the tests check with QVERIFY(t).
    env.settle();
    return qobject_cast<Tresor*>(env.nav().current());
}

// Starts a game with a known combination. The name is set first so that Start asks no question,
// and the fractions are queued before the click because Start draws them at once. It relies on the
// load setting that allows repeats.
Tresor* starteSpiel(TestEnv& env, const TresorReihe& kombination)
{
    env.shared.spielerName = QStringLiteral("Anna");
    Tresor* t = oeffneTresor(env);
    if (!t)
        return nullptr;
    skriptKombination(env.platform, kombination);
    control<QPushButton>(t, QStringLiteral("cmdStart"))->click();
    return t;
}

void klicke(QWidget* w)
{
    // A failed check leaves just this helper, not the calling test; the test goes on with its next
    // line but is marked as failed.
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton);
}

// Fills one row as a child would: animal in the palette, then the cell, four times over. The row
// has to be the current one, and the values must be 1 to 6. Cells already filled are overwritten.
void setzeReihe(Tresor* t, int zeile, const TresorReihe& tipp)
{
    for (int i = 1; i <= tresorStellen; ++i) {
        // The guess counts from 0 and the controls from 1, hence the i - 1. The palette is clicked
        // each time, even for the same animal twice, so that no earlier choice can slip in.
        klicke(control<QLabel>(t, QString::fromLatin1(tierNamen[tipp[i - 1]])));
        klicke(control<QLabel>(t, arrayName(QStringLiteral("lblV%1").arg(zeile), i)));
    }
}

// Compares pictures by the name kept in the property "bild" instead of by pixels. A label without
// that property gives an empty string, which the tests read as "no picture".
QString bild(QWidget* w)
{
    return w->property("bild").toString();
}

// Lists the four answer marks of a row from left to right; a place without a mark is an empty
// string, so the list has four entries in every case.
QStringList antworten(Tresor* t, int zeile)
{
    QStringList l;
    for (int i = 1; i <= tresorStellen; ++i)
        l << bild(control<QLabel>(t, arrayName(QStringLiteral("K%1").arg(zeile), i)));
    return l;
}

QColor hintergrund(QWidget* w)
{
    return w->palette().color(QPalette::Window);
}

// Builds the expected file with one score: eight records of 12 bytes, 96 in all. A record is a
// ten-byte name and the score with its low byte first, so 10000 (0x2710) is written as 10 27. The
// seven free records are ten spaces and two zero bytes. The name must be passed already padded to
// ten bytes.
QByteArray tresorListe(const QByteArray& name10, qint16 punkte)
{
    QByteArray b = name10;
    b.append(char(punkte & 0xFF)).append(char((punkte >> 8) & 0xFF));
    for (int i = 1; i < 8; ++i)
        b.append(QByteArray(10, ' ')).append(2, '\0');
    return b;
}

// Stands in for a game that offers the safe: it has every button that the
// safe sets on its way back.
// A game that calls the safe: its load step names its key, and it counts
// how often it is told that the child comes back from the safe.
class Aufrufer : public QWidget, public SafeCaller {
public:
    // Sets the key in the constructor, so every new instance overwrites whatever key is in the
    // shared state. The button belongs to the widget and is deleted with it.
    Aufrufer(Shared& shared, const QString& kennung)
    {
        shared.modulKennung = kennung;
        auto* b = new QPushButton(QStringLiteral("btnStart"), this);
        // The lookups go by object name, not by the text on the button, so the name has to be set
        // separately.
        b->setObjectName(QStringLiteral("btnStart"));
    }
    void backFromSafe() override
    {
        ++zurueck;
        // Leaves a visible trace of the call: a test can tell from the disabled button that this
        // ran.
        findChild<QPushButton*>(QStringLiteral("btnStart"))->setEnabled(false);
    }
    // Starts at 0 in each instance, so a 1 means that this very instance was told exactly once.
    int zurueck = 0;
};

// Where leaving ends when no game can take the safe back.
class Hauptmenue : public QWidget {
public:
    explicit Hauptmenue(Shared&) { setObjectName(QStringLiteral("tumalStart")); }
};

} // namespace

class tst_tresor : public QObject {
    Q_OBJECT
private slots:
    void ladezustand();
    void steuerelemente();
    void einstellungen();
    void ohneWiederholungImFenster();
    void startFragtNachNamen_data();
    void startFragtNachNamen();
    void startZustand();
    void zelleVorPaletteBleibtLeer();
    void unvollstaendigeReiheAbgelehnt();
    void bewertungImFenster();
    void geknackt_data();
    void geknackt();
    void achtFalscheReihen();
    void uhr_data();
    void uhr();
    void hilfe_data();
    void hilfe();
    void beenden_data();
    void beenden();
    void beendenOhneBekanntenAufrufer_data();
    void beendenOhneBekanntenAufrufer();
    void beendenVorStartLaesstPunkte();
    void schliessanfrageWieBeenden_data();
    void schliessanfrageWieBeenden();
    void bilderImSpiel();
};

// Checks the window before Start. The shared values are set to something else first, so that the
// test sees the safe change them and not just find them right.
void tst_tresor::ladezustand()
{
    TestEnv env;
    env.shared.hscDatei = QStringLiteral("ELEFANT.HSC");
    env.shared.soundAn = 0;
    Tresor* t = oeffneTresor(env);
    QVERIFY(t);
    QCOMPARE(t->objectName(), QStringLiteral("Tresor"));
    QCOMPARE(t->windowTitle(), QStringLiteral("Knacke den Tresor!"));
    QCOMPARE(t->size(), QSize(tw(9480), tw(6705)));
    QVERIFY(!(t->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(t->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(t->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(env.shared.hscDatei, QStringLiteral("TRESOR.HSC"));
    // The caller had left 0 here; opening the safe replaces it with -1.
    QCOMPARE(env.shared.soundAn, qint16(-1));
    QVERIFY(!control<QPushButton>(t, QStringLiteral("cmdVergleichen"))->isEnabled());
    QVERIFY(!control<QPushButton>(t, QStringLiteral("cmdZeigen"))->isEnabled());
    QVERIFY(control<QPushButton>(t, QStringLiteral("cmdStart"))->isEnabled());
    QVERIFY(control<QPushButton>(t, QStringLiteral("cmdEinstellungen"))->isEnabled());
    QVERIFY(!control<QTimer>(t, QStringLiteral("Timer1"))->isActive());
    QCOMPARE(control<QTimer>(t, QStringLiteral("Timer1"))->interval(), 1000);
    QVERIFY(control<QGroupBox>(t, QStringLiteral("FrameEinstellungen"))->isHidden());
    QVERIFY(control<QRadioButton>(t, QStringLiteral("Option2"))->isChecked());
    // Option2 is the preset, and the model has to agree with the button from the start, not only
    // after a click.
    QVERIFY(t->spiel().wiederholungenErlaubt());
    QVERIFY(control<QLabel>(t, QStringLiteral("richtig"))->isHidden());
    QVERIFY(control<QLabel>(t, QStringLiteral("falscherOrt"))->isHidden());
    QCOMPARE(t->spiel().zustand(), TresorSpiel::Zustand::Geladen);
    // the combination lies under its covers
    for (int i = 1; i <= 4; ++i) {
        auto* v = control<QLabel>(t, arrayName(QStringLiteral("Vorgabe"), i));
        auto* b = control<QLabel>(t, arrayName(QStringLiteral("black"), i));
        QCOMPARE(v->size(), QSize(tw(435), tw(540)));
        // Cover and animal share the same rectangle; a smaller or shifted cover would give away
        // part of the combination.
        QCOMPARE(b->geometry(), v->geometry());
        QCOMPARE(hintergrund(v), QColor(0xFF, 0xFF, 0x80));
        QCOMPARE(hintergrund(b), QColor(Qt::black));
    }
}

void tst_tresor::steuerelemente()
{
    TestEnv env;
    Tresor* t = oeffneTresor(env);
    QVERIFY(t);
    const QList<std::pair<const char*, const char*>> knoepfe = {
        {"cmdVergleichen", "VERGLEICHEN"}, {"cmdZeigen", "ZEIGEN"},   {"cmdStart", "Start"},
        {"cmdEinstellungen", "Einstellungen"}, {"cmdBeenden", "Beenden"}, {"cmdHilfe", "Hilfe"},
        {"cmdOK", "OK"}};
    // The common base class is enough here, because only the text is compared.
    for (const auto& [name, text] : knoepfe)
        QCOMPARE(control<QAbstractButton>(t, QString::fromLatin1(name))->text(), QString::fromUtf8(text));
    QCOMPARE(control<QGroupBox>(t, QStringLiteral("FrameEinstellungen"))->title(),
             QStringLiteral("Jede Zahl kann ..."));
    QCOMPARE(control<QRadioButton>(t, QStringLiteral("Option1"))->text(), QStringLiteral("...nur einmal vorkommen"));
    QCOMPARE(control<QRadioButton>(t, QStringLiteral("Option2"))->text(), QStringLiteral("...mehrmals vorkommen"));
    // These labels only have to exist; the name is the failure message, so a missing one is named.
    for (const char* name : {"LblName", "Picture1", "Zeitanzeige", "LblPunkte", "Headline", "SSPanel2",
                             "richtig", "falscherOrt"})
        QVERIFY2(t->findChild<QLabel*>(QString::fromLatin1(name)), name);

    // the palette: one column from the top, Dino first
    int y = -1;
    for (int s = 1; s <= 6; ++s) {
        auto* tier = control<QLabel>(t, QString::fromLatin1(tierNamen[s]));
        QVERIFY(tier);
        QCOMPARE(bild(tier), Tresor::tierBild(s));
        QVERIFY(tier->y() > y);
        y = tier->y();
    }

    // the grids: row 1 at the bottom, each answer row level with its guess row
    for (int r = 1; r <= 8; ++r) {
        for (int i = 1; i <= 4; ++i) {
            auto* v = control<QLabel>(t, arrayName(QStringLiteral("V%1").arg(r), i));
            auto* l = control<ClickLabel>(t, arrayName(QStringLiteral("lblV%1").arg(r), i));
            auto* k = control<QLabel>(t, arrayName(QStringLiteral("K%1").arg(r), i));
            QVERIFY(v && l && k);
            // The click field lies exactly over its cell. It is hidden until its row is the
            // current one, which is how a row is opened and closed for clicks.
            QCOMPARE(l->geometry(), v->geometry());
            QVERIFY(l->isHidden());
            // Compares centres rather than top edges, so cell and answer mark may differ in height
            // and still count as level.
            QCOMPARE(k->geometry().center().y(), v->geometry().center().y());
            QVERIFY(k->x() > zelle(t, r, 4)->x());
            // Row 1 has no row below it to compare with.
            if (r > 1)
                QVERIFY(v->y() < zelle(t, r - 1, i)->y());
        }
    }
}

// The choice takes effect with the click on the option, before OK; OK just closes the frame and
// frees Start again.
void tst_tresor::einstellungen()
{
    TestEnv env;
    Tresor* t = oeffneTresor(env);
    QVERIFY(t);
    click(t, QStringLiteral("cmdEinstellungen"));
    QVERIFY(control<QGroupBox>(t, QStringLiteral("FrameEinstellungen"))->isVisible());
    QVERIFY(!control<QPushButton>(t, QStringLiteral("cmdStart"))->isEnabled());
    QVERIFY(!control<QPushButton>(t, QStringLiteral("cmdEinstellungen"))->isEnabled());
    click(t, QStringLiteral("Option1"));
    QVERIFY(!t->spiel().wiederholungenErlaubt());
    click(t, QStringLiteral("Option2"));
    QVERIFY(t->spiel().wiederholungenErlaubt());
    click(t, QStringLiteral("Option1"));
    click(t, QStringLiteral("cmdOK"));
    QVERIFY(control<QGroupBox>(t, QStringLiteral("FrameEinstellungen"))->isHidden());
    QVERIFY(control<QPushButton>(t, QStringLiteral("cmdStart"))->isEnabled());
    // The settings button stays off after OK, so the settings can be opened once for each safe.
    QVERIFY(!control<QPushButton>(t, QStringLiteral("cmdEinstellungen"))->isEnabled());
    QVERIFY(!t->spiel().wiederholungenErlaubt());
}

// With repeats forbidden, a draw that is already in the combination is thrown away and drawn
// again. 0.4 gives int(0.4 * 6) + 1 = 3, 0.2 gives 2, 0.0 gives 1 and 0.9 gives 6.
void tst_tresor::ohneWiederholungImFenster()
{
    TestEnv env;
    env.shared.spielerName = QStringLiteral("Ben");
    Tresor* t = oeffneTresor(env);
    QVERIFY(t);
    click(t, QStringLiteral("cmdEinstellungen"));
    click(t, QStringLiteral("Option1"));
    click(t, QStringLiteral("cmdOK"));
    // Hase, Hase again, Ente, Ente again, Hase again, Dino, Snake
    env.platform.pushRandom({0.4, 0.4, 0.2, 0.2, 0.4, 0.0, 0.9, 0.5});
    click(t, QStringLiteral("cmdStart"));
    QCOMPARE(t->spiel().kombination(), reihe(3, 2, 1, 6));
    // Four places and three rejected duplicates make seven draws; the eighth fraction in the queue
    // must stay unused.
    QCOMPARE(env.platform.randomCalls, 7);
    QCOMPARE(env.platform.randomizeCalls, 1);
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(bild(control<QLabel>(t, arrayName(QStringLiteral("Vorgabe"), i))),
                 Tresor::tierBild(t->spiel().kombination()[i - 1]));
}

// The stored name and the displayed name are separate columns: the shared name stays as typed,
// while the label shows at most eight characters in capitals.
void tst_tresor::startFragtNachNamen_data()
{
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<bool>("gefragt");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("anzeige");
    QTest::newRow("name known: no question") << QStringLiteral("Anna") << QString() << false
                                             << QStringLiteral("Anna") << QStringLiteral("ANNA");
    QTest::newRow("no name: asked, first eight characters in capitals")
        << QString() << QStringLiteral("Maximiliane") << true << QStringLiteral("Maximiliane")
        << QStringLiteral("MAXIMILI");
    // Converting the whole string would turn ß into SS and make the name longer; character by
    // character it stays ß and the length is kept.
    QTest::newRow("capital of each character on its own") << QStringLiteral("Straße") << QString() << false
                                                           << QStringLiteral("Straße") << QStringLiteral("STRAßE");
    QTest::newRow("question cancelled: empty display") << QString() << QString() << true << QString() << QString();
}

void tst_tresor::startFragtNachNamen()
{
    QFETCH(QString, vorher);
    QFETCH(QString, antwort);
    QFETCH(bool, gefragt);
    QFETCH(QString, name);
    QFETCH(QString, anzeige);
    TestEnv env;
    env.shared.spielerName = vorher;
    // Queued in every row, even if no question is expected; the number of recorded questions below
    // shows whether it was asked for.
    env.platform.pushInput(antwort);
    Tresor* t = oeffneTresor(env);
    QVERIFY(t);
    click(t, QStringLiteral("cmdStart"));
    QCOMPARE(env.platform.inputs.size(), size_t(gefragt ? 1 : 0));
    if (gefragt) {
        QCOMPARE(env.platform.inputs.front().title, QStringLiteral("Name eingeben"));
        QCOMPARE(env.platform.inputs.front().prompt, QStringLiteral("Bitte gib deinen Namen ein:"));
    }
    QCOMPARE(env.shared.spielerName, name);
    QCOMPARE(control<QLabel>(t, QStringLiteral("LblName"))->text(), anzeige);
}

// Checks everything that Start resets or switches. The old score of 850 has to become 0, while the
// score label stays empty instead of showing 0.
void tst_tresor::startZustand()
{
    TestEnv env;
    env.shared.punkte = 850;   // the caller's score
    Tresor* t = starteSpiel(env, reihe(1, 2, 3, 4));
    QVERIFY(t);
    QCOMPARE(t->spiel().zustand(), TresorSpiel::Zustand::Spiel);
    QCOMPARE(control<QLabel>(t, QStringLiteral("Headline"))->text(), QStringLiteral("Knacke den Tresor!"));
    QVERIFY(control<QTimer>(t, QStringLiteral("Timer1"))->isActive());
    QCOMPARE(control<QTimer>(t, QStringLiteral("Timer1"))->interval(), 1000);
    QCOMPARE(env.shared.punkte, qint16(0));
    QVERIFY(control<QLabel>(t, QStringLiteral("LblPunkte"))->text().isEmpty());
    QVERIFY(!control<QPushButton>(t, QStringLiteral("cmdStart"))->isEnabled());
    QVERIFY(!control<QPushButton>(t, QStringLiteral("cmdEinstellungen"))->isEnabled());
    QVERIFY(control<QPushButton>(t, QStringLiteral("cmdVergleichen"))->isEnabled());
    QVERIFY(!control<QPushButton>(t, QStringLiteral("cmdZeigen"))->isEnabled());
    QCOMPARE(t->spiel().aktuelleZeile(), 1);
    QCOMPARE(t->spiel().gewaehltesSymbol(), qint16(0));
    QCOMPARE(t->spiel().kombination(), reihe(1, 2, 3, 4));
    QCOMPARE(env.platform.randomizeCalls, 1);
    // The covers start at full height, the same 540 units as the combination cells.
    QCOMPARE(t->spiel().deckelHoehe(), 540);
    for (int r = 1; r <= 8; ++r) {
        for (int i = 1; i <= 4; ++i) {
            // Only row 1 is open for clicks and white; the other seven rows are grey and have
            // their click fields hidden.
            QCOMPARE(klickFeld(t, r, i)->isVisible(), r == 1);
            QCOMPARE(hintergrund(zelle(t, r, i)),
                     r == 1 ? QColor(Qt::white) : QColor(0xD4, 0xD0, 0xC8));
            QCOMPARE(t->spiel().zellenWert(r, i), qint16(0));
            QVERIFY(bild(zelle(t, r, i)).isEmpty());
            QVERIFY(bild(antwortFeld(t, r, i)).isEmpty());
        }
    }
}

// Symbol 0 means that no animal is chosen yet. A cell click then beeps but must leave the cell
// empty, in the model as well as on the screen.
void tst_tresor::zelleVorPaletteBleibtLeer()
{
    TestEnv env;
    Tresor* t = starteSpiel(env, reihe(1, 2, 3, 4));
    QVERIFY(t);
    for (int i = 1; i <= 4; ++i)
        klicke(klickFeld(t, 1, i));
    QCOMPARE(env.platform.beeps, 4);
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(t->spiel().zellenWert(1, i), qint16(0));
        QVERIFY(bild(zelle(t, 1, i)).isEmpty());
    }
    click(t, QStringLiteral("cmdVergleichen"));
    // The row is still empty, so VERGLEICHEN must answer with the message and stay in row 1.
    QCOMPARE(env.platform.messages.size(), size_t(1));
    QCOMPARE(t->spiel().aktuelleZeile(), 1);

    // a palette click chooses the animal; it is kept from cell to cell
    klicke(control<ClickLabel>(t, QStringLiteral("Kroko")));
    QCOMPARE(t->spiel().gewaehltesSymbol(), qint16(5));
    klicke(klickFeld(t, 1, 3));
    klicke(klickFeld(t, 1, 4));
    QCOMPARE(t->spiel().zellenWert(1, 3), qint16(5));
    QCOMPARE(t->spiel().zellenWert(1, 4), qint16(5));
    QCOMPARE(bild(zelle(t, 1, 3)), QStringLiteral("tier_kroko"));
    // Four clicks without an animal and two with one make six beeps. The palette click and the
    // refused comparison add none.
    QCOMPARE(env.platform.beeps, 6);
}

// Leaves cell 3 open, in the middle of the row, so a check that looked only at the last cell would
// not pass.
void tst_tresor::unvollstaendigeReiheAbgelehnt()
{
    TestEnv env;
    Tresor* t = starteSpiel(env, reihe(1, 2, 3, 4));
    QVERIFY(t);
    klicke(control<ClickLabel>(t, QStringLiteral("Hase")));
    for (int i : {1, 2, 4})
        klicke(klickFeld(t, 1, i));
    // Remembers the number of sounds so far; the refused row must not play the sound of a wrong
    // guess.
    const int wellen = env.platform.wavesPlayed.size();
    click(t, QStringLiteral("cmdVergleichen"));
    const auto* m = env.platform.lastMessage();
    QVERIFY(m);
    QCOMPARE(m->text, QStringLiteral("Es sind nicht alle Felder besetzt."));
    QCOMPARE(m->title, QStringLiteral("Achtung!"));
    QCOMPARE(m->buttons, MsgButtons::Ok);
    QCOMPARE(m->icon, MsgIcon::None);
    // nothing else happens
    QCOMPARE(t->spiel().aktuelleZeile(), 1);
    QVERIFY(klickFeld(t, 1, 1)->isVisible());
    QCOMPARE(antworten(t, 1), QStringList(4, QString()));
    QCOMPARE(env.platform.wavesPlayed.size(), wellen);
    QVERIFY(control<QPushButton>(t, QStringLiteral("cmdVergleichen"))->isEnabled());
    // the missing cell filled, the row is taken
    klicke(klickFeld(t, 1, 3));
    click(t, QStringLiteral("cmdVergleichen"));
    // Still the one message from before, so the completed row was accepted without another.
    QCOMPARE(env.platform.messages.size(), size_t(1));
    QCOMPARE(t->spiel().aktuelleZeile(), 2);
}

// Checks the marks with repeated animals. Against 3 3 2 1 the guess 2 3 3 3 has one hit, the Hase
// in place 2. The Ente is in the combination but elsewhere, and one more Hase is left over for
// place 1. The third Hase finds no partner and gets no mark: one right, two in the wrong place,
// one empty.
void tst_tresor::bewertungImFenster()
{
    TestEnv env;
    Tresor* t = starteSpiel(env, reihe(3, 3, 2, 1));   // Hase Hase Ente Dino
    QVERIFY(t);
    setzeReihe(t, 1, reihe(2, 3, 3, 3));                // Ente Hase Hase Hase
    click(t, QStringLiteral("cmdVergleichen"));
    // The marks are sorted, right ones first, and do not tell which place they belong to; the hit
    // in place 2 shows up in answer field 1.
    QCOMPARE(antworten(t, 1), (QStringList{QStringLiteral("mark_richtig"), QStringLiteral("mark_falscherort"),
                                           QStringLiteral("mark_falscherort"), QString()}));
    QCOMPARE(env.platform.lastWaveName(), QStringLiteral("dingding.wav"));
    QCOMPARE(env.shared.soundDatei, QStringLiteral("dingding.wav"));
    QCOMPARE(t->spiel().aktuelleZeile(), 2);
    for (int i = 0; i < 4; ++i) {
        QVERIFY(klickFeld(t, 1, i + 1)->isHidden());
        QVERIFY(klickFeld(t, 2, i + 1)->isVisible());
        QCOMPARE(hintergrund(zelle(t, 2, i + 1)), QColor(Qt::white));
    }
    QCOMPARE(bild(zelle(t, 1, 1)), QStringLiteral("tier_ente"));
    QCOMPARE(t->spiel().zellenWert(1, 1), qint16(2));
    // a finished row takes no more clicks
    klicke(control<ClickLabel>(t, QStringLiteral("Snake")));
    // The field is shown again by force, so that the click can arrive and the refusal has to come
    // from the game and not from the hidden field.
    klickFeld(t, 1, 1)->show();
    klicke(klickFeld(t, 1, 1));
    QCOMPARE(t->spiel().zellenWert(1, 1), qint16(2));
    QCOMPARE(control<QLabel>(t, QStringLiteral("Headline"))->text(), QStringLiteral("Knacke den Tresor!"));
    QVERIFY(control<QTimer>(t, QStringLiteral("Timer1"))->isActive());
}

// The expected scores follow (8 - row) * 1000 / seconds * 100. Row 3 after 50 s gives 5000 / 50 *
// 100 = 10000. Row 1 after 30 s gives 23333, not 23300, so the quotient must keep its fraction. At
// 0 seconds the result is held at 32767, the largest qint16, and in row 8 the first factor is 0.
void tst_tresor::geknackt_data()
{
    QTest::addColumn<int>("zeile");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("punkte");
    QTest::newRow("row 3 after 50 s") << 3 << 50 << 10000;
    QTest::newRow("row 1 after 30 s") << 1 << 30 << 23333;
    QTest::newRow("row 2 before the first tick: bounded") << 2 << 0 << 32767;
    QTest::newRow("row 8 scores 0") << 8 << 95 << 0;
}

// Loses the rows before the wanted one, lets the clock run, then cracks the safe and checks score,
// sound, buttons and file.
void tst_tresor::geknackt()
{
    QFETCH(int, zeile);
    QFETCH(int, ticks);
    QFETCH(int, punkte);
    TestEnv env;
    const TresorReihe k = reihe(6, 2, 2, 5);
    Tresor* t = starteSpiel(env, k);
    QVERIFY(t);
    for (int r = 1; r < zeile; ++r) {
        // Dino does not occur in 6 2 2 5, so these rows can never crack the safe by accident.
        setzeReihe(t, r, reihe(1, 1, 1, 1));
        click(t, QStringLiteral("cmdVergleichen"));
    }
    // Calls the tick handler directly, so that the seconds pass without waiting.
    for (int n = 0; n < ticks; ++n)
        t->Timer1_Timer();
    setzeReihe(t, zeile, k);
    click(t, QStringLiteral("cmdVergleichen"));

    QVERIFY(t->spiel().geknackt());
    QCOMPARE(control<QLabel>(t, QStringLiteral("Headline"))->text(), QStringLiteral("Glückwunsch: Tresor geknackt!"));
    QCOMPARE(env.platform.lastWaveName(), QStringLiteral("gewbig.wav"));
    QCOMPARE(env.shared.punkte, qint16(punkte));
    QCOMPARE(control<QLabel>(t, QStringLiteral("LblPunkte"))->text(), QString::number(punkte));
    QCOMPARE(antworten(t, zeile), QStringList(4, QStringLiteral("mark_richtig")));
    QVERIFY(!control<QTimer>(t, QStringLiteral("Timer1"))->isActive());
    QVERIFY(!control<QPushButton>(t, QStringLiteral("cmdVergleichen"))->isEnabled());
    QVERIFY(control<QPushButton>(t, QStringLiteral("cmdZeigen"))->isEnabled());
    // Start stays off after the end: an opened safe is good for one game.
    QVERIFY(!control<QPushButton>(t, QStringLiteral("cmdStart"))->isEnabled());
    QVERIFY(!control<QPushButton>(t, QStringLiteral("cmdEinstellungen"))->isEnabled());
    for (int i = 0; i < 4; ++i)
        QVERIFY(klickFeld(t, zeile, i + 1)->isHidden());
    // There is no row 9 to look up; for the other rows the next one must not be opened after the
    // win.
    if (zeile < 8)
        QVERIFY(klickFeld(t, zeile + 1, 1)->isHidden());

    QFile f(env.shared.userFile(QStringLiteral("TRESOR.HSC")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The name goes into the file in capitals and padded with spaces to ten bytes, and the new
    // score is the first record.
    QCOMPARE(f.readAll(), tresorListe("ANNA      ", qint16(punkte)));
    QCOMPARE(env.shared.hscDatei, QStringLiteral("TRESOR.HSC"));
}

// Plays all eight rows with three hits each, then opens the covers. The surplus Dino must not earn
// a mark, since all four places hold a Biber.
void tst_tresor::achtFalscheReihen()
{
    TestEnv env;
    Tresor* t = starteSpiel(env, reihe(4, 4, 4, 4));
    QVERIFY(t);
    for (int r = 1; r <= 8; ++r) {
        setzeReihe(t, r, reihe(4, 4, 4, 1));
        click(t, QStringLiteral("cmdVergleichen"));
        QCOMPARE(antworten(t, r), (QStringList{QStringLiteral("mark_richtig"), QStringLiteral("mark_richtig"),
                                               QStringLiteral("mark_richtig"), QString()}));
        if (r < 8) {
            QCOMPARE(env.platform.lastWaveName(), QStringLiteral("dingding.wav"));
            QCOMPARE(control<QLabel>(t, QStringLiteral("Headline"))->text(), QStringLiteral("Knacke den Tresor!"));
        }
    }
    QVERIFY(!t->spiel().geknackt());
    QCOMPARE(env.platform.lastWaveName(), QStringLiteral("drgnet.wav"));
    // One sound for each row: seven times dingding.wav and drgnet.wav for the last. The final row
    // must not play both.
    QCOMPARE(env.platform.wavesPlayed.size(), 8);
    QCOMPARE(control<QLabel>(t, QStringLiteral("Headline"))->text(), QStringLiteral("Der Tresor wurde nicht geknackt."));
    QCOMPARE(env.shared.punkte, qint16(0));
    QVERIFY(control<QLabel>(t, QStringLiteral("LblPunkte"))->text().isEmpty());
    // A lost game does not even create the high score file.
    QVERIFY(!QFile::exists(env.shared.userFile(QStringLiteral("TRESOR.HSC"))));
    QVERIFY(!control<QTimer>(t, QStringLiteral("Timer1"))->isActive());
    QVERIFY(!control<QPushButton>(t, QStringLiteral("cmdVergleichen"))->isEnabled());
    QVERIFY(!control<QPushButton>(t, QStringLiteral("cmdStart"))->isEnabled());
    QVERIFY(control<QPushButton>(t, QStringLiteral("cmdZeigen"))->isEnabled());
    QCOMPARE(t->spiel().zustand(), TresorSpiel::Zustand::Vorbei);

    // ZEIGEN: the covers shrink step by step, then the combination shows
    click(t, QStringLiteral("cmdZeigen"));
    QVERIFY(!control<QPushButton>(t, QStringLiteral("cmdZeigen"))->isEnabled());
    QVERIFY(control<QTimer>(t, QStringLiteral("TimerDeckel"))->isActive());
    QVERIFY(control<QTimer>(t, QStringLiteral("TimerDeckel"))->interval() > 0);
    // The click only starts the timer; the height changes with the first step.
    QCOMPARE(t->spiel().deckelHoehe(), 540);
    t->deckelSchritt();
    QCOMPARE(t->spiel().deckelHoehe(), 525);
    // 525 units are 35 pixels, so 15 units make one pixel and this first step takes off exactly
    // one.
    QCOMPARE(control<QLabel>(t, arrayName(QStringLiteral("black"), 1))->height(), 35);
    QVERIFY(control<QLabel>(t, arrayName(QStringLiteral("black"), 1))->isVisible());
    // Runs the rest of the opening in one go. The height ends at 9 and not at 0; that is less than
    // a pixel, so the cover counts as gone whether it has no height or is hidden.
    t->deckelOeffnen();
    QCOMPARE(t->spiel().deckelHoehe(), 9);
    QVERIFY(!control<QTimer>(t, QStringLiteral("TimerDeckel"))->isActive());
    for (int i = 0; i < 4; ++i) {
        QVERIFY(control<QLabel>(t, arrayName(QStringLiteral("black"), i + 1))->height() == 0 || control<QLabel>(t, arrayName(QStringLiteral("black"), i + 1))->isHidden());
        QVERIFY(control<QLabel>(t, arrayName(QStringLiteral("Vorgabe"), i + 1))->isVisible());
        QCOMPARE(bild(control<QLabel>(t, arrayName(QStringLiteral("Vorgabe"), i + 1))), QStringLiteral("tier_biber"));
    }
    // an open safe does not start again
    QVERIFY(!control<QPushButton>(t, QStringLiteral("cmdStart"))->isEnabled());
    QVERIFY(!control<QPushButton>(t, QStringLiteral("cmdEinstellungen"))->isEnabled());
    QVERIFY(control<QPushButton>(t, QStringLiteral("cmdBeenden"))->isEnabled());
    QVERIFY(control<QPushButton>(t, QStringLiteral("cmdHilfe"))->isEnabled());
}

// The display has minutes and seconds only. 65 s is 01:05, and at 3600 s it starts again at 00:00
// while the model goes on counting.
void tst_tresor::uhr_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("anzeige");
    QTest::newRow("one second") << 1 << QStringLiteral("00:01");
    QTest::newRow("65 s") << 65 << QStringLiteral("01:05");
    QTest::newRow("an hour") << 3600 << QStringLiteral("00:00");
}

void tst_tresor::uhr()
{
    QFETCH(int, ticks);
    QFETCH(QString, anzeige);
    TestEnv env;
    Tresor* t = starteSpiel(env, reihe(1, 1, 1, 1));
    QVERIFY(t);
    for (int n = 0; n < ticks; ++n)
        t->Timer1_Timer();
    // The full count matters besides the display, because the score is divided by it.
    QCOMPARE(t->spiel().sekunden(), ticks);
    QCOMPARE(control<QLabel>(t, QStringLiteral("Zeitanzeige"))->text(), anzeige);
}

void tst_tresor::hilfe_data()
{
    QTest::addColumn<QString>("viewer");
    QTest::newRow("help viewer opens over the safe") << QStringLiteral("stand-in");
    QTest::newRow("the program's help viewer") << QStringLiteral("tumalhelp");
    QTest::newRow("no help viewer: key restored at once") << QString();
}

// The help viewer reads its topic from the shared module key, so the safe lends it "tresor" while
// help is open and gives the caller's "affen" back afterwards. Without that, Beenden would no
// longer know its caller.
void tst_tresor::hilfe()
{
    QFETCH(QString, viewer);
    TestEnv env;
    QPointer<QWidget> hilfe;
    QString kennungBeimLaden;
    env.nav().registerWindow(QStringLiteral("tumalhelp"), [&](Shared& s) -> QWidget* {
        // Returning null plays the case that no viewer can be made; the key must then be back as
        // soon as the click returns.
        if (viewer.isEmpty())
            return nullptr;
        // Notes the key at the moment the viewer is made: it has to be set before that, not just
        // after the window is open.
        kennungBeimLaden = s.modulKennung;
        hilfe = viewer == QLatin1String("tumalhelp") ? static_cast<QWidget*>(new tumalhelp(s))
                                                     : new QWidget;
        return hilfe.data();
    });
    env.shared.modulKennung = QStringLiteral("affen");
    Tresor* t = oeffneTresor(env);
    QVERIFY(t);
    click(t, QStringLiteral("cmdHilfe"));
    if (viewer.isEmpty()) {
        QCOMPARE(env.shared.modulKennung, QStringLiteral("affen"));
        QVERIFY(env.nav().openTools().isEmpty());
        return;
    }
    QVERIFY(hilfe);
    QCOMPARE(kennungBeimLaden, QStringLiteral("tresor"));
    QCOMPARE(env.shared.modulKennung, QStringLiteral("tresor"));
    QCOMPARE(env.nav().openTools(), QList<QWidget*>{hilfe.data()});
    QCOMPARE(hilfe->windowModality(), Qt::ApplicationModal);
    hilfe->close();
    // Closing only schedules the deletion. Deferred deletes are sent explicitly here, so that the
    // viewer is really gone before the key is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(hilfe.isNull());
    QCOMPARE(env.shared.modulKennung, QStringLiteral("affen"));
    QCOMPARE(env.nav().current(), t);
}

// The module key and the window name are not the same thing: "affen" leads to Affen2 and "teiler"
// to teilerSuchen.
void tst_tresor::beenden_data()
{
    QTest::addColumn<QString>("kennung");
    QTest::addColumn<QString>("fenster");
    QTest::newRow("calculator") << QStringLiteral("rechner2") << QStringLiteral("rechner2");
    QTest::newRow("monkeys") << QStringLiteral("affen") << QStringLiteral("Affen2");
    QTest::newRow("elephants") << QStringLiteral("elefanten") << QStringLiteral("elefanten");
    QTest::newRow("divisors") << QStringLiteral("teiler") << QStringLiteral("teilerSuchen");
}

// Goes the whole way: game, safe, crack, back to the game. All four games are registered in each
// run, so returning to the wrong one would show.
void tst_tresor::beenden()
{
    QFETCH(QString, kennung);
    QFETCH(QString, fenster);
    TestEnv env;
    const QList<std::pair<QString, QString>> spiele = {
        {QStringLiteral("rechner2"), QStringLiteral("rechner2")},
        {QStringLiteral("Affen2"), QStringLiteral("affen")},
        {QStringLiteral("elefanten"), QStringLiteral("elefanten")},
        {QStringLiteral("teilerSuchen"), QStringLiteral("teiler")}};
    // The key is captured by value, because the factory runs later, on each switch to that window,
    // and the second run comes on the way back.
    for (const auto& [name, key] : spiele)
        env.nav().registerWindow(name, [key](Shared& s) { return new Aufrufer(s, key); });

    // the game ends, offers the safe and switches to it
    env.nav().switchTo(fenster);
    env.settle();
    QCOMPARE(env.shared.modulKennung, kennung);
    // A file name that no game in this test sets itself, so finding it again afterwards proves
    // that the safe restored it.
    env.shared.hscDatei = QStringLiteral("EIGEN.HSC");
    env.shared.spielerName = QStringLiteral("Lena");
    QPointer<Tresor> t = oeffneTresor(env);
    QVERIFY(t);
    QCOMPARE(env.shared.hscDatei, QStringLiteral("TRESOR.HSC"));
    skriptKombination(env.platform, reihe(1, 2, 3, 4));
    click(t, QStringLiteral("cmdStart"));
    setzeReihe(t, 1, reihe(1, 2, 3, 4));
    click(t, QStringLiteral("cmdVergleichen"));
    QVERIFY(t->spiel().geknackt());

    env.shared.modulKennung = kennung;   // the caller's key, as it was left
    click(t, QStringLiteral("cmdBeenden"));
    // The clock must stop with the click itself; the window still exists here and is deleted only
    // when the events are settled.
    QVERIFY(!control<QTimer>(t, QStringLiteral("Timer1"))->isActive());
    env.settle();
    QVERIFY(t.isNull());
    QCOMPARE(env.nav().currentName(), fenster);
    auto* aufrufer = dynamic_cast<Aufrufer*>(env.nav().current());
    QVERIFY(aufrufer && aufrufer->isVisible());
    QCOMPARE(aufrufer->zurueck, 1);   // a new instance, told once before it shows
    QVERIFY(!control<QWidget>(aufrufer, QStringLiteral("btnStart"))->isEnabled());
    QCOMPARE(env.shared.hscDatei, QStringLiteral("EIGEN.HSC"));
    QCOMPARE(env.shared.modulKennung, kennung);
    QCOMPARE(env.shared.spielerName, QStringLiteral("Lena"));
    // Cracked in row 1 before the first tick, so the score is the upper bound, and it must survive
    // the return to the game.
    QCOMPARE(env.shared.punkte, qint16(32767));
}

// A caller that cannot be found is a fault of the program: it is logged and
// the child lands in the main menu; the program goes on.
void tst_tresor::beendenOhneBekanntenAufrufer_data()
{
    QTest::addColumn<QString>("kennung");
    QTest::addColumn<bool>("registriert");
    QTest::newRow("memory game") << QStringLiteral("memo") << true;
    QTest::newRow("no key") << QString() << true;
    QTest::newRow("help key") << QStringLiteral("tresor") << true;
    QTest::newRow("caller's window not there") << QStringLiteral("elefanten") << false;
}

void tst_tresor::beendenOhneBekanntenAufrufer()
{
    QFETCH(QString, kennung);
    QFETCH(bool, registriert);
    TestEnv env;
    env.nav().registerWindow(QStringLiteral("tumalStart"), [](Shared& s) { return new Hauptmenue(s); });
    // In the rows with a wrong key a real game is registered all the same, so landing in the main
    // menu shows that the safe does not just pick any game.
    if (registriert)
        env.nav().registerWindow(QStringLiteral("elefanten"),
                                 [](Shared& s) { return new Aufrufer(s, QStringLiteral("elefanten")); });
    env.shared.modulKennung = kennung;
    env.shared.hscDatei = QStringLiteral("MEMORY.HSC");
    QPointer<Tresor> t = oeffneTresor(env);
    QVERIFY(t);
    QSignalSpy ende(&env.nav(), &Navigator::programEnded);
    // Has to stand before the click. It also demands the warning: if the text is not logged, the
    // test fails.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unknown activity")));
    click(t, QStringLiteral("cmdBeenden"));
    // The caller's file name comes back at once, even though no caller can be found.
    QCOMPARE(env.shared.hscDatei, QStringLiteral("MEMORY.HSC"));
    env.settle();
    QVERIFY(t.isNull());
    // An unknown caller must not end the program.
    QCOMPARE(ende.size(), 0);
    QCOMPARE(env.nav().currentName(), QStringLiteral("tumalStart"));
}

// The score is reset by Start and not by opening the safe, so a child who leaves without playing
// keeps the 1200 points.
void tst_tresor::beendenVorStartLaesstPunkte()
{
    TestEnv env;
    env.nav().registerWindow(QStringLiteral("elefanten"),
                             [](Shared& s) { return new Aufrufer(s, QStringLiteral("elefanten")); });
    env.shared.modulKennung = QStringLiteral("elefanten");
    env.shared.hscDatei = QStringLiteral("ELEFANT.HSC");
    env.shared.punkte = 1200;
    Tresor* t = oeffneTresor(env);
    QVERIFY(t);
    click(t, QStringLiteral("cmdEinstellungen"));   // settings open: Beenden still works
    click(t, QStringLiteral("cmdBeenden"));
    env.settle();
    QCOMPARE(env.nav().currentName(), QStringLiteral("elefanten"));
    QCOMPARE(env.shared.punkte, qint16(1200));
    QCOMPARE(env.shared.hscDatei, QStringLiteral("ELEFANT.HSC"));
    QVERIFY(env.platform.wavesPlayed.isEmpty());
}

// Some window managers draw a close box although the safe asks for none, and
// Alt+F4 asks to close as well: the request leaves the safe like "Beenden".
void tst_tresor::schliessanfrageWieBeenden_data()
{
    QTest::addColumn<QString>("zustand");
    QTest::newRow("before the start: the caller's score stays") << QStringLiteral("geladen");
    QTest::newRow("in play: the clock stops") << QStringLiteral("spiel");
    QTest::newRow("after the crack") << QStringLiteral("geknackt");
    QTest::newRow("opened outside the navigator: it closes itself") << QStringLiteral("allein");
}

// Each state is set up first, then close() replaces the click on Beenden; the checks after it are
// the same for all four.
void tst_tresor::schliessanfrageWieBeenden()
{
    QFETCH(QString, zustand);
    TestEnv env;
    env.nav().registerWindow(QStringLiteral("elefanten"),
                             [](Shared& s) { return new Aufrufer(s, QStringLiteral("elefanten")); });
    env.nav().switchTo(QStringLiteral("elefanten"));
    env.settle();
    env.shared.hscDatei = QStringLiteral("ELEFANT.HSC");
    env.shared.spielerName = QStringLiteral("Lena");
    env.shared.punkte = 1200;
    QPointer<Tresor> t;
    if (zustand == QLatin1String("allein")) {
        // Here the elephant game stays the navigator's current window and the safe stands beside
        // it. It needs its own delete-on-close flag, because the navigator does not know it and
        // would not remove it.
        t = new Tresor(env.shared);
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->show();
    } else {
        t = oeffneTresor(env);
    }
    QVERIFY(t);
    QCOMPARE(env.shared.hscDatei, QStringLiteral("TRESOR.HSC"));
    // The two other states need a running game; "geknackt" then goes on to win it.
    if (zustand != QLatin1String("geladen") && zustand != QLatin1String("allein")) {
        skriptKombination(env.platform, reihe(1, 2, 3, 4));
        click(t, QStringLiteral("cmdStart"));
        QVERIFY(control<QTimer>(t, QStringLiteral("Timer1"))->isActive());
    }
    if (zustand == QLatin1String("geknackt")) {
        setzeReihe(t, 1, reihe(1, 2, 3, 4));
        click(t, QStringLiteral("cmdVergleichen"));
        QVERIFY(t->spiel().geknackt());
    }
    // Taken just before closing, since it depends on the state: 1200 if nothing was started, 0 in
    // play, 32767 after the crack. Closing must not change any of them.
    const qint16 punkte = env.shared.punkte;

    t->close();
    // The window may already be gone at this point; if it still exists, its clock has to stand
    // still.
    QVERIFY(t.isNull() || !control<QTimer>(t, QStringLiteral("Timer1"))->isActive());
    QCOMPARE(env.shared.hscDatei, QStringLiteral("ELEFANT.HSC"));
    QCOMPARE(env.shared.punkte, punkte);
    if (zustand == QLatin1String("geladen"))
        QCOMPARE(punkte, qint16(1200));
    // Sends the pending deletion explicitly; the safe that was opened alone depends on it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    env.settle();
    QVERIFY(t.isNull());
    QCOMPARE(env.nav().currentName(), QStringLiteral("elefanten"));
    QWidget* aufrufer = env.nav().current();
    QVERIFY(aufrufer && aufrufer->isVisible());
    QVERIFY(!control<QWidget>(aufrufer, QStringLiteral("btnStart"))->isEnabled());
    // The game is told exactly once in every state, even when the safe was opened outside the
    // navigator.
    QCOMPARE(dynamic_cast<Aufrufer*>(aufrufer)->zurueck, 1);
    QCOMPARE(env.shared.modulKennung, QStringLiteral("elefanten"));
    QCOMPARE(env.shared.spielerName, QStringLiteral("Lena"));
}

// The drawings show in play; the screenshots land in the build tree.
void tst_tresor::bilderImSpiel()
{
    TestEnv env;
    Tresor* t = starteSpiel(env, reihe(3, 5, 1, 3));
    QVERIFY(t);
    for (QLabel* l : {static_cast<QLabel*>(control<ClickLabel>(t, QStringLiteral("Dino"))), static_cast<QLabel*>(control<ClickLabel>(t, QStringLiteral("Snake"))), control<QLabel>(t, QStringLiteral("Picture1"))})
        QVERIFY2(!l->pixmap().isNull(), qPrintable(l->objectName()));
    // None of these guesses cracks 3 5 1 3, so row 4 is open afterwards. The second one, 3 3 5 5,
    // gives one hit and two in the wrong place, so its answer fields 1 to 3 have pictures, which
    // is relied on below.
    const QList<TresorReihe> tipps = {reihe(1, 2, 3, 4), reihe(3, 3, 5, 5), reihe(3, 5, 6, 1)};
    for (int r = 1; r <= tipps.size(); ++r) {
        setzeReihe(t, r, tipps[r - 1]);
        click(t, QStringLiteral("cmdVergleichen"));
    }
    // Puts 01:23 on the clock for the picture.
    for (int n = 0; n < 83; ++n)
        t->Timer1_Timer();
    klicke(control<ClickLabel>(t, QStringLiteral("Hase")));
    klicke(klickFeld(t, 4, 1));
    klicke(control<ClickLabel>(t, QStringLiteral("Kroko")));
    klicke(klickFeld(t, 4, 2));
    QVERIFY(!zelle(t, 4, 1)->pixmap().isNull());
    QVERIFY(!antwortFeld(t, 2, 1)->pixmap().isNull());
    QVERIFY(!antwortFeld(t, 2, 3)->pixmap().isNull());
    const QString ordner = QStringLiteral(TUMAL_BINARY_DIR "/screenshots");
    QDir().mkpath(ordner);
    QVERIFY(t->grab().save(ordner + QStringLiteral("/tresor_spiel.png")));

    // Overwrites the two cells filled for the first picture and cracks the safe, so that ZEIGEN
    // becomes available.
    setzeReihe(t, 4, reihe(3, 5, 1, 3));
    click(t, QStringLiteral("cmdVergleichen"));
    click(t, QStringLiteral("cmdZeigen"));
    // Steps by hand instead of waiting for the timer, to catch the covers partly open.
    for (int n = 0; n < 12; ++n)
        t->deckelSchritt();
    QVERIFY(t->grab().save(ordner + QStringLiteral("/tresor_zeigen_halb.png")));
    t->deckelOeffnen();
    QVERIFY(!control<QLabel>(t, arrayName(QStringLiteral("Vorgabe"), 2))->pixmap().isNull());
    QVERIFY(t->grab().save(ordner + QStringLiteral("/tresor_geknackt.png")));

    // The settings can no longer be opened once a game has started, so this picture needs a fresh
    // safe with its own environment.
    TestEnv env2;
    Tresor* t2 = oeffneTresor(env2);
    click(t2, QStringLiteral("cmdEinstellungen"));
    QVERIFY(t2->grab().save(ordner + QStringLiteral("/tresor_einstellungen.png")));
}

QTEST_MAIN(tst_tresor)
#include "tst_tresor.moc"
