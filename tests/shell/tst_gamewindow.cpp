// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The game layer: what every game window does alike, tested once here on a
// small game of its own.

#include "ActivityCatalogue.h"
#include "GameWindow.h"
#include "HeldKey.h"
#include "HighscoreBytes.h"
#include "ClickLabel.h"
#include "PlayerName.h"
#include "SafeCaller.h"
#include "TestSupport.h"

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>

#include <memory>

namespace {

// A game with the shared controls and nothing else.
class Probespiel : public GameWindow, public SafeCaller {
public:
    // Creates the controls, hands them to the base class through the use... calls and only then
    // runs loadStep(). The tests read captions, the enabled state and the empty displays straight
    // after construction, so all of that has to be settled when this constructor returns.
    Probespiel(Shared& shared, const QString& key = QStringLiteral("elefanten"),
               ModuleKey moduleKey = ModuleKey::Set)
        : GameWindow(shared, key)
    {
        setObjectName(ActivityCatalogue::window(key));
        setFixedSize(400, 300);
        btnSound = new QPushButton(this);
        btnSound->setObjectName(QStringLiteral("btnSound"));
        btnHilfe = new QPushButton(QStringLiteral("???"), this);
        btnHilfe->setObjectName(QStringLiteral("btnHilfe"));
        btnEnde = new QPushButton(QStringLiteral("ENDE"), this);
        btnEnde->setObjectName(QStringLiteral("btnEnde"));
        labelSpielerName = new QLabel(this);
        labelSpielerName->setObjectName(QStringLiteral("labelSpielerName"));
        // The panel is only 80 pixels wide with a bold 10.5 point font. nameFitsItsPanel() rests
        // on this size: narrow names must fit at full size and eight wide capitals must not, so
        // another width or font can turn its rows round.
        labelSpielerName->setGeometry(0, 100, 80, 30);
        labelSpielerName->setFont(msSansSerif(10.5, true));
        labelPunkte = new QLabel(this);
        labelPunkte->setObjectName(QStringLiteral("labelPunkte"));
        useSoundButton(btnSound);
        useHelpButton(btnHilfe);
        useEndButton(btnEnde);
        usePlayerDisplay(labelSpielerName);
        useScoreDisplay(labelPunkte);
        loadStep(moduleKey);
    }

    // Only counts. backFromTheSafe() expects exactly 1, which would catch both a game that is
    // reopened but not told and one that is told twice.
    void backFromSafe() override { ++zurueck; }

    using GameWindow::askNameIfUnknown;
    using GameWindow::askNextPlayer;
    using GameWindow::enterHighscore;
    using GameWindow::offerSafe;
    using GameWindow::openHelp;
    using GameWindow::showScore;

    QPushButton* btnSound;
    QPushButton* btnHilfe;
    QPushButton* btnEnde;
    QLabel* labelSpielerName;
    QLabel* labelPunkte;
    int zurueck = 0;
};

// A window that is not a game: the main menu, the help viewer, the safe.
class Stellvertreter : public QWidget {
public:
    // Copies the shared key while the window is being built. The tests can thus ask later which
    // key was in force at that moment, even when the shared one has been set back since, as after
    // the help viewer closes.
    Stellvertreter(Shared& s, const QString& name)
        : modulKennung(s.modulKennung)
    {
        setObjectName(name);
    }
    QString modulKennung;
};

void registriere(TestEnv& env, const QString& name)
{
    // The name is captured by value, because the factory runs at a later switch or tool call, when
    // the caller's string may be gone.
    env.nav().registerWindow(name, [name](Shared& s) { return new Stellvertreter(s, name); });
}

// Opens a game the way the program does, through the navigator. The window name comes from the
// catalogue and can differ from the key: "affen" leads to "Affen2". The result is null when the
// window on show is not a Probespiel.
Probespiel* oeffneSpiel(TestEnv& env, const QString& key = QStringLiteral("elefanten"))
{
    const QString window = ActivityCatalogue::window(key);
    // A window that a test has registered beforehand under this name is kept.
    if (!env.nav().has(window))
        env.nav().registerWindow(window, [key](Shared& s) { return new Probespiel(s, key); });
    env.nav().switchTo(window);
    env.settle();
    return dynamic_cast<Probespiel*>(env.nav().current());
}

// A game whose sound button says something of its own.
class EigenerTon : public GameWindow {
public:
    // Has a sound button and no other control. The three captions are, in this order, the one
    // after loading, the one for sound on and the one for sound off.
    EigenerTon(Shared& shared, const SoundCaptions& captions)
        : GameWindow(shared, QStringLiteral("affen"))
    {
        btnSound = new QPushButton(this);
        useSoundButton(btnSound, captions);
        loadStep();
    }
    QPushButton* btnSound;
};

} // namespace

