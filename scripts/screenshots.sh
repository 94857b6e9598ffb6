#!/usr/bin/env bash
# Starts the windowed program on a virtual X display, drives it with the
# keyboard as a user would, checks what it shows, and saves screenshots.
#   scripts/screenshots.sh            uses build/ and writes build/screenshots/
#   BUILD_DIR=other scripts/screenshots.sh
# Needs xvfb, xdotool and imagemagick (scripts/install-packages.sh --screenshots).
# The program runs with its own settings folder, so the user's stay untouched.
set -euo pipefail
cd "$(dirname "$0")/.."

build="${BUILD_DIR:-build}"
program="$build/bin/veskagui"
shots="$build/screenshots"
[[ -x "$program" ]] || { echo "Build the program first: $program is missing." >&2; exit 1; }
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || {
        echo "$tool is missing: bash scripts/install-packages.sh --screenshots" >&2
        exit 1
    }
done
mkdir -p "$shots"

work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# A free display of the given screen size: Xvfb picks the number and
# writes it to a file.
start_display() { # screen size (1280x800x24)
    local file="$work/display-$1"
    exec {displayfd}>"$file"
    Xvfb -displayfd "$displayfd" -screen 0 "$1" -nolisten tcp >>"$work/xvfb.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 50); do [[ -s "$file" ]] && break; sleep 0.1; done
    export DISPLAY=":$(head -n1 "$file")"
}
start_display 1280x800x24
export XDG_CONFIG_HOME="$work/config" HOME="$work/home"
mkdir -p "$XDG_CONFIG_HOME" "$HOME"
unset QT_QPA_PLATFORM

failures=0
check() { # description, expected, actual
    if [[ "$2" == "$3" ]]; then
        echo "OK    $1"
    else
        echo "FAIL  $1: expected \"$2\", got \"$3\""
        failures=$((failures + 1))
    fi
}
shot() {
    sleep 0.6
    import -window root "$shots/$1.png"
    echo "      saved $shots/$1.png"
}
title() { xdotool getwindowname "$window"; }

cp examples/clay_over_sand_en.vkd "$work/pier_a.vkd"
"$program" "$work/pier_a.vkd" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
window="$(xdotool search --sync --onlyvisible --name '^VESKA 2012' | head -n1)"
xdotool windowfocus --sync "$window"
sleep 0.5
check "caption of the project on the command line" "VESKA 2012.7.11 - Pier_a" "$(title)"
shot 01-main-window

# A menu dropped down by its access key (then `extra` keys), shot, and closed.
menu_shot() { # name, keys...
    local name="$1"
    shift
    xdotool key --window "$window" "$@"
    shot "$name"
    xdotool key Escape Escape
    sleep 0.3
}
menu_shot 02-file-menu alt+f
menu_shot 03-data-menu alt+t
menu_shot 04-data-units-submenu alt+t Down Right
menu_shot 05-computation-menu alt+c
menu_shot 06-help-menu alt+h

# Computation, Run Analysis on the project of the command line: the library
# writes the same results as the command-line runner on the same file, the
# completion box comes up, and the Graphics menu offers the graphs.
runner="$(realpath -m "$build/cli/veska")"
menu_shot 06b-graphics-menu-before-run alt+g
xdotool key --window "$window" alt+c r
box="$(timeout 60 xdotool search --sync --onlyvisible --name '^Veska 2012$' | head -n1 || true)"
check "completion box after Alt+C, R" "shown" "$([[ -n "$box" ]] && echo shown || echo missing)"
shot 06c-run-completed
xdotool key Return
sleep 0.5
xdotool windowfocus --sync "$window"
check "names.dat removed after the run" "gone" \
    "$([[ -e "$work/names.dat" ]] && echo there || echo gone)"
