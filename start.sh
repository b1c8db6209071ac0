#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

# Sets up KARUBO TUMAL 4.0 on Debian 12 (packages, build) and starts it.
# Builds only the program and what it needs to run (its data folder and the
# music module); ./test.sh builds the tests and benchmarks as well.
source "$(dirname "$0")/scripts/common.sh"
install_missing "${BUILD_PACKAGES[@]}"
build_tree "$TUMAL_ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -- karubo-tumal
exec "$TUMAL_ROOT/build/karubo-tumal"
