#!/usr/bin/env bash
# Installs what is missing, builds (default preset: asan) and runs every test.
# Usage: scripts/test.sh [preset]     presets: debug, release, asan
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
preset="${1:-asan}"

"$root/scripts/setup.sh"
"$root/scripts/setup.sh" "$root/scripts/test-packages.txt"
cd "$root"
cmake --preset "$preset" -DZONARA_BUILD_TESTS=ON >/dev/null
cmake --build --preset "$preset" --parallel "$(nproc)"
ctest --preset "$preset" --parallel "$(nproc)" --output-on-failure
