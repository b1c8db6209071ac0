#pragma once

#include "MusicPlayer.h"

#include <QString>

#include <memory>

// Plays a MIDI file through FluidSynth with a General-MIDI sound font.
// Playback runs on FluidSynth's audio thread; play() returns at once.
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
    // Stops and frees the synthesiser; harmless when nothing plays.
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
};
