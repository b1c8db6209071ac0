// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

class Shared;

// A game that offers the safe implements this: when the child leaves the
// safe, the game's window is loaded anew and then told that it comes back
// from the safe, so that it can set itself up for another round.
class SafeCaller {
public:
    virtual ~SafeCaller() = default;
    virtual void backFromSafe() = 0;

    // Reopens the game that called the safe, found by modulKennung. A caller
    // that is unknown or cannot take the safe back is a fault: it is logged
    // and the main menu opens instead.
    static void returnToCaller(Shared& shared);
};
