#!/usr/bin/env bash
# Installs what is missing, builds the tutor and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target ondivar96
exec ./build/ondivar96 "$@"
