// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "EffectPlayer.h"
#include "WaveData.h"

#include <pulse/def.h>

#include <QHash>
#include <QString>

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

struct pa_context;
struct pa_proplist;
struct pa_stream;
struct pa_threaded_mainloop;

// Plays wave effects through the PulseAudio server (also PipeWire's
// PulseAudio service), one playback stream per effect fed from memory.
// The server is talked to on libpulse's own thread: the caller only takes
// that thread's lock for a moment and never waits for the server, except
// for the bounded wait of outputCount(). When the server goes away the
// player falls silent; the next call connects again.
class PulseWavePlayer : public EffectPlayer {
public:
    PulseWavePlayer();
    ~PulseWavePlayer() override;
    PulseWavePlayer(const PulseWavePlayer&) = delete;
    PulseWavePlayer& operator=(const PulseWavePlayer&) = delete;

    // Cuts off the effect playing and starts this one. A file that cannot
    // be read is silence (and still cuts off the one before).
    void play(const QString& path) override;
    void stop() override;

    // The server's outputs (sinks), 0 without a server; waits at most
    // waitMs for the server's answer.
    int outputCount(int waitMs) override;

private:
    void connectIfNeeded();
    void dropContext();
    void startStream(std::shared_ptr<const WaveData> wave);
    void dropStream();
    void countSinks();
    void publishCount(int sinks);

    static void onContextState(pa_context* context, void* self);
    static void onSinkEvent(pa_context* context, pa_subscription_event_type_t event, uint32_t index, void* self);
    static void onWritable(pa_stream* stream, std::size_t bytes, void* self);
    static void onDrained(pa_stream* stream, int success, void* self);

    pa_threaded_mainloop* m_loop = nullptr;
    pa_proplist* m_props = nullptr;
    pa_context* m_context = nullptr;   // all pa_ members under the loop's lock
    pa_stream* m_stream = nullptr;
    std::shared_ptr<const WaveData> m_streamWave;
    std::size_t m_written = 0;
    std::shared_ptr<const WaveData> m_pending;   // waits for the connection
    int m_sinksCounted = 0;

    QHash<QString, std::shared_ptr<const WaveData>> m_waves;   // caller's thread only

    std::mutex m_countMutex;
    std::condition_variable m_countChanged;
    bool m_countKnown = false;
    int m_sinks = 0;
};
