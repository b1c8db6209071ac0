// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "WaveData.h"

#include <QFile>

#include <sndfile.h>

std::shared_ptr<const WaveData> WaveData::load(const QString& path)
{
    // libsndfile wants the format field zero when it opens a file for reading.
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return nullptr;
    auto wave = std::make_shared<WaveData>();
    wave->rate = info.samplerate;
    wave->channels = info.channels;
    if (info.frames > 0 && info.channels > 0 && info.channels <= 8 && info.samplerate > 0) {
        wave->samples.resize(std::size_t(info.frames) * std::size_t(info.channels));
        // Counts frames, not samples: if a stereo file announces 1000 frames but yields 900, the
        // vector shrinks from 2000 samples to 1800.
        const sf_count_t got = sf_readf_short(file, wave->samples.data(), info.frames);
        wave->samples.resize(std::size_t(qMax<sf_count_t>(got, 0)) * std::size_t(info.channels));
    }
    sf_close(file);
    // Also reached with more than 8 channels, as nothing was read then.
    if (wave->samples.empty())
        return nullptr;
    return wave;
}
