#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build
# (unit, widget and whole-program tests) and the sanitizer build.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash scripts/setup.sh
jobs=$(nproc)

# The normal build is the configuration that users and the package get; warnings are errors.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIMB_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQUIMB_SANITIZE=ON -DQUIMB_WERROR=ON >/dev/null
cmake --build build-asan -j"$jobs"
(cd build-asan && ctest --output-on-failure -j"$jobs")
