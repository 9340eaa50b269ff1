#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and UndefinedBehaviorSanitizer in a
# build folder of their own (build-asan, or $ORVANE_ASAN_BUILD_DIR) and runs the journeys under
# them; with --all, every test. Any error report fails the run. The system's font library keeps
# its caches until exit: scripts/lsan-suppressions.txt names that leak.
# It is run before every landing rather than by ./test: built from nothing the sanitized tree
# costs about 70 CPU-minutes (some 35 minutes on 2 cores), beyond what CI can add to the normal
# suite within its 30 minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh
orvane_install test
dir="${ORVANE_ASAN_BUILD_DIR:-build-asan}"
jobs="${ORVANE_JOBS:-$(nproc)}"
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DORVANE_ASAN=ON >/dev/null
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
start=$(date +%s)
if [ "${1:-}" = "--all" ]; then
  cmake --build "$dir" -j"$jobs"
  built=$(date +%s)
  (cd "$dir" && ctest --output-on-failure -j"$jobs" --timeout 1200)
else
  cmake --build "$dir" -j"$jobs" --target test_journeys
  built=$(date +%s)
  (cd "$dir" && ctest --output-on-failure -j"$jobs" -R 'Journey\.' --timeout 1200)
fi
end=$(date +%s)
echo "sanitizer build: $((built - start)) s, tests: $((end - built)) s"