// Qt Test runs each slot here as a test and feeds it from the _data slot of the same name, if
// there is one. The tests that need a game build their own TestEnv, so shared state, queued
// answers and registered windows do not pass from one test to the next.
class tst_gamewindow : public QObject {
    Q_OBJECT
private slots:
    void loadStep_data();
    void loadStep();
    void loadStepKeepsTheCallersKey();
    void playerDisplayName_data();
    void playerDisplayName();
    void nameFitsItsPanel_data();
    void nameFitsItsPanel();
    void startAsksForAnUnknownName_data();
    void startAsksForAnUnknownName();
    void nextPlayer_data();
    void nextPlayer();
    void soundButton();
    void soundButtonCaptions_data();
    void soundButtonCaptions();
    void endQuestion_data();
    void endQuestion();
    void closeBoxAsksLikeEnde();
    void helpButton();
    void helpWithAKeyOfItsOwn();
    void highscoreAndScore();
    void safeOffer_data();
    void safeOffer();
    void backFromTheSafe_data();
    void backFromTheSafe();
    void backFromTheSafeWithoutMainMenu();
    void heldKeyAnswersOnce_data();
    void heldKeyAnswersOnce();
    void heldKeysStillTypeAndDelete();
    void aRepeatNotMarkedAsOne_data();
    void aRepeatNotMarkedAsOne();
};

void tst_gamewindow::loadStep_data()
{
    QTest::addColumn<int>("soundKarteDa");
    QTest::newRow("with a sound device") << -1;
    QTest::newRow("without") << 0;
}

void tst_gamewindow::loadStep()
{
    QFETCH(int, soundKarteDa);
    TestEnv env;
    // Flags in the shared state are 16-bit numbers with -1 for yes and 0 for no, hence the
    // comparisons with -1 below rather than with true.
    env.shared.soundKarteDa = qint16(soundKarteDa);
    env.shared.soundAn = 0;   // switched off in the game before
    // A foreign key, like the sound switched off above and the working folder changed below, gives
    // the load step something to put right. With the expected values already in place the checks
    // would pass even if it did nothing.
    env.shared.modulKennung = QStringLiteral("auswahlhilfe");
    QDir::setCurrent(QDir::tempPath());
    Probespiel w(env.shared);
    QCOMPARE(env.shared.modulKennung, QStringLiteral("elefanten"));
    QCOMPARE(int(env.shared.soundAn), -1);
    // Without a sound device only the button is disabled. The sound flag and the caption still say
    // that sound is on, in both rows.
    QCOMPARE(w.btnSound->isEnabled(), soundKarteDa == -1);
    QCOMPARE(w.btnSound->text(), QStringLiteral("Sound ist an"));
    // Both paths are made canonical first, since a temporary folder may be reached through a
    // symbolic link and the same folder would then compare as two different strings.
    QCOMPARE(QDir::current().canonicalPath(), QDir(env.shared.dataFolder()).canonicalPath());
    const QRect screen = w.screen()->availableGeometry();
    // One pixel of tolerance is needed because QRect::center() rounds to whole pixels: a window
    // 400 wide has its centre at left + 199, not 199.5.
    QVERIFY(qAbs(w.geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(w.geometry().center().y() - screen.center().y()) <= 1);
    // Loading leaves both displays empty. The score appears with showScore() and the name with
    // askNameIfUnknown(), which the other tests call themselves.
    QCOMPARE(w.labelPunkte->text(), QString());
    QCOMPARE(w.labelSpielerName->text(), QString());
}

void tst_gamewindow::loadStepKeepsTheCallersKey()
{
    TestEnv env;
    env.shared.modulKennung = QStringLiteral("affen");
    // With ModuleKey::Keep the window knows its own key but leaves the shared one alone.
    // SafeCaller::returnToCaller() finds the way back by the shared key, so a safe that wrote
    // "tresor" there would lead to the main menu instead of the monkeys.
    Probespiel w(env.shared, QStringLiteral("tresor"), Probespiel::ModuleKey::Keep);
    QCOMPARE(env.shared.modulKennung, QStringLiteral("affen"));
    QCOMPARE(w.activityKey(), QStringLiteral("tresor"));
}

void tst_gamewindow::playerDisplayName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("anzeige");
    QTest::newRow("short name in capitals") << "Anna" << "ANNA";
    QTest::newRow("first eight characters") << "Maximilian" << "MAXIMILI";
    QTest::newRow("umlauts") << QStringLiteral("Jörg") << QStringLiteral("JÖRG");
    // Ordinary upper-casing turns ß into SS and would give "STRAUSS-". Kept as one character, the
    // first eight are S, T, R, A, U, ß, hyphen and E.
    QTest::newRow("sharp s keeps its length") << QStringLiteral("Strauß-Eißler") << QStringLiteral("STRAUß-E");
    QTest::newRow("empty") << "" << "";
}

