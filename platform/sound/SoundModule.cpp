// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The sound module's entry point, looked up by name when it is loaded.
#include "PulseWavePlayer.h"

extern "C" __attribute__((visibility("default"))) EffectPlayer* tumal_create_effect_player()
{
    return new PulseWavePlayer;
}
