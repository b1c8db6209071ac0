// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// Synthesises the program's sound effects and writes them as wave files
// (16-bit PCM, mono, 44100 Hz) into the folder given on the command line:
//
//   make_sounds <folder>
//
// Everything is computed from sines (additive and FM synthesis) with smooth
// envelopes; the only "randomness" (the sparkle of gewbig.wav) comes from a
// fixed-seed generator, so every run writes the same bytes.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kFadeOut = 0.040;     // seconds
constexpr double kFadeIn = 0.002;

using Buffer = std::vector<double>;

double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// 0 -> 1 over the given time with a raised-cosine shape (no corner, no click).
double smoothRise(double t, double length)
{
    if (t <= 0.0)
        return 0.0;
    if (t >= length)
        return 1.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / length);
}

Buffer makeBuffer(double seconds) { return Buffer(std::size_t(seconds * kRate + 0.5), 0.0); }

// Calls f(i, t) for every sample index i from t0 for dur seconds, t counting
// from the start of the voice.
void forSpan(Buffer& b, double t0, double dur, const std::function<void(std::size_t, double)>& f)
{
    const auto first = std::size_t(std::max(0.0, t0) * kRate + 0.5);
    const auto last = std::min(b.size(), std::size_t((t0 + dur) * kRate + 0.5));
    for (std::size_t i = first; i < last; ++i)
        f(i, double(i) / kRate - t0);
}

// A struck bell or glockenspiel bar: a few partials, each dying away
// exponentially, the higher ones faster.
void addBell(Buffer& b, double t0, double freq, double amp, double decay)
{
    struct Partial { double ratio, level, decayScale; };
    static constexpr Partial partials[] = {
        {1.0, 1.0, 1.0}, {2.0, 0.32, 0.55}, {3.0, 0.14, 0.35}, {4.17, 0.07, 0.22}, {5.43, 0.03, 0.15}};
    const double dur = decay * 6.0;
    forSpan(b, t0, dur, [&](std::size_t i, double t) {
        double v = 0.0;
        for (const Partial& p : partials) {
            const double f = freq * p.ratio;
            if (f > 0.45 * kRate)
                continue;
            v += p.level * std::exp(-t / (decay * p.decayScale)) * std::sin(kTwoPi * f * t);
        }
        b[i] += amp * smoothRise(t, 0.003) * v * (1.0 - smoothRise(t - (dur - 0.05), 0.05));
    });
}

// A sine (with a touch of second harmonic) gliding exponentially from f0 to
// f1, swelling in and out: the "whoop".
void addGlide(Buffer& b, double t0, double dur, double f0, double f1, double amp)
{
    double phase = 0.0;
    forSpan(b, t0, dur, [&](std::size_t i, double t) {
        const double x = t / dur;
        const double f = f0 * std::pow(f1 / f0, x);
        phase += kTwoPi * f / kRate;
        const double env = smoothRise(t, dur * 0.25) * (1.0 - smoothRise(t - dur * 0.45, dur * 0.55));
        b[i] += amp * env * (std::sin(phase) + 0.18 * std::sin(2.0 * phase));
    });
}

// A soft hummed or organ-like tone: fixed harmonics, gentle attack and
// release, a slow decay and an optional vibrato; the pitch may sag by
// `droop` (a fraction) over the note.
void addHum(Buffer& b, double t0, double dur, double freq, double amp,
            std::initializer_list<double> harmonics, double attack, double release,
            double vibratoDepth = 0.0, double droop = 0.0)
{
    const std::vector<double> h(harmonics);
    double phase = 0.0;
    forSpan(b, t0, dur, [&](std::size_t i, double t) {
        const double vib = 1.0 + vibratoDepth * std::sin(kTwoPi * 5.2 * t) * smoothRise(t, 0.15);
        const double f = freq * vib * (1.0 - droop * t / dur);
        phase += kTwoPi * f / kRate;
        double v = 0.0;
        for (std::size_t n = 0; n < h.size(); ++n)
            v += h[n] * std::sin(double(n + 1) * phase);
        const double env = smoothRise(t, attack) * (1.0 - smoothRise(t - (dur - release), release))
            * std::exp(-1.2 * t);
        b[i] += amp * env * v;
    });
}