void tst_gamewindow::playerDisplayName()
{
    QFETCH(QString, name);
    QFETCH(QString, anzeige);
    // The leading :: is needed: inside this class the plain name means the test slot, which hides
    // the free function under test.
    QCOMPARE(::playerDisplayName(name), anzeige);
}

void tst_gamewindow::nameFitsItsPanel_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("kleiner");   // the font has to shrink
    QTest::newRow("a short name keeps the panel's font") << "Lea" << false;
    QTest::newRow("eight narrow capitals keep it") << "Illiilil" << false;
    // What counts is the text after cutting: these ten letters become WOWMWMWM, eight wide
    // capitals, and that is what has to fit into the panel.
    QTest::newRow("eight wide capitals shrink to fit") << "Wowmwmwmwm" << true;
    QTest::newRow("umlauts and sharp s") << QStringLiteral("Müßmüßmü") << true;
}

void tst_gamewindow::nameFitsItsPanel()
{
    QFETCH(QString, name);
    QFETCH(bool, kleiner);
    TestEnv env;
    Probespiel w(env.shared);
    // The panel's own size, read before any name is shown. Both later comparisons refer to it.
    const qreal schrift = w.labelSpielerName->font().pointSizeF();
    env.shared.spielerName = name;
    w.askNameIfUnknown();
    QLabel* anzeige = w.labelSpielerName;
    QCOMPARE(anzeige->text(), ::playerDisplayName(name));
    // The width is measured with the label's font as it is after the name was set, and against the
    // contents rectangle, so a frame or margin would count too.
    QVERIFY(QFontMetrics(anzeige->font()).horizontalAdvance(anzeige->text()) <= anzeige->contentsRect().width());
    QCOMPARE(anzeige->font().pointSizeF() < schrift, kleiner);

    // the next, shorter name gets the full size again
    env.platform.pushInput(QStringLiteral("Lea"));
    // The size has to be worked out from the panel's original font each time. If it started from
    // the current one, "Lea" would stay as small as the wide name before it.
    w.askNextPlayer();
    QCOMPARE(anzeige->font().pointSizeF(), schrift);
}

