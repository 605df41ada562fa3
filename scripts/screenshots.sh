#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the control window and the scoreboard to PNG files in screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build run
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target screenshots
QT_QPA_PLATFORM=offscreen build/tools/screenshots screenshots
