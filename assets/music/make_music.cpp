// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// Writes the worksheet window's background music, a piano rag, as a
// Standard MIDI File:
//
//   make_music <path>/enterrag.mid
//
// The notes are in Entertainer.cpp; here they are given a touch and
// written out, the same bytes on every run.

#include "Entertainer.h"
#include "MidiFile.h"
#include "Score.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>

namespace {

constexpr int kTicksPerQuarter = 480;
constexpr int kTicksPerSixteenth = kTicksPerQuarter / 4;
constexpr int kBarLength = 8;   // sixteenths in a bar of 2/4
constexpr int kRightChannel = 0;
constexpr int kLeftChannel = 1;
constexpr int kPiano = 0;       // General MIDI: Acoustic Grand Piano

// Right hand: the top note of a chord carries the tune, the notes below it
// are softer; a tune note that starts between the eighths and is held
// over (the rag's syncopation) gets a small accent.
void playRight(MidiTrack& track, const Part& part)
{
    std::map<int, int> topAt;   // start -> highest pitch starting there
    for (const Note& n : part.notes())
        topAt[n.start] = std::max(topAt[n.start], n.pitch);
    for (const Note& n : part.notes()) {
        int velocity = 72;
        if (n.pitch == topAt[n.start]) {
            velocity = 96;
            if (n.start % 2 == 1 && n.length >= 2)
                velocity += 8;
        }
        const int length = n.length * kTicksPerSixteenth - 12;
        track.note(n.start * kTicksPerSixteenth, length, kRightChannel, n.pitch, velocity);
    }
}

// Left hand: the bass on the beat sounds out, the chord after it is
// lighter and shorter ("oom-pah"); the first beat of a bar leans a little.
void playLeft(MidiTrack& track, const Part& part)
{
    for (const Note& n : part.notes()) {
        int velocity = 80;
        int length = n.length * kTicksPerSixteenth - 20;
        if (n.length >= 2 && n.start % 4 == 2) {
            velocity = 62;
            length = n.length * kTicksPerSixteenth * 7 / 10;
        } else if (n.start % kBarLength == 0) {
            velocity = 86;
        }
        track.note(n.start * kTicksPerSixteenth, length, kLeftChannel, n.pitch, velocity);
    }
}

void setUpPiano(MidiTrack& track, const char* name, int channel, int pan)
{
    track.trackName(name);
    track.program(0, channel, kPiano);
    track.controller(0, channel, 7, 127);   // volume
    track.controller(0, channel, 10, pan);
    track.controller(0, channel, 91, 40);   // reverb
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <file.mid>\n", argv[0]);
        return 2;
    }

    Part right(kBarLength);
    Part left(kBarLength);
    for (const Section& s : entertainerForm()) {
        for (int i = 0; i < s.count; ++i) {
            if (!right.addBar(s.bars[i].right, s.rightTranspose)) {
                std::fprintf(stderr, "make_music: right hand, %s\n", right.error().c_str());
                return 1;
            }
            if (!left.addBar(s.bars[i].left)) {
                std::fprintf(stderr, "make_music: left hand, %s\n", left.error().c_str());
                return 1;
            }
        }
    }

    const int endTick = right.length() * kTicksPerSixteenth + 2 * kTicksPerQuarter;

    MidiTrack conductor;
    conductor.trackName("The Entertainer");
    conductor.text("Scott Joplin, 1902. A ragtime two-step, arranged for piano.");
    conductor.timeSignature(0, 2, 2);   // 2/4
    conductor.meta(0, 0x59, std::string{char(0), char(0)});   // C major
    conductor.tempo(0, 60'000'000 / kEntertainerTempo);
    conductor.endAt(endTick);

    MidiTrack rightTrack;
    setUpPiano(rightTrack, "Right hand", kRightChannel, 70);
    playRight(rightTrack, right);
    rightTrack.endAt(endTick);

    MidiTrack leftTrack;
    setUpPiano(leftTrack, "Left hand", kLeftChannel, 58);
    playLeft(leftTrack, left);
    leftTrack.endAt(endTick);

    const std::string bytes = midiFile(kTicksPerQuarter, {conductor, rightTrack, leftTrack});
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "make_music: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
