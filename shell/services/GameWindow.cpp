// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "GameWindow.h"

#include "ActivityCatalogue.h"
#include "HeldKeyFilter.h"
#include "Navigator.h"
#include "Platform.h"
#include "PlayerName.h"
#include "Shared.h"
#include "Ui.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>

namespace {
// Tested before each half-point step: text that is too wide at 7 pt is tried at 6.5 and 6, then
// stays at 6 even if it is still too wide.
constexpr double smallestNamePoints = 6.0;
} // namespace

GameWindow::GameWindow(Shared& shared, const QString& activityKey, QWidget* parent)
    : QWidget(parent)
    , m_shared(shared)
    , m_key(activityKey)
{
    // Enter or Space held down answers once, not once per repeat.
    new HeldKeyFilter(this);
}

void GameWindow::fitText(QLabel* label, const QString& text, const QFont& font)
{
    // Eight wide capitals ("WWWWWWWW") may be wider than the label leaves
    // room for: the font then gets smaller until the whole text fits.
    QFont f = font;
    // contentsRect() already leaves out the frame, while the label's margin lies on both sides: a
    // frameless label 200 wide with a margin of 4 has room for 192.
    const int room = label->contentsRect().width() - 2 * label->margin();
    // A font set in pixels reports a point size of -1, so the loop does not run and the font stays
    // as given.
    while (f.pointSizeF() > smallestNamePoints && QFontMetrics(f).horizontalAdvance(text) > room)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    label->setFont(f);
    label->setText(text);
}

// --- wiring ----------------------------------------------------------------------

GameWindow::SoundCaptions GameWindow::usualSoundCaptions()
{
    return {QStringLiteral("Sound ist an"), QStringLiteral("Sound ist an"), QStringLiteral("Sound ist aus")};
}

void GameWindow::useSoundButton(QAbstractButton* button, const QString& pictureOn,
                                const QString& pictureOff)
{
    useSoundButton(button, usualSoundCaptions(), pictureOn, pictureOff);
}

void GameWindow::useSoundButton(QAbstractButton* button, const SoundCaptions& captions,
                                const QString& pictureOn, const QString& pictureOff)
{
    // Kept for loadStep(), which resets the caption and enables or disables the button; wiring
    // must therefore come first.
    m_soundButton = button;
    m_soundCaptions = captions;
    button->setText(captions.atLoad);
    connect(button, &QAbstractButton::clicked, this, [this, button, pictureOn, pictureOff] {
        // soundAn is -1 for on and 0 for off, and "on" is the state before the click. From -1 the
        // click thus stores 0 and shows the off caption and pictureOff.
        const bool on = m_shared.soundAn == -1;
        m_shared.soundAn = on ? 0 : -1;
        button->setText(on ? m_soundCaptions.off : m_soundCaptions.on);
        const QString& bild = on ? pictureOff : pictureOn;
        // Without a picture for the new state the icon stays as it is.
        if (!bild.isEmpty())
            button->setIcon(pictureIcon(bild, button->iconSize()));
    });
}

void GameWindow::useHelpButton(QAbstractButton* button)
{
    connect(button, &QAbstractButton::clicked, this, &GameWindow::helpClicked);
}

void GameWindow::useEndButton(QAbstractButton* button)
{
    connect(button, &QAbstractButton::clicked, this, &GameWindow::endClicked);
}

void GameWindow::usePlayerDisplay(QLabel* label, const QString& prefix)
{
    m_playerDisplay = label;
    m_playerPrefix = prefix;
    // Remembered here because fitText() overwrites the label's font. Each name is fitted from this
    // size again, so a short name after a long one is not stuck with the shrunken font.
    m_playerFont = label->font();
}

void GameWindow::useScoreDisplay(QLabel* label)
{
    m_scoreDisplay = label;
}

// --- load step -------------------------------------------------------------------

void GameWindow::loadStep(ModuleKey moduleKey)
{
    // If the data folder is missing, the current folder stays unchanged. The current folder
    // belongs to the whole process, so relative paths elsewhere follow it too.
    if (QDir(m_shared.dataFolder()).exists())
        QDir::setCurrent(m_shared.dataFolder());
    Shared::zentriereFenster(this);
    if (moduleKey == ModuleKey::Set)
        m_shared.modulKennung = m_key;
    // Sound starts switched on at every load, whatever the previous window left.
    m_shared.soundAn = -1;
    if (m_soundButton) {
        m_soundButton->setText(m_soundCaptions.atLoad);
        // -1 is the value for a sound device that is present; with any other value the button is
        // disabled.
        m_soundButton->setEnabled(m_shared.soundKarteDa == -1);
    }
}

// --- player and score --------------------------------------------------------------

