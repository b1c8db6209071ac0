// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The translation unit that compiles the tests' precompiled headers once
// (tumal_test_pch); every test program reuses them.
