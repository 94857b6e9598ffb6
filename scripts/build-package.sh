#!/usr/bin/env bash
# Builds VESKA for release (the CMake preset "release", in build-release/ or
# BUILD_DIR) and its Debian package with CPack, and prints the package's path
# as the last line.
#   build-package.sh              a release build, then the package
#   build-package.sh --from DIR   the package of the build in DIR (configured
#                                 with CMAKE_INSTALL_PREFIX=/usr, as every
#                                 preset is): CI packs its tested build/
# The binaries are stripped in the package either way.
set -euo pipefail
cd "$(dirname "$0")/.."

from=""
case "${1:-}" in
"") ;;
--from)
    from="${2:?build-package.sh: --from needs a build folder}"
    ;;
*)
    echo "Usage: build-package.sh [--from BUILD_DIR]" >&2
    exit 64
    ;;
esac

bash scripts/install-packages.sh --gui --package >&2
jobs="${JOBS:-$(nproc)}"
if [[ -n "$from" ]]; then
    build="$from"
    [[ -f "$build/CPackConfig.cmake" ]] || {
        echo "build-package.sh: $build is not a configured build folder" >&2
        exit 1
    }
    prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
    [[ "$prefix" == /usr ]] || {
        echo "build-package.sh: $build installs into $prefix, the package into /usr:" \
            "configure it with -DCMAKE_INSTALL_PREFIX=/usr" >&2
        exit 1
    }
else
    build="${BUILD_DIR:-build-release}"
    cmake --preset release -B "$build" >&2
fi
cmake --build "$build" -j "$jobs" >&2

rm -rf "$build/package"
(cd "$build" && cpack --config CPackConfig.cmake) >&2
deb=$(find "$build/package" -maxdepth 1 -name 'veska_*.deb' | head -n1)
[[ -n "$deb" ]] || {
    echo "build-package.sh: CPack made no package" >&2
    exit 1
}
realpath "$deb"
