#!/usr/bin/env bash
# Installs the Debian package with apt (its dependencies come from Debian's
# packages), checks the installed copy: its files, its command line, its
# window under Xvfb and where it saves its settings; then purges it and checks
# that nothing of it is left. Needs root.
#   packaging/check-package.sh build/tavor-vurodo_<version>_<arch>.deb
set -euo pipefail
deb=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
name=$(dpkg-deb --field "$deb" Package)
version=$(dpkg-deb --field "$deb" Version)
listed=$here/installed-files.txt
export DEBIAN_FRONTEND=noninteractive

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
/usr/bin/python3 "$here/../tests/smoke/xvfb_window.py" "$exe"
/usr/bin/python3 "$here/check-installed-settings.py" "$exe"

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
exit "$left"
