// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

// Draws every window of the program at the step WindowScale::chooseStep
// picks for the primary screen (the command-line option, the setting
// "Fenstergroesse", else what fits the screen). Called once, after the
// application object exists and before any window is made; returns the
// step in percent (100 when the user's QT_SCALE_FACTOR rules).
int applyWindowScale();
