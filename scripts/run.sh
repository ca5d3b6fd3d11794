#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
if [ ! -x build/quimb95 ]; then
  echo "The program has no window yet: only its core libraries and tests are built."
  exit 0
fi
data="${QUIMB95_DATA:-$HOME/Quimb95}"
mkdir -p "$data"
cd "$data"
exec "$top/build/quimb95" "$@"
