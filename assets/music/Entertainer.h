// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

// "The Entertainer", a ragtime two-step by Scott Joplin (1902, public
// domain), arranged for piano in C major, 2/4. The form played is
//
//     Intro | A (1st ending) | A (2nd ending) | B (1st ending) |
//     B an octave higher in the right hand (2nd ending) | A (final bar)
//
// Bars are written in the notation of Score.h.

#include "Score.h"

#include <vector>

struct Section {
    const Bar* bars;
    int count;
    int rightTranspose;   // semitones for the right hand
};

// The sections in the order they are played.
std::vector<Section> entertainerForm();

constexpr int kEntertainerTempo = 100;   // quarter notes a minute