// A brass-like tone: harmonics falling off as 1/n and further darkened by a
// brightness that opens after the attack and closes again towards the end
// (the "wah" of a muted trombone). `bright` is the widest opening in
// harmonics; vibrato sets in on long notes.
void addBrass(Buffer& b, double t0, double dur, double freq, double amp, double bright,
              double vibratoDepth = 0.004)
{
    constexpr int kMaxHarmonics = 24;
    const double release = std::min(0.3, dur * 0.35);
    double phase = 0.0;
    forSpan(b, t0, dur, [&](std::size_t i, double t) {
        const double vib = 1.0 + vibratoDepth * std::sin(kTwoPi * 5.5 * t) * smoothRise(t - 0.12, 0.2);
        phase += kTwoPi * freq * vib / kRate;
        const double open = smoothRise(t, std::min(0.09, dur * 0.4))
            * (1.0 - 0.55 * smoothRise(t - dur * 0.5, dur * 0.5));
        const double width = 0.8 + bright * open;
        double v = 0.0;
        for (int n = 1; n <= kMaxHarmonics; ++n) {
            if (freq * n > 0.42 * kRate)
                break;
            v += std::exp(-double(n - 1) / width) / n * std::sin(n * phase);
        }
        const double env = smoothRise(t, 0.025) * (1.0 - smoothRise(t - (dur - release), release))
            * (0.6 + 0.4 * std::exp(-2.5 * t));
        b[i] += amp * env * v;
    });
}

// A plucked, percussive FM tone: the modulation index dies away quickly,
// so the sound starts bright and rounds off into a sine.
void addPluck(Buffer& b, double t0, double freq, double amp, double decay, double index)
{
    const double dur = decay * 6.0;
    forSpan(b, t0, dur, [&](std::size_t i, double t) {
        const double mod = index * std::exp(-t / (decay * 0.35)) * std::sin(kTwoPi * freq * 2.0 * t);
        const double env = smoothRise(t, 0.002) * std::exp(-t / decay);
        b[i] += amp * env * std::sin(kTwoPi * freq * t + mod);
    });
}

// A soft, low "thump": a sine whose pitch falls quickly.
void addThump(Buffer& b, double t0, double f0, double f1, double amp, double decay)
{
    double phase = 0.0;
    forSpan(b, t0, decay * 6.0, [&](std::size_t i, double t) {
        const double f = f1 + (f0 - f1) * std::exp(-t / (decay * 0.5));
        phase += kTwoPi * f / kRate;
        b[i] += amp * smoothRise(t, 0.003) * std::exp(-t / decay) * std::sin(phase);
    });
}

// A small fixed-seed generator (xorshift32), the same on every platform.
class Dice {
public:
    double next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return double(m_state) / 4294967296.0;
    }

private:
    std::uint32_t m_state = 0x2545F491u;
};

// --- the sounds ---------------------------------------------------------

// Right answer: two bright dings a fifth apart and a rising whoop.
Buffer dingwhop()
{
    Buffer b = makeBuffer(0.85);
    addBell(b, 0.000, midiToHz(84), 0.50, 0.30);   // C6
    addBell(b, 0.085, midiToHz(91), 0.45, 0.38);   // G6
    addGlide(b, 0.150, 0.45, 480.0, 1560.0, 0.38);
    return b;
}

// Wrong answer: a soft hummed "uh-oh", falling a minor third.
Buffer drgnet()
{
    Buffer b = makeBuffer(0.75);
    addHum(b, 0.00, 0.24, midiToHz(55), 0.45, {1.0, 0.45, 0.22, 0.08}, 0.030, 0.060);   // G3
    addHum(b, 0.29, 0.44, midiToHz(52), 0.45, {1.0, 0.45, 0.22, 0.08}, 0.035, 0.150,
           0.003, 0.025);                                                                  // E3
    return b;
}

// A step, a hint: two clear bell strokes on one note.
Buffer dingding()
{
    Buffer b = makeBuffer(0.90);
    addBell(b, 0.00, midiToHz(86), 0.50, 0.22);   // D6
    addBell(b, 0.17, midiToHz(86), 0.50, 0.30);
    return b;
}

// End of a round: a short "ta" and a bright major chord "daaa".
Buffer tada()
{
    Buffer b = makeBuffer(1.30);
    for (int note : {67, 71, 74})                  // G4 B4 D5
        addBrass(b, 0.00, 0.12, midiToHz(note), 0.16, 2.5, 0.0);
    for (int note : {72, 76, 79, 84})              // C5 E5 G5 C6
        addBrass(b, 0.14, 1.14, midiToHz(note), 0.16, 3.0);
    addBell(b, 0.14, midiToHz(96), 0.10, 0.30);   // C7 glint
    return b;
}

