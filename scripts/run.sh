#!/usr/bin/env bash
# Installs what is missing, builds the release preset and starts the screen saver in a
# window where a display is reachable. Without one it renders a frame with zonara-render and
# says where the picture is. Arguments are passed to the program (for example "/c" for the
# preferences dialog, "/s" for full screen); with arguments a display is required.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

"$root/scripts/setup.sh"
cd "$root"
# The test suites need packages of their own (scripts/test.sh installs them).
cmake --preset release -DZONARA_BUILD_TESTS=OFF >/dev/null
cmake --build --preset release --parallel "$(nproc)"
bin="$root/build/release/bin"

# An X display answers a query; a Wayland display is a socket in the runtime folder (Qt
# then uses XWayland or its Wayland plugin).
display_reachable() {
    if [[ -n "${DISPLAY:-}" ]]; then
        if command -v xdpyinfo >/dev/null; then
            timeout 5 xdpyinfo >/dev/null 2>&1 && return 0
        elif command -v xset >/dev/null; then
            timeout 5 xset q >/dev/null 2>&1 && return 0
        fi
    fi
    if [[ -n "${WAYLAND_DISPLAY:-}" ]]; then
        local socket="$WAYLAND_DISPLAY"
        [[ "$socket" == /* ]] || socket="${XDG_RUNTIME_DIR:-/run/user/$(id -u)}/$socket"
        [[ -S "$socket" ]] && return 0
    fi
    return 1
}

if display_reachable; then
    # Without arguments the program runs windowed (right-click for "Exit").
    exec "$bin/zonarascr" "$@"
fi

if [[ $# -gt 0 ]]; then
    echo "run: no reachable display (DISPLAY or WAYLAND_DISPLAY); cannot run zonarascr $*" >&2
    exit 1
fi
frame="$root/build/release/zonara-frame.png"
echo "run: no reachable display; rendering one frame instead." >&2
"$bin/zonara-render" --size 1920x1080 -o "$frame"
echo "run: the frame for your settings and the present moment is in $frame"
