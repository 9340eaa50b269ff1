#!/usr/bin/env bash
# Coverage-guided fuzzing of the data-file readers with libFuzzer (needs clang):
#   scripts/fuzz.sh [SECONDS_PER_READER]
# Builds build-fuzz with the sanitizers and runs each reader over a corpus seeded with the
# example files; crashes are written to build-fuzz/crash-* with the input that caused them.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ \
  -DORVANE_LIBFUZZER=ON >/dev/null
readers=(ovx txt csv dat xlsx xls rgf tsv bln dxf kml)
cmake --build build-fuzz -j"$(nproc)" --target "${readers[@]/#/fuzz_}"
for r in "${readers[@]}"; do
  corpus="build-fuzz/corpus_$r"
  mkdir -p "$corpus"
  cp examples/*.ovx tests/fileformats/data/* "$corpus"/ 2>/dev/null || true
  (cd build-fuzz && ASAN_OPTIONS=detect_leaks=0 "./fuzz_$r" -max_total_time="$seconds" \
     -timeout=5 -rss_limit_mb=2048 "corpus_$r")
done
