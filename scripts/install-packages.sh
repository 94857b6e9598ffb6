#!/usr/bin/env bash
# Installs the Debian packages VESKA needs when they are missing.
#   install-packages.sh          the library, the CLI and the library tests
#   install-packages.sh --gui    the same plus Qt 6 for the windowed program
#   install-packages.sh --package        the tools of scripts/build-package.sh
#   install-packages.sh --check-package  the tools of scripts/check-package.sh
#   install-packages.sh --screenshots    the optional tools of scripts/screenshots.sh
# Several groups may be given at once.
set -euo pipefail

base=(cmake ninja-build g++ libgtest-dev libgmock-dev)
packages=()
[[ $# -eq 0 ]] && packages=("${base[@]}")
for group in "$@"; do
    case "$group" in
    # poppler-utils: the tests read the text of the PDF pages the program draws.
    --gui) packages+=("${base[@]}" qt6-base-dev qt6-svg-dev libgl-dev libjpeg62-turbo-dev poppler-utils) ;;
    # dpkg-shlibdeps and file for CPack, gzip for the manual pages,
    # rsvg-convert for the PNG icons.
    --package) packages+=(dpkg-dev file gzip librsvg2-bin) ;;
    # xdg-mime tells file types with mimetype (libfile-mimeinfo-perl).
    --check-package)
        packages+=(lintian desktop-file-utils appstream shared-mime-info xdg-utils
            libfile-mimeinfo-perl man-db)
        ;;
    --screenshots) packages+=(xvfb xdotool imagemagick) ;;
    *)
        echo "install-packages.sh: unknown group $group" >&2
        exit 64
        ;;
    esac
done

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
if [[ ${#missing[@]} -eq 0 ]]; then
    exit 0
fi

if ! command -v apt-get >/dev/null; then
    echo "Please install these packages: ${missing[*]}" >&2
    exit 1
fi
sudo=()
if [[ $(id -u) -ne 0 ]]; then
    if command -v sudo >/dev/null; then
        sudo=(sudo)
    else
        echo "Installing ${missing[*]} needs root; run this as root or install them yourself." >&2
        exit 1
    fi
fi
echo "Installing ${missing[*]} ..."
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
