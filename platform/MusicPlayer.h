// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QString>

// Background music: plays a MIDI file asynchronously. The FluidSynth player
// lives in a module of its own (tumal_midi), loaded when music is first
// asked for, so that the program starts without FluidSynth's libraries.
class MusicPlayer {
public:
    virtual ~MusicPlayer() = default;
    // Stops whatever plays and starts the file from its beginning; false
    // when nothing can play (no file, no sound font, no audio output).
    virtual bool play(const QString& midiPath) = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
};

// The entry point of the music module.
extern "C" {
using CreateMusicPlayerFn = MusicPlayer* (*)();
}
#define TUMAL_MUSIC_ENTRY "tumal_create_music_player"
