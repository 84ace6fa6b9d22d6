#!/usr/bin/env bash
# Builds and runs every test, in the optimised build and under ASan + UBSan, and runs each fuzz
# target for a bounded time. Any failure, crash, hang or leak fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
run_tests() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1"
  ctest --preset "$1"
}

run_tests default

# Each fuzzer starts from a fresh corpus under build/fuzz/runs/<name>/, seeded with the texts
# shared by all fuzzers (fuzz/corpus/*) and its own (fuzz/corpus/<name>/). A crash, a sanitizer
# report, a leak, a hang (-timeout) or running out of memory fails the script; the input that
# did it is left in the run's folder.
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
fuzz_seconds="${FUZZ_SECONDS:-30}"  # per target
ran=0
for fuzzer in build/fuzz/fuzzers/*; do
  [ -f "$fuzzer" ] && [ -x "$fuzzer" ] || continue
  name="$(basename "$fuzzer")"
  run="build/fuzz/runs/$name"
  rm -rf "$run"
  mkdir -p "$run/corpus"
  find fuzz/corpus -maxdepth 1 -type f -exec cp {} "$run/corpus/" \;
  if [ -d "fuzz/corpus/$name" ]; then
    find "fuzz/corpus/$name" -maxdepth 1 -type f -exec cp {} "$run/corpus/" \;
  fi
  options=(-max_total_time="$fuzz_seconds" -rss_limit_mb=2048 -timeout=10
           -artifact_prefix="$run/")
  if [ -f "fuzz/$name.dict" ]; then
    options+=(-dict="fuzz/$name.dict")
  fi
  echo "fuzz: $name for ${fuzz_seconds}s" >&2
  if ! "$fuzzer" "${options[@]}" "$run/corpus" 2>"$run/log"; then
    tail -n 60 "$run/log" >&2
    echo "fuzz: $name FAILED; its log and the input are in $run/" >&2
    exit 1
  fi
  grep -E '^Done [0-9]+ runs' "$run/log" | sed "s/^/fuzz: $name: /" >&2 || true
  ran=$((ran + 1))
done
[ "$ran" -gt 0 ] || { echo "fuzz: no fuzz target in build/fuzz/fuzzers" >&2; exit 1; }
echo "fuzzing: no crash, hang or leak in $ran targets" >&2

# Last, so that the test runner's summary closes the output.
run_tests asan
