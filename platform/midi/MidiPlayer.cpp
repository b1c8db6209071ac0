// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "MidiPlayer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <fluidsynth.h>

#include <chrono>
#include <mutex>
#include <vector>

Q_LOGGING_CATEGORY(lcMidi, "tumal.midi", QtWarningMsg)

namespace {

constexpr double kGain = 0.7;   // FluidSynth's default of 0.2 is too quiet for this music
const char* const kPreferredDriver = "pulseaudio";
// Background music is a few kilobytes; anything much larger is no song of ours.
constexpr qint64 kLargestSong = 4 * 1024 * 1024;

// FluidSynth writes its messages to stderr by default; they go to our
// category instead (debug level, off unless asked for).
void logToCategory(int level, const char* message, void*)
{
    qCDebug(lcMidi, "fluidsynth [%d]: %s", level, message);
}

void quietFluidSynth()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, logToCategory, nullptr);
    });
}

// The length of the song in ticks as FluidSynth reads it, computed without
// a sound font or an audio output and without looping; 0 when the song does
// not load (FluidSynth may have read some tracks of a cut file before it
// gave up) or has no length. A looping player restarts a song of length 0,
// or one it cannot load, at once, again and again, inside one call of its
// timer, and never returns to the audio thread: such a song must not play.
int songLength(const QByteArray& song)
{
    fluid_settings_t* settings = new_fluid_settings();
    if (!settings)
        return 0;
    int ticks = 0;
    if (fluid_synth_t* synth = new_fluid_synth(settings)) {
        if (fluid_player_t* player = new_fluid_player(synth)) {
            if (fluid_player_add_mem(player, song.constData(), std::size_t(song.size())) == FLUID_OK
                && fluid_player_play(player) == FLUID_OK) {
                // the player loads the song on its first tick
                float left[64], right[64];
                fluid_synth_write_float(synth, 64, left, 0, 1, right, 0, 1);
                if (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING)
                    ticks = fluid_player_get_total_ticks(player);
            }
            fluid_player_stop(player);
            delete_fluid_player(player);
        }
        delete_fluid_synth(synth);
    }
    delete_fluid_settings(settings);
    return ticks;
}

// The whole file, or nothing when it cannot be read or is too large.
QByteArray readSong(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestSong)
        return QByteArray();
    return file.readAll();
}

} // namespace

// Everything FluidSynth needs for one playback, freed in reverse order.
struct MidiPlayer::Engine {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;
    fluid_audio_driver_t* driver = nullptr;

    // Silent at once: the player stops and every voice is cut off (the
    // audio thread then renders silence until the driver is gone).
    void silence()
    {
        if (player)
            fluid_player_stop(player);
        if (synth)
            fluid_synth_all_sounds_off(synth, -1);
    }

    ~Engine()
    {
        // The driver first: it stops the audio thread that drives the player.
        if (driver)
            delete_fluid_audio_driver(driver);
        if (player) {
            fluid_player_stop(player);
            delete_fluid_player(player);
        }
        if (synth)
            delete_fluid_synth(synth);
        if (settings)
            delete_fluid_settings(settings);
    }

    // The preferred driver, else FluidSynth's default where its build names one.
    bool openAudio()
    {
        fluid_settings_setstr(settings, "audio.driver", kPreferredDriver);
        driver = new_fluid_audio_driver(settings, synth);
        if (driver)
            return true;
        char* fallback = nullptr;
        if (fluid_settings_getstr_default(settings, "audio.driver", &fallback) != FLUID_OK
            || !fallback || !*fallback || qstrcmp(fallback, kPreferredDriver) == 0)
            return false;
        fluid_settings_setstr(settings, "audio.driver", fallback);
        driver = new_fluid_audio_driver(settings, synth);
        return driver != nullptr;
    }
};

MidiPlayer::MidiPlayer()
{
    quietFluidSynth();
}

MidiPlayer::~MidiPlayer()
{
    m_engine.reset();
    m_closing.clear();   // waits for the engines still being freed
}

bool MidiPlayer::play(const QString& midiPath)
{
    return start(midiPath, true);
}

bool MidiPlayer::playSilently(const QString& midiPath)
{
    return start(midiPath, false);
}

