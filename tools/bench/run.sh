#!/usr/bin/env bash
# The benchmark: installs and builds what it needs, and prints the figures of docs/speed.md.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/setup.sh

install_packages "${GAME_PACKAGES[@]}" "${WEB_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
install_node_modules
build default parlow assets bench walk
build web
build/bench
node tools/bench/hosts.js
