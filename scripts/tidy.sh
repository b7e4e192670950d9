#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy: the bugprone and performance checks) over the engine and core
# sources, or over the files named (regular expressions on absolute paths). Fails on any finding.
#   ./scripts/tidy.sh                          # src/engine and src/core
#   ./scripts/tidy.sh 'src/engine/ui/Text.*'
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TIDY_BUILD_DIR:-build/tidy}
command -v run-clang-tidy-14 >/dev/null || { echo "tidy: needs clang-tidy-14 (apt-get install clang-tidy-14)"; exit 2; }
# A configuration of its own, with clang and without precompiled headers, for the compile commands.
cmake --preset dev -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_C_COMPILER=clang-14 \
  -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
[ $# -gt 0 ] || set -- "$PWD/src/(engine|core)/.*\.cpp$"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
run-clang-tidy-14 -quiet -p "$build" -j "$(nproc)" "$@" 2>&1 | sed 's/\x1b\[[0-9;]*m//g' >"$log" || true
grep -E -A3 '(warning|error): ' "$log" || true
findings=$({ grep -E '(warning|error): ' "$log" || true; } | sort -u | wc -l)
if [ "$findings" -gt 0 ]; then
  echo "tidy: $findings finding(s)"
  exit 1
fi
echo "tidy: no findings"
