// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "PulseWavePlayer.h"

#include <pulse/pulseaudio.h>

#include <chrono>

namespace {

constexpr pa_usec_t kTargetLatency = 100 * PA_USEC_PER_MSEC;

// Holds the loop's lock for a scope.
class LoopLock {
public:
    // Must not be built inside a libpulse callback: those run with the lock already held, and the
    // loop's own thread may not take it.
    explicit LoopLock(pa_threaded_mainloop* loop) : m_loop(loop) { pa_threaded_mainloop_lock(m_loop); }
    ~LoopLock() { pa_threaded_mainloop_unlock(m_loop); }
    LoopLock(const LoopLock&) = delete;
    LoopLock& operator=(const LoopLock&) = delete;

private:
    pa_threaded_mainloop* m_loop;
};

// A stream cut off before the server had created it cannot be disconnected
// yet; it disconnects once ready and is released when it ends.
void disconnectWhenReady(pa_stream* stream, void*)
{
    // dropStream() leaves its reference to this callback, without a player pointer, so it still
    // works when the player has moved on. Disconnecting a ready stream ends it, which calls here
    // again and frees it.
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        pa_stream_disconnect(stream);
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_unref(stream);
        break;
    default:
        break;
    }
}

} // namespace

PulseWavePlayer::PulseWavePlayer()
{
    m_loop = pa_threaded_mainloop_new();
    m_props = pa_proplist_new();
    pa_proplist_sets(m_props, PA_PROP_APPLICATION_NAME, "KARUBO TUMAL");
    pa_proplist_sets(m_props, PA_PROP_APPLICATION_ID, "karubo-tumal");
    pa_proplist_sets(m_props, PA_PROP_MEDIA_ROLE, "game");
    // A loop that cannot start is freed, and a null m_loop then stands for "no sound". The 0
    // published below spares outputCount() its wait.
    if (m_loop && pa_threaded_mainloop_start(m_loop) < 0) {
        pa_threaded_mainloop_free(m_loop);
        m_loop = nullptr;
    }
    if (!m_loop)
        publishCount(0);
}

PulseWavePlayer::~PulseWavePlayer()
{
    // The lock is released before the loop is stopped: stopping waits for the loop's thread, which
    // may itself need the lock to finish.
    if (m_loop) {
        {
            LoopLock lock(m_loop);
            dropContext();
        }
        pa_threaded_mainloop_stop(m_loop);
        pa_threaded_mainloop_free(m_loop);
    }
    pa_proplist_free(m_props);
}

void PulseWavePlayer::play(const QString& path)
{
    std::shared_ptr<const WaveData>& cached = m_waves[path];
    if (!cached)
        cached = WaveData::load(path);
    // A copy, since "cached" refers into the hash and dangles after remove(). The file is read
    // before the loop's lock is taken, so a slow disk does not hold up libpulse's thread.
    const std::shared_ptr<const WaveData> wave = cached;
    if (!wave)
        m_waves.remove(path);   // it may be there next time
    if (!m_loop)
        return;
    LoopLock lock(m_loop);
    dropStream();
    m_pending.reset();
    if (!wave)
        return;
    connectIfNeeded();
    // A stream can be created only on a ready context. Until then one wave waits in m_pending,
    // where a later play() or stop() discards it.
    if (m_context && pa_context_get_state(m_context) == PA_CONTEXT_READY)
        startStream(wave);
    else if (m_context)
        m_pending = wave;
}

void PulseWavePlayer::stop()
{
    if (!m_loop)
        return;
    LoopLock lock(m_loop);
    dropStream();
    m_pending.reset();
}

int PulseWavePlayer::outputCount(int waitMs)
{
    // The loop's lock is let go before the wait: the answer arrives in callbacks that need it, so
    // holding it would use up the whole waitMs.
    if (m_loop) {
        LoopLock lock(m_loop);
        connectIfNeeded();
    }
    std::unique_lock lock(m_countMutex);
    m_countChanged.wait_for(lock, std::chrono::milliseconds(waitMs), [this] { return m_countKnown; });
    return m_countKnown ? m_sinks : 0;
}

// --- the connection (under the loop's lock) ----------------------------------

void PulseWavePlayer::connectIfNeeded()
{
    if (m_context) {
        // "Good" includes a connection still being made, so calls in quick succession do not start
        // over.
        if (PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context)))
            return;
        dropContext();   // the server went away: start afresh
    }
    {
        std::lock_guard lock(m_countMutex);
        // Reset before connecting, as a failure inside pa_context_connect() may publish 0 at once
        // and that answer must stand.
        m_countKnown = false;
    }
    m_context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(m_loop), "KARUBO TUMAL", m_props);
    if (!m_context) {
        publishCount(0);
        return;
    }
    pa_context_set_state_callback(m_context, &PulseWavePlayer::onContextState, this);
    pa_context_set_subscribe_callback(m_context, &PulseWavePlayer::onSinkEvent, this);
    // Never start a server of our own; a failure is reported through the
    // state callback (possibly at once, from inside this call).
    pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
}

void PulseWavePlayer::dropContext()
{
    dropStream();
    m_pending.reset();
    if (!m_context)
        return;
    // The callbacks go first, since pa_context_disconnect() changes the state and would otherwise
    // call onContextState().
    pa_context_set_state_callback(m_context, nullptr, nullptr);
    pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
    pa_context_disconnect(m_context);
    pa_context_unref(m_context);
    m_context = nullptr;
}

