# Shared by scripts/play and scripts/test: install what is missing, build.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Debian 12 packages the game needs to build and run.
PLAY_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins
               libqt6multimedia6 libgl-dev googletest libgtest-dev libbenchmark-dev
               fonts-liberation fonts-liberation2 fontconfig fonts-urw-base35)
# What making the Debian package needs beside them.
PACKAGE_PACKAGES=(dpkg-dev file)
# And what the tests need beside them: the package is checked as well.
# The screen reader's check reads the game through the desktop's
# accessibility bus, on a session bus of its own.
TEST_PACKAGES=(xvfb xauth clang libclang-rt-dev "${PACKAGE_PACKAGES[@]}" desktop-file-utils appstream lintian
               dbus at-spi2-core python3-pyatspi)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

ensure_packages() {
    local missing=()
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    if [ "${#missing[@]}" -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    fi
}

# build DIR TYPE [cmake options...]: builds everything, or with BUILD_TARGET set
# only that target.
build() {
    local dir="$1" type="$2"
    shift 2
    cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
    cmake --build "$dir" ${BUILD_TARGET:+--target "$BUILD_TARGET"} -- -j"$(nproc)"
}