mkdir -p "$work/gui"
cp "$work"/pier_a.vko "$work"/pier_a.vkp "$work"/pier_a.vkr "$work/gui/"
if [[ -x "$runner" ]]; then
    (cd "$work" && "$runner" run pier_a.vkd >/dev/null) || true
    masked() { sed 's/Date: .*/Date/' "$1"; }
    check "report as the command-line runner writes it (date masked)" "same" \
        "$(cmp -s <(masked "$work/gui/pier_a.vko") <(masked "$work/pier_a.vko") && echo same ||
            echo different)"
    check "plot data as the command-line runner writes them" "same" \
        "$(cmp -s "$work/gui/pier_a.vkp" "$work/pier_a.vkp" && echo same || echo different)"
    check "run notes as the command-line runner writes them" "same" \
        "$(cmp -s "$work/gui/pier_a.vkr" "$work/pier_a.vkr" && echo same || echo different)"
else
    check "command-line runner built" "yes" "no"
fi
check "caption after the run" "VESKA 2012.7.11 - Pier_a" "$(title)"
menu_shot 06d-graphics-menu-after-run alt+g

# Graphics, Combined Plots vs Depth (ultimate): the graph window opens
# maximised; its Plot menu adds the soil layer strip. The last Graphics item
# shows the combined load-settlement graph.
xdotool key --window "$window" alt+g o
sleep 0.8
check "caption with the combined capacity graph (Alt+G, O)" \
    "VESKA 2012.7.11 - Pier_a - [Axial Capacity vs Depth (Ultimate)]" "$(title)"
shot 06e-combined-capacity-graph
menu_shot 06f-graph-plot-menu alt+p
# Two items take S: the first is selected, Return chooses it.
xdotool key --window "$window" alt+p s Return
shot 06g-capacity-graph-with-soil-layers
xdotool key --window "$window" alt+g Up Return
sleep 0.8
read -r x y w h < <(xdotool getwindowgeometry --shell "$window" |
    awk -F= '/^(X|Y|WIDTH|HEIGHT)=/ {printf "%s ", $2} END {print ""}')
xdotool mousemove $((x + w / 2)) $((y + h / 2))
sleep 0.5
shot 06h-combined-load-settlement-graph
xdotool mousemove 0 0

xdotool key --window "$window" ctrl+n
sleep 0.5
check "caption after Ctrl+N" "VESKA 2012.7.11 - NewShaft" "$(title)"
shot 07-new-project

# File, Exit on an unchanged project ends the program and writes the settings.
xdotool key --window "$window" alt+f x
for _ in $(seq 50); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$program_pid" 2>/dev/null; then
    check "program ended by File, Exit" "ended" "running"
else
    check "program ended by File, Exit" "ended" "ended"
fi
settings="$XDG_CONFIG_HOME/Morvane/VESKA.ini"
check "settings written on exit" "yes" "$([[ -f "$settings" ]] && grep -q 'File1=' "$settings" &&
    grep -q 'Main%20Window%20Geometry=' "$settings" && echo yes || echo no)"
check "recent file list holds nothing opened by the command line" "File1=" \
    "$(grep -o 'File1=.*' "$settings" || true)"

# The elevation view of the start, and a second one by Alt+C, V, for a
# belled shaft in a four-layer profile; the program then ends unchanged.
cp examples/belled_shaft_en.vkd "$work/belled.vkd"
"$program" "$work/belled.vkd" >>"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
window="$(xdotool search --sync --onlyvisible --name '^VESKA 2012' | head -n1)"
xdotool windowfocus --sync "$window"
sleep 0.5
check "caption of the belled shaft's project" "VESKA 2012.7.11 - Belled" "$(title)"
shot 08-elevation-view-at-start
xdotool key --window "$window" alt+c v
shot 09-elevation-view-command
xdotool key --window "$window" alt+f x
for _ in $(seq 50); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
check "program ended after the elevation views" "ended" \
    "$(kill -0 "$program_pid" 2>/dev/null && echo running || echo ended)"

