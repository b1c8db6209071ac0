#pragma once

#include <QList>
#include <QString>

// One line for every activity of the program: its key (modulKennung), the
// window it runs in, its highscore file, its help text and the main menu's
// button that starts it. The main menu, the help viewer, the highscore list,
// the safe and the tests all read this table; nothing else keeps these names.
struct Activity {
    QString key;            // modulKennung, set by the activity's load step
    QString window;         // the window's class and object name; "" for none
    QString highscoreFile;  // "" if the activity keeps no highscores
    QString helpFile;       // the help viewer's text for this key
    QString menuButton;     // the main menu's control that starts it; "" for none
    // The activity's window is built and registered (app/WindowRegistry.cpp).
    // While false, the main menu says that this part is not ready yet.
    bool built = false;
};

class ActivityCatalogue {
public:
    static const QList<Activity>& all();
    // The activity of a key, or nullptr for a key that is not in the table.
    static const Activity* byKey(const QString& key);

    // Shorthands for the table's columns; "" for an unknown key.
    static QString window(const QString& key);
    static QString highscoreFile(const QString& key);
    static QString helpFile(const QString& key);
};

// The windows that every activity meets.
namespace WindowNames {
inline QString mainMenu() { return QStringLiteral("tumalStart"); }
inline QString help() { return QStringLiteral("tumalhelp"); }
inline QString safe() { return QStringLiteral("Tresor"); }
} // namespace WindowNames
