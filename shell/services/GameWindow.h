// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QLabel;
class Shared;

// What every game window does alike: the load step, the name question and
// the player's name display, the score display, the ENDE question, the help
// and sound buttons, the close box, the highscore entry and the safe offer.
//
// A game derives from GameWindow, builds its controls, hands the shared ones
// to the use...() functions and then runs loadStep(). It writes only its own
// rules; a game that offers the safe also implements SafeCaller (backFromSafe).
class GameWindow : public QWidget {
    Q_OBJECT
public:
    // activityKey is the game's key in the ActivityCatalogue.
    GameWindow(Shared& shared, const QString& activityKey, QWidget* parent = nullptr);

    QString activityKey() const { return m_key; }

    // Whether the load step sets modulKennung to the activity's key.
    enum class ModuleKey { Set, Keep };

    // "Willst du das Spiel wirklich beenden?" titled "ACHTUNG!", Yes and No
    // with the question icon, No the default (also the main menu's end
    // question); true on Yes.
    static bool confirmEnd(Shared& shared, QWidget* parent);

    // The whole text in the label: the label's font gets smaller (down to
    // 6 pt) until the text fits its width.
    static void fitText(QLabel* label, const QString& text, const QFont& font);

public slots:
    // ENDE: asks "Willst du das Spiel wirklich beenden?"; on Yes the game
    // ends (endGame).
    void endClicked();
    // The help viewer over this window, on the text of modulKennung.
    void helpClicked();

protected:
    Shared& shared() const { return m_shared; }

    // --- wiring the shared controls (before loadStep) ----------------------
    // The sound button's captions: at load, after switching on, after
    // switching off. Most games say "Sound ist an" / "Sound ist aus".
    struct SoundCaptions {
        QString atLoad;
        QString on;
        QString off;
    };
    static SoundCaptions usualSoundCaptions();
    // Toggles soundAn and the caption; with pictures, also the icon.
    void useSoundButton(QAbstractButton* button, const QString& pictureOn = QString(),
                        const QString& pictureOff = QString());
    void useSoundButton(QAbstractButton* button, const SoundCaptions& captions,
                        const QString& pictureOn = QString(), const QString& pictureOff = QString());
    void useHelpButton(QAbstractButton* button);
    void useEndButton(QAbstractButton* button);
    // The label that shows the player's name after the prefix ("Hier übt "),
    // fitted to its width; the label's font is the largest the name may have.
    void usePlayerDisplay(QLabel* label, const QString& prefix = QString());
    void useScoreDisplay(QLabel* label);

    // --- the load step --------------------------------------------------------
    // The data folder becomes the current folder; the window is centred;
    // modulKennung := the activity's key (unless kept, as the safe keeps its
    // caller's); soundAn := -1; the sound button works only with a sound device.
    void loadStep(ModuleKey moduleKey = ModuleKey::Set);

    // --- the player and the score --------------------------------------------
    // START: asks for the name if none is known; shows a name that is known.
    void askNameIfUnknown();
    // "Nächster": forgets the name and asks for a new one; an empty answer
    // leaves the display as it was.
    void askNextPlayer();
    // The display shows the known name; an unknown one leaves it as it is.
    void showPlayer();
    void showScore();

    // --- the end of a game ----------------------------------------------------
    // Enters spielerName and punkte into the game's highscore file (hscDatei).
    void enterHighscore();
    // Asks "Möchtest du nun den Tresor knacken?"; on Yes the safe replaces
    // this window. True on Yes.
    bool offerSafe();
    // The child leaves the game: spielerName and punkte are emptied and the
    // main menu opens. A game that has more to forget extends it.
    virtual void endGame();
    // The close box of the title bar: by default it asks like ENDE.
    virtual void closeBoxPressed();

    // --- help -----------------------------------------------------------------
    // Opens the help viewer; with a key, modulKennung holds it while the
    // viewer is open and gets its own value back when the viewer closes.
    void openHelp(const QString& keyWhileOpen = QString());
    // Gives modulKennung its value back if the help viewer holds a key of its
    // own (call before leaving the window while the viewer is open).
    void endHelp();

    // Lets the next close() through (a window opened outside the navigator).
    void allowClose() { m_mayClose = true; }

    void closeEvent(QCloseEvent* event) override;

private:
    Shared& m_shared;
    QString m_key;
    QPointer<QAbstractButton> m_soundButton;
    SoundCaptions m_soundCaptions;
    QPointer<QLabel> m_playerDisplay;
    QString m_playerPrefix;
    QPointer<QLabel> m_scoreDisplay;
    QFont m_playerFont;
    bool m_helpOpen = false;
    bool m_helpHoldsKey = false;
    QString m_keyBeforeHelp;
    bool m_mayClose = false;
};
