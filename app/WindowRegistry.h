// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

class Navigator;

// Makes every window of the program known to the navigator by its name.
void registerWindows(Navigator& navigator);
