#!/usr/bin/env bash
# Installs, from Debian's packages, whatever is missing to build, run and test
# the program. Runs apt-get only when something is missing; uses sudo when
# not run as root.
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-multimedia-dev libgl-dev libxcb1-dev
    qt6-httpserver-dev qt6-websockets-dev libqrencode-dev
    fonts-liberation fonts-dejavu-core fonts-ipafont-gothic fontconfig
    xvfb xauth python3 python3-xlib
    pulseaudio pulseaudio-utils
    clang-14 libclang-rt-14-dev clang-format git
    qt6-svg-dev dpkg-dev file lintian desktop-file-utils appstream
    qt6-tools-dev qt6-l10n-tools
    libmosquitto-dev mosquitto chromium
)
# The browser test's harness runs on Node; a Node from elsewhere that brings
# its own npm is kept.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    packages+=(nodejs npm)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
