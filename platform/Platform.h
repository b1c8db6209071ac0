// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>

class QPagedPaintDevice;
class QWidget;

// Everything that talks to the outside world goes through this interface:
// dialogs, sound, music, printer, clipboard, clock and the random source.
// QtPlatform is the real one; ScriptedPlatform answers from a script in tests.

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Information, Question, Exclamation, Stop };
enum class MsgAnswer { Ok, Cancel, Yes, No };

class Platform {
public:
    virtual ~Platform() = default;

    // Modal message box; returns the button pressed (closing the box counts
    // as Cancel, or No where there is no Cancel, or Ok for a plain box).
    // defaultButton is the one that has the focus and that Enter presses;
    // without it the first button (Ok, Yes) is the default. A question whose
    // Yes ends a game or a run gives No here.
    virtual MsgAnswer messageBox(QWidget* parent, const QString& text, const QString& title,
                                 MsgButtons buttons, MsgIcon icon,
                                 std::optional<MsgAnswer> defaultButton = std::nullopt) = 0;

    // Input box with prompt, title and default text; cancelling gives "".
    virtual QString inputBox(QWidget* parent, const QString& prompt, const QString& title,
                             const QString& defaultText = QString()) = 0;

    // File dialogs; filter in Qt form ("Aufgabendateien (*.afg)"), dir is the start folder
    // (or a file to offer). Cancelling gives "". The save dialog asks before it
    // names an existing file unless askBeforeReplacing is false (files that are
    // replaced without a question, or only ever extended).
    virtual QString openFileName(QWidget* parent, const QString& title, const QString& filter,
                                 const QString& dir) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& filter,
                                 const QString& dir, bool askBeforeReplacing = true) = 0;
    // A folder chooser starting in dir; cancelling gives "".
    virtual QString folderName(QWidget* parent, const QString& title, const QString& dir) = 0;

    // Wave effects: plays asynchronously; a new sound cuts off the one playing.
    // A missing or unplayable file is silence.
    virtual void playWave(const QString& filePath) = 0;
    virtual int audioOutputCount() = 0;

    // Multimedia command strings for the background music, such as
    // "Play enterrag.mid" and "stop enterrag.mid". Files are looked up in
    // the folder set with setMusicFolder.
    virtual void midiCommand(const QString& command) = 0;
    virtual void setMusicFolder(const QString& folder) = 0;

    virtual void beep() = 0;

    // The default printer, ready to paint on, with the print job named
    // jobName; nullptr when there is none. (The real platform's printer is
    // made in a module, so that the program starts without Qt's print
    // support; the painting code sees only the paged device.)
    virtual std::unique_ptr<QPagedPaintDevice> defaultPrinter(const QString& jobName) = 0;

    virtual void setClipboardText(const QString& text) = 0;

    virtual QDateTime now() = 0;

    // Uniform fractions in [0, 1). randomize() mixes the time of day into
    // the generator's state (two calls within one clock tick still give
    // different sequences afterwards).
    virtual double random() = 0;
    virtual void randomize() = 0;
};
