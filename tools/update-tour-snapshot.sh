#!/usr/bin/env bash
# Writes the screen tour's descriptions (NAME.json) of every screen into
# tests/tour/snapshot, which the tour test compares with a fresh tour. Run it
# after a deliberate change to a screen and commit the snapshot with the change.
#   tools/update-tour-snapshot.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target ondivar96-tour >/dev/null
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
QT_QPA_PLATFORM=offscreen "$build/ondivar96-tour" "$out" 2>/dev/null
rm -rf tests/tour/snapshot
mkdir -p tests/tour/snapshot
cp "$out"/*.json tests/tour/snapshot/
git status --short tests/tour/snapshot
