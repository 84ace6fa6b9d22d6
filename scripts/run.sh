#!/usr/bin/env bash
# Builds the game and runs it; the log goes to standard error.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target trelk_game
exec build/default/app/trelk_game "$@"
