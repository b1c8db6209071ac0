// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The memory window driven like a child would: settings, names, cards,
// claims, the look at all cards, a new game and leaving.

#include "HighscoreBytes.h"
#include "ClickLabel.h"
#include "MemoryKarte.h"
#include "RandomFractions.h"
#include "TestSupport.h"
#include "Ui.h"
#include "mathememory.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

double satzBruch(int satz)   // Int(4 * r) = satz
{
    return fractionFor(satz, memoryFesteSaetze, 0);
}

double platzBruch(int platz)   // Int(20 * r) = platz
{
    return fractionFor(platz, memoryKarten, 0);
}

// The memory window opened the way the main menu opens it, with stand-ins
// for the windows it leads to.
struct Spiel {
    TestEnv env;

    Spiel()
    {
        // The name of the score file is set before the window is built; a won game later writes
        // its entry under this name. settle() runs last, before any slot uses w().
        env.shared.hscDatei = QStringLiteral("MEMORY.HSC");
        env.nav().registerWindow(QStringLiteral("mathememory"),
                                 [](Shared& s) -> QWidget* { return new mathememory(s); });
        env.nav().registerWindow(QStringLiteral("tumalStart"), [](Shared&) { return platzhalter("tumalStart"); });
        env.nav().switchTo(QStringLiteral("mathememory"));
        env.settle();
    }

    // Looks the window up afresh each time. Once the game has gone home, the current window is
    // another one and the cast yields nullptr, so w() and the helpers built on it must not be used
    // after that.
    mathememory* w() { return qobject_cast<mathememory*>(env.nav().current()); }
    const MemoryRegeln& regeln() { return w()->regeln(); }
    // The default type is enough where only QWidget properties such as isEnabled() are read; text,
    // icon or font need the real type.
    template <typename T = QWidget>
    T* c(const QString& name) { return control<T>(w(), name); }
    MemoryKarte* container(int i) { return c<MemoryKarte>(arrayName(QStringLiteral("container"), i)); }
    // Card i consists of two widgets in the same place: container(i) shows the back and takes the
    // clicks, karte(i) is the label with the task or the result.
    QLabel* karte(int i) { return c<QLabel>(arrayName(QStringLiteral("karte"), i)); }
    QString text(const QString& name) { return c<QLabel>(name)->text(); }
    QString info() { return text(QStringLiteral("labelInfo")); }
    bool aktiv(const QString& name) { return c(name)->isEnabled(); }
    // isVisibleTo() tells whether the control would show if the window did, so the answer does not
    // depend on the window being on screen.
    bool sichtbar(const QString& name) { return c(name)->isVisibleTo(w()); }
    QTimer* timer() { return c<QTimer>(QStringLiteral("Timer1")); }

    // START with set 0 of the mixed tasks, dealt in order: the task of
    // pair i on card 2i - 2, its result on card 2i - 1.
    void start(const QStringList& namen = {QStringLiteral("Anna")}, bool gemischt = true)
    {
        // Names and fractions are queued before the click, because START fetches them while the
        // click is being handled.
        for (const QString& n : namen)
            env.platform.pushInput(n);
        // Only the mixed tasks draw a set. With a row this fraction must be left out, or it would
        // be taken for the first card's place and shift all the others by one.
        if (gemischt)
            env.platform.pushRandom({satzBruch(0)});
        // One fraction for each card, in rising order, so that nothing is shuffled and the tests
        // know what lies where.
        for (int platz = 0; platz < memoryKarten; ++platz)
            env.platform.pushRandom({platzBruch(platz)});
        click(w(), QStringLiteral("btnStart"));
    }
    // Works only while the button for the settings is enabled, that is once before each START;
    // after OK it stays off until btnNeu. All choices not passed in are set to one player,
    // multiplication and whatever task source is already chosen.
    void einstellen(bool zweiSpieler, bool dividieren = false, const QString& reihe = QString())
    {
        click(w(), QStringLiteral("btnEinstellungen"));
        click(w(), zweiSpieler ? QStringLiteral("OP2spieler") : QStringLiteral("OP1spieler"));
        click(w(), dividieren ? QStringLiteral("OPdivi") : QStringLiteral("OPmulti"));
        // The row is typed without Return, so it is the OK button that checks and takes it over.
        if (!reihe.isEmpty()) {
            click(w(), QStringLiteral("OPreihe"));
            QTest::keyClicks(c<QLineEdit>(QStringLiteral("TB_Reihenzahl")), reihe);
        }
        click(w(), QStringLiteral("btnRahmenOK"));
    }
    void klick(int i) { QTest::mouseClick(container(i), Qt::LeftButton); }
    // Pair 3, for example, lies on cards 6 and 7. A pair changes the score by 160: two turns at 20
    // each and 200 for the match.
    void paar(int i)   // pair i (0..9) as dealt by start()
    {
        klick(2 * i);
        klick(2 * i + 1);
        click(w(), QStringLiteral("btnPassen"));
    }
    // Both ends are included. The range must leave out pairs already taken, since a click on a
    // removed card turns nothing.
    void alleRestlichenPaare(int ab = 0, int bis = memoryPaare - 1)
    {
        for (int i = ab; i <= bis; ++i)
            paar(i);
    }
};

} // namespace

// Drives the real window with mouse and keys and reads the outcome from its controls, its
// MemoryRegeln and the fake platform. Each slot builds its own Spiel. The scores follow from a few
// numbers: a player starts with 500, turning a card costs 20, a right claim brings 200, a wrong
// one costs 100, and the look at all cards costs 200.
class tst_mathememory : public QObject {
    Q_OBJECT
private slots:
    void loadStep();
    void cardsStandInFiveColumnsOfFour();
    void theSettingsPanel();
    void thePicturesChooseThePlayers();
    void theRowBoxRefuses_data();
    void theRowBoxRefuses();
    void theRowBoxTakesTwoCharactersAtMost();
    void okWithABadRowKeepsThePanelOpen();
    void startAsksOneNameAndShowsIt();
    void startAsksTwoNamesAtEveryStart();
    void namesOfAnyLengthAndCharacters_data();
    void namesOfAnyLengthAndCharacters();
    void pressAndReleaseTurnACard();
    void noDoubleTurn();
    void aMatchAndAMiss();
    void theLookAtAllCardsEndsWithTheTimer();
    void rowDivisionUsesTheSmallFontAndFits();
    void aWonGameOfOneEntersItsScore();
    void aGameOfOneStopsWhenThePlayerIsOut();
    void neuStartsAgainWithTheFirstSettings();
    void soundButtonAndHelp();
    void endeAsksAndGoesHome();
    void screenshots();
};

