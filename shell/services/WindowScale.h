// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// How large the program's windows are drawn: one step for every window,
// chosen when the program starts. Rules only; the application applies the
// step (app/ScreenScale).
namespace WindowScale {

// The steps, in percent of the windows' own size.
inline constexpr int steps[] = {100, 125, 150, 175, 200};
// The size the steps are measured by: the main menu at 100 %.
inline constexpr QSize mainMenuSize(632, 458);
// The largest window at 100 % (the info screen, tumalInfo): no step makes
// it larger than the screen.
inline constexpr QSize largestWindowSize(860, 544);

// The setting's key in the program's settings ("Fenstergröße"), spelt so that
// a person can type it into the INI file, and the command-line option.
inline const QString settingKey = QStringLiteral("Fenstergroesse");
inline const QString optionName = QStringLiteral("--fenstergroesse");

// A value of the setting or the option: "automatisch" gives 0, a step as
// "150", "150%" or "150 %" gives 150; anything else gives no value.
std::optional<int> parse(const QString& text);

// The largest step at which the main menu takes at most three quarters of
// the screen's width and height, the screen measured in its logical pixels
// (its size in device pixels divided by its own pixel ratio); 100 at least.
int automaticStep(const QSize& screenPixels, double devicePixelRatio);

// The largest step at which the largest window fits on the screen whole
// (100 at least): the cap of a step that a person sets.
int largestFittingStep(const QSize& screenPixels, double devicePixelRatio);

// The value of the command-line option in arguments ("--fenstergroesse=150"
// or "--fenstergroesse 150"); empty if it is not given.
QString optionValue(const QStringList& arguments);

struct Request {
    QSize screenPixels;           // the primary screen, in device pixels
    double devicePixelRatio = 1;  // the screen's own ratio
    QString setting;              // the program setting's text (may be empty)
    QString option;               // the command-line option's text (may be empty)
    bool userScaleFactor = false; // QT_SCALE_FACTOR given by the user
};

// The step the program applies: 100 (nothing of its own) when the user gave
// QT_SCALE_FACTOR; else the option, else the setting, where they name a step
// (but no larger than largestFittingStep, so that no window runs off the
// screen); else the automatic step. A value that is no step counts as not
// given.
int chooseStep(const Request& request);

} // namespace WindowScale
