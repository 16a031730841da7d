#!/usr/bin/env bash
# The tutor end to end, in a real X server: starts Xvfb on a free display, runs
# the tutor there with the xcb platform and drives it with xdotool, by keyboard
# (access keys) and by clicks at the places the layouts give. After each step
# it checks which windows are open, by their titles, and keeps a screenshot of
# the whole display in $ARTIFACT_DIR.
#
#   tests/e2e/run_e2e.sh path/to/ondivar96 path/to/ondivar96-walk RUN
#
# Every run begins with the title screen and "&Ouvrir" and ends with "Quitter".
# Between them, as RUN says:
#
# - a topic, named by its first lesson screen (carre, Cercle): the steps that
#   ondivar96-walk gives for it, as the screen model takes them: "Sujets" and
#   the topic's entry, its lesson screens in turn, its quiz button, then on
#   every question screen a wrong answer and its box, the hint, the right
#   answer and its box, and the forward button, to the last "Menu", which
#   leaves the main window alone;
# - "pages": the pages of the menu bar: "Extra", "Angles" and its "Dico";
#   "Aide", "Menu" and page by page to the quiz help page, a wrong answer, the
#   hint, the right answer and back to the main window; then a second run
#   under a window manager (openbox, which draws the title bars and puts a
#   minimise button on every window, message boxes too): an answer box of
#   three questions shows its title whole; the pupil minimises the glossary
#   box and clicks the main window, and the box must be back in front; the
#   pupil closes the main window by its close box, opens the second square
#   lesson, minimises it, and the title screen's taskbar button brings it
#   back;
# - "keyboard": the first square question answered with Tab and Return alone,
#   the pointer away from every window.
#
# The tutor runs in a D-Bus session of its own (dbus-run-session), so that no
# bus daemon outlives it; the run fails if any process it started is still
# there after it.
#
# Needs Xvfb, xdotool, xwininfo, xprop and xmessage (x11-utils), import and
# convert (imagemagick),
# dbus-run-session and openbox; exits with 77 (skipped) when one of them is
# missing. Only the last run
# needs a window manager: windows get the keyboard by xdotool windowfocus, and
# clicks go to places relative to a window's inside.

set -euo pipefail

usage="usage: run_e2e.sh path/to/ondivar96 path/to/ondivar96-walk TOPIC|pages|keyboard"
BIN=${1:?$usage}
WALKER=${2:?$usage}
RUN=${3:?$usage}
ARTIFACT_DIR=${ARTIFACT_DIR:-build/e2e-artifacts}
TIMEOUT=${E2E_TIMEOUT:-10}  # seconds to wait for the windows of a step

for tool in Xvfb xdotool xwininfo xprop xmessage import convert dbus-run-session openbox; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (apt-get install xvfb xdotool x11-utils imagemagick dbus-daemon openbox)" >&2
        exit 77
    fi
done
[ -x "$BIN" ] || { echo "FAIL: no program at $BIN" >&2; exit 1; }
# A topic's steps, before anything starts: tab-separated shot, what, how,
# window, argument and the titles of the windows open after the step.
if [ "$RUN" != pages ] && [ "$RUN" != keyboard ]; then
    walk_status=0
    WALK=$("$WALKER" "$RUN") || walk_status=$?
    [ "$walk_status" -eq 0 ] || { echo "FAIL: no way through $RUN (ondivar96-walk: $walk_status)" >&2; exit 1; }
fi