void PulseWavePlayer::onContextState(pa_context* context, void* self)
{
    auto* player = static_cast<PulseWavePlayer*>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        // Subscribing comes before counting, so that an output appearing in between still brings
        // an event.
        pa_operation_unref(pa_context_subscribe(context, PA_SUBSCRIPTION_MASK_SINK, nullptr, nullptr));
        player->countSinks();
        if (player->m_pending) {
            player->startStream(player->m_pending);
            player->m_pending.reset();
        }
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        player->m_pending.reset();
        player->publishCount(0);
        break;
    default:
        break;
    }
}

// --- counting the outputs ------------------------------------------------------

void PulseWavePlayer::countSinks()
{
    m_sinksCounted = 0;
    // The callback runs once per sink with eol 0, then a last time with eol positive at the end of
    // the list or negative on an error; that call publishes.
    pa_operation* op = pa_context_get_sink_info_list(
        m_context,
        [](pa_context*, const pa_sink_info*, int eol, void* self) {
            auto* player = static_cast<PulseWavePlayer*>(self);
            if (eol == 0)
                ++player->m_sinksCounted;
            else
                player->publishCount(player->m_sinksCounted);
        },
        this);
    if (op)
        pa_operation_unref(op);
    else
        publishCount(0);
}

void PulseWavePlayer::onSinkEvent(pa_context*, pa_subscription_event_type_t event, uint32_t, void* self)
{
    // The event also carries the kind of object, which the mask removes. Changes to an existing
    // sink, such as its volume, are ignored.
    const int type = event & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
    if (type == PA_SUBSCRIPTION_EVENT_NEW || type == PA_SUBSCRIPTION_EVENT_REMOVE)
        static_cast<PulseWavePlayer*>(self)->countSinks();
}

void PulseWavePlayer::publishCount(int sinks)
{
    {
        std::lock_guard lock(m_countMutex);
        m_sinks = sinks;
        m_countKnown = true;
    }
    m_countChanged.notify_all();
}

// --- one effect (under the loop's lock) ------------------------------------------

void PulseWavePlayer::startStream(std::shared_ptr<const WaveData> wave)
{
    // Needs a ready context and no current stream. The samples go out in the machine's own byte
    // order, as they lie in memory; WaveData::load() admits at most 8 channels, so the narrowing
    // cast loses nothing.
    const pa_sample_spec format{PA_SAMPLE_S16NE, uint32_t(wave->rate), uint8_t(wave->channels)};
    if (!pa_sample_spec_valid(&format))
        return;
    pa_stream* stream = pa_stream_new_with_proplist(m_context, "effect", &format, nullptr, m_props);
    if (!stream)
        return;
    m_stream = stream;
    m_streamWave = std::move(wave);
    m_written = 0;
    pa_stream_set_write_callback(stream, &PulseWavePlayer::onWritable, this);
    // A short buffer: the effect starts as soon as its first tenth of a
    // second is there, and a cut-off drops little.
    pa_buffer_attr attr;
    attr.maxlength = uint32_t(-1);
    // At 44100 Hz in stereo this is 4410 frames of 4 bytes, or 17640 bytes. The fields set to
    // uint32_t(-1) are left to the server.
    attr.tlength = uint32_t(pa_usec_to_bytes(kTargetLatency, &format));
    attr.prebuf = uint32_t(-1);
    attr.minreq = uint32_t(-1);
    attr.fragsize = uint32_t(-1);
    if (pa_stream_connect_playback(stream, nullptr, &attr, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0)
        dropStream();
}

void PulseWavePlayer::onWritable(pa_stream* stream, std::size_t bytes, void* self)
{
    auto* player = static_cast<PulseWavePlayer*>(self);
    if (stream != player->m_stream || !player->m_streamWave)
        return;
    const auto* data = reinterpret_cast<const uint8_t*>(player->m_streamWave->samples.data());
    const std::size_t total = player->m_streamWave->bytes();
    // With 20000 bytes in all and 17640 asked for each time, the first call writes 17640 and the
    // second the remaining 2360. m_written never passes total, so the subtraction cannot wrap.
    const std::size_t n = std::min(bytes, total - player->m_written);
    // Without a free callback libpulse copies the data, so the wave may be released afterwards.
    if (n > 0 && pa_stream_write(stream, data + player->m_written, n, nullptr, 0, PA_SEEK_RELATIVE) == 0)
        player->m_written += n;
    if (player->m_written >= total) {
        // Everything is written: play it out (also when it is shorter than
        // the buffer), then let the stream go so that the output can idle.
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        if (pa_operation* op = pa_stream_drain(stream, &PulseWavePlayer::onDrained, self))
            pa_operation_unref(op);
    }
}

void PulseWavePlayer::onDrained(pa_stream* stream, int, void* self)
{
    auto* player = static_cast<PulseWavePlayer*>(self);
    if (stream == player->m_stream)
        player->dropStream();
}

void PulseWavePlayer::dropStream()
{
    pa_stream* stream = m_stream;
    m_stream = nullptr;
    m_streamWave.reset();
    if (!stream)
        return;
    pa_stream_set_write_callback(stream, nullptr, nullptr);
    if (pa_stream_get_state(stream) == PA_STREAM_CREATING) {
        pa_stream_set_state_callback(stream, &disconnectWhenReady, nullptr);
        return;   // released by disconnectWhenReady
    }
    // A stream that failed, ended or never got connected has nothing to disconnect and only gives
    // up its reference.
    if (pa_stream_get_state(stream) == PA_STREAM_READY)
        pa_stream_disconnect(stream);
    pa_stream_unref(stream);
}