# The input dialogs, the control options and the about box, each opened by
# its access keys, at 96 dpi and at 192 dpi (twice the scale, on a screen
# twice as large). Ctrl+F4 closes each dialog after its shot.
dialog_shots() { # dpi, scale factor, screen size
    local dpi="$1" project="$work/dialogs-$1.vkd" display="$DISPLAY"
    [[ "$2" == 1 ]] || start_display "$3"
    cp examples/clay_over_sand_en.vkd "$project"
    QT_SCALE_FACTOR="$2" "$program" "$project" >>"$work/program.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
    window="$(xdotool search --sync --onlyvisible --name "^VESKA 2012.7.11 - Dialogs-$dpi" |
        head -n1)"
    xdotool windowfocus --sync "$window"
    sleep 0.5
    # Keys as a keyboard types them, to the window that has the focus.
    keys() { xdotool key --delay 40 "$@"; sleep 0.4; }
    typed() { xdotool key ctrl+a; xdotool type --delay 15 "$1"; }

    keys alt+t t
    typed "Pier 7 - north abutment, typed at $dpi dpi"
    keys ctrl+s
    check "title typed in the title dialog is line 1 after Ctrl+S ($dpi dpi)" \
        "Pier 7 - north abutment, typed at $dpi dpi" "$(head -n1 "$project")"
    shot "20-title-dialog-$dpi-dpi"
    keys ctrl+F4

    keys alt+t d
    typed "2*1.5"
    keys Tab
    shot "21-shaft-properties-$dpi-dpi"
    keys alt+t u s
    shot "22-shaft-properties-si-$dpi-dpi"
    keys alt+t u e ctrl+s
    check "minimum diameter 2*1.5 saved as 3 ($dpi dpi)" "3" "$(sed -n 4p "$project" | cut -d' ' -f1)"
    keys ctrl+F4

    keys alt+t w
    shot "23-water-table-$dpi-dpi"
    keys ctrl+F4 alt+t f
    shot "24-factor-of-safety-$dpi-dpi"
    keys ctrl+F4 alt+t c Return alt+u
    shot "25-shaft-length-uplift-$dpi-dpi"
    keys alt+t c Down Return
    shot "26-design-load-$dpi-dpi"
    keys ctrl+F4 alt+t o
    shot "27-control-options-$dpi-dpi"
    # Browse starts from the program typed; the dialog lists programs only.
    keys Tab Tab
    typed /usr/bin/sh
    keys alt+b
    sleep 1
    shot "28-control-options-browse-$dpi-dpi"
    # Windows of their own take the keys until they close.
    xdotool key Escape
    xdotool windowfocus --sync "$window"
    keys ctrl+F4 alt+h a
    shot "29-about-box-$dpi-dpi"
    xdotool key Return
    xdotool windowfocus --sync "$window"
    sleep 0.4

    keys ctrl+s alt+f x
    for _ in $(seq 50); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
    check "program ended after the dialogs ($dpi dpi)" "ended" \
        "$(kill -0 "$program_pid" 2>/dev/null && echo running || echo ended)"
    export DISPLAY="$display"
}
dialog_shots 96 1
dialog_shots 192 2 2560x1600x24

# The soil layer table of a many-layer project (Data, Soil Layer Data) and
# the property table of its first layer, opened from the layer's button.
cp examples/large_profile_en.vkd "$work/large_profile.vkd"
"$program" "$work/large_profile.vkd" >>"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
window="$(xdotool search --sync --onlyvisible --name '^VESKA 2012.7.11 - Large_profile' | head -n1)"
xdotool windowfocus --sync "$window"
sleep 0.5
xdotool key --window "$window" alt+t l
shot 10-soil-layer-table
# Tab goes from the grid to the soil-type lists of the ten rows in view,
# then to the layers' buttons.
xdotool key --window "$window" --delay 80 $(printf 'Tab %.0s' $(seq 11)) space
shot 11-layer-property-table
xdotool key --window "$window" Escape

echo "Screenshots are in $shots/."
exit $((failures > 0))
