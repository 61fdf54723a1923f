#!/usr/bin/env bash
# Sets up, builds and either opens Quelvora or runs every test.
#   ./quelvora.sh run    build and open the program on the bundled verb database
#   ./quelvora.sh test   build with sanitizers and run every test
# Installs what is missing with apt-get when run as root on Debian 12; safe to run again.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

PACKAGES=(
  cmake ninja-build g++ ccache
  qt6-base-dev libqt6sql6-sqlite qt6-charts-dev libqt6opengl6-dev fonts-dejavu-core fonts-liberation
  libgtest-dev libgmock-dev libbenchmark-dev
  hunspell hunspell-es libhunspell-dev apertium-eng-spa lttoolbox
  clang libclang-rt-14-dev clang-format
  xvfb xauth xdotool imagemagick sqlite3 poppler-utils
  appstream desktop-file-utils groff-base man-db dpkg-dev file
)

install_missing_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them with: sudo apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

jobs() { nproc 2>/dev/null || echo 2; }

configure_and_build() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@" >/dev/null
  cmake --build "$dir" -j "$(jobs)"
}

run_program() {
  # Only the program and the terminal tool (named by the no-display message).
  cmake -S . -B build -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build -j "$(jobs)" --target quelvora quelvora-conjugate
  exec scripts/quelvora-run build/bin/quelvora
}

run_tests() {
  local fuzz=OFF
  command -v clang++ >/dev/null && fuzz=ON
  configure_and_build build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUELVORA_SANITIZE=ON \
    -DQUELVORA_WERROR=ON -DQUELVORA_FUZZ="$fuzz" -DQUELVORA_DESKTOP_CHECKS=ON
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
  ctest --test-dir build-test --output-on-failure -j "$(jobs)"
}

case "${1:-}" in
  run) install_missing_packages; run_program ;;
  test) install_missing_packages; run_tests ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac
