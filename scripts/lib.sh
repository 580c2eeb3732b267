# Shared by scripts/play and scripts/test: install what the build needs, configure once, build.
# Sourced, not run.

VANTREL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
VANTREL_BUILD="$VANTREL_ROOT/build"

VANTREL_PACKAGES=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-pdf-dev
  qt6-svg-dev libsqlitecpp-dev libsqlite3-dev nettle-dev libgtest-dev libbenchmark-dev
  fonts-dejavu-core xvfb xauth xdotool imagemagick
  libxdamage-dev libxtst-dev libfontconfig-dev libxcb1-dev
  libarchive-dev libgcab-dev python3
  qt6-translations-l10n)
# The design's font families are shown in installed fonts of close metrics.
VANTREL_PACKAGES+=(fonts-liberation2)
# Printing: Qt's print support at run time; pdftotext and pdftoppm read the printed test files.
VANTREL_PACKAGES+=(libqt6printsupport6 poppler-utils)
# The statistics window's plots: Qt Charts, in a module loaded when the window first opens. Its
# CMake package needs Qt OpenGL's, which Debian's qt6-charts-dev does not pull in.
VANTREL_PACKAGES+=(qt6-charts-dev libqt6opengl6-dev)
# The install tests kill an update at each of its renames with strace's fault injection.
VANTREL_PACKAGES+=(strace)
# The screen-reader test: a session bus, the accessibility bus and an AT-SPI client.
VANTREL_PACKAGES+=(dbus at-spi2-core gir1.2-atspi-2.0 python3-gi)
# Orca itself, whose debug output shows what it would say (tests/app/orca_end_to_end.sh).
VANTREL_PACKAGES+=(orca)
# Native Wayland: Qt's Wayland platform, and weston's headless compositor for its test.
VANTREL_PACKAGES+=(qt6-wayland weston)

vantrel_install_packages() {
  local missing=()
  for p in "${VANTREL_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing Debian packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

vantrel_build() {
  vantrel_install_packages
  if [ ! -f "$VANTREL_BUILD/build.ninja" ]; then
    cmake -S "$VANTREL_ROOT" -B "$VANTREL_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release
  fi
  cmake --build "$VANTREL_BUILD"
}
