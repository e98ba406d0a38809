#!/bin/sh
# Runs the libFuzzer harnesses of tests/fuzz, one after another, each for
# SECONDS (default 60): tools/fuzz.sh [SECONDS] [HARNESS...]
# Needs clang and its fuzzing runtime (Debian: clang, libclang-rt-14-dev).
# Inputs the fuzzers add are kept in build/fuzz/corpus/<harness>, crashes and
# failed properties in build/fuzz/findings/<harness>; a finding worth keeping
# is copied into tests/fuzz/corpus/<harness>, where every build's test runs it.
set -e
cd "$(dirname "$0")/.."
seconds=${1:-60}
[ $# -gt 0 ] && shift
if ! command -v clang++ >/dev/null; then
  echo "clang++ is needed: apt-get install clang libclang-rt-14-dev" >&2
  exit 2
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j2
harnesses=${*:-$(ls tests/fuzz/corpus)}
status=0
for name in $harnesses; do
  corpus=build/fuzz/corpus/$name
  findings=build/fuzz/findings/$name
  mkdir -p "$corpus" "$findings"
  echo "== $name for $seconds s"
  if build/fuzz/bin/"$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$findings/" "$corpus" "tests/fuzz/corpus/$name" \
      >"build/fuzz/$name.log" 2>&1; then
    tail -n 1 "build/fuzz/$name.log"
  else
    status=1
    echo "FINDING: see build/fuzz/$name.log and $findings" >&2
    grep -E "ERROR|property failed|SUMMARY" "build/fuzz/$name.log" | head -n 5 >&2
  fi
done
exit $status
