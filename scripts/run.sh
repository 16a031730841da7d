#!/usr/bin/env bash
# Installs what is missing, builds the tutor (without its tests) and starts it.
# Arguments go to the tutor (--help, --version).
#   BUILD_DIR    the build folder, relative to this project's folder or absolute
#                (default: build)
#   CMAKE_ARGS   more arguments for cmake's configure step
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh run
build=${BUILD_DIR:-build}
# shellcheck disable=SC2086
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF ${CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j"$(nproc)" --target ondivar96
exec "$build/ondivar96" "$@"
