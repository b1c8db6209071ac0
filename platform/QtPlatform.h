// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "EffectPlayer.h"
#include "ModulePlayer.h"
#include "MusicPlayer.h"
#include "Platform.h"

#include <memory>
#include <random>

// The real platform: Qt's dialogs, the audio server (PulseAudio or
// PipeWire's PulseAudio service) for the effects, FluidSynth for the music,
// the default printer, the clipboard and the clock.
class QtPlatform : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;

    MsgAnswer messageBox(QWidget* parent, const QString& text, const QString& title,
                         MsgButtons buttons, MsgIcon icon,
                         std::optional<MsgAnswer> defaultButton = std::nullopt) override;
    QString inputBox(QWidget* parent, const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    QString openFileName(QWidget* parent, const QString& title, const QString& filter,
                         const QString& dir) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& filter,
                         const QString& dir, bool askBeforeReplacing = true) override;
    QString folderName(QWidget* parent, const QString& title, const QString& dir) override;
    void playWave(const QString& filePath) override;
    int audioOutputCount() override;
    void midiCommand(const QString& command) override;
    void setMusicFolder(const QString& folder) override { m_musicFolder = folder; }
    void beep() override;
    std::unique_ptr<QPagedPaintDevice> defaultPrinter(const QString& jobName) override;
    void setClipboardText(const QString& text) override;
    QDateTime now() override;
    double random() override;
    void randomize() override;

private:
    ModulePlayer<MusicPlayer> m_music;
    ModulePlayer<EffectPlayer> m_effects;
    QString m_musicFolder;
    std::mt19937_64 m_random;
    quint64 m_key = 0;   // mixed into every draw, changed by randomize()
    quint64 m_randomizeCount = 0;
};
