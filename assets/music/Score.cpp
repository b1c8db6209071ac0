// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "Score.h"

#include <cctype>
#include <sstream>

// Turns the text of one hand's bars into timed notes. Part::addBar splits a bar into tokens, has
// parsePitch translate each pitch name, and moves m_time on by each token's length. m_tied carries
// indices into m_notes from one token to the next, even across bars. Errors leave through fail(),
// and notes read before the error stay in the part.
int parsePitch(const std::string& text)
{
    static constexpr int steps[] = {9, 11, 0, 2, 4, 5, 7};   // A B C D E F G
    if (text.size() < 2)
        return -1;
    const char letter = char(std::toupper(static_cast<unsigned char>(text[0])));
    if (letter < 'A' || letter > 'G')
        return -1;
    int pitch = steps[letter - 'A'];
    std::size_t pos = 1;
    if (text[pos] == '#') {
        ++pitch;
        ++pos;
    } else if (text[pos] == 'b') {
        --pitch;
        ++pos;
    }
    // The size test comes first, so "C#" is rejected before text[pos] is read past its last
    // character. Just one octave digit is accepted.
    if (pos + 1 != text.size() || !std::isdigit(static_cast<unsigned char>(text[pos])))
        return -1;
    const int octave = text[pos] - '0';
    // Bb3 gives 12 * 4 + 10 = 58. The lowest result, Cb0, is 11, so -1 cannot be mistaken for a
    // pitch.
    return 12 * (octave + 1) + pitch;
}

bool Part::fail(const std::string& message)
{
    // m_bars counts finished bars, so the one being read is one higher.
    m_error = "bar " + std::to_string(m_bars + 1) + ": " + message;
    return false;
}

bool Part::addBar(const std::string& text, int transpose)
{
    std::istringstream tokens(text);
    std::string token;
    int barTime = 0;
    while (tokens >> token) {
        const std::size_t colon = token.find(':');
        if (colon == std::string::npos)
            return fail("no length in \"" + token + "\"");
        std::string lengthText = token.substr(colon + 1);
        const bool tie = !lengthText.empty() && lengthText.back() == '~';
        if (tie)
            lengthText.pop_back();
        int length = 0;
        for (char c : lengthText) {
            if (!std::isdigit(static_cast<unsigned char>(c)))
                return fail("bad length in \"" + token + "\"");
            length = length * 10 + (c - '0');
        }
        // An empty length also ends here, as it leaves 0.
        if (length <= 0)
            return fail("bad length in \"" + token + "\"");

        // Collected apart from m_tied, which must stay unchanged while the rest of the chord is
        // looked up in it.
        std::vector<std::size_t> tiedNow;
        const std::string pitches = token.substr(0, colon);
        if (pitches != "r") {
            std::istringstream chord(pitches);
            std::string name;
            while (std::getline(chord, name, '+')) {
                const int p = parsePitch(name);
                if (p < 0)
                    return fail("bad pitch \"" + name + "\"");
                const int pitch = p + transpose;
                // An index equal to the size means that no tied note has this pitch.
                std::size_t index = m_notes.size();
                for (std::size_t t : m_tied)
                    if (m_notes[t].pitch == pitch)
                        index = t;
                // "C5:1~" followed by "C5:5" gives one note of length 6, not two notes.
                if (index == m_notes.size())
                    m_notes.push_back({pitch, m_time, length});
                else
                    m_notes[index].length += length;   // held on through the tie
                if (tie)
                    tiedNow.push_back(index);
            }
        }
        // A rest or a token without "~" leaves this list empty, which ends open ties.
        m_tied = tiedNow;
        m_time += length;
        barTime += length;
    }
    if (barTime != m_barLength)
        return fail("lasts " + std::to_string(barTime) + " sixteenths instead of "
                    + std::to_string(m_barLength) + ": \"" + text + "\"");
    ++m_bars;
    return true;
}
