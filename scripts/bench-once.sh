#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs each case once, so a case that stops with an error
# fails the run. The figures it prints are one noisy sample, not a measurement.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"
cmake -S . -B build-bench -G Ninja -DCAMP_PATROL_BENCH=ON -DCAMP_PATROL_TESTS=OFF \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench -j"$jobs"
failed=0
for bench in build-bench/*_bench; do
  out="$(mktemp)"
  # The drawn frames need a display; the private X server gives them one.
  if ! bash scripts/with-xvfb.sh "$bench" --benchmark_repetitions=1 \
      --benchmark_out="$out" --benchmark_out_format=json; then
    echo "bench-once: $bench did not finish" >&2
    failed=1
  elif grep -q '"error_occurred": true' "$out"; then
    echo "bench-once: a case of $bench stopped with an error:" >&2
    grep -o '"error_message": "[^"]*"' "$out" | sort -u >&2
    failed=1
  fi
  rm -f "$out"
done
exit "$failed"
