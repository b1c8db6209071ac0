// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "ProgramSettings.h"

namespace ProgramSettings {

std::unique_ptr<QSettings> open()
{
    // Organisation and program share one name, so that both files lie in a
    // folder "karubo-tumal" of their own. The native format on Linux is the
    // INI format in files named *.conf (IniFormat would look for *.ini).
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("karubo-tumal"),
                                       QStringLiteral("karubo-tumal"));
}

}
