# shellcheck shell=bash
# What every script needs: the checkout's place, messages, packages and the build.
set -euo pipefail

root=$(realpath "$(dirname "${BASH_SOURCE[0]}")/..")
export LC_ALL=C.UTF-8

say() { echo "==> $*" >&2; }
fail() { echo "${0##*/}: $*" >&2 && exit 1; }
trap 'fail "stopped, because this failed: $BASH_COMMAND"' ERR
set -E

apt_get() {
  local sudo=()
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=300 "$@"
}

# need PACKAGE...: installs those that are missing.
need() {
  local package missing=()
  command -v dpkg-query >/dev/null || fail "these scripts are made for Debian 12"
  for package; do
    [[ $(dpkg-query -Wf '${db:Status-Status}' "$package" 2>/dev/null || true) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  say "Installing ${missing[*]}"
  apt_get update || true # One unreachable source need not matter.
  apt_get install -y --no-install-recommends "${missing[@]}" ||
    fail "cannot install ${missing[*]}; that takes the network, and root or sudo"
}

# build FOLDER TARGETS [CMAKE-OPTION...]
build() {
  need cmake ninja-build
  say "Building $2 in $1"
  cmake -S "$root" -B "$root/$1" -G Ninja --log-level=WARNING "${@:3}" >/dev/null
  # shellcheck disable=SC2086
  cmake --build "$root/$1" --target $2
}

# build_for_windows TARGETS [CMAKE-OPTION...]
build_for_windows() {
  need g++-mingw-w64-i686-win32
  build build "$1" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" --no-warn-unused-cli "${@:2}"
}

# Builds the launcher together with the programs that test and measure it.
build_with_tests() {
  need doctest-dev python3
  build_for_windows all -DDAKUL_TESTS=ON
}
