#!/usr/bin/env bash
# Installs the Debian packages VESKA needs when they are missing.
#   install-packages.sh          the library, the CLI and the library tests
#   install-packages.sh --gui    the same plus Qt 6 for the windowed program
#   install-packages.sh --screenshots  the optional tools of scripts/screenshots.sh
set -euo pipefail

packages=(cmake ninja-build g++ libgtest-dev libgmock-dev)
if [[ "${1:-}" == "--gui" ]]; then
    # poppler-utils: the tests read the text of the PDF pages the program draws.
    packages+=(qt6-base-dev qt6-svg-dev libgl-dev libjpeg62-turbo-dev poppler-utils)
fi
if [[ "${1:-}" == "--screenshots" ]]; then
    packages=(xvfb xdotool imagemagick)
fi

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