void tst_gamewindow::startAsksForAnUnknownName_data()
{
    QTest::addColumn<QString>("bekannt");
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<int>("fragen");
    QTest::addColumn<QString>("anzeige");
    QTest::newRow("unknown: asked") << "" << "Jörg" << 1 << "JÖRG";
    QTest::newRow("cancelled: empty display") << "" << "" << 1 << "";
    // "Otto" is queued as an answer but must not be used: the name is known, no question is asked,
    // and the display shows LENA.
    QTest::newRow("known: not asked") << "Lena" << "Otto" << 0 << "LENA";
}

void tst_gamewindow::startAsksForAnUnknownName()
{
    QFETCH(QString, bekannt);
    QFETCH(QString, antwort);
    QFETCH(int, fragen);
    QFETCH(QString, anzeige);
    TestEnv env;
    env.shared.spielerName = bekannt;
    env.platform.pushInput(antwort);
    Probespiel w(env.shared);
    w.askNameIfUnknown();
    QCOMPARE(int(env.platform.inputs.size()), fragen);
    // In the row with a known name the list of questions is empty, so there is no first element to
    // look at.
    if (fragen)
        QCOMPARE(env.platform.inputs[0].prompt, QStringLiteral("Bitte gib deinen Namen ein:"));
    QCOMPARE(w.labelSpielerName->text(), anzeige);
    // After a cancelled question the shared name is simply the empty answer, the same as if
    // nothing had been entered.
    QCOMPARE(env.shared.spielerName, bekannt.isEmpty() ? antwort : bekannt);
}

void tst_gamewindow::nextPlayer_data()
{
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<QString>("anzeige");
    QTest::newRow("a new name") << "Otto" << "OTTO";
    QTest::newRow("cancelled: the display stays") << "" << "LENA";
}

void tst_gamewindow::nextPlayer()
{
    QFETCH(QString, antwort);
    QFETCH(QString, anzeige);
    TestEnv env;
    env.shared.spielerName = QStringLiteral("Lena");
    Probespiel w(env.shared);
    // Lena is already known, so this fills the display without a question. The single question
    // counted below therefore comes from askNextPlayer().
    w.askNameIfUnknown();
    env.platform.pushInput(antwort);
    w.askNextPlayer();
    QCOMPARE(int(env.platform.inputs.size()), 1);
    // Cancelling treats the two places differently: the shared name becomes empty while the label
    // goes on showing LENA.
    QCOMPARE(env.shared.spielerName, antwort);
    QCOMPARE(w.labelSpielerName->text(), anzeige);
}

void tst_gamewindow::soundButton()
{
    TestEnv env;
    Probespiel w(env.shared);
    click(&w, QStringLiteral("btnSound"));
    QCOMPARE(int(env.shared.soundAn), 0);
    QCOMPARE(w.btnSound->text(), QStringLiteral("Sound ist aus"));
    // The button must do more than change its caption: with sound off, a wave asked for through
    // the shared state may not reach the platform.
    env.shared.spieleSound(QStringLiteral("tada.wav"));
    QVERIFY(env.platform.wavesPlayed.isEmpty());
    click(&w, QStringLiteral("btnSound"));
    QCOMPARE(int(env.shared.soundAn), -1);
    QCOMPARE(w.btnSound->text(), QStringLiteral("Sound ist an"));

    // the next game switches sound on again
    click(&w, QStringLiteral("btnSound"));
    // Built while the flag is 0 and the first game still exists. Loading sets the flag back to -1,
    // so switching sound off holds for one game only.
    Probespiel naechstes(env.shared);
    QCOMPARE(int(env.shared.soundAn), -1);
    QCOMPARE(naechstes.btnSound->text(), QStringLiteral("Sound ist an"));
}

void tst_gamewindow::soundButtonCaptions_data()
{
    QTest::addColumn<QString>("beimLaden");
    QTest::addColumn<QString>("an");
    QTest::addColumn<QString>("aus");
    QTest::newRow("the monkeys") << "SOUND=AN" << "SOUND=AN" << "SOUND=AUS";
    // Here the caption after loading differs from the one after switching on again: SOUND=AN, then
    // Sound ist aus, then Sound ist an. A single caption for "on" could not give this sequence.
    QTest::newRow("the memory game") << "SOUND=AN" << "Sound ist an" << "Sound ist aus";
}

