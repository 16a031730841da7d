#!/usr/bin/env bash
# The start-up benchmark: builds the tutor in Release (in build-release), then
# measures it side by side with bare Qt windows (benchmarks/bench.py).
#   bash benchmarks/run.sh [--pairs N] [--open-pairs N] [--phases] [--smoke]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test >/dev/null
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release -j"$(nproc)" --target ondivar96 ondivar96-first-paint bench-bare-window bench-open-screen \
  >/dev/null
echo "$(nproc) processors; load average $(cut -d' ' -f1-3 /proc/loadavg)"
python3 benchmarks/bench.py build-release "$@"
