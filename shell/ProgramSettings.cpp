#include "ProgramSettings.h"

namespace ProgramSettings {

std::unique_ptr<QSettings> open()
{
    // Organisation and program share one name, so that both files lie in a
    // folder "karubo-tumal" of their own. On Linux the native format is an
    // INI file named .conf (IniFormat would name it karubo-tumal.ini).
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("karubo-tumal"),
                                       QStringLiteral("karubo-tumal"));
}

}
