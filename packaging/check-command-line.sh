#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the program's answers to its command line with no display at all:
# help and version come before the display check, an unknown argument is a
# usage error, and a plain start still reports the missing display.
#   check-command-line.sh <vurodo executable> <expected version>
set -u
exe=$1
version=$2
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
failed=0

run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$exe" "$@" >"$out" 2>"$err" </dev/null
    status=$?
}

expect() { # <what> <condition...>
    what=$1
    shift
    if ! "$@"; then
        echo "FAIL: $what"
        echo "  stdout: $(cat "$out")"
        echo "  stderr: $(cat "$err")"
        failed=1
    fi
}

run --help
expect "--help ends with status 0 (got $status)" test "$status" -eq 0
expect "--help starts with the usage line" test "$(head -n 1 "$out")" = "Usage: vurodo [--help] [--version]"
expect "--help writes nothing to stderr" test ! -s "$err"

run --version
expect "--version ends with status 0 (got $status)" test "$status" -eq 0
expect "--version shows the version $version" test "$(cat "$out")" = "Tavor Vurodo $version"

run --bogus
expect "an unknown option ends with status 2 (got $status)" test "$status" -eq 2
expect "an unknown option writes nothing to stdout" test ! -s "$out"
expect "an unknown option shows the usage line" grep -qx "Usage: vurodo \[--help\] \[--version\]" "$err"

run
expect "a start without a display ends with status 1 (got $status)" test "$status" -eq 1
expect "a start without a display says why" grep -q "needs a graphical display" "$err"

[ "$failed" -eq 0 ] && echo "command line: all answers as expected"
exit "$failed"