bool MidiPlayer::start(const QString& midiPath, bool withOutput)
{
    stop();

    const QByteArray file = QFile::encodeName(midiPath);
    if (!QFileInfo(midiPath).isFile() || !fluid_is_midifile(file.constData())) {
        qCInfo(lcMidi) << "not a MIDI file:" << midiPath;
        return false;
    }
    // The player gets the song from memory, so that every start again at
    // its end plays the very bytes checked here, whatever happens to the file.
    const QByteArray song = readSong(midiPath);
    if (song.isEmpty() || songLength(song) <= 0) {
        qCInfo(lcMidi) << "damaged or empty MIDI file, the music stays silent:" << midiPath;
        return false;
    }
    const QByteArray font = QFile::encodeName(soundFontPath());
    if (font.isEmpty()) {
        qCInfo(lcMidi) << "no sound font found";
        return false;
    }

    auto engine = std::make_unique<Engine>();
    engine->settings = new_fluid_settings();
    if (!engine->settings)
        return false;
    fluid_settings_setnum(engine->settings, "synth.gain", kGain);
    engine->synth = new_fluid_synth(engine->settings);
    if (!engine->synth || fluid_synth_sfload(engine->synth, font.constData(), 1) == FLUID_FAILED) {
        qCInfo(lcMidi) << "cannot load the sound font" << font;
        return false;
    }
    if (withOutput && !engine->openAudio()) {
        qCInfo(lcMidi) << "no audio output for the music";
        return false;
    }
    engine->player = new_fluid_player(engine->synth);
    // The music goes on until it is stopped: at its end it starts again.
    if (engine->player)
        fluid_player_set_loop(engine->player, -1);
    if (!engine->player
        || fluid_player_add_mem(engine->player, song.constData(), std::size_t(song.size())) != FLUID_OK
        || fluid_player_play(engine->player) != FLUID_OK) {
        qCInfo(lcMidi) << "cannot play" << midiPath;
        return false;
    }
    m_engine = std::move(engine);
    return true;
}

void MidiPlayer::stop()
{
    if (!m_engine)
        return;
    m_engine->silence();
    // Letting go of the audio output can take a while: the driver's thread
    // may sit in a write that the sound server answers only after the
    // buffered music has played (nearly two seconds on a PulseAudio null
    // sink). The window that stops the music does not wait for it.
    std::erase_if(m_closing, [](const std::future<void>& f) {
        return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    m_closing.push_back(std::async(std::launch::async, [engine = std::move(m_engine)]() mutable { engine.reset(); }));
}

bool MidiPlayer::isPlaying() const
{
    return m_engine && m_engine->player
        && fluid_player_get_status(m_engine->player) == FLUID_PLAYER_PLAYING;
}

float MidiPlayer::render(int frames)
{
    if (!m_engine || m_engine->driver)
        return 0.0f;
    std::vector<float> left(std::size_t(qMax(frames, 0))), right(left.size());
    fluid_synth_write_float(m_engine->synth, frames, left.data(), 0, 1, right.data(), 0, 1);
    float loudest = 0.0f;
    for (std::size_t i = 0; i < left.size(); ++i)
        loudest = qMax(loudest, qMax(qAbs(left[i]), qAbs(right[i])));
    return loudest;
}

int MidiPlayer::currentTick() const
{
    return m_engine && m_engine->player ? fluid_player_get_current_tick(m_engine->player) : -1;
}

int MidiPlayer::totalTicks() const
{
    return m_engine && m_engine->player ? fluid_player_get_total_ticks(m_engine->player) : -1;
}

void MidiPlayer::seek(int tick)
{
    if (m_engine && m_engine->player)
        fluid_player_seek(m_engine->player, tick);
}

QString MidiPlayer::soundFontPath()
{
    const QDir folder(QStringLiteral("/usr/share/sounds/sf2"));
    for (const QString& name : {QStringLiteral("TimGM6mb.sf2"), QStringLiteral("default-GM.sf2")}) {
        if (QFileInfo(folder.filePath(name)).isFile())
            return folder.filePath(name);
    }
    const QStringList others =
        folder.entryList({QStringLiteral("*.sf2"), QStringLiteral("*.SF2")}, QDir::Files, QDir::Name);
    return others.isEmpty() ? QString() : folder.filePath(others.first());
}
