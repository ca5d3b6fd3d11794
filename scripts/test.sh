#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build (unit, widget
# and whole-program tests) and the sanitizer build (unit and widget tests). At the end it
# prints how long each phase took, also when one failed.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
jobs=$(nproc)

phase_lines=()
# phase <name> <command...>: runs the command as one timed phase.
phase() {
    local name=$1 start=$SECONDS status=0 took
    shift
    echo "== $name"
    "$@" || status=$?
    took=$((SECONDS - start))
    phase_lines+=("$(printf '%-36s %3d:%02d%s' "$name" $((took / 60)) $((took % 60)) \
        "$([ "$status" -eq 0 ] || echo "   FAILED (status $status)")")")
    return "$status"
}
report() {
    local status=$? total=$SECONDS
    echo
    echo "Time per phase (minutes:seconds):"
    [ ${#phase_lines[@]} -eq 0 ] || printf '  %s\n' "${phase_lines[@]}"
    printf '  %-36s %3d:%02d\n' "all" $((total / 60)) $((total % 60))
    exit "$status"
}
trap report EXIT

phase "set-up (packages)" bash scripts/setup.sh

# Ninja for a new build folder (it schedules the whole tree at once); a folder configured
# before keeps its generator, which CMake cannot change in place.
generator() {
    [ -e "$1/CMakeCache.txt" ] || ! command -v ninja >/dev/null || echo "-GNinja"
}

# The normal build is the configuration that users and the package get; warnings are errors.
phase "configure (normal build)" \
    cmake $(generator build) -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIMB_WERROR=ON --log-level=WARNING
phase "build (normal)" cmake --build build -j"$jobs"
phase "tests (normal build)" ctest --test-dir build --output-on-failure -j"$jobs"

# The sanitizer build runs the unit and widget tests with AddressSanitizer and UBSan.
phase "configure (sanitizer build)" \
    cmake $(generator build-asan) -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQUIMB_SANITIZE=ON -DQUIMB_WERROR=ON --log-level=WARNING
phase "build (sanitizer)" cmake --build build-asan -j"$jobs"
phase "tests (sanitizer build)" ctest --test-dir build-asan --output-on-failure -j"$jobs"
