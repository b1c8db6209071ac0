#include "WindowRegistry.h"

#include "Navigator.h"
#include "Shared.h"

// Windows are added here as the activities are built; a name that is not
// registered makes the main menu say that the activity is not there yet.
#define TUMAL_WINDOW(Class)                                                                  \
    navigator.registerWindow(QStringLiteral(#Class), [](Shared& s) -> QWidget* { return new Class(s); })

#if __has_include("tumalStart.h")
#include "tumalStart.h"
#endif
#if __has_include("hscTumal.h")
#include "hscTumal.h"
#endif
#if __has_include("tumalhelp.h")
#include "tumalhelp.h"
#endif
#if __has_include("tumalInfo.h")
#include "tumalInfo.h"
#endif
#if __has_include("elefanten.h")
#include "elefanten.h"
#endif
#if __has_include("Tresor.h")
#include "Tresor.h"
#endif
#if __has_include("tumalFixo.h")
#include "tumalFixo.h"
#endif

void registerWindows(Navigator& navigator)
{
#if __has_include("tumalStart.h")
    TUMAL_WINDOW(tumalStart);
#endif
#if __has_include("hscTumal.h")
    TUMAL_WINDOW(hscTumal);
#endif
#if __has_include("tumalhelp.h")
    TUMAL_WINDOW(tumalhelp);
#endif
#if __has_include("tumalInfo.h")
    TUMAL_WINDOW(tumalInfo);
#endif
#if __has_include("elefanten.h")
    TUMAL_WINDOW(elefanten);
#endif
#if __has_include("Tresor.h")
    TUMAL_WINDOW(Tresor);
#endif
#if __has_include("tumalFixo.h")
    TUMAL_WINDOW(tumalFixo);
#endif
}
