// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

// A Standard MIDI File writer: format 1, one chunk per track, running
// status left out for readability of hex dumps.

#include <cstdint>
#include <string>
#include <vector>

class MidiTrack {
public:
    void trackName(const std::string& name) { meta(0, 0x03, name); }
    void text(const std::string& text) { meta(0, 0x01, text); }
    void meta(int tick, int type, const std::string& data);
    void tempo(int tick, int microsecondsPerQuarter);
    void timeSignature(int tick, int numerator, int denominatorPower);
    void program(int tick, int channel, int program);
    void controller(int tick, int channel, int controller, int value);
    void note(int tick, int length, int channel, int pitch, int velocity);
    // The track lasts at least until this tick (lets the last chord ring).
    void endAt(int tick) { m_end = tick; }

    // The chunk "MTrk" with its events in time order (at equal times a
    // note ends before the next one starts) and the end of the track.
    std::string chunk() const;

private:
    struct Event {
        int tick;
        int order;          // 0 set-up, 1 note off, 2 note on
        std::size_t serial; // keeps the order of writing among equals
        std::string bytes;
    };
    void add(int tick, int order, std::string bytes);

    std::vector<Event> m_events;
    int m_end = 0;
};

// The whole file: header "MThd" (format 1, the given ticks a quarter note)
// and the tracks, the first one being the conductor track.
std::string midiFile(int ticksPerQuarter, const std::vector<MidiTrack>& tracks);
