#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
#   ./run.sh [OPTION...]   in a window on this computer (try --help)
#   ./run.sh web [PORT]    as the static site build/web/, served on the loopback address
set -euo pipefail
root=$(dirname "$(realpath "$0")")
source "$root/tools/setup.sh"

if [[ ${1:-} == web ]]; then
  cd "$root"
  install_packages "${GAME_PACKAGES[@]}" "${WEB_PACKAGES[@]}"
  install_node_modules
  build default assets
  build web
  exec node tools/serve.js build/web "${@:2}"
fi

(
  cd "$root"
  install_packages "${GAME_PACKAGES[@]}"
  install_node_modules
  build default parlow assets
)
exec "$root/build/parlow" "$@"
