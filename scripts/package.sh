#!/usr/bin/env bash
# Builds the Debian package from build/ (an existing build is reused; only the
# program and its data are built), checks its menu entry and metadata, and
# runs lintian on it, which must find no errors.
#   scripts/package.sh      writes build/tavor-vurodo_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target vurodo vurodo_data
rm -f build/tavor-vurodo_*.deb
(cd build && cpack -G DEB >/dev/null)
deb=$(ls build/tavor-vurodo_*.deb)

desktop-file-validate packaging/org.example.TavorVurodo.desktop
appstreamcli validate --no-net packaging/org.example.TavorVurodo.metainfo.xml >/dev/null
# Warnings that remain are explained in the README.
lintian --fail-on error "$deb"
dpkg-deb --field "$deb" Package Version Depends Recommends
echo "package: $deb"
