#!/usr/bin/env bash
# The Debian package of the build, made by cpack into a folder of its own, for the package
# tests (package_test.sh, install_purge_test.sh) to take.
set -euo pipefail
build=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log" >&2; echo "FAIL: cpack failed" >&2; exit 1; }
ls "$out"/quimb95_*.deb
