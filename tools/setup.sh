# Sourced by run.sh and test.sh: installs what is missing on Debian 12, and builds.

readonly GAME_PACKAGES=(ca-certificates g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-mixer-dev librsvg2-dev
  libcairo2-dev libpango1.0-dev libpugixml-dev nlohmann-json3-dev libgtest-dev libgmock-dev
  fonts-sil-andika fonts-noto-core fonts-noto-cjk)
readonly WEB_PACKAGES=(emscripten librsvg2-bin)
readonly TEST_PACKAGES=(clang-format xvfb xauth xdotool chromium firefox-esr webkit2gtk-driver)

install_packages() {
  local missing=() package sudo=()
  for package; do
    dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  command -v npm >/dev/null || missing+=(npm)
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_node_modules() {
  [[ node_modules/.package-lock.json -nt package-lock.json ]] && return 0
  echo "Installing the npm packages"
  npm ci --no-audit --no-fund --ignore-scripts
}

# build PRESET [TARGET...]
build() {
  cmake --preset "$1" --log-level=WARNING >/dev/null
  cmake --build --preset "$1" ${2:+--target "${@:2}"}
}