void tst_gamewindow::soundButtonCaptions()
{
    QFETCH(QString, beimLaden);
    QFETCH(QString, an);
    QFETCH(QString, aus);
    TestEnv env;
    EigenerTon w(env.shared, {beimLaden, an, aus});
    QCOMPARE(w.btnSound->text(), beimLaden);
    w.btnSound->click();
    QCOMPARE(int(env.shared.soundAn), 0);
    QCOMPARE(w.btnSound->text(), aus);
    w.btnSound->click();
    QCOMPARE(int(env.shared.soundAn), -1);
    QCOMPARE(w.btnSound->text(), an);
    EigenerTon naechstes(env.shared, {beimLaden, an, aus});
    QCOMPARE(naechstes.btnSound->text(), beimLaden);
}

void tst_gamewindow::endQuestion_data()
{
    QTest::addColumn<bool>("ja");
    QTest::newRow("Yes: home") << true;
    QTest::newRow("No: nothing happens") << false;
}

void tst_gamewindow::endQuestion()
{
    QFETCH(bool, ja);
    TestEnv env;
    registriere(env, QStringLiteral("tumalStart"));
    // Name and score give the answer something to act on. Yes ends at the main menu with an empty
    // name and 0 points, while No leaves Lena and her 700 points as they were.
    env.shared.spielerName = QStringLiteral("Lena");
    Probespiel* w = oeffneSpiel(env);
    QVERIFY(w);
    env.shared.punkte = 700;
    env.platform.pushMessageAnswer(ja ? MsgAnswer::Yes : MsgAnswer::No);
    click(w, QStringLiteral("btnEnde"));
    QCOMPARE(int(env.platform.messages.size()), 1);
    const auto& m = env.platform.messages[0];
    QCOMPARE(m.text, QStringLiteral("Willst du das Spiel wirklich beenden?"));
    QCOMPARE(m.title, QStringLiteral("ACHTUNG!"));
    QCOMPARE(m.buttons, MsgButtons::YesNo);
    QCOMPARE(m.icon, MsgIcon::Question);
    QVERIFY(m.defaultButton == MsgAnswer::No);   // a stray Enter keeps the game
    env.settle();
    QCOMPARE(env.nav().currentName(), ja ? QStringLiteral("tumalStart") : QStringLiteral("elefanten"));
    QCOMPARE(env.shared.spielerName, ja ? QString() : QStringLiteral("Lena"));
    QCOMPARE(int(env.shared.punkte), ja ? 0 : 700);
}

void tst_gamewindow::closeBoxAsksLikeEnde()
{
    TestEnv env;
    registriere(env, QStringLiteral("tumalStart"));
    // A guarded pointer, because the game is destroyed once the question is answered with Yes. It
    // turns null by itself, which is what the end of the test checks; a plain pointer would dangle
    // there.
    QPointer<Probespiel> w = oeffneSpiel(env);
    env.platform.pushMessageAnswer(MsgAnswer::No);
    // close() returns false when the window refuses the close event, so No must reach the window
    // system as a refusal and not just reopen the game.
    QVERIFY(!w->close());
    QCOMPARE(env.platform.lastMessage()->text, QStringLiteral("Willst du das Spiel wirklich beenden?"));
    env.settle();
    QVERIFY(w && w->isVisible());
    env.platform.pushMessageAnswer(MsgAnswer::Yes);
    w->close();
    env.settle();
    QVERIFY(w.isNull());
    QCOMPARE(env.nav().currentName(), QStringLiteral("tumalStart"));
}

