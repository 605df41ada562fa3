#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the browser test: installs the harness's locked packages with npm ci in
# a folder of the build, then drives Debian's Chromium with them. Exits 77
# (skipped) when Chromium or Node is missing.
#   run.sh <scriptedmatch program> <work folder> [screenshot folder]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
for tool in /usr/bin/chromium node npm; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (scripts/deps.sh installs it)"
        exit 77
    fi
done
work="$2"
mkdir -p "$work"
cp "$here/package.json" "$here/package-lock.json" "$here/livebrowser.js" "$work/"
cd "$work"
npm ci --no-audit --no-fund --loglevel=error
node livebrowser.js "$1" "${3:-}"
