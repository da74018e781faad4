#!/usr/bin/env bash
# Installs what is missing, builds the release preset and starts the screen saver.
# Arguments are passed to the program (for example "/c" for the preferences dialog,
# "/w" for a window instead of full screen).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

"$root/scripts/setup.sh"
cd "$root"
cmake --preset release >/dev/null
cmake --build --preset release --parallel "$(nproc)"
program="$root/build/release/bin/zonarascr"
if [[ ! -x "$program" ]]; then
    echo "run: the screen saver is not built yet; the libraries are in build/release/lib." >&2
    echo "run: once it exists this command runs: $program $*" >&2
    exit 0
fi
exec "$program" "$@"
