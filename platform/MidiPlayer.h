/*
 * Silent MIDI player: play and isPlaying return false, soundFontPath an empty string.
 */
#pragma once
#include <QString>
class MidiPlayer {
public:
    MidiPlayer();
    ~MidiPlayer();
    bool play(const QString& midiPath);
    void stop();
    bool isPlaying() const;
    static QString soundFontPath();
};
