#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

install_packages "${GAME_PACKAGES[@]}" "${WEB_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
install_node_modules
tools/format.sh --check
for preset in default web sanitize; do build $preset; done
for preset in default sanitize; do ctest --preset $preset --parallel "$(nproc)"; done
