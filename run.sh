#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

install_packages "${GAME_PACKAGES[@]}"
install_node_modules
build default parlow assets
exec build/parlow "$@"
