// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "Entertainer.h"

#include <iterator>

namespace {

// Lengths are sixteenths; a bar of 2/4 holds 8. Right hand first, left
// hand below it. Harmony noted at the end of a line where it helps.

// Intro: the falling figure in three octaves, the hands in octaves,
// landing on G7.
const Bar intro[] = {
    {"D6+D5:1 E6+E5:1 C6+C5:1 A5+A4:2 B5+B4:1 G5+G4:2",
     "r:8"},
    {"D5:1 E5:1 C5:1 A4:2 B4:1 G4:2",
     "D4:1 E4:1 C4:1 A3:2 B3:1 G3:2"},
    {"D4:1 E4:1 C4:1 A3:2 B3:1 A3:1 Ab3:1",
     "D3:1 E3:1 C3:1 A2:2 B2:1 A2:1 Ab2:1"},
    {"G3:2 r:2 G4+B4+D5+G5:2 D4:1 D#4:1",              // G, then the lead-in D D#
     "G2:2 r:2 G1+G2:2 G3+B3:2"},
};

// Strain A, fifteen bars; one of the endings below follows.
const Bar strainA[] = {
    {"E4:1 C5:2 E4:1 C5:2 E4:1 C5:1~",                  // C   C7
     "C3:2 E3+G3+C4:2 G2+G3:2 G3+Bb3+C4:2"},
    {"C5:5 C5+E5+C6:1 D5+F5+D6:1 D#5+F#5+D#6:1",        // F   C/E
     "F2+F3:2 A3+C4:2 E2+E3:2 G3+C4:2"},
    {"E5+G5+E6:1 C5+E5+C6:1 D5+F5+D6:1 E5+G5+E6:2 B4+D5+B5:1 D5+F5+D6:2",   // C/G G7
     "G2:2 E3+G3+C4:2 G2:2 F3+G3+B3:2"},
    {"C5+E5+C6:6 D4:1 D#4:1",                           // C
     "C3:2 E3+G3+C4:2 E3+G3+C4:2 G3+B3:2"},
    {"E4:1 C5:2 E4:1 C5:2 E4:1 C5:1~",                  // C   C7
     "C3:2 E3+G3+C4:2 G2+G3:2 G3+Bb3+C4:2"},
    {"C5:6 A4+C5+A5:1 G4+C5+G5:1",                      // F   C/E, bass falling to D
     "F2+F3:2 A3+C4:2 E2+E3:2 Eb2+Eb3:2"},
    {"F#4+C5+F#5:1 A4+A5:1 C5+C6:1 E5+E6:2 D5+D6:1 C5+C6:1 A4+A5:1",        // D7
     "D2+D3:2 D3+F#3+A3+C4:2 D3:2 F#3+A3+C4:2"},
    {"D5+F5+D6:6 D4:1 D#4:1",                           // G7, bass walking up G A B
     "G3+B3:2 G2+G3:2 A2+A3:2 B2+B3:2"},
    {"E4:1 C5:2 E4:1 C5:2 E4:1 C5:1~",                  // C   C7
     "C3:2 E3+G3+C4:2 G2+G3:2 G3+Bb3+C4:2"},
    {"C5:5 C5+E5+C6:1 D5+F5+D6:1 D#5+F#5+D#6:1",        // F   C/E
     "F2+F3:2 A3+C4:2 E2+E3:2 G3+C4:2"},
    {"E5+G5+E6:1 C5+E5+C6:1 D5+F5+D6:1 E5+G5+E6:2 B4+D5+B5:1 D5+F5+D6:2",   // C/G G7
     "G2:2 E3+G3+C4:2 G2:2 F3+G3+B3:2"},
    {"C5+E5+C6:6 C5+C6:1 D5+D6:1",                      // C
     "C3:2 E3+G3+C4:2 G3+C4+E4:2 r:2"},
    {"E5+E6:1 C5+C6:1 D5+D6:1 E5+E6:2 C5+C6:1 D5+D6:1 C5+C6:1",             // C   C7
     "C3+C4:2 G3+C4+E4:2 Bb2+Bb3:2 G3+C4+E4:2"},
    {"E5+E6:1 C5+C6:1 D5+D6:1 E5+E6:2 C5+C6:1 D5+D6:1 C5+C6:1",             // F/A Fm/Ab
     "A2+A3:2 A3+C4+F4:2 Ab2+Ab3:2 Ab3+C4+F4:2"},
    {"E5+G5+E6:1 C5+E5+C6:1 D5+F5+D6:1 E5+G5+E6:2 B4+D5+B5:1 D5+F5+D6:2",   // C/G G7
     "G2+G3:2 G3+C4+E4:2 G2:2 G3+B3:2"},
};

const Bar strainAFirstEnding[] = {
    {"C5+E5+C6:6 D4:1 D#4:1",                           // back to the top of A
     "C3+G3+C4:2 G2+G3:2 A2+A3:2 B2+B3:2"},
};

const Bar strainASecondEnding[] = {
    {"C5+E5+C6:5 E4+C5+E5:1 F4+D5+F5:1 F#4+D#5+F#5:1",  // on to B
     "C3+G3+C4:2 G2+G3:2 C2+C3:2 r:2"},
};

const Bar strainAFinalBar[] = {
    {"C5+E5+C6:4 C5+E5+C6:2 r:2",
     "C3+G3+C4:2 G2+G3:2 C2+C3:2 r:2"},
};

// Strain B, fifteen bars.
const Bar strainB[] = {
    {"G4+E5+G5:2 A4+E5+A5:1 G4+E5+G5:2 E4+C5+E5:1 F4+D5+F5:1 F#4+D#5+F#5:1",   // C
     "C2+C3:2 G3+C4+E4:2 G2:2 G3+C4+E4:2"},
    {"G4+E5+G5:2 A4+E5+A5:1 G4+E5+G5:2 E5:1 C5:1 G4:1",                       // C
     "C3:2 G3+C4+E4:2 G2:2 G3+C4+E4:2"},
    {"A4:1 B4:1 C5:1 D5:1 E5:1 D5:1 C5:1 D5:1",                               // F   Fm
     "F2:2 A3+C4+F4:2 F3:2 Ab3+C4+F4:2"},
    {"G4:1 E5:1 F5:1 G5:1 A5:1 G5:1 E5:1 F5:1",                               // C/E C
     "E3:2 G3+C4+E4:2 G2:2 G3+C4+E4:2"},
    {"G4+E5+G5:2 A4+E5+A5:1 G4+E5+G5:2 E4+C5+E5:1 F4+D5+F5:1 F#4+D#5+F#5:1",   // C
     "C3:2 G3+C4+E4:2 G2:2 G3+C4+E4:2"},
    {"G4+E5+G5:2 A4+E5+A5:1 G4+E5+G5:2 G5:1 A5:1 A#5:1",                      // C, bass E Eb
     "C3:2 G3+C4+E4:2 E3:2 Eb3:2"},
    {"D5+G5+B5:1 D5+G5+B5:2 C5+F#5+B5:2 A5:1 C5+F#5:1 D5:1",                  // G/D D7
     "D3:2 G3+B3+D4:2 D3:2 A3+C4+D4:2"},
    {"B4+G5:5 E4+C5+E5:1 F4+D5+F5:1 F#4+D#5+F#5:1",                           // G, bass F E D
     "G3+B3+D4:2 F2+F3:2 E2+E3:2 D2+D3:2"},
    {"G4+E5+G5:2 A4+E5+A5:1 G4+E5+G5:2 E4+C5+E5:1 F4+D5+F5:1 F#4+D#5+F#5:1",   // C
     "C2+C3:2 G3+C4+E4:2 G2:2 G3+C4+E4:2"},
    {"G4+E5+G5:2 A4+E5+A5:1 G4+E5+G5:2 E5:1 C5:1 G4:1",                       // C
     "C3:2 G3+C4+E4:2 G2:2 G3+C4+E4:2"},
    {"A4:1 B4:1 C5:1 D5:1 E5:1 D5:1 C5:1 D5:1",                               // F   Fm
     "F2:2 A3+C4+F4:2 F3:2 Ab3+C4+F4:2"},
    {"C5:5 G4:1 F#4:1 G4:1",                                                  // C/E C7
     "E3:2 G3+C4+E4:2 C3:2 Bb3+C4+E4:2"},
    {"C5:2 A4:1 C5:2 A4:1 C5:1 A4:1",                                         // F   F#dim7
     "F3+A3+C4+F4:2 F3+A3+C4+F4:2 F#3+A3+C4+D#4:2 F#3+A3+C4+D#4:2"},
    {"G4:1 C5:1 E5:1 G5:2 E5:1 C5:1 G4:1",                                    // C/G
     "G3+C4+E4:2 G3+C4+E4:2 G3+C4+E4:2 G3+C4+E4:2"},
    {"F#4+A4:2 F#4+C5:2 F4+E5:1 F4+D5:2 E4+C5:1~",                            // D7  G7
     "D3+C4:2 D3+A3:2 G3+B3:2 G3+B3:2"},
};

const Bar strainBFirstEnding[] = {
    {"E4+C5:5 E5+C6+E6:1 F5+D6+F6:1 F#5+D#6+F#6:1",     // up into the repeat an octave higher
     "C3+C4:2 G2+G3:2 E2+E3:2 D2+D3:2"},
};

// Follows the repeat, whose right hand was an octave higher.
const Bar strainBSecondEnding[] = {
    {"E5+C6:6 D4:1 D#4:1",                              // back to A
     "C3+C4:2 G2+G3:2 C2+C3:2 r:2"},
};

template <std::size_t N>
Section section(const Bar (&bars)[N], int rightTranspose = 0)
{
    return {bars, int(N), rightTranspose};
}

} // namespace

std::vector<Section> entertainerForm()
{
    return {
        section(intro),
        section(strainA), section(strainAFirstEnding),
        section(strainA), section(strainASecondEnding),
        section(strainB), section(strainBFirstEnding),
        section(strainB, 12), section(strainBSecondEnding),
        section(strainA), section(strainAFinalBar),
    };
}
