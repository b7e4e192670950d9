#!/usr/bin/env bash
# Builds the developer configuration and starts the game; arguments go to the game (e.g. --headless).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)" --target chipmerge
exec ./build/dev/chipmerge "$@"
