// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QList>
#include <QString>

// An item of a tool window's fixed menu that leads to an activity.
struct ActivityMenuItem {
    QString control;   // the item's objectName; "" if the activity is not in that menu
    QString text;
    int place = 0;     // its place in the menu, counted from 1
};

// One line for every activity of the program: its key (modulKennung), the
// window it runs in, its highscore file, its help text, the main menu's
// control that starts it and its items in the menus of the highscore list
// and of the help viewer. This table is the one place that names an
// activity: the main menu, the help viewer, the highscore list, the safe's
// way back and the tests read it, and only the activity's own window (its
// load step) and its tests spell its key besides.
struct Activity {
    QString key;            // modulKennung, set by the activity's load step
    QString window;         // the window's class and object name; "" for none
    QString highscoreFile;  // "" if the activity keeps no highscores
    QString helpFile;       // the help viewer's text for this key
    // The main menu's control that starts it: it switches to the window
    // (choosing the highscore file first); a line without a window is a help
    // topic of the menu, and its control opens the help viewer.
    QString menuButton;
    ActivityMenuItem highscoreItem;   // hscTumal: "&Highscore auswählen"
    ActivityMenuItem helpItem;        // tumalhelp: "Hilfe&thema auswählen"
};

class ActivityCatalogue {
public:
    static const QList<Activity>& all();
    // The activity of a key, or nullptr for a key that is not in the table.
    static const Activity* byKey(const QString& key);
    // The activity that a control of the main menu starts, or nullptr.
    static const Activity* byMenuButton(const QString& control);

    // The activities that have an item in one of the tool windows' menus
    // (&Activity::highscoreItem or &Activity::helpItem), in the items' order.
    static QList<const Activity*> inMenu(ActivityMenuItem Activity::*menu);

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
