// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

// Piano music written bar by bar as text, one string for each hand.
//
// A bar is a row of tokens separated by blanks; a token is
//
//     pitches:length      or      pitches:length~
//
// where `pitches` is "r" (a rest) or one or more pitches joined by "+"
// (a chord), a pitch being a letter C D E F G A B, an optional "#" or "b"
// and the octave (C4 is middle C, A4 the 440 Hz A). `length` counts
// sixteenth notes. A trailing "~" ties the pitches into the next token,
// also across the bar line, where the same pitch sounds on.
//
//     "E4:1 C5:2 E4:1 C5:2 E4:1 C5:1~"   the opening bar of the rag's theme
//     "C3:2 E3+G3+C4:2 G2+G3:2 G3+Bb3+C4:2"   the "oom-pah" under it

#include <string>
#include <vector>

struct Bar {
    const char* right;
    const char* left;
};

// A note as it is played: times in sixteenths from the start of the piece.
struct Note {
    int pitch = 60;     // MIDI note number
    int start = 0;
    int length = 1;
};

// One hand's part, read token by token. Each bar must fill `barLength`
// sixteenths; `transpose` shifts every pitch by semitones.
class Part {
public:
    explicit Part(int barLength) : m_barLength(barLength) {}

    // Appends a bar; returns false and sets error() when it cannot be read.
    bool addBar(const std::string& text, int transpose = 0);

    const std::vector<Note>& notes() const { return m_notes; }
    int length() const { return m_time; }
    const std::string& error() const { return m_error; }

private:
    bool fail(const std::string& message);

    int m_barLength;
    int m_time = 0;
    int m_bars = 0;
    std::vector<Note> m_notes;
    std::vector<std::size_t> m_tied;   // notes that the last token tied on
    std::string m_error;
};

// Reads a pitch such as "C#4" or "Bb3"; -1 when it is not one.
int parsePitch(const std::string& text);