void tst_gamewindow::helpButton()
{
    TestEnv env;
    Probespiel* w = oeffneSpiel(env);
    click(w, QStringLiteral("btnHilfe"));   // no help viewer registered: nothing
    QVERIFY(env.nav().openTools().isEmpty());
    registriere(env, QStringLiteral("tumalhelp"));
    click(w, QStringLiteral("btnHilfe"));
    QCOMPARE(env.nav().openTools().size(), 1);
    auto* hilfe = static_cast<Stellvertreter*>(env.nav().openTools().first());
    QCOMPARE(hilfe->objectName(), QStringLiteral("tumalhelp"));
    QCOMPARE(hilfe->modulKennung, QStringLiteral("elefanten"));
    QVERIFY(hilfe->isModal());
    click(w, QStringLiteral("btnHilfe"));   // one viewer at a time
    QCOMPARE(env.nav().openTools().size(), 1);
    hilfe->close();
    // close() only schedules the deletion. This call carries out pending deletions at once,
    // without a running event loop, so that the navigator's list of tools can be checked on the
    // next line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(env.nav().openTools().isEmpty());
    QCOMPARE(env.shared.modulKennung, QStringLiteral("elefanten"));
    click(w, QStringLiteral("btnHilfe"));   // and again after it closed
    QCOMPARE(env.nav().openTools().size(), 1);
}

void tst_gamewindow::helpWithAKeyOfItsOwn()
{
    TestEnv env;
    registriere(env, QStringLiteral("tumalhelp"));
    env.shared.modulKennung = QStringLiteral("teiler");
    Probespiel* w = oeffneSpiel(env, QStringLiteral("tresor"));
    QVERIFY(w);
    // Set a second time because opening the game ran its load step, which put "tresor" into the
    // shared key. Now the key in force and the one passed to openHelp() differ.
    env.shared.modulKennung = QStringLiteral("teiler");
    w->openHelp(QStringLiteral("tresor"));
    auto* hilfe = static_cast<Stellvertreter*>(env.nav().openTools().first());
    QCOMPARE(hilfe->modulKennung, QStringLiteral("tresor"));
    // While the viewer is open the shared key is the one asked for; closing the viewer brings back
    // "teiler". Without that, a game that opens help under a foreign key would lose its caller's.
    QCOMPARE(env.shared.modulKennung, QStringLiteral("tresor"));
    hilfe->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(env.shared.modulKennung, QStringLiteral("teiler"));
}

void tst_gamewindow::highscoreAndScore()
{
    TestEnv env;
    Probespiel w(env.shared);
    env.shared.hscDatei = QStringLiteral("ELEFANT.HSC");
    env.shared.spielerName = QStringLiteral("Jörg");
    env.shared.punkte = 1375;
    w.showScore();
    QCOMPARE(w.labelPunkte->text(), QStringLiteral("1375"));
    w.enterHighscore();
    // The file holds one byte per character, so Ö is the single byte D6. The escape ends before
    // the R, which is no hex digit.
    QCOMPARE(HighscoreBytes::read(env.shared.userFile(QStringLiteral("ELEFANT.HSC"))),
             HighscoreBytes::firstEntry("J\xD6RG", 1375));
}

void tst_gamewindow::safeOffer_data()
{
    QTest::addColumn<bool>("ja");
    QTest::newRow("Yes: the safe") << true;
    QTest::newRow("No: the game stays") << false;
}

void tst_gamewindow::safeOffer()
{
    QFETCH(bool, ja);
    TestEnv env;
    registriere(env, QStringLiteral("Tresor"));
    Probespiel* w = oeffneSpiel(env);
    env.platform.pushMessageAnswer(ja ? MsgAnswer::Yes : MsgAnswer::No);
    // The return value tells the game whether the player leaves. The switch itself is complete
    // only after settle(), so the current window is checked further down.
    QCOMPARE(w->offerSafe(), ja);
    const auto& m = env.platform.messages.back();
    QCOMPARE(m.text, QStringLiteral("Möchtest du nun den Tresor knacken?"));
    QCOMPARE(m.title, QStringLiteral("Ein Spielchen zur Entspannung"));
    QCOMPARE(m.buttons, MsgButtons::YesNo);
    QCOMPARE(m.icon, MsgIcon::Question);
    env.settle();
    QCOMPARE(env.nav().currentName(), ja ? QStringLiteral("Tresor") : QStringLiteral("elefanten"));
}

