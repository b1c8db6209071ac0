// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

// A wave file read into memory as interleaved 16-bit samples, ready to be
// handed to the audio server as it is.
struct WaveData {
    int rate = 0;
    int channels = 0;
    std::vector<int16_t> samples;   // frames * channels

    std::size_t bytes() const { return samples.size() * sizeof(int16_t); }

    // Reads any wave file libsndfile understands; nullptr when the file is
    // missing, unreadable or empty.
    static std::shared_ptr<const WaveData> load(const QString& path);
};
