#!/usr/bin/env bash
# `cmake --install --strip` into a fresh folder, as the README has an
# administrator do: the tutor, stripped of its symbols and debug information,
# its desktop entry (valid by desktop-file-validate) and the program icon at
# every size of the icon themes, each the whole picture; then the installed
# tutor runs in a virtual X server and its windows carry the class the entry
# names.
#
#   tests/install/run_install.sh CMAKE BUILD_FOLDER
#
# Needs desktop-file-validate (desktop-file-utils), Xvfb, xdotool and xprop
# (x11-utils), convert and compare (imagemagick) and readelf (binutils); exits
# with 77 (skipped) when one of them is missing.

set -euo pipefail

CMAKE=${1:?usage: run_install.sh CMAKE BUILD_FOLDER}
BUILD=${2:?usage: run_install.sh CMAKE BUILD_FOLDER}

for tool in desktop-file-validate Xvfb xdotool xprop dbus-run-session convert compare readelf; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (apt-get install desktop-file-utils xvfb xdotool x11-utils dbus-daemon imagemagick binutils)" >&2
        exit 77
    fi
done

PREFIX=$(mktemp -d)
XVFB_PID=""
TUTOR_PID=""
cleanup() {
    local status=$?
    # The tutor first: its D-Bus session then ends with its bus daemon.
    if [ -n "$TUTOR_PID" ]; then
        kill $(pgrep -P "$TUTOR_PID") 2>/dev/null || true
        wait "$TUTOR_PID" 2>/dev/null || true
    fi
    if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$PREFIX"
    exit "$status"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$CMAKE" --install "$BUILD" --prefix "$PREFIX" --strip >/dev/null
WORK="$PREFIX/work"
mkdir -p "$WORK"

# The tutor, without its symbols and debug information (most of its size).
[ -x "$PREFIX/bin/ondivar96" ] || fail "no tutor at bin/ondivar96"
sections=$(readelf --section-headers --wide "$PREFIX/bin/ondivar96")
for section in .symtab .debug_info; do
    ! grep -qF " $section " <<<"$sections" || fail "the installed tutor keeps its $section section: not stripped"
done

# Its desktop entry.
ENTRY="$PREFIX/share/applications/ondivar96.desktop"
[ -f "$ENTRY" ] || fail "no desktop entry at share/applications/ondivar96.desktop"
desktop-file-validate "$ENTRY" || fail "the desktop entry is not valid"
key() { sed -n "s/^$1=//p" "$ENTRY"; }
[ "$(key Exec)" = ondivar96 ] || fail "the entry starts \"$(key Exec)\", not the installed ondivar96"
[ "$(key Icon)" = ondivar96 ] || fail "the entry's icon is \"$(key Icon)\", not the installed ondivar96"

# The program icon at every size, each PNG as large as its folder says and the
# whole picture: brought down to 8x8 pixels, it looks like the 32x32 picture
# brought down alike (a smaller size 0.09 from it at most, a corner of the
# picture 0.24 at least, in imagemagick's root mean square difference).
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }'; }
icon_at() { echo "$PREFIX/share/icons/hicolor/${1}x${1}/apps/ondivar96.png"; }
[ -f "$(icon_at 32)" ] || fail "no icon at 32x32"
convert "$(icon_at 32)" -resize '8x8!' "$WORK/picture.png"
for size in 16 22 24 32 48 64 128 256; do
    icon=$(icon_at "$size")
    [ -f "$icon" ] || fail "no icon at ${size}x${size}"
    [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $(png_size "$icon")"
    convert "$icon" -resize '8x8!' "$WORK/icon.png"
    difference=$(compare -metric RMSE "$WORK/icon.png" "$WORK/picture.png" null: 2>&1 | sed -n 's/.*(\(.*\))$/\1/p' || true)
    awk -v d="$difference" 'BEGIN { exit !(d != "" && d < 0.15) }' ||
        fail "the ${size}x${size} icon is not the whole picture: ${difference:-no} difference from the 32x32 one"
done

# The installed tutor's windows carry the class that the entry's StartupWMClass
# names, so that a desktop puts them under the entry's icon.
# -noreset: the server would reset whenever its last client leaves (each xdotool
# call is one), and the tutor fails if it connects during the reset.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$WORK/display" 2>/dev/null &
XVFB_PID=$!
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
[ -s "$WORK/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$WORK/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$WORK"
chmod 700 "$WORK"
dbus-run-session -- "$PREFIX/bin/ondivar96" >"$WORK/tutor.log" 2>&1 &
TUTOR_PID=$!
# The title screen: the shown window titled after the program (its caption is empty).
title_screen() {
    local id
    for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
        [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "Ondivar 96" ] && echo "$id" && return
    done
    return 0
}
window=""
for _ in $(seq 100); do
    window=$(title_screen)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "the installed tutor shows no title screen: $(cat "$WORK/tutor.log")"
class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\(.*\)"$/\1/p')
[ "$class" = "$(key StartupWMClass)" ] ||
    fail "the windows' class is \"$class\", the entry's StartupWMClass \"$(key StartupWMClass)\""

echo "PASS: installed in $PREFIX: the tutor stripped, a valid desktop entry, 8 whole icons; the windows' class is \"$class\""
