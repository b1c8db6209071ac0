// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "ScriptedPlatform.h"

#include <QFileInfo>
#include <QPdfWriter>

// Stands in for the user, the printer and the random source: a dialog call is first recorded with
// its arguments, then answered from the front of a queue the test filled beforehand. Recording
// comes first, so a call that finds its queue empty still shows up in the record. Open, save and
// folder dialogs share one answer queue, so answers must be queued in the order in which the
// program opens those dialogs.
MsgAnswer ScriptedPlatform::messageBox(QWidget*, const QString& text, const QString& title,
                                       MsgButtons buttons, MsgIcon icon, std::optional<MsgAnswer> defaultButton)
{
    messages.push_back({text, title, buttons, icon, defaultButton});
    if (!messageAnswers.empty()) {
        // The answer is not checked against buttons: a queued Cancel comes back even from a YesNo
        // box.
        const MsgAnswer a = messageAnswers.front();
        messageAnswers.pop_front();
        return a;
    }
    switch (buttons) {
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel:
        return MsgAnswer::Yes;
    case MsgButtons::Ok:
    case MsgButtons::OkCancel:
        break;
    }
    return MsgAnswer::Ok;
}

QString ScriptedPlatform::inputBox(QWidget*, const QString& prompt, const QString& title,
                                   const QString& defaultText)
{
    inputs.push_back({prompt, title, defaultText});
    if (inputAnswers.empty())
        return QString();
    const QString s = inputAnswers.front();
    inputAnswers.pop_front();
    return s;
}

QString ScriptedPlatform::openFileName(QWidget*, const QString& title, const QString& filter,
                                       const QString& dir)
{
    fileDialogs.push_back({false, title, filter, dir, false});
    if (fileAnswers.empty())
        return QString();
    const QString s = fileAnswers.front();
    fileAnswers.pop_front();
    return s;
}

QString ScriptedPlatform::saveFileName(QWidget*, const QString& title, const QString& filter,
                                       const QString& dir, bool askBeforeReplacing)
{
    fileDialogs.push_back({true, title, filter, dir, askBeforeReplacing});
    if (fileAnswers.empty())
        return QString();
    const QString s = fileAnswers.front();
    fileAnswers.pop_front();
    return s;
}

QString ScriptedPlatform::folderName(QWidget*, const QString& title, const QString& dir)
{
    // With save false, as for an open dialog, only the filter text tells the two apart in the
    // record.
    fileDialogs.push_back({false, title, QStringLiteral("(folder)"), dir, false});
    if (fileAnswers.empty())
        return QString();
    const QString s = fileAnswers.front();
    fileAnswers.pop_front();
    return s;
}

void ScriptedPlatform::playWave(const QString& filePath)
{
    wavesPlayed << filePath;
}

QString ScriptedPlatform::lastWaveName() const
{
    return wavesPlayed.isEmpty() ? QString() : QFileInfo(wavesPlayed.last()).fileName();
}

std::unique_ptr<QPagedPaintDevice> ScriptedPlatform::defaultPrinter(const QString& jobName)
{
    if (printerPdfPath.isEmpty())
        return nullptr;
    // Counts only printers really made; a call without a path leaves it unchanged.
    ++printersHandedOut;
    // The page of a PDF printer: A4 at 1200 dpi, Qt's default margins.
    auto printer = std::make_unique<QPdfWriter>(printerPdfPath);
    printer->setTitle(jobName);
    return printer;
}

double ScriptedPlatform::random()
{
    // Counts draws beyond the script too: after pushRandom({0.25, 0.5}), three calls give 0.25,
    // 0.5 and 0.0, and randomCalls is 3.
    ++randomCalls;
    if (randomFractions.empty())
        return 0.0;
    const double r = randomFractions.front();
    randomFractions.pop_front();
    return r;
}