void tst_mathememory::loadStep()
{
    Spiel s;
    QCOMPARE(s.w()->objectName(), QStringLiteral("mathememory"));
    QCOMPARE(s.w()->windowTitle(), QStringLiteral("MATHEMEMORY"));
    QCOMPARE(s.w()->size(), twSize(9450, 6735));
    QCOMPARE(s.env.shared.modulKennung, QStringLiteral("memo"));
    // -1 stands for sound on and 0 for off, so tests for 1 would fail here.
    QCOMPARE(int(s.env.shared.soundAn), -1);
    for (const char* an : {"btnStart", "btnEinstellungen", "btnEnde", "btnSound", "btnHilfe"})
        QVERIFY2(s.aktiv(QLatin1String(an)), an);
    for (const char* aus : {"btnNeu", "btnPassen", "btnPassenNicht", "btnAufdecken"})
        QVERIFY2(!s.aktiv(QLatin1String(aus)), aus);
    QCOMPARE(s.c<QPushButton>(QStringLiteral("btnPassen"))->text(), QStringLiteral("TREFFER"));
    QCOMPARE(s.c<QPushButton>(QStringLiteral("btnPassenNicht"))->text(), QStringLiteral("DANEBEN"));
    QCOMPARE(s.c<QPushButton>(QStringLiteral("btnAufdecken"))->text(), QStringLiteral("AUFDECKEN"));
    QCOMPARE(s.c<QPushButton>(QStringLiteral("btnEinstellungen"))->text(), QStringLiteral("EINSTELLEN"));
    QCOMPARE(s.c<QPushButton>(QStringLiteral("btnSound"))->text(), QStringLiteral("SOUND=AN"));
    QCOMPARE(s.c<QPushButton>(QStringLiteral("btnHilfe"))->text(), QStringLiteral("???"));
    QCOMPARE(s.c<QToolButton>(QStringLiteral("btnNeu"))->text(), QString());
    QVERIFY(!s.c<QToolButton>(QStringLiteral("btnNeu"))->icon().isNull());
    QVERIFY(!s.sichtbar(QStringLiteral("RahmenEinstellungen")));
    QCOMPARE(s.c(QStringLiteral("RahmenEinstellungen"))->pos(), twPoint(2280, 120));
    QVERIFY(!s.sichtbar(QStringLiteral("rahmen1")));
    QVERIFY(!s.sichtbar(QStringLiteral("rahmen2")));
    QVERIFY(!s.c<QLabel>(QStringLiteral("cowboy"))->pixmap().isNull());
    // Before START the cards lie there with their backs up but take no clicks, and the labels with
    // the tasks are hidden.
    for (int i = 0; i < memoryKarten; ++i) {
        QVERIFY(s.sichtbar(arrayName(QStringLiteral("container"), i)));
        QVERIFY(!s.container(i)->isEnabled());
        QVERIFY(!s.container(i)->pixmap().isNull());
        QVERIFY(!s.karte(i)->isVisibleTo(s.w()));
    }

    // without a sound device the sound button stays off
    TestEnv stumm;
    // The flag must be set before the window is built, since the button is checked right after.
    // The window is declared after stumm and so is destroyed first, before the Shared it was
    // given.
    stumm.shared.soundKarteDa = 0;
    mathememory w(stumm.shared);
    QVERIFY(!control<QWidget>(&w, QStringLiteral("btnSound"))->isEnabled());
}

void tst_mathememory::cardsStandInFiveColumnsOfFour()
{
    Spiel s;
    // The distances are measured from card 1, the right-hand neighbour, and card 4, the first of
    // the second row. All other places are then computed from them.
    const QPoint ursprung = s.container(0)->pos();
    const int dx = s.container(1)->x() - ursprung.x();
    const int dy = s.container(4)->y() - ursprung.y();
    QVERIFY(dx >= s.container(0)->width());
    QVERIFY(dy >= s.container(0)->height());
    QCOMPARE(s.container(0)->size(), twSize(1110, 1275));
    for (int i = 0; i < memoryKarten; ++i) {
        // Cards 0 to 15 fill four columns row by row, and 16 to 19 form the fifth column from top
        // to bottom. Card 6 is in column 2, row 1; card 18 in column 4, row 2, all counted from 0.
        const int spalte = i < 16 ? i % 4 : 4;
        const int zeile = i < 16 ? i / 4 : i - 16;
        QCOMPARE(s.container(i)->pos(), ursprung + QPoint(spalte * dx, zeile * dy));
        // The label must cover its container exactly, as it appears in the same spot when the card
        // is turned.
        QCOMPARE(s.karte(i)->geometry(), s.container(i)->geometry());
    }
    // the cards stay inside the window and clear of the right-hand column
    QVERIFY(s.container(19)->geometry().right() < s.c(QStringLiteral("btnHilfe"))->x());
    QVERIFY(s.w()->rect().contains(s.container(19)->geometry()));
}

