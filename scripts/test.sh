#!/usr/bin/env bash
# Builds the developer configuration and runs every test. Pass "asan" to use the sanitizer build.
# In the environment, WARNINGS_AS_ERRORS=ON makes any compiler warning fail the build and
# LINE_TABLES_ONLY=ON keeps only the debug information that stack traces need (both in CI);
# CMAKE_UNITY_BUILD_BATCH_SIZE sets how many sources make one unit of the unity build.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-dev}
./scripts/setup.sh
jobs=$(nproc)
options=()
for option in WARNINGS_AS_ERRORS LINE_TABLES_ONLY CMAKE_UNITY_BUILD_BATCH_SIZE; do
  [ -z "${!option:-}" ] || options+=("-D$option=${!option}")
done
cmake --preset "$preset" "${options[@]}" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
ctest --preset "$preset" -j "$jobs"
