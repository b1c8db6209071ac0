// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

// Finds where a wave file starts in a recording of the audio server's
// output, near the moment it was asked for. The file's first sounding
// 60 ms find the candidates (normalised cross-correlation); its first
// 200 ms (less where the next effect follows sooner) decide among them, so
// that a steady tone cannot match a few periods late, and so that an effect
// mixed with the one before it (not cut off) matches poorly.
//
// The candidates are searched on both signals averaged over four samples
// (a sixteenth of the work). A match is 1.0 for the file's very samples;
// through PulseAudio the program's files come back at 0.86 to 1.0 (the
// server's resampler shifts them by a fraction of a sample), another effect
// or silence below 0.7.

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

class OnsetFinder {
public:
    struct Onset {
        qint64 sample = -1;   // where the file starts in the recording
        double match = 0.0;
    };

    // mono: the file's samples, at the recording's rate.
    OnsetFinder(const std::vector<int16_t>& mono, int rate) : m_file(mono), m_rate(rate)
    {
        while (m_lead < m_file.size() && std::abs(m_file[m_lead]) < 300)
            ++m_lead;
    }

    // Searches from `from` up to maxLatencyMs later; `room` samples follow
    // before the next effect may start.
    Onset find(const std::vector<int16_t>& rec, qint64 from, int maxLatencyMs, qint64 room) const
    {
        const std::size_t sounding = m_file.size() - std::min(m_lead, m_file.size());
        const std::size_t shortLen = std::min<std::size_t>(std::size_t(m_rate) * 60 / 1000, sounding);
        const std::size_t longLen = std::size_t(std::clamp<qint64>(
            std::min<qint64>(m_rate / 5, room - qint64(m_rate) * 20 / 1000), qint64(shortLen), qint64(sounding)));
        const qint64 first = std::max<qint64>(qint64(kStep), from);
        const qint64 last = std::min<qint64>(from + qint64(m_rate) * maxLatencyMs / 1000,
                                             qint64(rec.size()) - qint64(longLen) - qint64(kStep));
        if (shortLen < kStep || last < first)
            return {};

        // candidates: the best local maxima of the short match, on both
        // signals averaged over kStep samples (a sixteenth of the work)
        std::vector<double> coarseFile(shortLen / kStep), coarseRec(std::size_t(last - first) / kStep + coarseFile.size() + 1);
        for (std::size_t i = 0; i < coarseFile.size(); ++i)
            coarseFile[i] = sumOf(m_file, m_lead + i * kStep);
        for (std::size_t i = 0; i < coarseRec.size(); ++i)
            coarseRec[i] = sumOf(rec, std::size_t(first) + i * kStep);
        std::vector<double> shortMatch(coarseRec.size() - coarseFile.size());
        for (std::size_t i = 0; i < shortMatch.size(); ++i)
            shortMatch[i] = correlation(coarseRec.data() + i, coarseFile.data(), coarseFile.size());
        std::vector<std::pair<double, qint64>> peaks;
        for (std::size_t i = 0; i < shortMatch.size(); ++i) {
            const bool peak = (i == 0 || shortMatch[i] >= shortMatch[i - 1])
                && (i + 1 == shortMatch.size() || shortMatch[i] >= shortMatch[i + 1]);
            if (peak && shortMatch[i] > 0.4)
                peaks.emplace_back(shortMatch[i], first + qint64(i * kStep));
        }
        std::sort(peaks.begin(), peaks.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        peaks.resize(std::min<std::size_t>(peaks.size(), 16));

        // the long match, at full resolution around each candidate
        Onset best;
        for (const auto& [unused, near] : peaks) {
            for (qint64 at = near - qint64(kStep); at <= near + qint64(kStep); ++at) {
                const double m = match(rec, at, longLen);
                if (m > best.match) {
                    best.match = m;
                    best.sample = at - qint64(m_lead);
                }
            }
        }
        return best;
    }

private:
    static constexpr std::size_t kStep = 4;

    static double sumOf(const std::vector<int16_t>& v, std::size_t at)
    {
        double sum = 0;
        for (std::size_t k = 0; k < kStep && at + k < v.size(); ++k)
            sum += v[at + k];
        return sum;
    }

    template <typename A, typename B>
    static double correlation(const A* a, const B* b, std::size_t len)
    {
        double cross = 0, aEnergy = 0, bEnergy = 0;
        for (std::size_t k = 0; k < len; ++k) {
            const double x = a[k];
            const double y = b[k];
            cross += x * y;
            aEnergy += x * x;
            bEnergy += y * y;
        }
        return aEnergy > 0 && bEnergy > 0 ? cross / std::sqrt(aEnergy * bEnergy) : 0.0;
    }

    double match(const std::vector<int16_t>& rec, qint64 at, std::size_t len) const
    {
        return correlation(rec.data() + at, m_file.data() + m_lead, len);
    }

    std::vector<int16_t> m_file;
    int m_rate;
    std::size_t m_lead = 0;   // the file's silent start
};