void tst_mathememory::theSettingsPanel()
{
    Spiel s;
    click(s.w(), QStringLiteral("btnEinstellungen"));
    QVERIFY(s.sichtbar(QStringLiteral("RahmenEinstellungen")));
    // While the panel is open the game can be neither started nor left; OK is the way out.
    for (const char* aus : {"btnStart", "btnPassen", "btnPassenNicht", "btnEinstellungen", "btnNeu", "btnEnde",
                            "btnSound"})
        QVERIFY2(!s.aktiv(QLatin1String(aus)), aus);
    QVERIFY(s.c<QRadioButton>(QStringLiteral("OP1spieler"))->isChecked());
    QVERIFY(s.c<QRadioButton>(QStringLiteral("OPmulti"))->isChecked());
    QVERIFY(s.c<QRadioButton>(QStringLiteral("OPgemischt"))->isChecked());
    auto* box = s.c<QLineEdit>(QStringLiteral("TB_Reihenzahl"));
    QVERIFY(box->isReadOnly());
    // The box is read-only as long as mixed tasks are chosen, so the 7 is dropped.
    QTest::keyClicks(box, QStringLiteral("7"));
    QCOMPARE(box->text(), QString());   // locked

    click(s.w(), QStringLiteral("OP2spieler"));
    // Each choice reaches the rules at once on the click, without waiting for OK.
    QVERIFY(s.regeln().zweiSpieler());
    click(s.w(), QStringLiteral("OPdivi"));
    QVERIFY(s.regeln().dividieren());
    click(s.w(), QStringLiteral("OPreihe"));
    QVERIFY(s.regeln().ausReihe());
    QVERIFY(!box->isReadOnly());
    // A window that is not active has no focus widget, as can happen when tests run without a
    // desktop. The focus is therefore only demanded when the window is active.
    QCOMPARE(QApplication::focusWidget() == box || !s.w()->isActiveWindow(), true);
    QTest::keyClicks(box, QStringLiteral("7"));
    // Return checks the number, stores it as the row, plays the sound and locks the box again.
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(int(s.env.shared.einmaleinsReihe), 7);
    QCOMPARE(s.env.platform.lastWaveName(), QStringLiteral("dingwhop.wav"));
    QVERIFY(box->isReadOnly());
    QVERIFY(s.env.platform.messages.empty());

    click(s.w(), QStringLiteral("btnRahmenOK"));
    QVERIFY(!s.sichtbar(QStringLiteral("RahmenEinstellungen")));
    for (const char* an : {"btnStart", "btnEnde", "btnSound"})
        QVERIFY2(s.aktiv(QLatin1String(an)), an);
    // The settings can be opened once for each game; the button comes back with btnNeu.
    QVERIFY(!s.aktiv(QStringLiteral("btnEinstellungen")));
    QVERIFY(box->isReadOnly());

    // the choice holds for the game: two players, row 7 divided
    s.start({QStringLiteral("Anna"), QStringLiteral("Ben")}, false);
    // With dividing, a task is a multiple of the row divided by the row. The first pair is 7 : 7
    // with the result 1.
    QCOMPARE(s.karte(0)->text(), QStringLiteral(" 7 :  7"));
    QCOMPARE(s.karte(1)->text(), QStringLiteral("1"));
    QCOMPARE(s.text(QStringLiteral("labelName2")), QStringLiteral("BEN"));
}

void tst_mathememory::thePicturesChooseThePlayers()
{
    Spiel s;
    click(s.w(), QStringLiteral("btnEinstellungen"));
    QTest::mouseClick(s.c<ClickLabel>(QStringLiteral("Image3")), Qt::LeftButton);
    QVERIFY(s.c<QRadioButton>(QStringLiteral("OP2spieler"))->isChecked());
    QVERIFY(s.regeln().zweiSpieler());
    // Back to one player in between, so that Image2 below has to make the change itself and cannot
    // pass on what Image3 left behind.
    QTest::mouseClick(s.c<ClickLabel>(QStringLiteral("Image1")), Qt::LeftButton);
    QVERIFY(s.c<QRadioButton>(QStringLiteral("OP1spieler"))->isChecked());
    QVERIFY(!s.regeln().zweiSpieler());
    QTest::mouseClick(s.c<ClickLabel>(QStringLiteral("Image2")), Qt::LeftButton);
    QVERIFY(s.regeln().zweiSpieler());
    // choosing mixed tasks again locks the row box
    click(s.w(), QStringLiteral("OPreihe"));
    click(s.w(), QStringLiteral("OPgemischt"));
    QVERIFY(s.c<QLineEdit>(QStringLiteral("TB_Reihenzahl"))->isReadOnly());
    QVERIFY(!s.regeln().ausReihe());
}

void tst_mathememory::theRowBoxRefuses_data()
{
    QTest::addColumn<QString>("getippt");
    // No row has more than two characters, as the box would cut off the rest. The sign is refused
    // even though the 9 behind it lies in the range.
    QTest::newRow("1") << QStringLiteral("1");
    QTest::newRow("0") << QStringLiteral("0");
    QTest::newRow("empty") << QString();
    QTest::newRow("letters") << QStringLiteral("ab");
    QTest::newRow("a sign") << QStringLiteral("-9");
    QTest::newRow("a full stop") << QStringLiteral(".5");
    QTest::newRow("blanks") << QStringLiteral("  ");
}

void tst_mathememory::theRowBoxRefuses()
{
    QFETCH(QString, getippt);
    Spiel s;
    // A valid row is set beforehand, so the check below can tell that a refused entry leaves the
    // old value alone.
    s.env.shared.einmaleinsReihe = 5;
    click(s.w(), QStringLiteral("btnEinstellungen"));
    click(s.w(), QStringLiteral("OPreihe"));
    auto* box = s.c<QLineEdit>(QStringLiteral("TB_Reihenzahl"));
    // For the empty row this types nothing, and Return alone brings the message.
    QTest::keyClicks(box, getippt);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(s.env.platform.messages.size(), size_t(1));
    const auto* m = s.env.platform.lastMessage();
    QCOMPARE(m->text, QStringLiteral("Nur die Zahlen von 2 bis 99 kann man eingeben!"));
    QCOMPARE(m->title, QStringLiteral("Achtung!"));
    QCOMPARE(m->buttons, MsgButtons::Ok);
    QCOMPARE(m->icon, MsgIcon::None);
    QCOMPARE(int(s.env.shared.einmaleinsReihe), 5);
    QVERIFY(!box->isReadOnly());   // the child may mend it
    QVERIFY(s.env.platform.wavesPlayed.isEmpty());
}

