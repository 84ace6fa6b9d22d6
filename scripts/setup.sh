#!/usr/bin/env bash
# Installs the Debian packages one purpose needs, only when missing, so a machine that has them
# all starts building at once. Purposes (several may be given; `game` when none):
#   game   build and run the game
#   test   also build and run the tests, the sanitizer build and the fuzzers
#   bench  also build the benchmarks and the libraries they compare against
set -euo pipefail

purposes=("$@")
[ ${#purposes[@]} -gt 0 ] || purposes=(game)

game_packages=(cmake ninja-build pkg-config g++
               libicu-dev  # Unicode case mapping and accent removal in the text helpers
               libbullet-dev  # physics
               libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core libsdl2-image-dev)  # the front end
test_packages=(libgtest-dev libgmock-dev clang libclang-rt-14-dev xvfb xauth
               llvm)  # llvm-symbolizer: readable stacks in sanitizer and fuzzer reports
# Benchmark comparisons only: nothing in the game or the tests links these.
bench_packages=(libbenchmark-dev rapidjson-dev libsigc++-3.0-dev libboost-dev nlohmann-json3-dev)

packages=("${game_packages[@]}")
for purpose in "${purposes[@]}"; do
  case "$purpose" in
    game) ;;
    test) packages+=("${test_packages[@]}") ;;
    bench) packages+=("${bench_packages[@]}") ;;
    *) echo "setup: unknown purpose '$purpose' (game, test or bench)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "setup: missing packages; run as root: apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  sudo=(sudo)
fi
echo "setup: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
