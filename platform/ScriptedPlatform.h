// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "Platform.h"

#include <QDir>
#include <QStringList>
#include <deque>
#include <vector>

// Test double of the platform: answers from a script and records every call.
// Nothing here blocks or opens a window.
class ScriptedPlatform : public Platform {
public:
    struct MessageCall {
        QString text;
        QString title;
        MsgButtons buttons;
        MsgIcon icon;
        std::optional<MsgAnswer> defaultButton;   // as the window gave it
    };
    struct InputCall {
        QString prompt;
        QString title;
        QString defaultText;
    };
    struct FileCall {
        bool save;
        QString title;
        QString filter;
        QString dir;
        bool askBeforeReplacing = false;   // save dialogs only
    };

    // --- the script -------------------------------------------------------
    // Answers are taken from the front; an empty queue gives Ok for a plain
    // box, Yes for YesNo*, Ok for OkCancel (whatever the box's default
    // button); "" for inputs and files.
    std::deque<MsgAnswer> messageAnswers;
    std::deque<QString> inputAnswers;
    std::deque<QString> fileAnswers;
    // Random fractions; an empty queue gives 0.0.
    std::deque<double> randomFractions;
    int audioOutputs = 1;
    QDateTime clock = QDateTime(QDate(2026, 12, 20), QTime(10, 0, 0));
    // Where defaultPrinter() prints to (a PDF file); empty means "no printer".
    QString printerPdfPath;

    void pushMessageAnswer(MsgAnswer a) { messageAnswers.push_back(a); }
    void pushInput(const QString& s) { inputAnswers.push_back(s); }
    void pushFile(const QString& s) { fileAnswers.push_back(s); }
    void pushRandom(std::initializer_list<double> rs) { randomFractions.insert(randomFractions.end(), rs); }

    // --- the record -------------------------------------------------------
    std::vector<MessageCall> messages;
    std::vector<InputCall> inputs;
    std::vector<FileCall> fileDialogs;
    QStringList wavesPlayed;   // full paths, in order
    QStringList midiCommands;
    QString musicFolder;
    int beeps = 0;
    int printersHandedOut = 0;
    QString clipboard;
    int randomCalls = 0;
    int randomizeCalls = 0;

    // Convenience for assertions.
    const MessageCall* lastMessage() const { return messages.empty() ? nullptr : &messages.back(); }
    QString lastWaveName() const;   // file name only, "" if none

    // --- Platform ---------------------------------------------------------
    MsgAnswer messageBox(QWidget* parent, const QString& text, const QString& title,
                         MsgButtons buttons, MsgIcon icon,
                         std::optional<MsgAnswer> defaultButton = std::nullopt) override;
    QString inputBox(QWidget* parent, const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    QString openFileName(QWidget* parent, const QString& title, const QString& filter,
                         const QString& dir) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& filter,
                         const QString& dir, bool askBeforeReplacing = true) override;
    // Answered from the file answers too; recorded as a FileCall with the filter "(folder)".
    QString folderName(QWidget* parent, const QString& title, const QString& dir) override;
    void playWave(const QString& filePath) override;
    int audioOutputCount() override { return audioOutputs; }
    void midiCommand(const QString& command) override { midiCommands << command; }
    void setMusicFolder(const QString& folder) override { musicFolder = folder; }
    void beep() override { ++beeps; }
    std::unique_ptr<QPagedPaintDevice> defaultPrinter(const QString& jobName) override;
    void setClipboardText(const QString& text) override { clipboard = text; }
    QDateTime now() override { return clock; }
    double random() override;
    void randomize() override { ++randomizeCalls; }
};