void tst_mathememory::theRowBoxTakesTwoCharactersAtMost()
{
    Spiel s;
    click(s.w(), QStringLiteral("btnEinstellungen"));
    click(s.w(), QStringLiteral("OPreihe"));
    auto* box = s.c<QLineEdit>(QStringLiteral("TB_Reihenzahl"));
    // The box drops the third character, so 100 becomes 10. That is a valid row, and no message
    // appears.
    QTest::keyClicks(box, QStringLiteral("100"));
    QCOMPARE(box->text(), QStringLiteral("10"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(int(s.env.shared.einmaleinsReihe), 10);
    // An accepted Return locks the box, so the test unlocks it by hand to try 99, the upper limit.
    box->setReadOnly(false);
    box->clear();
    QTest::keyClicks(box, QStringLiteral("99"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(int(s.env.shared.einmaleinsReihe), 99);
    QVERIFY(s.env.platform.messages.empty());
}

void tst_mathememory::okWithABadRowKeepsThePanelOpen()
{
    Spiel s;
    click(s.w(), QStringLiteral("btnEinstellungen"));
    click(s.w(), QStringLiteral("OPreihe"));
    // No Return here: the entry is still unchecked when OK is pressed, so OK has to do the check
    // itself.
    QTest::keyClicks(s.c<QLineEdit>(QStringLiteral("TB_Reihenzahl")), QStringLiteral("x"));
    click(s.w(), QStringLiteral("btnRahmenOK"));
    QCOMPARE(s.env.platform.messages.size(), size_t(1));
    QCOMPARE(s.env.platform.lastMessage()->text, QStringLiteral("Nur die Zahlen von 2 bis 99 kann man eingeben!"));
    // A refused row keeps the panel open and START and ENDE off, so no game can begin with a bad
    // row.
    QVERIFY(s.sichtbar(QStringLiteral("RahmenEinstellungen")));
    QVERIFY(!s.aktiv(QStringLiteral("btnStart")));
    QVERIFY(!s.aktiv(QStringLiteral("btnEnde")));
    // mended, OK takes the row from the box
    auto* box = s.c<QLineEdit>(QStringLiteral("TB_Reihenzahl"));
    box->clear();
    QTest::keyClicks(box, QStringLiteral("12"));
    click(s.w(), QStringLiteral("btnRahmenOK"));
    QCOMPARE(int(s.env.shared.einmaleinsReihe), 12);
    QVERIFY(!s.sichtbar(QStringLiteral("RahmenEinstellungen")));
    // Still the one message from the first attempt; the mended row brought no second one.
    QCOMPARE(s.env.platform.messages.size(), size_t(1));
}

void tst_mathememory::startAsksOneNameAndShowsIt()
{
    Spiel s;
    s.start({QStringLiteral("Jörg")});
    QCOMPARE(s.env.platform.inputs.size(), size_t(1));
    QCOMPARE(s.env.platform.inputs[0].prompt, QStringLiteral("Bitte gib deinen Namen ein:"));
    QCOMPARE(s.env.platform.inputs[0].title, QStringLiteral("Name eingeben"));
    // The shared name keeps the spelling as typed; only the label shows capitals.
    QCOMPARE(s.env.shared.spielerName, QStringLiteral("Jörg"));
    QCOMPARE(s.text(QStringLiteral("labelName1")), QStringLiteral("JÖRG"));
    QCOMPARE(s.text(QStringLiteral("labelPunkte1")), QStringLiteral("500"));
    QCOMPARE(s.text(QStringLiteral("labelName2")), QString());
    QCOMPARE(s.text(QStringLiteral("labelPunkte2")), QString());
    QCOMPARE(s.info(), QStringLiteral("Klicke zwei Memorykarten an!"));
    QVERIFY(s.sichtbar(QStringLiteral("rahmen1")));
    QVERIFY(!s.sichtbar(QStringLiteral("rahmen2")));
    for (const char* an : {"btnPassen", "btnPassenNicht", "btnAufdecken", "btnEnde"})
        QVERIFY2(s.aktiv(QLatin1String(an)), an);
    for (const char* aus : {"btnStart", "btnNeu", "btnEinstellungen"})
        QVERIFY2(!s.aktiv(QLatin1String(aus)), aus);
    // START makes the cards clickable but shows no task yet. The texts are already set on the
    // hidden labels, which is how the tests can read them without turning a card.
    for (int i = 0; i < memoryKarten; ++i) {
        QVERIFY(s.container(i)->isEnabled());
        QVERIFY(!s.karte(i)->isVisibleTo(s.w()));
        QCOMPARE(s.karte(i)->font().pointSize(), 12);
    }
    QCOMPARE(s.karte(0)->text(), QStringLiteral("7 * 8"));
}

void tst_mathememory::startAsksTwoNamesAtEveryStart()
{
    Spiel s;
    s.einstellen(true);
    s.start({QStringLiteral("Anna"), QStringLiteral("Ben")});
    QCOMPARE(s.env.platform.inputs.size(), size_t(2));
    QCOMPARE(s.env.platform.inputs[0].prompt, QStringLiteral("Spieler 1, bitte gib deinen Namen ein:"));
    QCOMPARE(s.env.platform.inputs[0].title, QStringLiteral("SPIELER 1"));
    QCOMPARE(s.env.platform.inputs[1].prompt, QStringLiteral("Spieler 2, bitte gib deinen Namen ein:"));
    QCOMPARE(s.env.platform.inputs[1].title, QStringLiteral("SPIELER 2"));
    // Both players are asked, and the shared name ends up as that of the last one.
    QCOMPARE(s.env.shared.spielerName, QStringLiteral("Ben"));
    QCOMPARE(s.text(QStringLiteral("labelName1")), QStringLiteral("ANNA"));
    QCOMPARE(s.text(QStringLiteral("labelName2")), QStringLiteral("BEN"));
    QCOMPARE(s.text(QStringLiteral("labelPunkte2")), QStringLiteral("500"));

    // btnNeu is disabled during a game, so this one has to be finished first.
    s.alleRestlichenPaare();
    click(s.w(), QStringLiteral("btnNeu"));
    // btnNeu puts the settings back to one player, so two players must be chosen again or only one
    // name would be asked.
    s.einstellen(true);
    s.start({QStringLiteral("Cem"), QStringLiteral("Dana")});
    // The platform keeps all its prompts, so this is two from the first start plus two from the
    // second.
    QCOMPARE(s.env.platform.inputs.size(), size_t(4));
    QCOMPARE(s.text(QStringLiteral("labelName1")), QStringLiteral("CEM"));
}

void tst_mathememory::namesOfAnyLengthAndCharacters_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("anzeige");
    // An empty name does not stop the game; it starts and can be played to its end with an empty
    // label.
    QTest::newRow("empty (cancelled)") << QString() << QString();
    // The display is cut after eight characters: Maximilian becomes MAXIMILI.
    QTest::newRow("long") << QStringLiteral("Maximilian Alexander von und zu Hohenstein")
                          << QStringLiteral("MAXIMILI");
    QTest::newRow("wide letters") << QStringLiteral("WWWWWWWWWW") << QStringLiteral("WWWWWWWW");
    // The first eight characters are the tag and the entity, in capitals. They must appear as
    // typed and not be read as markup.
    QTest::newRow("signs") << QStringLiteral("<b>&amp;</b>") << QStringLiteral("<B>&AMP;");
    QTest::newRow("umlauts") << QStringLiteral("äöüé") << QStringLiteral("ÄÖÜÉ");
}

void tst_mathememory::namesOfAnyLengthAndCharacters()
{
    QFETCH(QString, name);
    QFETCH(QString, anzeige);
    Spiel s;
    s.start({name});
    auto* label = s.c<QLabel>(QStringLiteral("labelName1"));
    QCOMPARE(label->text(), anzeige);
    // A QLabel left to guess the format would take the bold tag for markup and swallow it. So the
    // label must be set to plain text, unless the text does not look like markup at all.
    QCOMPARE(label->textFormat() == Qt::PlainText || !Qt::mightBeRichText(anzeige), true);
    // the eight characters fit their panel
    QVERIFY(label->fontMetrics().horizontalAdvance(anzeige) <= label->contentsRect().width());
    // Played to the end because a won game of one also enters its score, and the name must not get
    // in the way there.
    s.alleRestlichenPaare();
    QCOMPARE(s.info(), QStringLiteral("Alle Paare gefunden - GAME OVER"));
}

void tst_mathememory::pressAndReleaseTurnACard()
{
    Spiel s;
    s.start();
    // The cache key changes when another pixmap is set, so it shows a change of picture without
    // comparing pixels.
    const qint64 rueckseite = s.container(4)->pixmap().cacheKey();
    // Half a click: the press alone already costs 20 points, plays the sound, clears the message
    // and blocks AUFDECKEN. The text appears only on release.
    QTest::mousePress(s.container(4), Qt::LeftButton);
    QCOMPARE(s.regeln().bild(4), KartenBild::Gedrueckt);
    QVERIFY(s.container(4)->pixmap().cacheKey() != rueckseite);
    QVERIFY(!s.karte(4)->isVisibleTo(s.w()));
    QCOMPARE(s.text(QStringLiteral("labelPunkte1")), QStringLiteral("480"));
    QCOMPARE(s.env.platform.lastWaveName(), QStringLiteral("stab.wav"));
    QCOMPARE(s.info(), QString());
    QVERIFY(!s.aktiv(QStringLiteral("btnAufdecken")));
    QTest::mouseRelease(s.container(4), Qt::LeftButton);
    QCOMPARE(s.regeln().bild(4), KartenBild::Vorderseite);
    QVERIFY(s.karte(4)->isVisibleTo(s.w()));
    // Card 4 carries the task of the third pair, since tasks lie on the even cards and their
    // results on the odd ones.
    QCOMPARE(s.karte(4)->text(), QStringLiteral("7 * 9"));
    QCOMPARE(s.regeln().offeneKarten(), 1);
    // a right click turns nothing
    QTest::mouseClick(s.container(6), Qt::RightButton);
    // The right click neither turns card 6 nor costs its 20 points.
    QCOMPARE(s.regeln().offeneKarten(), 1);
    QCOMPARE(s.text(QStringLiteral("labelPunkte1")), QStringLiteral("480"));

    // without a mouse: Space presses and releases the card that has the focus
    QTest::keyPress(s.container(5), Qt::Key_Space);
    QCOMPARE(s.regeln().bild(5), KartenBild::Gedrueckt);
    QTest::keyPress(s.container(5), Qt::Key_Space, Qt::NoModifier);   // held: no second press
    // 480 - 20: the repeated key press while Space is held is not charged again.
    QCOMPARE(s.text(QStringLiteral("labelPunkte1")), QStringLiteral("460"));
    QTest::keyRelease(s.container(5), Qt::Key_Space);
    QCOMPARE(s.regeln().bild(5), KartenBild::Vorderseite);
    QCOMPARE(s.regeln().offeneKarten(), 2);
}

void tst_mathememory::noDoubleTurn()
{
    Spiel s;
    s.start();
    // a double click: press, release, double click, release
    QTest::mouseClick(s.container(0), Qt::LeftButton);
    // The second half of a double click meets a card that is already turned, so it neither costs
    // 20 points nor counts as a second card.
    QTest::mouseDClick(s.container(0), Qt::LeftButton);
    QTest::mouseRelease(s.container(0), Qt::LeftButton);
    QCOMPARE(s.regeln().offeneKarten(), 1);
    QCOMPARE(s.text(QStringLiteral("labelPunkte1")), QStringLiteral("480"));
    s.klick(0);   // a turned card
    // Only this click is charged: 480 - 20 = 460. The clicks before and after it, on a turned card
    // and on a third card, change nothing.
    s.klick(2);
    s.klick(4);   // a third card
    QCOMPARE(s.regeln().offeneKarten(), 2);
    QCOMPARE(s.text(QStringLiteral("labelPunkte1")), QStringLiteral("460"));
    QVERIFY(!s.karte(4)->isVisibleTo(s.w()));
    // Cards 0 and 2 are both tasks, so saying that they do not match is right. They are turned
    // back at no cost and with no gain.
    click(s.w(), QStringLiteral("btnPassenNicht"));
    s.paar(0);
    // 460 - 2 * 20 + 200 = 620, which also shows that the claim before was free.
    QCOMPARE(s.text(QStringLiteral("labelPunkte1")), QStringLiteral("620"));
    s.klick(0);   // a matched card is gone
    QCOMPARE(s.regeln().offeneKarten(), 0);
    QCOMPARE(s.text(QStringLiteral("labelPunkte1")), QStringLiteral("620"));
    // during the look no card takes a click
    click(s.w(), QStringLiteral("btnAufdecken"));
    // Starts at 2, because cards 0 and 1 have been won and are gone.
    for (int i = 2; i < memoryKarten; ++i)
        QVERIFY(!s.container(i)->isEnabled());
    s.klick(3);
    QCOMPARE(s.regeln().offeneKarten(), 0);
    // 620 - 200 for the look; the click on card 3 added no cost.
    QCOMPARE(s.text(QStringLiteral("labelPunkte1")), QStringLiteral("420"));
}

void tst_mathememory::aMatchAndAMiss()
{
    Spiel s;
    s.einstellen(true);
    s.start({QStringLiteral("Anna"), QStringLiteral("Ben")});
    s.paar(0);
    QCOMPARE(s.env.platform.lastWaveName(), QStringLiteral("nowin.wav"));
    QVERIFY(!s.sichtbar(QStringLiteral("container(0)")));
    QVERIFY(!s.sichtbar(QStringLiteral("karte(1)")));
    // 500 - 2 * 20 + 200 = 660.
    QCOMPARE(s.text(QStringLiteral("labelPunkte1")), QStringLiteral("660"));
    QVERIFY(s.aktiv(QStringLiteral("btnAufdecken")));
    // A match leaves the turn with the same player, shown by the frame around the name.
    QVERIFY(s.sichtbar(QStringLiteral("rahmen1")));

    // Two tasks never make a pair, so the claim that they do is wrong. It costs 100 on top of the
    // two turns: 660 - 40 - 100 = 520.
    s.klick(2);
    s.klick(4);
    click(s.w(), QStringLiteral("btnPassen"));
    QCOMPARE(s.info(), QStringLiteral("Die Karten passen NICHT zusammen! 100 Punkte Abzug."));
    QCOMPARE(s.env.platform.lastWaveName(), QStringLiteral("drgnet.wav"));
    QCOMPARE(s.text(QStringLiteral("labelPunkte1")), QStringLiteral("520"));
    // After a miss the cards are face down again and stay in the game, while the turn passes to
    // the other player.
    QVERIFY(!s.karte(2)->isVisibleTo(s.w()));
    QVERIFY(s.container(2)->isEnabled());
    QVERIFY(!s.sichtbar(QStringLiteral("rahmen1")));
    QVERIFY(s.sichtbar(QStringLiteral("rahmen2")));

    // the claim needs two cards
    click(s.w(), QStringLiteral("btnPassenNicht"));
    QCOMPARE(s.info(), QStringLiteral("Du mußt zwei Karten anklicken!"));
    QCOMPARE(s.env.platform.lastWaveName(), QStringLiteral("dingding.wav"));
}

void tst_mathememory::theLookAtAllCardsEndsWithTheTimer()
{
    Spiel s;
    s.start();
    s.paar(0);
    click(s.w(), QStringLiteral("btnAufdecken"));
    QCOMPARE(s.info(), QStringLiteral("Das Aufdecken kostet dich 200 Punkte."));
    // 660 after the first pair, less 200 for the look.
    QCOMPARE(s.text(QStringLiteral("labelPunkte1")), QStringLiteral("460"));
    // The look is ended by the timer alone, so it must be running; until then the buttons for
    // claims stay off.
    QVERIFY(s.timer()->isActive());
    QCOMPARE(s.timer()->interval(), 3500);
    for (const char* aus : {"btnAufdecken", "btnPassen", "btnPassenNicht"})
        QVERIFY2(!s.aktiv(QLatin1String(aus)), aus);
    QVERIFY(s.aktiv(QStringLiteral("btnEnde")));
    // The look shows only cards still in play; the pair already won does not come back.
    QVERIFY(!s.sichtbar(QStringLiteral("container(0)")));
    for (int i = 2; i < memoryKarten; ++i) {
        QVERIFY(!s.container(i)->isEnabled());
        QVERIFY(s.karte(i)->isVisibleTo(s.w()));
    }
    // Calls the handler of the timer directly, so the test need not wait 3.5 seconds.
    s.w()->Timer1_Timer();
    QVERIFY(!s.timer()->isActive());
    for (const char* an : {"btnAufdecken", "btnPassen", "btnPassenNicht"})
        QVERIFY2(s.aktiv(QLatin1String(an)), an);
    for (int i = 2; i < memoryKarten; ++i) {
        QVERIFY(s.container(i)->isEnabled());
        QVERIFY(!s.karte(i)->isVisibleTo(s.w()));
    }
    // a tick that comes late does nothing
    s.w()->Timer1_Timer();
    // A tick that is already on its way when the look ends must not disturb the game that goes on.
    QCOMPARE(s.regeln().zustand(), MemoryZustand::Spielen);

    // 260 is still enough, 60 no more
    click(s.w(), QStringLiteral("btnAufdecken"));
    // The button is off during a look, so each look has to be ended before the next one can be
    // asked for.
    s.w()->Timer1_Timer();
    QCOMPARE(s.text(QStringLiteral("labelPunkte1")), QStringLiteral("260"));
    click(s.w(), QStringLiteral("btnAufdecken"));
    s.w()->Timer1_Timer();
    QCOMPARE(s.text(QStringLiteral("labelPunkte1")), QStringLiteral("60"));
    // 60 points do not cover the 200. The request is refused with a message, and neither the score
    // nor the timer is touched.
    click(s.w(), QStringLiteral("btnAufdecken"));
    QCOMPARE(s.info(), QStringLiteral("Deine Punktezahl reicht nicht zum Aufdecken."));
    QCOMPARE(s.env.platform.lastWaveName(), QStringLiteral("dingding.wav"));
    QVERIFY(!s.timer()->isActive());
    QCOMPARE(s.text(QStringLiteral("labelPunkte1")), QStringLiteral("60"));
}

void tst_mathememory::rowDivisionUsesTheSmallFontAndFits()
{
    Spiel s;
    // 99 is the largest row allowed and gives the longest texts, so what fits here fits for the
    // smaller rows too.
    s.einstellen(false, true, QStringLiteral("99"));
    s.start({QStringLiteral("Anna")}, false);
    // Card 18 is the task of the last pair: 10 * 99 = 990, divided by the row.
    QCOMPARE(s.karte(18)->text(), QStringLiteral(" 990 :  99"));
    for (int i = 0; i < memoryKarten; ++i) {
        QLabel* k = s.karte(i);
        QCOMPARE(k->font().pointSize(), 9);
        QVERIFY(k->font().bold());
        // Asks for more than 8 pixels to spare, so that the text does not run into the edge of the
        // card.
        QVERIFY2(k->fontMetrics().horizontalAdvance(k->text()) < k->width() - 8, qPrintable(k->text()));
    }
    // row 99 times uses the big font, and fits too
    s.alleRestlichenPaare();
    click(s.w(), QStringLiteral("btnNeu"));
    // All settings are passed again, as btnNeu has cleared them, the row included in the choice of
    // mixed tasks.
    s.einstellen(false, false, QStringLiteral("99"));
    s.start({QStringLiteral("Anna")}, false);
    QCOMPARE(s.karte(18)->text(), QStringLiteral(" 9 *  99"));
    // 9 * 99 = 891. Multiplication texts are shorter than those with 990, so the 12 point font
    // still fits.
    QCOMPARE(s.karte(19)->text(), QStringLiteral("891"));
    for (int i = 0; i < memoryKarten; ++i) {
        QLabel* k = s.karte(i);
        QCOMPARE(k->font().pointSize(), 12);
        QVERIFY2(k->fontMetrics().horizontalAdvance(k->text()) < k->width() - 8, qPrintable(k->text()));
    }
}

void tst_mathememory::aWonGameOfOneEntersItsScore()
{
    Spiel s;
    s.start({QStringLiteral("Anna")});
    s.alleRestlichenPaare();
    QCOMPARE(s.env.platform.lastWaveName(), QStringLiteral("tada.wav"));
    QCOMPARE(s.info(), QStringLiteral("Alle Paare gefunden - GAME OVER"));
    // Ten pairs at 160 points each on top of the 500: 500 + 1600 = 2100.
    QCOMPARE(s.text(QStringLiteral("labelPunkte1")), QStringLiteral("2100"));
    for (const char* aus : {"btnPassen", "btnPassenNicht", "btnAufdecken", "btnStart"})
        QVERIFY2(!s.aktiv(QLatin1String(aus)), aus);
    QVERIFY(s.aktiv(QStringLiteral("btnNeu")));
    for (int i = 0; i < memoryKarten; ++i)
        QVERIFY(!s.container(i)->isVisibleTo(s.w()));
    // Compares the bytes of the whole file, so name, score and layout must all be right. The name
    // is entered in capitals, while the shared name keeps its spelling.
    QCOMPARE(HighscoreBytes::read(s.env.shared.userFile(QStringLiteral("MEMORY.HSC"))),
             HighscoreBytes::firstEntry("ANNA", 2100));
    QCOMPARE(s.env.shared.spielerName, QStringLiteral("Anna"));
    QCOMPARE(int(s.env.shared.punkte), 2100);
}

void tst_mathememory::aGameOfOneStopsWhenThePlayerIsOut()
{
    Spiel s;
    s.start();
    for (int i = 0; i < 4; ++i) {   // 4 wrong claims: 500 - 4 * 140 < 0
        // The same two cards serve in each round, because a wrong claim turns them back and leaves
        // them in play.
        s.klick(0);
        s.klick(2);
        click(s.w(), QStringLiteral("btnPassen"));
    }
    QCOMPARE(s.info(), QStringLiteral("Du bist leider ausgeschieden!"));
    // The score runs 360, 220, 80 and then -60, but the label shows 0 and not the negative number.
    QCOMPARE(s.text(QStringLiteral("labelPunkte1")), QStringLiteral("0"));
    QVERIFY(!s.sichtbar(QStringLiteral("rahmen1")));
    QVERIFY(s.aktiv(QStringLiteral("btnNeu")));
    for (const char* aus : {"btnPassen", "btnPassenNicht", "btnAufdecken"})
        QVERIFY2(!s.aktiv(QLatin1String(aus)), aus);
    // Other than after a won game, the cards stay in sight, yet none can be clicked.
    for (int i = 0; i < memoryKarten; ++i) {
        QVERIFY(s.container(i)->isVisibleTo(s.w()));
        QVERIFY(!s.container(i)->isEnabled());
    }
    // A player who is out gets no entry, so the file is not even created.
    QVERIFY(!QFile::exists(s.env.shared.userFile(QStringLiteral("MEMORY.HSC"))));
}

void tst_mathememory::neuStartsAgainWithTheFirstSettings()
{
    Spiel s;
    // Every setting differs from its default here, so the checks after btnNeu can tell whether
    // each was put back.
    s.einstellen(true, true, QStringLiteral("7"));
    s.start({QStringLiteral("Anna"), QStringLiteral("Ben")}, false);
    s.alleRestlichenPaare();
    click(s.w(), QStringLiteral("btnNeu"));
    for (const char* leer : {"labelName1", "labelName2", "labelPunkte1", "labelPunkte2", "labelInfo"})
        QCOMPARE(s.text(QLatin1String(leer)), QString());
    QVERIFY(s.c<QRadioButton>(QStringLiteral("OP1spieler"))->isChecked());
    QVERIFY(s.c<QRadioButton>(QStringLiteral("OPmulti"))->isChecked());
    QVERIFY(s.c<QRadioButton>(QStringLiteral("OPgemischt"))->isChecked());
    QVERIFY(!s.regeln().zweiSpieler());
    QVERIFY(s.aktiv(QStringLiteral("btnStart")));
    QVERIFY(s.aktiv(QStringLiteral("btnEinstellungen")));
    // Unlike after loading, the cards are hidden now, and only the next START brings them back.
    for (int i = 0; i < memoryKarten; ++i) {
        QVERIFY(!s.container(i)->isVisibleTo(s.w()));
        QVERIFY(!s.karte(i)->isVisibleTo(s.w()));
    }
    // a second game: all twenty cards again, player 1 begins
    s.start({QStringLiteral("Cem")});
    // The title for a single player proves that the game really runs with one player, not just
    // that the radio button says so.
    QCOMPARE(s.env.platform.inputs.back().title, QStringLiteral("Name eingeben"));
    for (int i = 0; i < memoryKarten; ++i) {
        QVERIFY(s.container(i)->isVisibleTo(s.w()));
        QVERIFY(s.container(i)->isEnabled());
    }
    // A mixed task instead of row 7 shows that the choice of the row is gone too.
    QCOMPARE(s.karte(0)->text(), QStringLiteral("7 * 8"));
    QVERIFY(s.sichtbar(QStringLiteral("rahmen1")));
}

void tst_mathememory::soundButtonAndHelp()
{
    Spiel s;
    auto* sound = s.c<QPushButton>(QStringLiteral("btnSound"));
    sound->click();
    QCOMPARE(sound->text(), QStringLiteral("Sound ist aus"));
    QCOMPARE(int(s.env.shared.soundAn), 0);
    s.start();
    s.klick(0);
    // The list is still empty although a card was turned, which otherwise plays a sound.
    QVERIFY(s.env.platform.wavesPlayed.isEmpty());
    sound->click();
    QCOMPARE(sound->text(), QStringLiteral("Sound ist an"));
    // Switching on works in the middle of a game: the very next card is heard again.
    s.klick(2);
    QCOMPARE(s.env.platform.lastWaveName(), QStringLiteral("stab.wav"));

    // The help window is registered only here, since no other slot opens it. It must be known
    // before the click.
    s.env.nav().registerWindow(QStringLiteral("tumalhelp"), [](Shared&) { return platzhalter("tumalhelp"); });
    click(s.w(), QStringLiteral("btnHilfe"));
    // Help opens as a tool beside the game and does not replace it, so the game stays the current
    // window.
    QCOMPARE(s.env.nav().openTools().size(), 1);
    QCOMPARE(s.env.nav().openTools().front()->objectName(), QStringLiteral("tumalhelp"));
    QCOMPARE(s.env.shared.modulKennung, QStringLiteral("memo"));
}

void tst_mathememory::endeAsksAndGoesHome()
{
    Spiel s;
    s.start();
    s.klick(0);
    QVERIFY(!s.aktiv(QStringLiteral("btnAufdecken")));   // not with a card turned
    // The open pair has to be settled before the look is possible, and the look is wanted here to
    // have the timer running when ENDE is pressed.
    s.klick(1);
    click(s.w(), QStringLiteral("btnPassen"));
    click(s.w(), QStringLiteral("btnAufdecken"));
    QVERIFY(s.timer()->isActive());
    // Answers are queued before the click, because the question is asked and answered while the
    // click is handled.
    s.env.platform.pushMessageAnswer(MsgAnswer::No);
    click(s.w(), QStringLiteral("btnEnde"));
    const auto* m = s.env.platform.lastMessage();
    QCOMPARE(m->text, QStringLiteral("Willst du das Spiel wirklich beenden?"));
    QCOMPARE(m->title, QStringLiteral("ACHTUNG!"));
    QCOMPARE(m->buttons, MsgButtons::YesNo);
    QCOMPARE(m->icon, MsgIcon::Question);
    s.env.settle();
    QCOMPARE(s.env.nav().currentName(), QStringLiteral("mathememory"));
    // After No the game goes on as if nothing had happened, and the running look keeps its timer.
    QVERIFY(s.timer()->isActive());

    // the close box asks the same
    s.env.platform.pushMessageAnswer(MsgAnswer::Yes);
    // Closing the window takes the same way as ENDE, so it consumes the queued Yes and leads home.
    s.w()->close();
    s.env.settle();
    QCOMPARE(s.env.nav().currentName(), QStringLiteral("tumalStart"));
    // Leaving clears the name and the points, so neither is carried into the next game.
    QCOMPARE(s.env.shared.spielerName, QString());
    QCOMPARE(int(s.env.shared.punkte), 0);
}

// Pictures of the window in every state, for a person to look at.
void tst_mathememory::screenshots()
{
    const QString ordner = QStringLiteral(TUMAL_BINARY_DIR "/screenshots");
    QVERIFY(QDir().mkpath(ordner));
    // QVERIFY returns only from the lambda. A picture that cannot be saved fails the test, but the
    // steps after it still run.
    auto foto = [&](Spiel& s, const char* name) {
        // Lets pending events run first, so the picture shows the window in its present state.
        QCoreApplication::processEvents();
        const QString datei = ordner + QStringLiteral("/mathememory_") + QLatin1String(name) + QStringLiteral(".png");
        QVERIFY(s.w()->grab().save(datei));
    };
    Spiel s;
    foto(s, "1_geladen");
    click(s.w(), QStringLiteral("btnEinstellungen"));
    click(s.w(), QStringLiteral("OP2spieler"));
    click(s.w(), QStringLiteral("OPdivi"));
    click(s.w(), QStringLiteral("OPreihe"));
    QTest::keyClicks(s.c<QLineEdit>(QStringLiteral("TB_Reihenzahl")), QStringLiteral("99"));
    foto(s, "2_einstellen");
    click(s.w(), QStringLiteral("btnRahmenOK"));
    // Long and wide names together with row 99 make the pictures show the tightest layout.
    s.start({QStringLiteral("Maximilian"), QStringLiteral("WWWWWWWWWW")}, false);
    foto(s, "3_ausgeteilt");
    // Cards 18 and 19 are the last pair, with the longest task of this row.
    s.klick(18);
    foto(s, "4_eine_karte");
    // Press and release are sent apart, to catch the card in its pressed state in between.
    QTest::mousePress(s.container(19), Qt::LeftButton);
    foto(s, "5_gedrueckt");
    QTest::mouseRelease(s.container(19), Qt::LeftButton);
    foto(s, "6_zwei_karten");
    click(s.w(), QStringLiteral("btnPassen"));
    foto(s, "7_treffer");
    // A task and the result of another pair, so the claim that follows is wrong.
    s.klick(0);
    s.klick(3);
    foto(s, "8_zwei_falsche");
    click(s.w(), QStringLiteral("btnPassen"));
    foto(s, "9_daneben");
    click(s.w(), QStringLiteral("btnAufdecken"));
    foto(s, "10_aufdecken");
    // Ends the look by hand; without it the cards would take no clicks and the pairs below could
    // not be won.
    s.w()->Timer1_Timer();
    // Stops at pair 8, as pair 9 was already won above.
    s.alleRestlichenPaare(0, memoryPaare - 2);
    foto(s, "11_gewonnen_zwei");
    click(s.w(), QStringLiteral("btnNeu"));
    foto(s, "12_neu");
    s.start({QStringLiteral("Anna")});
    // Four wrong claims at 140 points use up the 500 and put the single player out.
    for (int i = 0; i < 4; ++i) {
        s.klick(0);
        s.klick(2);
        click(s.w(), QStringLiteral("btnPassen"));
    }
    foto(s, "13_ausgeschieden_einer");
    click(s.w(), QStringLiteral("btnNeu"));
    s.start({QStringLiteral("Anna")});
    s.alleRestlichenPaare();
    foto(s, "14_gewonnen_einer");
    click(s.w(), QStringLiteral("btnNeu"));
    s.einstellen(true);
    s.start({QStringLiteral("Anna"), QStringLiteral("Ben")});
    // The turn passes after each miss, so eight wrong claims are four for each player, and both
    // end below 0.
    for (int i = 0; i < 8; ++i) {
        s.klick(0);
        s.klick(2);
        click(s.w(), QStringLiteral("btnPassen"));
    }
    foto(s, "15_beide_ausgeschieden");
}

QTEST_MAIN(tst_mathememory)
#include "tst_mathememory.moc"
