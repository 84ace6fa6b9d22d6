#!/usr/bin/env bash
# Builds the game alone (no tests, no benchmarks) and runs it; the log goes to standard error.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh game
cmake --preset release >/dev/null
cmake --build --preset release --target trelk_game
exec build/release/app/trelk_game "$@"
