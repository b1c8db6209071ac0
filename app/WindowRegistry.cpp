// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "WindowRegistry.h"

#include "Navigator.h"
#include "Shared.h"

#include "Affen2.h"
#include "Tresor.h"
#include "elefanten.h"
#include "hscTumal.h"
#include "teilerSuchen.h"
#include "rechner2.h"
#include "mathememory.h"
#include "tumalFixo.h"
#include "tumalInfo.h"
#include "tumalStart.h"
#include "tumalhelp.h"
#include "AnsichtProtokolle.h"
#include "Aufgabeneditor.h"
#include "Klassenuebersicht.h"
#include "rechnen.h"

namespace {
// A window is registered under its class name, which is also its object name.
template <typename Window>
void add(Navigator& navigator)
{
    navigator.registerWindow(QLatin1String(Window::staticMetaObject.className()),
                             [](Shared& s) -> QWidget* { return new Window(s); });
}
} // namespace

// One line per window. The main menu turns the child away from an activity
// whose window is not here; tst_activitycatalogue checks that every window
// the ActivityCatalogue names is.
void registerWindows(Navigator& navigator)
{
    add<tumalStart>(navigator);
    add<hscTumal>(navigator);
    add<tumalhelp>(navigator);
    add<tumalInfo>(navigator);
    add<tumalFixo>(navigator);
    add<elefanten>(navigator);
    add<Affen2>(navigator);
    add<Tresor>(navigator);
    add<Aufgabeneditor>(navigator);
    add<AnsichtProtokolle>(navigator);
    add<Klassenuebersicht>(navigator);
    add<teilerSuchen>(navigator);
    add<rechner2>(navigator);
    add<rechnen>(navigator);
    add<mathememory>(navigator);
}
