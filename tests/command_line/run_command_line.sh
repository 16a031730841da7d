#!/usr/bin/env bash
# The tutor's command line as it answers in a terminal, in the C locale: its
# usage and its refusal of an unknown option in French, --help and --version
# without a display, and where no display can be opened one French line and a
# failure status (not Qt's abort and core dump); a display where an X server
# answers is opened, and so are the offscreen platform and -platform.
#
#   tests/command_line/run_command_line.sh path/to/ondivar96 VERSION
#
# Needs Xvfb; exits with 77 (skipped) without it.

set -euo pipefail

usage="usage: run_command_line.sh path/to/ondivar96 VERSION"
BIN=${1:?$usage}
VERSION=${2:?$usage}
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "SKIP: Xvfb is not installed (apt-get install xvfb)" >&2
    exit 77
fi
[ -x "$BIN" ] || { echo "FAIL: no program at $BIN" >&2; exit 1; }

WORK=$(mktemp -d)
XVFB_PID=""
cleanup() {
    local status=$?
    if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$WORK"
    exit "$status"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
mkdir -m 700 "$WORK/runtime"

# check WHAT STATUS STDOUT STDERR [VARIABLE=value...] [-- ARGUMENT...]
# Runs the tutor in the C locale with no other variables than those given (no
# DISPLAY, no platform, no session), and compares its status and each of its
# two outputs whole.
check() {
    local what=$1 status=$2 out=$3 err=$4
    shift 4
    local variables=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do variables+=("$1"); shift; done
    [ $# -gt 0 ] && shift
    local got=0
    env -i PATH="$PATH" HOME="$WORK" XDG_RUNTIME_DIR="$WORK/runtime" LANG=C LC_ALL=C "${variables[@]}" \
        "$BIN" "$@" >"$WORK/out" 2>"$WORK/err" </dev/null || got=$?
    [ "$got" = "$status" ] || fail "$what: status $got, not $status; it said: $(cat "$WORK/out" "$WORK/err")"
    [ "$(cat "$WORK/out")" = "$out" ] || fail "$what: it printed
$(cat "$WORK/out")
and not
$out"
    [ "$(cat "$WORK/err")" = "$err" ] || fail "$what: it said on standard error
$(cat "$WORK/err")
and not
$err"
}

help="Utilisation : $BIN [options]
Ondivar 96 : un tutoriel de géométrie plane, du carré au cercle.

Options :
  -h, --help     Afficher l'aide sur les options de la ligne de commande.
  --help-all     Afficher l'aide, options propres à Qt comprises.
  -v, --version  Afficher les informations de version."
unknown='Ondivar 96: Option inconnue "nope".'

none=4300  # a display where no X server listens
while [ -e "/tmp/.X11-unix/X$none" ] || [ -e "/tmp/.X$none-lock" ]; do none=$((none + 1)); done

check "--help" 0 "$help" "" -- --help
check "-h, at a display where no X server listens" 0 "$help" "" DISPLAY=":$none" -- -h
check "--version" 0 "Ondivar 96 $VERSION" "" -- --version
check "an unknown option, offscreen" 1 "" "$unknown" QT_QPA_PLATFORM=offscreen -- --nope
check "an unknown option, -platform offscreen" 1 "" "$unknown" -- -platform offscreen --nope

# No display to open.
check "no DISPLAY" 1 "" "Ondivar 96 : impossible d'ouvrir l'affichage, DISPLAY n'est pas défini."
check "no X server at DISPLAY" 1 "" \
    "Ondivar 96 : impossible d'ouvrir l'affichage :$none (DISPLAY), aucun serveur X n'y répond." DISPLAY=":$none"

# A fresh X server, started as xvfb-run starts one (without -noreset): Qt
# opens it, and the tutor goes as far as reading its options.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$WORK/display" 2>/dev/null &
XVFB_PID=$!
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
[ -s "$WORK/display" ] || fail "Xvfb did not start"
check "an X server at DISPLAY" 1 "" "$unknown" DISPLAY=":$(head -n1 "$WORK/display")" -- --nope

echo "PASS: the command line in French, without a display and with one"