void tst_gamewindow::backFromTheSafe_data()
{
    QTest::addColumn<QString>("kennung");
    // "game" registers a Probespiel, which is a SafeCaller; "other" registers a plain window that
    // cannot be told of the return; empty registers nothing. Only the first leads back to the
    // caller, the others end at the main menu.
    QTest::addColumn<QString>("registriert");   // the window registered for the key's name
    QTest::addColumn<QString>("danach");
    QTest::newRow("elephants") << "elefanten" << "game" << "elefanten";
    QTest::newRow("monkeys") << "affen" << "game" << "Affen2";
    QTest::newRow("divisors") << "teiler" << "game" << "teilerSuchen";
    QTest::newRow("calculator") << "rechner2" << "game" << "rechner2";
    QTest::newRow("unknown key") << "irgendwas" << "" << "tumalStart";
    QTest::newRow("no key") << "" << "" << "tumalStart";
    QTest::newRow("the safe's own help key") << "tresor" << "" << "tumalStart";
    QTest::newRow("an activity without a window") << "auswahlhilfe" << "" << "tumalStart";
    QTest::newRow("caller's window not there") << "affen" << "" << "tumalStart";
    QTest::newRow("caller cannot take the safe back") << "memo" << "other" << "tumalStart";
}

void tst_gamewindow::backFromTheSafe()
{
    QFETCH(QString, kennung);
    QFETCH(QString, registriert);
    QFETCH(QString, danach);
    TestEnv env;
    registriere(env, QStringLiteral("tumalStart"));
    const QString window = ActivityCatalogue::window(kennung);
    if (registriert == QLatin1String("game"))
        env.nav().registerWindow(window, [kennung](Shared& s) { return new Probespiel(s, kennung); });
    else if (registriert == QLatin1String("other"))
        registriere(env, window);
    env.shared.modulKennung = kennung;
    // Each row that falls back to the main menu must also warn. Qt Test fails a test whose
    // announced message never comes, so this line is a check and not only a way to keep the output
    // quiet.
    if (danach == QLatin1String("tumalStart"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("safe|back")));
    QSignalSpy ende(&env.nav(), &Navigator::programEnded);
    SafeCaller::returnToCaller(env.shared);
    env.settle();
    env.settle();
    QCOMPARE(env.nav().currentName(), danach);
    QCOMPARE(ende.size(), 0);
    // The cast gives null when the main menu is on show, and the count is then skipped.
    if (auto* spiel = dynamic_cast<Probespiel*>(env.nav().current()))
        QCOMPARE(spiel->zurueck, 1);   // reloaded first, then told once
}

void tst_gamewindow::backFromTheSafeWithoutMainMenu()
{
    TestEnv env;
    env.shared.modulKennung = QStringLiteral("irgendwas");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unknown")));
    // With neither a caller nor a main menu registered there is no window to go to, and the
    // program has to end. The signal must have come by the time returnToCaller() returns, as
    // nothing is settled in between.
    QSignalSpy ende(&env.nav(), &Navigator::programEnded);
    SafeCaller::returnToCaller(env.shared);
    QCOMPARE(ende.size(), 1);
}

// Enter or Space held down: the press answers, its repeats do nothing, in
// any control of a game; a window that is no game keeps the repeats.
void tst_gamewindow::heldKeyAnswersOnce_data()
{
    QTest::addColumn<bool>("pictureBox");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("inGame");
    QTest::addColumn<int>("answers");
    QTest::newRow("Return in a text box") << false << int(Qt::Key_Return) << true << 1;
    QTest::newRow("Enter of the keypad") << false << int(Qt::Key_Enter) << true << 1;
    QTest::newRow("Space on a picture box") << true << int(Qt::Key_Space) << true << 1;
    // 21 answers are the first press and its 20 repeats. The rows outside a game prove that the
    // filter does not reach other windows and that the repeats really arrive.
    QTest::newRow("Return outside any game") << false << int(Qt::Key_Return) << false << 21;
    QTest::newRow("Space outside any game") << true << int(Qt::Key_Space) << false << 21;
}

