#!/usr/bin/env bash
# Checks that the C++ sources under src/, tests/, tools/ and bench/ are formatted as .clang-format
# says; lists the files that are not and fails. Fix them with: clang-format-14 -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
format=${CLANG_FORMAT:-clang-format-14}
command -v "$format" >/dev/null || { echo "check_format: $format not found (scripts/setup.sh)"; exit 2; }

# Each file that clang-format would change is printed by name.
unformatted=$(find src tests tools bench \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
  xargs -0 -P "$(nproc)" -I{} sh -c '"$0" --dry-run -Werror "$1" >/dev/null 2>&1 || echo "$1"' \
    "$format" {} | sort)

if [ -n "$unformatted" ]; then
  echo "$unformatted"
  echo "check_format: $(echo "$unformatted" | wc -l) file(s) not formatted; run: $format -i FILE..."
  exit 1
fi
echo "check_format: every source file is formatted"
