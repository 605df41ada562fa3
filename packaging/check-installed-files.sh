#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build into an empty folder and compares what lands there with
# the list of files the package is meant to hold; checks that the icons have
# their sizes, that the metadata validates as installed and that the
# installed programs are stripped, hold no path of the build and answer.
#   check-installed-files.sh <build folder> <expected list>
set -eu
build=$1
expected=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
(cd "$root" && find . ! -type d | sed 's|^\.||' | LC_ALL=C sort) >"$work/installed"
if ! LC_ALL=C sort "$expected" | diff -u - "$work/installed"; then
    echo "FAIL: installed files differ from $expected (- expected, + installed)"
    exit 1
fi

failed=0
for png in "$root"/usr/share/icons/hicolor/*x*/apps/*.png; do
    size=$(basename "$(dirname "$(dirname "$png")")")
    want="$(echo "$size" | sed 's/x/ x /'),"
    if ! file -b "$png" | grep -q "^PNG image data, $want"; then
        echo "FAIL: $png is not a $size PNG: $(file -b "$png")"
        failed=1
    fi
done
# The metadata as installed: its menu entry and icon must be found beside it.
if command -v appstreamcli >/dev/null && ! appstreamcli validate-tree --no-net "$root" >"$work/tree" 2>&1; then
    cat "$work/tree"
    echo "FAIL: the installed AppStream metadata does not validate"
    failed=1
fi
sources=$(cd "$(dirname "$0")/.." && pwd)
builddir=$(cd "$build" && pwd)
for exe in "$root/usr/bin/vurodo" "$root/usr/libexec/tavor-vurodo/vurodo-sound"; do
    if ! file -b "$exe" | grep -q ", stripped"; then
        echo "FAIL: $exe is installed with its debugging sections: $(file -b "$exe")"
        failed=1
    fi
    # Nor a path of this machine that the program might run from later, in
    # 8-bit or UTF-16 strings (the form of Qt's string literals).
    for encoding in s l; do
        if strings -a -e "$encoding" "$exe" | grep -F -e "$sources" -e "$builddir"; then
            echo "FAIL: $exe holds a path of the build"
            failed=1
        fi
    done
done
if [ ! -x "$root/usr/bin/vurodo" ] || [ "$("$root/usr/bin/vurodo" --version)" != "$("$build/vurodo" --version)" ]; then
    echo "FAIL: the installed program does not answer like the built one"
    failed=1
fi
[ "$failed" -eq 0 ] && echo "installed files: $(wc -l <"$work/installed") as listed, icons and program checked"
exit "$failed"
