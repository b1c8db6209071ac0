#!/usr/bin/env bash
# Sets up KARUBO TUMAL 4.0 on Debian 12 (packages, build) and starts it.
source "$(dirname "$0")/scripts/common.sh"
install_missing "${BUILD_PACKAGES[@]}"
build_tree "$TUMAL_ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec "$TUMAL_ROOT/build/karubo-tumal"