void tst_gamewindow::heldKeyAnswersOnce()
{
    QFETCH(bool, pictureBox);
    QFETCH(int, key);
    QFETCH(bool, inGame);
    QFETCH(int, answers);
    TestEnv env;
    Probespiel game(env.shared);
    QWidget other;
    QWidget* owner = inGame ? static_cast<QWidget*>(&game) : &other;
    auto* panel = new QWidget(owner);   // a control inside a panel, as the games have them
    QWidget* target = nullptr;
    // Which signal counts as an answer depends on the control: clicked for the picture box,
    // returnPressed for the text box. The spy is therefore made inside the branches.
    std::unique_ptr<QSignalSpy> spy;
    if (pictureBox) {
        auto* picture = new ClickLabel(panel);
        spy = std::make_unique<QSignalSpy>(picture, &ClickLabel::clicked);
        target = picture;
    } else {
        auto* box = new QLineEdit(panel);
        spy = std::make_unique<QSignalSpy>(box, &QLineEdit::returnPressed);
        target = box;
    }
    holdKey(target, Qt::Key(key), 20);
    QCOMPARE(int(spy->size()), answers);
    holdKey(target, Qt::Key(key), 0);   // the next press counts again
    QCOMPARE(int(spy->size()), answers + 1);
}

void tst_gamewindow::heldKeysStillTypeAndDelete()
{
    TestEnv env;
    Probespiel game(env.shared);
    auto* box = new QLineEdit(&game);
    // One press and nine repeats type ten fives; one press and six repeats of Backspace then take
    // seven away and leave three. Only answering keys may be held back, and Space in a text box
    // still types.
    holdKey(box, Qt::Key_5, 9);
    QCOMPARE(box->text(), QStringLiteral("5555555555"));
    holdKey(box, Qt::Key_Backspace, 6);
    QCOMPARE(box->text(), QStringLiteral("555"));
    holdKey(box, Qt::Key_Space, 2);
    QCOMPARE(box->text(), QStringLiteral("555   "));
}

// A repeat is a release and a press at the same moment of the window
// system; when the program is busy Qt may report the pair as a new press.
void tst_gamewindow::aRepeatNotMarkedAsOne_data()
{
    QTest::addColumn<QList<int>>("times");   // release, press, release, press ... in ms
    QTest::addColumn<int>("answers");
    // The first press comes at 0 ms. Here each release and the press after it share one time, so
    // all three pairs belong to the one held key. In the rows below the gaps are 130, 90 and 80
    // ms, and each of those presses counts.
    QTest::newRow("held: released and pressed at the same moment") << QList<int>{660, 660, 700, 700, 740, 740} << 1;
    QTest::newRow("pressed again: a finger needs time") << QList<int>{120, 250} << 2;
    QTest::newRow("three quick presses") << QList<int>{90, 180, 260, 340} << 3;
}

void tst_gamewindow::aRepeatNotMarkedAsOne()
{
    QFETCH(QList<int>, times);
    QFETCH(int, answers);
    TestEnv env;
    Probespiel game(env.shared);
    auto* box = new QLineEdit(&game);
    QSignalSpy spy(box, &QLineEdit::returnPressed);
    // Builds the key event by hand, since the time stamp is what matters. The event is not flagged
    // as a repeat, so the stamps are the only thing that tells a held key from a new press.
    auto send = [box](QEvent::Type type, int ms) {
        QKeyEvent event(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        event.setTimestamp(quint64(100000 + ms));
        QApplication::sendEvent(box, &event);
    };
    send(QEvent::KeyPress, 0);
    // Takes the times in pairs, a release and the press that follows it.
    for (int i = 0; i + 1 < times.size(); i += 2) {
        send(QEvent::KeyRelease, times[i]);
        send(QEvent::KeyPress, times[i + 1]);
    }
    send(QEvent::KeyRelease, 2000);
    QCOMPARE(int(spy.size()), answers);
}

QTEST_MAIN(tst_gamewindow)
#include "tst_gamewindow.moc"
