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
# The program works in its data folder ($QUIMB95_DATA, else ~/Quimb95), created when
# missing: the same folder as when the desktop's menu starts it.
exec "$top/build/quimb95" --data-folder "$@"
