#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package as a distribution would: what it depends on, that
# a second package made from its build is the same to the byte; then installs
# it with apt (its dependencies come from Debian's packages) and checks the
# installed copy: its files, its command line, its window, the Japanese menu
# item and where it saves its settings under Xvfb, the hardening of both
# programs and that neither holds a path of the build; then purges it and
# checks that nothing of it is left. Needs root, and the package's build
# folder (where scripts/package.sh left it) for the second package.
#   packaging/check-package.sh build-deb/tavor-vurodo_<version>_<arch>.deb
set -euo pipefail
deb=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
sources=$(dirname "$here")
builddir=$(dirname "$deb")
name=$(dpkg-deb --field "$deb" Package)
version=$(dpkg-deb --field "$deb" Version)
listed=$here/installed-files.txt
programs=(/usr/bin/vurodo /usr/libexec/tavor-vurodo/vurodo-sound)
export DEBIAN_FRONTEND=noninteractive
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The short table of the distribution's checks, printed at the end.
table=()
failed=0
check() { # <what> <command...>
    local what=$1
    shift
    if "$@" >"$work/why" 2>&1; then
        table+=("$(printf '  %-70s ok' "$what")")
    else
        table+=("$(printf '  %-70s FAIL' "$what")")
        while read -r line; do table+=("      $line"); done <"$work/why"
        failed=1
    fi
}

# The packages a relation field names, one a line, without versions.
names() {
    dpkg-deb --field "$deb" "$1" | tr ',|' '\n\n' | sed 's/(.*)//; s/^ *//; s/ *$//' | sed '/^$/d'
}
# The greps below read all their input: with pipefail, one that stops at the
# first match would fail the pipeline on the writer's broken pipe.
has_relation() { # <field> <extended regex for one alternative list>
    dpkg-deb --field "$deb" "$1" | tr ',' '\n' | sed 's/^ *//; s/ *$//' | grep -Ex "$2" >/dev/null
}
no_test_packages() {
    local found
    found=$(comm -12 <({ names Depends; names Recommends; } | sort -u) <("$sources/scripts/deps.sh" --list test | sort -u))
    [ -z "$found" ] || { echo "test-only: $found"; return 1; }
}
# The package again from the same build and the same time stamps.
same_second_package() {
    [ -f "$builddir/CPackConfig.cmake" ] || { echo "no build folder beside $deb"; return 1; }
    local stamp epoch
    stamp=$(dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time | awk 'NR == 1 { print $4 " " $5 }')
    epoch=$(date -d "$stamp" +%s)
    (cd "$builddir" && SOURCE_DATE_EPOCH=$epoch cpack -G DEB -B "$work/again" >/dev/null)
    cmp "$deb" "$work/again/$(basename "$deb")"
}
bind_now() { readelf -d "$1" | grep -E '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' >/dev/null; }
stack_protector() { readelf --dyn-syms -W "$1" | grep ' __stack_chk_fail' >/dev/null; }
fortified() { readelf --dyn-syms -W "$1" | grep -E ' __[a-z_]+_chk(@|$)' >/dev/null; }
# Neither the sources' nor the build's folder, in 8-bit or in UTF-16 strings
# (the form of Qt's string literals).
no_build_path() {
    local encoding
    for encoding in s l; do
        if strings -a -e "$encoding" "$1" | grep -F -e "$sources" -e "$builddir"; then
            return 1
        fi
    done
}

check "Depends: Liberation fonts (fonts-liberation2 | fonts-liberation)" \
    has_relation Depends 'fonts-liberation2 \| fonts-liberation'
check "Recommends: a Japanese font (fonts-ipafont-gothic | fonts-noto-cjk)" \
    has_relation Recommends 'fonts-ipafont-gothic \| fonts-noto-cjk'
check "Recommends: Qt's own translations (qt6-translations-l10n)" has_relation Recommends 'qt6-translations-l10n'
check "Depends and Recommends: no package only the tests need" no_test_packages
check "a second package from the same build is the same to the byte" same_second_package

apt-get install -y -qq "$deb" </dev/null >/dev/null
echo "installed $name $version"

owned=$(dpkg-query -L "$name" | while read -r f; do [ -d "$f" ] || echo "$f"; done | LC_ALL=C sort)
if ! LC_ALL=C sort "$listed" | diff -u - <(echo "$owned"); then
    echo "FAIL: the package holds other files than $listed"
    exit 1
fi
echo "package files: as listed"

exe=$(command -v vurodo)
[ "$exe" = /usr/bin/vurodo ] || { echo "FAIL: vurodo found at '$exe'"; exit 1; }
"$here/check-command-line.sh" "$exe" "$version"
/usr/bin/python3 "$here/../tests/smoke/xvfb_window.py" "$exe" /usr/share/applications/org.example.TavorVurodo.desktop
/usr/bin/python3 "$here/check-installed-settings.py" "$exe"

for program in "${programs[@]}"; do
    short=$(basename "$program")
    check "$short: BIND_NOW (relocations read-only from the start)" bind_now "$program"
    check "$short: stack protector" stack_protector "$program"
    check "$short: fortified functions" fortified "$program"
    check "$short: no path of the build" no_build_path "$program"
done
check "the Japanese menu item is drawn with glyphs (Xvfb)" /usr/bin/python3 "$here/check-japanese-glyphs.py" "$exe"

echo "distribution checks:"
printf '%s\n' "${table[@]}"

apt-get purge -y -qq "$name" </dev/null >/dev/null
status=$(dpkg-query -W -f='${Status}' "$name" 2>/dev/null || true)
case "$status" in
"" | *not-installed) ;;
*) echo "FAIL: $name is still known to dpkg as '$status'"; exit 1 ;;
esac
left=0
while read -r f; do
    if [ -e "$f" ]; then
        echo "FAIL: $f is left after the purge"
        left=1
    fi
done <"$listed"
[ -e "/usr/share/doc/$name" ] && { echo "FAIL: /usr/share/doc/$name is left"; left=1; }
[ "$left" -eq 0 ] && echo "purged: nothing of $name is left"
[ "$failed" -eq 0 ] && [ "$left" -eq 0 ]
