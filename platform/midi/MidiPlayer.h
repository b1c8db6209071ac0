// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "MusicPlayer.h"

#include <QString>

#include <future>
#include <memory>
#include <vector>

// Plays a MIDI file through FluidSynth with a General-MIDI sound font.
// Playback runs on FluidSynth's audio thread; play() and stop() return at
// once. A song that FluidSynth cannot load, or one of no length, is refused.
// Without an audio server nothing plays and play() answers false.
class MidiPlayer : public MusicPlayer {
public:
    MidiPlayer();
    ~MidiPlayer() override;
    MidiPlayer(const MidiPlayer&) = delete;
    MidiPlayer& operator=(const MidiPlayer&) = delete;

    // Stops whatever plays and starts midiPath from its beginning; false
    // when the file, the sound font or the audio output is missing.
    bool play(const QString& midiPath) override;
    // Stops: the music falls silent at once and the synthesiser is freed on
    // a thread of its own, so that stop() returns at once whatever the audio
    // output does. Harmless when nothing plays.
    void stop() override;
    // True from a successful play() until stop(): the music starts again
    // at its end.
    bool isPlaying() const override;

    // For tests: plays into no audio output; the music moves on only as
    // render() asks for it, as fast as the machine computes it.
    bool playSilently(const QString& midiPath);
    // Computes the next frames at 44100 Hz; returns the loudest sample.
    float render(int frames);
    int currentTick() const;
    int totalTicks() const;   // known once the first frames are computed
    void seek(int tick);

    // The General-MIDI sound font used: TimGM6mb, else default-GM, else any
    // sound font in the system's folder; empty when there is none.
    static QString soundFontPath();

private:
    bool start(const QString& midiPath, bool withOutput);

    struct Engine;
    std::unique_ptr<Engine> m_engine;
    std::vector<std::future<void>> m_closing;   // engines being freed after stop()
};
