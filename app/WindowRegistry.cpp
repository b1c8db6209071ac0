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
template <typename Window>
void add(Navigator& navigator, const char* name)
{
    navigator.registerWindow(QLatin1String(name), [](Shared& s) -> QWidget* { return new Window(s); });
}
} // namespace

// One line per window. An activity's window is added here when it is built,
// and its line in the ActivityCatalogue is marked built at the same time
// (tst_activitycatalogue checks that the two agree).
void registerWindows(Navigator& navigator)
{
    add<tumalStart>(navigator, "tumalStart");
    add<hscTumal>(navigator, "hscTumal");
    add<tumalhelp>(navigator, "tumalhelp");
    add<tumalInfo>(navigator, "tumalInfo");
    add<tumalFixo>(navigator, "tumalFixo");
    add<elefanten>(navigator, "elefanten");
    add<Affen2>(navigator, "Affen2");
    add<Tresor>(navigator, "Tresor");
    add<Aufgabeneditor>(navigator, "Aufgabeneditor");
    add<AnsichtProtokolle>(navigator, "AnsichtProtokolle");
    add<Klassenuebersicht>(navigator, "Klassenuebersicht");
    add<teilerSuchen>(navigator, "teilerSuchen");
    add<rechner2>(navigator, "rechner2");
    add<rechnen>(navigator, "rechnen");
    add<mathememory>(navigator, "mathememory");
}
