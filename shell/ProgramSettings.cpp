#include "ProgramSettings.h"

namespace ProgramSettings {

std::unique_ptr<QSettings> open()
{
    // Organisation and program share one name, so that both files lie in a
    // folder "karubo-tumal" of their own.
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("karubo-tumal"),
                                       QStringLiteral("karubo-tumal"));
}

}