mkdir -p "$ARTIFACT_DIR"
rm -f "$ARTIFACT_DIR"/*.png "$ARTIFACT_DIR"/steps.log
WORK=$(mktemp -d)
XVFB_PID=""
TUTOR_PID=""
WM_PID=""

# Every process this run starts carries this mark in its environment.
export E2E_MARK="ondivar-e2e-$$-$RANDOM"

# The processes, other than this script, that carry the mark.
marked_processes() {
    local p
    for p in /proc/[0-9]*; do
        [ "${p#/proc/}" = "$$" ] && continue
        tr '\0' '\n' 2>/dev/null <"$p/environ" | grep -qx "E2E_MARK=$E2E_MARK" && echo "${p#/proc/}"
    done
    return 0
}

cleanup() {
    local status=$? left pid
    if [ -n "$TUTOR_PID" ]; then kill "$TUTOR_PID" 2>/dev/null || true; fi
    if [ -n "$WM_PID" ]; then kill "$WM_PID" 2>/dev/null || true; fi
    if [ -n "${RULER_PID:-}" ]; then kill "$RULER_PID" 2>/dev/null || true; fi
    if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    sleep 0.2
    left=$(marked_processes)
    if [ -n "$left" ] && [ "$status" -ne 0 ]; then
        # A run that failed halfway killed the tutor's bus session from outside,
        # which leaves its bus daemon behind: end it without a second report.
        kill $left 2>/dev/null || true
    elif [ -n "$left" ]; then
        echo "FAIL: processes left running after the run:" >&2
        for pid in $left; do echo "    $pid $(tr '\0' ' ' 2>/dev/null <"/proc/$pid/cmdline")" >&2; done
        kill $left 2>/dev/null || true
        status=1
    fi
    rm -rf "$WORK"
    exit "$status"
}
trap cleanup EXIT

# ---- The X server and the tutor ------------------------------------------------

# Xvfb picks a free display itself and writes its number to the given descriptor.
# -noreset: by default the server resets whenever its last client leaves (each
# xdotool call is a client), and a program that connects during the reset fails.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$WORK/display" 2>"$WORK/xvfb.log" &
XVFB_PID=$!
for _ in $(seq 100); do
    [ -s "$WORK/display" ] && break
    sleep 0.1
done
[ -s "$WORK/display" ] || { echo "FAIL: Xvfb did not start" >&2; cat "$WORK/xvfb.log" >&2; exit 1; }
DISPLAY=":$(head -n1 "$WORK/display")"
export DISPLAY
echo "X server on $DISPLAY; screenshots in $ARTIFACT_DIR"

export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

start_tutor() {
    dbus-run-session -- "$BIN" >>"$ARTIFACT_DIR/tutor.log" 2>&1 &
    TUTOR_PID=$!
}
: >"$ARTIFACT_DIR/tutor.log"
start_tutor

# ---- Windows -------------------------------------------------------------------

STEP=0
SHOTS=0
CURRENT="start"

fail() {
    echo "FAIL at step $STEP ($CURRENT): $*" >&2
    echo "open windows:" >&2
    open_windows | sed 's/^/    /' >&2
    import -window root "$ARTIFACT_DIR/failure.png" 2>/dev/null || true
    exit 1
}

# "id<TAB>title" of every mapped top-level window with a title, menus and other
# override-redirect popups left out. Only the windows of programs are looked
# at, those with a class (WM_CLASS): a window manager's frames hold dozens of
# windows without one.
window_list() {
    local id name
    for id in $(xdotool search --onlyvisible --class . 2>/dev/null); do
        name=$(xdotool getwindowname "$id" 2>/dev/null) || continue
        [ -n "$name" ] || continue
        xwininfo -id "$id" -all 2>/dev/null | grep -qi 'Override Redirect State: yes' && continue
        printf '%s\t%s\n' "$id" "$name"
    done
}

open_windows() { window_list | cut -f2- | LC_ALL=C sort; }

window_id() {
    window_list | awk -F'\t' -v t="$1" '$2 == t { print $1; exit }'
}

# Waits until exactly these windows are open (the title screen's window is
# titled after the program, "Ondivar 96", since its caption is empty).
expect_windows() {
    local want got
    want=$(printf '%s\n' "$@" | LC_ALL=C sort)
    for _ in $(seq $((TIMEOUT * 10))); do
        got=$(open_windows)
        [ "$got" = "$want" ] && return 0
        kill -0 "$TUTOR_PID" 2>/dev/null || fail "the tutor has ended"
        sleep 0.1
    done
    fail "expected the windows [$(echo "$want" | paste -sd '|')], found [$(echo "$got" | paste -sd '|')]"
}

step() {
    STEP=$((STEP + 1))
    CURRENT="$1"
    echo "step $STEP: $CURRENT" | tee -a "$ARTIFACT_DIR/steps.log"
}

# The whole display, numbered in the order taken.
shot() {
    sleep 0.3  # let the last window finish painting
    SHOTS=$((SHOTS + 1))
    import -window root "$(printf '%s/%02d-%s.png' "$ARTIFACT_DIR" "$SHOTS" "$1")"
}

# Keys to the window with that title (access keys: alt+q).
keys_to() {
    local id
    id=$(window_id "$1")
    [ -n "$id" ] || fail "no window \"$1\" for the keys $2"
    xdotool windowfocus --sync "$id"
    xdotool key --clearmodifiers "$2"
}

# A click at a place of a window's inside, in pixels.
click_in() {
    local id
    id=$(window_id "$1")
    [ -n "$id" ] || fail "no window \"$1\" to click in"
    xdotool mousemove --window "$id" "$2" "$3" click 1
}

# Waits until a menu (an override-redirect popup) is shown.
expect_menu() {
    local id
    for _ in $(seq $((TIMEOUT * 10))); do
        for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
            xwininfo -id "$id" -all 2>/dev/null | grep -qi 'Override Redirect State: yes' && return 0
        done
        sleep 0.1
    done
    fail "no menu opened"
}

# Closes the message box with that title by its OK button (Return).
close_box() {
    keys_to "$1" Return
}

# ---- The start ---------------------------------------------------------------------

MAIN=" Ondivar 96"

step "title screen"
expect_windows "Ondivar 96"
shot title-screen

step "&Ouvrir opens the main window and closes the title screen"
keys_to "Ondivar 96" alt+o
expect_windows "$MAIN"
shot main-window

# ---- A topic ------------------------------------------------------------------------

# The steps in $WALK, all of them, or up to the one whose shot is named by the
# argument. TITLES holds the windows open after the last step taken.
walk_topic() {
    local shotname what how window argument windows
    while IFS=$'\t' read -r -u 3 shotname what how window argument windows; do
        step "$what ($how on \"$window\")"
        case $how in
        menu)  # "Sujets", then so many entries down
            click_in "$MAIN" 25 10
            expect_menu
            # shellcheck disable=SC2046
            xdotool key $(for _ in $(seq "$argument"); do echo Down; done) Return
            ;;
        keys | close) keys_to "$window" "$argument" ;;
        # shellcheck disable=SC2086
        click) click_in "$window" $argument ;;
        *) fail "unknown step \"$how\"" ;;
        esac
        IFS='|' read -r -a TITLES <<<"$windows"
        expect_windows "${TITLES[@]}"
        shot "$shotname"
        [ "$shotname" = "${1:-}" ] && return 0
    done 3<<<"$WALK"
    [ -z "${1:-}" ] || fail "the walk has no step \"$1\""
}

# ---- The pages of the menu bar -----------------------------------------------------

# Opens the menu the given number of titles right of "Sujets" (the keyboard
# skips the empty slots between the titles), its first entry highlighted.
open_menu() {
    click_in "$MAIN" 25 10
    expect_menu
    local i
    for ((i = 0; i < $1; i++)); do xdotool key Right; done
    sleep 0.2
}

angles_page() {
    local angles=" Ondivar 96 - Les angles." dico="Ondivar 95 v.1.00 {32 bits} - Dico."
    step "Extra, Angles opens the angles page"
    open_menu 6
    xdotool key Return
    expect_windows "$MAIN" "$angles"
    shot angles

    step "Dico shows the angles page's glossary box"
    click_in "$angles" $(((240 + 615 / 2) / 15 + 2)) $(((5280 + 375 / 2) / 15 + 2))
    expect_windows "$MAIN" "$angles" "$dico"
    shot angles-dico
    close_box "$dico"
    expect_windows "$MAIN" "$angles"

    step "&Fermer closes the angles page"
    keys_to "$angles" alt+f
    expect_windows "$MAIN"
}

# ---- The help pages ---------------------------------------------------------------

# A click in the middle of a control given by its place in twips, on a page
# whose controls lie on the screen itself (no panel).
click_on_page() {
    local title=$1 left=$2 top=$3 width=$4 height=$5
    click_in "$title" $(((left + width / 2) / 15)) $(((top + height / 2) / 15))
}

help_pages() {
    local menu=" Ondivar 96 - Aide - Menu." eao=" Ondivar 96 - Aide - EAO." qcm=" Ondivar 96 - Aide - QCM."
    step "Aide, Menu opens the menu help page"
    open_menu 5
    xdotool key Down Return
    expect_windows "$MAIN" "$menu"
    shot help-menu

    step "EAO closes the menu help page and opens the lesson help page"
    click_on_page "$menu" 6840 2640 855 375
    expect_windows "$MAIN" "$eao"
    shot help-eao

    step "&QCM (cours 2) opens the quiz help page and closes the lesson help page"
    keys_to "$eao" alt+q
    expect_windows "$MAIN" "$qcm"
    shot help-qcm

    step "the quiz help page: a wrong answer, the hint, the right answer"
    click_on_page "$qcm" 960 3720 1335 255  # "Réponse 1"
    expect_windows "$MAIN" "$qcm" "QCM 1/4. Le carré - réponse 1."
    close_box "QCM 1/4. Le carré - réponse 1."
    expect_windows "$MAIN" "$qcm"
    click_on_page "$qcm" 240 4560 1215 255  # "Au secours !"
    expect_windows "$MAIN" "$qcm" "Aide QCM. Le carré - question 1."
    shot help-qcm-hint
    close_box "Aide QCM. Le carré - question 1."
    expect_windows "$MAIN" "$qcm"
    click_on_page "$qcm" 4440 3720 1335 255  # "Réponse 3"
    expect_windows "$MAIN" "$qcm" "QCM 4/4. Le carré - réponse 3."
    close_box "QCM 4/4. Le carré - réponse 3."
    expect_windows "$MAIN" "$qcm"

    step "Question 2 à 4 et Menu closes the quiz help page"
    click_on_page "$qcm" 5760 4560 2295 255
    expect_windows "$MAIN"
}
# ---- The first question by the keyboard alone ---------------------------------------

# The first square question answered with Tab and Return only, each key to
# whichever window has the keyboard (no window is given it by hand): the
# question opens with its first answer focused, and each box gives the
# keyboard back to the question when it closes, without a window manager.
keyboard_question() {
    local wrong="QCM 1/4. Le carré - réponse 1." right="QCM 1/4. Le carré - réponse 2."
    local Q1=" Le carré (question 1)" Q2=" Le carré (question 2)"
    step "the keyboard alone: the first square question opens with its first answer focused"
    click_in "$MAIN" 25 10
    expect_menu
    xdotool key Down Return
    expect_windows "$MAIN" " Le carré (cours 1)"
    keys_to " Le carré (cours 1)" alt+c
    expect_windows "$MAIN" " Le carré (cours 1)" " Le carré (cours 2)"
    keys_to " Le carré (cours 2)" alt+q
    expect_windows "$MAIN" "$Q1"
    # The pointer away from every window: the keys cannot reach the question
    # by way of the pointer, only by the keyboard's own focus.
    xdotool mousemove 1270 1010
    shot keyboard-question

    step "the keyboard alone: Return answers with the first answer, Return closes its box"
    xdotool key Return
    expect_windows "$MAIN" "$Q1" "$wrong"
    xdotool key Return
    expect_windows "$MAIN" "$Q1"

    step "the keyboard alone: the focus is back, on the next answer; Return, then Return"
    xdotool key Return
    expect_windows "$MAIN" "$Q1" "$right"
    xdotool key Return
    expect_windows "$MAIN" "$Q1"
    shot keyboard-question-answered

    step "the keyboard alone: Tab past the hint, the units and the calculator to &Question 2, Return"
    xdotool key Tab Tab Tab Tab Return
    expect_windows "$MAIN" "$Q2"
    shot keyboard-question-2
    # Question 2 stays open over the main window's menu bar; with no window
    # manager, a click would not bring the main window up.
    xdotool windowraise "$(window_id "$MAIN")"
}
# ---- The end --------------------------------------------------------------------------

# The program must end, and well, after what has just been done.
expect_end() {
    for _ in $(seq $((TIMEOUT * 10))); do
        kill -0 "$TUTOR_PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$TUTOR_PID" 2>/dev/null && fail "the tutor is still running after $1"
    wait "$TUTOR_PID" || fail "the tutor ended with status $?"
    TUTOR_PID=""
}

# "Sujets", then "Quitter", the last entry.
quit_by_menu() {
    click_in "$MAIN" 25 10
    expect_menu
    xdotool key Up Return
    expect_end Quitter
}

case $RUN in
pages)
    angles_page
    help_pages
    ;;
keyboard) keyboard_question ;;
*) walk_topic ;;
esac

step "Quitter ends the program"
quit_by_menu
[ "$RUN" = pages ] || { echo "PASS: $STEP steps; screenshots in $ARTIFACT_DIR"; exit 0; }

# ---- Under a window manager ----------------------------------------------------------
#
# openbox draws the title bars: answer boxes show their titles whole; a minimised
# box comes back; a lesson without a taskbar button, minimised after the main
# window has closed, comes back with the title screen's taskbar button.

DICO="Ondivar 96 v.1.00 {32 bits} - Dico."
TITLE="Ondivar 96"
RULER_PID=""
TITLES=()

start_window_manager() {
    openbox >"$ARTIFACT_DIR/openbox.log" 2>&1 &
    WM_PID=$!
    for _ in $(seq $((TIMEOUT * 10))); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    fail "openbox did not start"
}

stop_window_manager() {
    kill "$WM_PID" 2>/dev/null || true
    wait "$WM_PID" 2>/dev/null || true
    WM_PID=""
}

# Waits until the window with that title is shown, has the keyboard and lies
# above every other window the window manager keeps.
expect_in_front() {
    local id top active
    for _ in $(seq $((TIMEOUT * 10))); do
        id=$(window_id "$1")
        if [ -n "$id" ]; then
            active=$(xdotool getactivewindow 2>/dev/null || true)
            top=$(xprop -root _NET_CLIENT_LIST_STACKING | awk '{ print $NF }')
            [ "$active" = "$id" ] && [ "$((top))" = "$id" ] && return 0
        fi
        sleep 0.1
    done
    fail "\"$1\" is not in front (shown: ${id:-no}, active window: ${active:-none}, on top: ${top:-none})"
}

# The window with that title among those the window manager keeps, shown or
# minimised.
managed_window_id() {
    local id
    for id in $(xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*'); do
        [ "$(xdotool getwindowname "$id")" = "$1" ] && { echo "$((id))"; return 0; }
    done
    fail "the window manager keeps no window \"$1\""
}

# The parts of the title bar openbox draws for a window, one a line: id,
# width and left edge. openbox puts a frame around the window (the frame is
# the child of the root window that holds it), and in the frame a title bar:
# the frame's child that holds windows lower than itself, the icon, the
# title's label and the buttons (its corners and edges are 3 pixels thin).
title_bar_parts() {
    local frame=$1 parent root
    root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
    while parent=$(xwininfo -tree -id "$frame" | awk '/Parent window id:/ { print $4 }') && [ "$((parent))" != "$((root))" ]; do
        frame=$parent
    done
    # The frame's tree, each window one line deeper in than its parent.
    xwininfo -tree -id "$frame" | awk '/^ +0x/ {
        depth = match($0, /[^ ]/)
        if (top == 0) top = depth
        if (depth > top && inner == 0) inner = depth
        split($(NF - 1), g, /[x+-]/)  # width, height, left, top
        if (depth == top) bar = g[2]
        else if (depth == inner && g[2] > 3 && g[2] < bar) print $1, g[1], g[3]
    }'
}

# The title's label: the widest part of the title bar.
title_label() {
    local label
    label=$(title_bar_parts "$1" | sort -k2,2n | tail -n1 | cut -d' ' -f1)
    [ -n "$label" ] || fail "no title bar around window $1"
    echo "$label"
}

# A click on the close box of the window with that title: the rightmost part
# of its title bar, as openbox's title layout (icon, title, minimise,
# maximise, close) puts it.
click_close_box() {
    local id box
    id=$(window_id "$1")
    [ -n "$id" ] || fail "no window \"$1\" to close"
    box=$(title_bar_parts "$id" | sort -k3,3n | tail -n1 | cut -d' ' -f1)
    [ -n "$box" ] || fail "no title bar around \"$1\""
    xdotool mousemove --window "$box" 5 5 click 1
}

# How many columns of a title's label the title covers, as drawn now: the
# columns that differ from the label's first one, its bare ground (openbox
# draws the ground in rows, the same in every column).
title_width() {
    local label=$1 picture="$WORK/label.png" size
    import -window "$label" "$picture"
    size=$(identify -format '%wx%h' "$picture")
    convert "$picture" \( +clone -crop "1x${size#*x}+0+0" +repage -scale "$size!" \) \
        -compose difference -composite -colorspace gray -threshold 15% -format '%@' info: | cut -dx -f1
}

# The title of the window in front is drawn whole: as many columns of its
# label as the same title takes on a window wide enough for it (an xmessage
# window given that title), both in front. A title the window manager cut
# ("QCM 1/4. Le c… é - réponse 1.") covers fewer.
expect_whole_title() {
    local title=$1 shown ruler="" whole
    expect_in_front "$title"
    shown=$(title_width "$(title_label "$(window_id "$title")")")
    xmessage -name ondivar-ruler -title ondivar-ruler -geometry 1200x40+0+0 " " >/dev/null 2>&1 &
    RULER_PID=$!
    for _ in $(seq $((TIMEOUT * 10))); do
        ruler=$(window_id ondivar-ruler)
        [ -n "$ruler" ] && break
        sleep 0.1
    done
    [ -n "$ruler" ] || fail "the ruler window did not open"
    xprop -id "$ruler" -f _NET_WM_NAME 8u -set _NET_WM_NAME "$title"
    xdotool windowactivate --sync "$ruler"
    # The window manager tells the title it shows once it has taken it.
    for _ in $(seq $((TIMEOUT * 10))); do
        xprop -id "$ruler" _NET_WM_VISIBLE_NAME | grep -qxF "_NET_WM_VISIBLE_NAME(UTF8_STRING) = \"$title\"" && break
        sleep 0.1
    done
    sleep 0.3  # and has drawn it
    whole=$(title_width "$(title_label "$ruler")")
    kill "$RULER_PID"
    wait "$RULER_PID" 2>/dev/null || true
    RULER_PID=""
    expect_windows "${TITLES[@]}"
    [ "$shown" = "$whole" ] || fail "the title \"$title\" is cut: it covers $shown columns of its title bar, $whole whole"
}

step "under openbox: the title screen, the main window"
start_window_manager
start_tutor
expect_windows "$TITLE"
keys_to "$TITLE" alt+o
expect_windows "$MAIN"

# An answer box of questions whose boxes are narrower than their titles.
for way in carre:qcarre tri_rect:Qtr_rct los:qlos2; do
    WALK=$("$WALKER" "${way%%:*}")
    walk_topic "${way#*:}-wrong"
    box=${TITLES[-1]}
    step "under openbox: the box \"$box\" shows its title whole"
    expect_whole_title "$box"
    shot "wm-${way#*:}-box"
    close_box "$box"
    unset 'TITLES[-1]'
    expect_windows "${TITLES[@]}"
    step "under openbox: the close box closes \"${TITLES[-1]}\""
    click_close_box "${TITLES[-1]}"
    expect_windows "$MAIN"
done

step "under openbox: the first square lesson, &Dico shows the glossary box"
click_in "$MAIN" 25 10
expect_menu
xdotool key Down Return
expect_windows "$MAIN" " Le carré (cours 1)"
keys_to " Le carré (cours 1)" alt+d
expect_windows "$MAIN" " Le carré (cours 1)" "$DICO"
expect_in_front "$DICO"
shot wm-glossary-box

step "under openbox: the pupil minimises the box, then clicks the main window"
xdotool windowminimize "$(window_id "$DICO")"
sleep 0.5
click_in "$MAIN" 1000 800
expect_windows "$MAIN" " Le carré (cours 1)" "$DICO"
expect_in_front "$DICO"
shot wm-box-back-in-front

step "under openbox: OK closes the box; the main window's close box brings the title screen back"
close_box "$DICO"
expect_windows "$MAIN" " Le carré (cours 1)"
click_close_box "$MAIN"
expect_windows "$TITLE" " Le carré (cours 1)"

step "under openbox: &Cours 2 opens the second square lesson, with the main window gone"
keys_to " Le carré (cours 1)" alt+c
expect_windows "$TITLE" " Le carré (cours 1)" " Le carré (cours 2)"
shot wm-lessons-after-the-main-window

# Neither lesson has a taskbar button: minimised, they go with the title
# screen, and no window is left shown; the title screen's taskbar button (a
# click on it activates the window) brings them back.
step "under openbox: the pupil minimises the second lesson; the title screen's taskbar button brings it back"
xdotool windowminimize "$(window_id " Le carré (cours 2)")"
expect_windows
xdotool windowactivate "$(managed_window_id "$TITLE")"
expect_windows "$TITLE" " Le carré (cours 1)" " Le carré (cours 2)"
shot wm-lessons-back

step "under openbox: &Fermer on the title screen ends the program"
keys_to "$TITLE" alt+f
expect_end "&Fermer"
stop_window_manager

echo "PASS: $STEP steps; screenshots in $ARTIFACT_DIR"
