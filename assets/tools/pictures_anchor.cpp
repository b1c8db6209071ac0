// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The pictures library carries only the compiled-in drawings.
namespace tumal { int picturesAnchor = 0; }