// A task done (not yet the whole game): a friendly muted-trombone
// "wah-waah", rising a fourth to the keynote.
Buffer nowin()
{
    Buffer b = makeBuffer(1.10);
    addBrass(b, 0.00, 0.30, midiToHz(55), 0.40, 2.2, 0.0);      // G3
    addBrass(b, 0.32, 0.76, midiToHz(60), 0.40, 2.8, 0.006);    // C4
    return b;
}

// A short percussive accent: a plucked chord on a soft thump.
Buffer stab()
{
    Buffer b = makeBuffer(0.30);
    addThump(b, 0.0, 180.0, 95.0, 0.35, 0.045);
    for (int note : {72, 76, 79})                  // C5 E5 G5
        addPluck(b, 0.0, midiToHz(note), 0.22, 0.060, 2.2);
    return b;
}

// The safe is cracked: a rising brass arpeggio into a big held chord,
// with bells sparkling above it.
Buffer gewbig()
{
    Buffer b = makeBuffer(2.00);
    const int arpeggio[] = {72, 76, 79};           // C5 E5 G5
    for (int k = 0; k < 3; ++k)
        addBrass(b, 0.11 * k, 0.11, midiToHz(arpeggio[k]), 0.22, 2.5, 0.0);
    for (int note : {48, 60, 64, 67, 72, 76, 79, 84})   // C3 .. C6
        addBrass(b, 0.33, 1.62, midiToHz(note), note < 60 ? 0.10 : 0.085, 3.0);
    addGlide(b, 0.00, 0.40, 300.0, 1200.0, 0.15);
    addBell(b, 0.33, midiToHz(96), 0.14, 0.35);    // C7

    const int sparkle[] = {88, 91, 93, 96, 98, 100, 103};   // E6..G7, C major pentatonic
    Dice dice;
    double t = 0.40;
    while (t < 1.55) {
        const int note = sparkle[int(dice.next() * 7.0)];
        addBell(b, t, midiToHz(note), 0.12 + 0.08 * dice.next(), 0.12 + 0.08 * dice.next());
        t += 0.045 + 0.06 * dice.next();
    }
    return b;
}

// --- output -------------------------------------------------------------

// Scales to the given peak level (dBFS) and smooths both ends.
std::vector<std::int16_t> finish(Buffer b, double peakDb)
{
    const double target = std::pow(10.0, peakDb / 20.0);
    double peak = 0.0;
    for (double v : b)
        peak = std::max(peak, std::abs(v));
    const double gain = peak > 0.0 ? target / peak : 0.0;
    const double n = double(b.size());
    std::vector<std::int16_t> out(b.size());
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = double(i) / kRate;
        const double tail = (n - 1.0 - double(i)) / kRate;
        const double edge = smoothRise(t, kFadeIn) * smoothRise(tail, kFadeOut);
        const double v = std::clamp(b[i] * gain * edge, -1.0, 1.0);
        out[i] = std::int16_t(std::lround(v * 32767.0));
    }
    return out;
}

void put16(std::string& s, unsigned v)
{
    s += char(v & 0xFF);
    s += char((v >> 8) & 0xFF);
}

void put32(std::string& s, std::uint32_t v)
{
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}

bool writeWave(const std::string& path, const std::vector<std::int16_t>& samples)
{
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    std::string s = "RIFF";
    put32(s, 36 + dataBytes);
    s += "WAVEfmt ";
    put32(s, 16);
    put16(s, 1);              // PCM
    put16(s, 1);              // mono
    put32(s, kRate);
    put32(s, kRate * 2);      // bytes a second
    put16(s, 2);              // bytes a frame
    put16(s, 16);             // bits a sample
    s += "data";
    put32(s, dataBytes);
    for (std::int16_t v : samples)
        put16(s, std::uint16_t(v));

    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(s.data(), std::streamsize(s.size()));
    f.close();
    return bool(f);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    // Peaks at -3 dBFS; the sustained, darker sounds lower, so that
    // they are not heard as louder than the bells.
    struct Item { const char* name; Buffer (*make)(); double peakDb; };
    const Item items[] = {
        {"dingwhop.wav", dingwhop, -3.0}, {"drgnet.wav", drgnet, -6.0},
        {"dingding.wav", dingding, -3.0}, {"tada.wav", tada, -3.0},
        {"nowin.wav", nowin, -7.0},       {"stab.wav", stab, -3.0},
        {"gewbig.wav", gewbig, -3.0},
    };
    for (const Item& item : items) {
        const std::string path = folder + "/" + item.name;
        if (!writeWave(path, finish(item.make(), item.peakDb))) {
            std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
