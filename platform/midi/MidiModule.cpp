// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The music module's entry point, looked up by name when it is loaded.
#include "MidiPlayer.h"

extern "C" __attribute__((visibility("default"))) MusicPlayer* tumal_create_music_player()
{
    return new MidiPlayer;
}
