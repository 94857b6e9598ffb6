#!/usr/bin/env bash
# Checks the Debian package as an administrator and a user meet it: lintian;
# apt-get install; the programs, the manual pages and the desktop files from
# the installed paths alone (the sources and the build hidden, a fresh user
# profile, a temporary folder); then apt-get remove and purge leave no file of
# the package behind. Needs root (it installs the package and leaves it
# removed). CI runs it after scripts/build-package.sh.
#   check-package.sh PACKAGE.deb
# With Xvfb and xdotool (install-packages.sh --screenshots) the windowed
# program also runs an installed example on a virtual display (XVFB_DISPLAY
# chooses its number; by default a free one).
set -euo pipefail

failures=0
check() { # description, command...
    local description="$1" start=$SECONDS
    shift
    if "$@"; then
        echo "OK    $description ($((SECONDS - start)) s)"
    else
        echo "FAIL  $description ($((SECONDS - start)) s)"
        failures=$((failures + 1))
    fi
}

# ---------------------------------------------------------------------------
# The checks of the installed package, run as a user with a fresh profile in
# WORK, with nothing but the installed files in reach.
installed_checks() { # work folder
    local work="$1"
    cd "$work/run"
    export HOME="$work/home" PATH=/usr/bin:/bin LANG=C.UTF-8 LC_ALL=C.UTF-8
    unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_DATA_DIRS QT_QPA_PLATFORM LD_LIBRARY_PATH
    mkdir -p "$HOME"
    local examples=/usr/share/doc/veska/examples
    local multiarch
    multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)

    check "the programs are on the PATH" \
        test "$(command -v veska):$(command -v veskagui):$(command -v veska-results)" = \
        /usr/bin/veska:/usr/bin/veskagui:/usr/bin/veska-results
    check "the analysis library lies in VESKA's private folder with its soname" \
        test -f "/usr/lib/$multiarch/veska/libveskacalc.so.1" -a \
        -L "/usr/lib/$multiarch/veska/libveskacalc.so.1"
    check "veska and veska-results find every library they need" \
        bash -c '! ldd /usr/bin/veska /usr/bin/veska-results /usr/bin/veskagui | grep -q "not found"'

    cp "$examples/clay_over_sand_en.vkd" pier.vkd
    local status=0
    veska run pier.vkd >console.txt 2>errors.txt || status=$?
    check "veska run on an installed example exits with 0" test "$status" = 0
    check "its report names the project's title" \
        grep -q "Clay over dense sand - bridge pier shaft" pier.vko
    check "its plot data and run notes are written" test -s pier.vkp -a -f pier.vkr
    check "veska export (through veska-results) gives the results as CSV" \
        bash -c 'veska export pier.vkd --csv -o pier.csv && test "$(wc -l <pier.csv)" -gt 2'
    check "veska plot draws the combined capacity graph as a PNG picture" \
        bash -c 'veska plot pier.vkd --graph combined --out pier.png &&
                 file --brief pier.png | grep -q "^PNG image data, 800 x 600"'
    if veska --help | grep -q '^ *verify'; then
        check "veska verify passes on the installed verification cases" \
            bash -c 'veska verify >verify.txt'
    fi
    check "veskagui --convert writes the project in the current layout" \
        bash -c 'veskagui --convert pier.vkd converted.vkd && test -s converted.vkd'
    check "veskagui --help tells its usage" bash -c 'veskagui --help | grep -q -- --convert'
    check "bash completion of veska is installed" \
        test -f /usr/share/bash-completion/completions/veska

    for page in veska:veska veskagui:veskagui veska-results:veska; do
        check "man ${page%%:*} shows the page of ${page#*:}" \
            bash -c "MANPAGER=cat MANWIDTH=80 man ${page%%:*} 2>/dev/null | grep -q '^NAME' &&
                     MANPAGER=cat MANWIDTH=80 man ${page%%:*} | grep -q '^ *${page#*:} - '"
    done
    check "the manual pages format without warnings" \
        bash -c 'for page in /usr/share/man/man1/veska.1.gz /usr/share/man/man1/veskagui.1.gz; do
                     warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
                     [[ -z "$warnings" ]] || { echo "$warnings"; exit 1; }
                 done'

    local desktop=/usr/share/applications/com.morvane.veska.desktop
    check "desktop-file-validate passes the desktop entry" desktop-file-validate "$desktop"
    check "the desktop entry's generic name and categories" \
        bash -c "grep -qx 'GenericName=Drilled shaft design' $desktop &&
                 grep -qx 'Categories=Science;Engineering;' $desktop"
    check "appstreamcli validates the AppStream metadata" \
        appstreamcli validate --no-net /usr/share/metainfo/com.morvane.veska.metainfo.xml
    check "the icons are installed as SVG and PNG" \
        test -f /usr/share/icons/hicolor/scalable/apps/com.morvane.veska.svg -a \
        -f /usr/share/icons/hicolor/48x48/apps/com.morvane.veska.png

    cp pier.vkd x.vkd
    check "xdg-mime query filetype x.vkd gives application/x-veska-project" \
        test "$(xdg-mime query filetype x.vkd)" = application/x-veska-project
    check "xdg-mime query default application/x-veska-project gives the program" \
        test "$(xdg-mime query default application/x-veska-project)" = com.morvane.veska.desktop

    if [[ -d /usr/share/veska/manual ]]; then
        check "the user's manual is installed" test -n "$(ls -A /usr/share/veska/manual)"
    fi

    if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
        window_run_check
    else
        echo "SKIP  the windowed program's run (Xvfb and xdotool are not installed)"
    fi
    return "$failures"
}

