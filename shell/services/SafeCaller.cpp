// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "SafeCaller.h"

#include "ActivityCatalogue.h"
#include "Navigator.h"
#include "Shared.h"

#include <QLoggingCategory>
#include <QWidget>

// Finds the way back from the safe: the key in Shared selects a catalogue entry, the navigator
// switches to its window, and a callback hands control to that window's backFromSafe(). Both
// failures, before and after the switch, are logged and fall back to toMainMenu().
Q_LOGGING_CATEGORY(lcSafe, "tumal.safe")

namespace {
// Without a main menu window there is nowhere left to go, so the program ends.
void toMainMenu(Navigator& nav)
{
    if (nav.has(WindowNames::mainMenu()))
        nav.switchTo(WindowNames::mainMenu());
    else
        nav.endProgram();
}
} // namespace

void SafeCaller::returnToCaller(Shared& shared)
{
    Navigator& nav = shared.navigator();
    const QString key = shared.modulKennung;
    const Activity* caller = ActivityCatalogue::byKey(key);
    // (the safe's own key is no caller: it names the safe while its help is open)
    if (!caller || caller->window.isEmpty() || caller->window == WindowNames::safe()
        || !nav.has(caller->window)) {
        qCWarning(lcSafe) << "the safe was called by an unknown activity" << key
                          << "- back to the main menu";
        toMainMenu(nav);
        return;
    }
    // The key is captured by copy, but nav by reference, so the navigator must outlive the
    // callback.
    nav.switchTo(caller->window, [&nav, key](QWidget* window) {
        // QWidget and SafeCaller are unrelated types; the cast gives null unless the window's
        // class also derives from SafeCaller.
        if (auto* game = dynamic_cast<SafeCaller*>(window)) {
            game->backFromSafe();
            return;
        }
        qCWarning(lcSafe) << "the activity" << key << "cannot take the safe back"
                          << "- back to the main menu";
        toMainMenu(nav);
    });
}
