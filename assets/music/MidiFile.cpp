// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "MidiFile.h"

#include <algorithm>

namespace {

// Builds a Standard MIDI File in memory as a byte string. The MidiTrack methods encode each event
// and store it through add() with an absolute tick, so calls may come in any time order. chunk()
// sorts a copy of the events and turns the ticks into distances, and midiFile() puts the header
// before the chunks.
void putVarLength(std::string& out, std::uint32_t value)
{
    // Five groups of seven bits hold any 32-bit value. They are collected lowest first and written
    // in reverse, with the top bit set on all but the last byte: 480 becomes 0x83 0x60.
    char buffer[5];
    int n = 0;
    buffer[n++] = char(value & 0x7F);
    while ((value >>= 7) != 0)
        buffer[n++] = char(0x80 | (value & 0x7F));
    while (n > 0)
        out += buffer[--n];
}

void putBigEndian(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out += char((value >> (8 * i)) & 0xFF);
}

} // namespace

void MidiTrack::add(int tick, int order, std::string bytes)
{
    m_events.push_back({tick, order, m_events.size(), std::move(bytes)});
}

void MidiTrack::meta(int tick, int type, const std::string& data)
{
    std::string b;
    b += char(0xFF);
    b += char(type);
    putVarLength(b, std::uint32_t(data.size()));
    b += data;
    add(tick, 0, b);
}

void MidiTrack::tempo(int tick, int microsecondsPerQuarter)
{
    std::string data;
    // The tempo event holds exactly three bytes: 600000 becomes 09 27 C0.
    putBigEndian(data, std::uint32_t(microsecondsPerQuarter), 3);
    meta(tick, 0x51, data);
}

void MidiTrack::timeSignature(int tick, int numerator, int denominatorPower)
{
    // The denominator is stored as a power of two, so 2 means quarters.
    const std::string data{char(numerator), char(denominatorPower), char(24), char(8)};
    meta(tick, 0x58, data);
}

void MidiTrack::program(int tick, int channel, int program)
{
    add(tick, 0, std::string{char(0xC0 | channel), char(program)});
}

void MidiTrack::controller(int tick, int channel, int controller, int value)
{
    add(tick, 0, std::string{char(0xB0 | channel), char(controller), char(value)});
}

void MidiTrack::note(int tick, int length, int channel, int pitch, int velocity)
{
    // The orders 2 and 1 make a repeated pitch sound again: were the old note's end sorted after
    // the new start on the same tick, it would silence the new note.
    add(tick, 2, std::string{char(0x90 | channel), char(pitch), char(velocity)});
    add(tick + length, 1, std::string{char(0x80 | channel), char(pitch), char(64)});
}

std::string MidiTrack::chunk() const
{
    std::vector<Event> events = m_events;
    std::sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        if (a.tick != b.tick)
            return a.tick < b.tick;
        if (a.order != b.order)
            return a.order < b.order;
        // std::sort is not stable, so the serial settles the remaining ties and keeps the output
        // the same on each run.
        return a.serial < b.serial;
    });
    std::string body;
    int now = 0;
    for (const Event& e : events) {
        // Events at ticks 0, 120 and 120 get the distances 0, 120 and 0.
        putVarLength(body, std::uint32_t(e.tick - now));
        body += e.bytes;
        now = e.tick;
    }
    // An end tick before the last event counts as distance 0.
    putVarLength(body, std::uint32_t(std::max(0, m_end - now)));
    body += std::string{char(0xFF), char(0x2F), char(0x00)};

    std::string out = "MTrk";
    putBigEndian(out, std::uint32_t(body.size()), 4);
    return out + body;
}

std::string midiFile(int ticksPerQuarter, const std::vector<MidiTrack>& tracks)
{
    std::string out = "MThd";
    putBigEndian(out, 6, 4);
    putBigEndian(out, 1, 2);
    putBigEndian(out, std::uint32_t(tracks.size()), 2);
    putBigEndian(out, std::uint32_t(ticksPerQuarter), 2);
    for (const MidiTrack& t : tracks)
        out += t.chunk();
    return out;
}