# The windowed program, started from its installed path on a virtual
# display, runs an installed example (Computation, Run Analysis) and writes
# its results.
window_run_check() {
    local displayfile="$work/display" xvfb
    if [[ -n "${XVFB_DISPLAY:-}" ]]; then
        Xvfb ":$XVFB_DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
        xvfb=$!
        echo "$XVFB_DISPLAY" >"$displayfile"
        sleep 1
    else
        exec {displayfd}>"$displayfile"
        Xvfb -displayfd "$displayfd" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
        xvfb=$!
        for _ in $(seq 50); do [[ -s "$displayfile" ]] && break; sleep 0.1; done
    fi
    export DISPLAY=":$(head -n1 "$displayfile")"
    mkdir -p window
    cp /usr/share/doc/veska/examples/belled_shaft_en.vkd window/belled.vkd
    veskagui window/belled.vkd >"$work/veskagui.log" 2>&1 &
    local program=$!
    local window box
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^VESKA 2012' | head -n1 || true)
    if [[ -n "$window" ]]; then
        xdotool windowfocus --sync "$window" 2>/dev/null || true
        sleep 0.5
        xdotool key --window "$window" alt+c r
        box=$(timeout 60 xdotool search --sync --onlyvisible --name '^Veska 2012$' | head -n1 || true)
        [[ -n "$box" ]] && xdotool key Return
    fi
    check "veskagui started from /usr/bin shows its window" test -n "$window"
    check "it runs the installed example (Computation, Run Analysis)" \
        bash -c 'grep -q "Belled" window/belled.vko && test -s window/belled.vkp'
    if [[ -n "${SCREENSHOT:-}" ]] && command -v import >/dev/null; then
        sleep 1
        import -window root "$SCREENSHOT" && echo "      screenshot: $SCREENSHOT"
    fi
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
}

if [[ "${1:-}" == "--installed" ]]; then
    work="$2"
    installed_checks "$work"
    exit $?
fi

# ---------------------------------------------------------------------------
cd "$(dirname "$0")/.."
repo=$(pwd)
deb=$(realpath "${1:?Usage: check-package.sh PACKAGE.deb}")
[[ $(id -u) -eq 0 ]] || {
    echo "check-package.sh installs and removes the package: run it as root." >&2
    exit 1
}
bash scripts/install-packages.sh --check-package
export DEBIAN_FRONTEND=noninteractive

work=$(mktemp -d)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/run"
cp "$deb" "$work/"
cp "$0" "$work/check-package.sh"
local_deb="$work/$(basename "$deb")"

echo "-- lintian"
check "lintian reports no error" lintian --fail-on error "$local_deb"

echo "-- apt-get install"
check "apt-get install ./$(basename "$deb") installs it with its dependencies" \
    apt-get install -y -qq --reinstall "$local_deb"
dpkg-query -L veska | sort >"$work/files.txt"

echo "-- the installed package, used from a temporary folder with a fresh profile"
# The sources and the build folder are hidden where the system allows a
# private mount namespace; otherwise they are only left off every path.
build=$(dirname "$(dirname "$deb")")
hidden=("$repo")
[[ -f "$build/CMakeCache.txt" && "$build" != "$repo"/* ]] && hidden+=("$build")
installed_status=0
if unshare -m true 2>/dev/null; then
    unshare -m bash -c 'for folder in "${@:3}"; do mount -t tmpfs tmpfs "$folder"; done
                        exec bash "$1" --installed "$2"' \
        _ "$work/check-package.sh" "$work" "${hidden[@]}" || installed_status=$?
else
    echo "      (no private mount namespace here: the build stays in place, off every path)"
    bash "$work/check-package.sh" --installed "$work" || installed_status=$?
fi
failures=$((failures + installed_status))

echo "-- apt-get remove and purge"
files_left() { # lists the package's files that are still there (folders of other packages aside)
    while read -r path; do
        if [[ -d "$path" && ! -L "$path" ]]; then
            dpkg-query -S "$path" >/dev/null 2>&1 || echo "$path"
        elif [[ -e "$path" || -L "$path" ]]; then
            echo "$path"
        fi
    done <"$work/files.txt"
}
check "apt-get remove veska" apt-get remove -y -qq veska
check "no file of the package is left after apt-get remove" test -z "$(files_left)"
# Removed, a package without configuration files is gone for dpkg: purge is
# tried on the package installed again.
check "apt-get install it again" apt-get install -y -qq "$local_deb"
check "apt-get purge veska" apt-get purge -y -qq veska
check "no file of the package is left after apt-get purge" test -z "$(files_left)"
check "dpkg knows nothing of veska after the purge" \
    bash -c '! dpkg-query -W -f="\${Status}" veska 2>/dev/null | grep -q .'
check "the desktop's file-type database forgot the project type" \
    bash -c '! test -e /usr/share/mime/application/x-veska-project.xml &&
             ! grep -qs com.morvane.veska /usr/share/applications/mimeinfo.cache'
files_left

if [[ $failures -gt 0 ]]; then
    echo "The package check failed ($failures)."
    exit 1
fi
echo "The package check passed."