void GameWindow::askNameIfUnknown()
{
    if (m_shared.spielerName.isEmpty())
        m_shared.frageName(this);
    // Tested again because the name may still be empty after the question.
    if (!m_shared.spielerName.isEmpty())
        showPlayer();
}

void GameWindow::askNextPlayer()
{
    // Emptied before asking, so the test below sees only what this question brought and not the
    // previous player's name.
    m_shared.spielerName.clear();
    m_shared.frageName(this);
    if (!m_shared.spielerName.isEmpty())
        showPlayer();
}

void GameWindow::showPlayer()
{
    if (m_playerDisplay && !m_shared.spielerName.isEmpty())
        fitText(m_playerDisplay, m_playerPrefix + playerDisplayName(m_shared.spielerName), m_playerFont);
}

void GameWindow::showScore()
{
    if (m_scoreDisplay)
        m_scoreDisplay->setText(QString::number(m_shared.punkte));
}

// --- the end of a game ---------------------------------------------------------------

void GameWindow::enterHighscore()
{
    // Reads the name and the score from the shared state, so it has to run before endGame() clears
    // both.
    m_shared.trageHighscoreEin(m_shared.spielerName, m_shared.punkte);
}

bool GameWindow::offerSafe()
{
    const MsgAnswer a = m_shared.platform().messageBox(
        this, QStringLiteral("Möchtest du nun den Tresor knacken?"),
        QStringLiteral("Ein Spielchen zur Entspannung"), MsgButtons::YesNo, MsgIcon::Question);
    if (a != MsgAnswer::Yes)
        return false;
    // Unlike endGame(), this leaves spielerName and punkte as they are.
    m_shared.navigator().switchTo(WindowNames::safe());
    return true;
}

bool GameWindow::confirmEnd(Shared& shared, QWidget* parent)
{
    // No is the default: a stray Enter or Space must not end the game
    return shared.platform().messageBox(parent, QStringLiteral("Willst du das Spiel wirklich beenden?"),
                                        QStringLiteral("ACHTUNG!"), MsgButtons::YesNo,
                                        MsgIcon::Question, MsgAnswer::No)
        == MsgAnswer::Yes;
}

void GameWindow::endClicked()
{
    // endGame() is virtual, so a game's own clean-up runs here as well, and only after a Yes.
    if (confirmEnd(m_shared, this))
        endGame();
}

void GameWindow::endGame()
{
    m_shared.spielerName.clear();
    m_shared.punkte = 0;
    m_shared.navigator().switchTo(WindowNames::mainMenu());
}

void GameWindow::closeBoxPressed()
{
    endClicked();
}

void GameWindow::closeEvent(QCloseEvent* event)
{
    // The navigator replaces the window itself; a close request (close box,
    // Alt+F4) is the child asking to leave.
    if (m_mayClose) {
        QWidget::closeEvent(event);
        return;
    }
    // Refused before the question is asked, so a No simply leaves the window open. After a Yes the
    // request stays refused too, since endGame() leaves through the navigator; only m_mayClose
    // lets the close through.
    event->ignore();
    closeBoxPressed();
    // the window may have let itself go while answering (a safe opened
    // outside the navigator closes on its own)
    if (m_mayClose)
        event->accept();
}

// --- help ----------------------------------------------------------------------------

void GameWindow::helpClicked()
{
    openHelp();
}

void GameWindow::openHelp(const QString& keyWhileOpen)
{
    // One viewer at a time: a second call changes neither modulKennung nor the remembered key.
    if (m_helpOpen)
        return;
    Navigator& nav = m_shared.navigator();
    const QString before = m_shared.modulKennung;
    // Set before the viewer is created, because the help text is chosen by modulKennung.
    if (!keyWhileOpen.isEmpty())
        m_shared.modulKennung = keyWhileOpen;
    QWidget* viewer = nav.create(WindowNames::help());
    if (!viewer) {
        // With no viewer, endHelp() will not be called for this attempt, so the key is put back
        // here.
        m_shared.modulKennung = before;
        return;
    }
    m_helpOpen = true;
    // Without a key of its own, help has nothing to give back, and a modulKennung changed in the
    // meantime is kept.
    m_helpHoldsKey = !keyWhileOpen.isEmpty();
    m_keyBeforeHelp = before;
    nav.openOver(this, viewer, [this] { endHelp(); });
}

// May run twice, once by hand before the window is left and once from the viewer's callback. The
// first call clears both flags, so the second cannot overwrite a modulKennung that the next window
// has set by then.
void GameWindow::endHelp()
{
    if (m_helpOpen && m_helpHoldsKey)
        m_shared.modulKennung = m_keyBeforeHelp;
    m_helpOpen = false;
    m_helpHoldsKey = false;
}
