#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, from Debian's packages, whatever is missing for the named tasks:
#   scripts/deps.sh                  all of them
#   scripts/deps.sh build run        only what builds and what runs the program
#   scripts/deps.sh --list test      names the packages of a task, one a line
#   build    compiler, CMake and the Qt, QR code and MQTT development files
#   run      what the program needs at run time beyond its libraries: fonts,
#            Qt's own translations
#   test     Xvfb, a sound server, clang for the sanitizers and fuzzers, the
#            broker, Chromium and Node for the tests
#   package  the tools that make and check the Debian package
# "a|b" is satisfied by either package; the first is installed when neither
# is. Runs apt-get only when something is missing; uses sudo when not run as
# root.
set -euo pipefail

build=(
    build-essential cmake pkg-config git
    qt6-base-dev qt6-multimedia-dev libgl-dev libxcb1-dev
    qt6-httpserver-dev qt6-websockets-dev qt6-svg-dev libqrencode-dev libmosquitto-dev
    qt6-tools-dev qt6-l10n-tools
)
run=(
    "fonts-liberation2|fonts-liberation" fonts-dejavu-core "fonts-ipafont-gothic|fonts-noto-cjk" fontconfig
    qt6-translations-l10n
)
test=(
    xvfb xauth python3 python3-xlib file openbox
    pulseaudio pulseaudio-utils
    clang-14 libclang-rt-14-dev clang-format
    mosquitto chromium
    desktop-file-utils appstream
)
package=(dpkg-dev file lintian desktop-file-utils appstream)

list=0
if [ "${1:-}" = "--list" ]; then
    list=1
    shift
fi
tasks=("$@")
[ ${#tasks[@]} -gt 0 ] || tasks=(build run test package)
packages=()
for task in "${tasks[@]}"; do
    case "$task" in
    build) packages+=("${build[@]}") ;;
    run) packages+=("${run[@]}") ;;
    test)
        packages+=("${test[@]}")
        # The browser test's harness runs on Node; a Node from elsewhere that
        # brings its own npm is kept.
        if [ "$list" -eq 1 ] || ! command -v node >/dev/null || ! command -v npm >/dev/null; then
            packages+=(nodejs npm)
        fi
        ;;
    package) packages+=("${package[@]}") ;;
    *)
        echo "usage: scripts/deps.sh [--list] [build|run|test|package]..." >&2
        exit 2
        ;;
    esac
done

if [ "$list" -eq 1 ]; then
    printf '%s\n' "${packages[@]}" | tr '|' '\n'
    exit 0
fi

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

missing=()
for choice in "${packages[@]}"; do
    IFS='|' read -r -a alternatives <<<"$choice"
    found=0
    for p in "${alternatives[@]}"; do
        if installed "$p"; then
            found=1
            break
        fi
    done
    [ "$found" -eq 1 ] || missing+=("${alternatives[0]}")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# Each once, in the order first asked for.
readarray -t missing < <(printf '%s\n' "${missing[@]}" | awk '!seen[$0]++')
echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
