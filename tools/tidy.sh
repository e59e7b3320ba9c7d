#!/usr/bin/env bash
# Runs clang-tidy over every source of the default build.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh

install_packages "${GAME_PACKAGES[@]}" clang-tidy-16
cmake --preset default --log-level=WARNING >/dev/null
run-clang-tidy-16 -p build -quiet -j "${1:-$(nproc)}"
