// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QString>

// Wave effects and the count of audio outputs. The player lives in a module
// of its own (tumal_sound), loaded when sound is first asked for, so that the
// program starts without the audio server's and the sound files' libraries.
class EffectPlayer {
public:
    virtual ~EffectPlayer() = default;
    // Cuts off the effect playing and starts this one.
    virtual void play(const QString& path) = 0;
    virtual void stop() = 0;
    // The audio outputs, 0 without any; waits at most waitMs for an answer.
    virtual int outputCount(int waitMs) = 0;
};

// The entry point of the sound module.
extern "C" {
using CreateEffectPlayerFn = EffectPlayer* (*)();
}
#define TUMAL_SOUND_ENTRY "tumal_create_effect_player"
