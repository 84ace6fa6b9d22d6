#!/usr/bin/env bash
# Builds the benchmark programs and runs each one (arguments go to every program, for example
# --benchmark_filter=Save). The figures are printed; nothing fails on a figure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh bench
cmake --preset bench >/dev/null
cmake --build --preset bench
for program in build/bench/bench/*_bench; do
  [ -x "$program" ] || continue
  echo "== $(basename "$program")" >&2
  "$program" "$@"
done
