#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package in build-deb/, a build of its own: Debian's
# compiler and linker flags (dpkg-buildflags, with all hardening features:
# fortified functions, stack protector, read-only relocations bound at start)
# and never the tests, the sanitizers or the fuzzers, whatever build/ was
# configured with. Only the programs and their data are built. The package's
# time stamps are the last commit's (SOURCE_DATE_EPOCH, unless already set),
# so the same sources give the same package. Then checks its menu entry and
# metadata and runs lintian, which must find no errors and no warnings.
#   scripts/package.sh      writes build-deb/tavor-vurodo_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build package

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null ||
        dpkg-parsechangelog -l packaging/changelog -S Timestamp)
fi
export SOURCE_DATE_EPOCH
# Run here, so that the file names the compiler keeps are relative to the
# sources (-ffile-prefix-map).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cppflags=$(dpkg-buildflags --get CPPFLAGS)
cxxflags=$(dpkg-buildflags --get CXXFLAGS)
ldflags=$(dpkg-buildflags --get LDFLAGS)

dir=build-deb
# The flags come from dpkg-buildflags alone; NDEBUG as in any release build.
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-DNDEBUG \
    -DCMAKE_CXX_FLAGS="$cppflags $cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
    -DBUILD_TESTING=OFF -DVURODO_SANITIZE=OFF -DVURODO_FUZZ=OFF -DVURODO_WERROR=OFF >/dev/null
cmake --build "$dir" -j"$(nproc)" --target vurodo vurodo_data
rm -f "$dir"/tavor-vurodo_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/tavor-vurodo_*.deb)

desktop-file-validate packaging/org.example.TavorVurodo.desktop
appstreamcli validate --no-net packaging/org.example.TavorVurodo.metainfo.xml >/dev/null
# The notes that remain are explained in the README.
lintian --fail-on error,warning "$deb"
dpkg-deb --field "$deb" Package Version Depends Recommends Suggests
echo "package: $deb"
