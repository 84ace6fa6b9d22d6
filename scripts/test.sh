#!/usr/bin/env bash
# Builds and runs every test, in the optimised build and under ASan + UBSan, then runs each
# fuzz target for a bounded time. Any failure, crash, hang or leak fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
for preset in default asan; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done

# Fuzzing: seconds per target (override with FUZZ_SECONDS).
seconds="${FUZZ_SECONDS:-30}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
for target in build/fuzz/fuzz/*_fuzz; do
  corpus="build/fuzz/corpus/$(basename "$target")"
  rm -rf "$corpus" && mkdir -p "$corpus" && cp fuzz/corpus/* "$corpus/"
  echo "fuzzing $(basename "$target") for ${seconds}s"
  # Crash files go under build/, not into the work tree.
  "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
    -artifact_prefix="build/fuzz/" -print_final_stats=0 "$corpus" 2>&1 | tail -n 2
  [ "${PIPESTATUS[0]}" -eq 0 ] || { echo "fuzz target $(basename "$target") failed"; exit 1; }
done
echo "fuzzing: no crash, hang or leak"
