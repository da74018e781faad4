#!/usr/bin/env bash
# Pictures of every preferences page under a private Xvfb display: docs/images/prefs-page-NN.png
# (also used by the help pages in config_ui/help/) and, at 200 %, prefs-page-NN@2x.png in
# the same folders, and the General and World Map (Places) pages in German as
# prefs-page-NN-de.png in docs/images. Usage: scripts/prefs-screenshots.sh [build folder, default build/asan]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/asan}"
tool="$build/bin/prefs-screenshots"
[[ -x "$tool" ]] || { echo "build the prefs-screenshots target first" >&2; exit 1; }

# A random display number, so parallel runs on one machine do not meet.
display=":$((RANDOM % 400 + 100))"
Xvfb "$display" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    DISPLAY="$display" xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done

work="$(mktemp -d)"
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=xcb DISPLAY="$display" LSAN_OPTIONS="detect_leaks=0"
LANG=C.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= "$tool" "$work" prefs-page
LANG=de_DE.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= "$tool" "$work/de" prefs-page >/dev/null
for page in 00 02; do
    cp "$work/de/prefs-page-$page.png" "$root/docs/images/prefs-page-$page-de.png"
done
LANG=C.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= QT_SCALE_FACTOR=2 "$tool" "$work/2x" prefs-page >/dev/null
for file in "$work"/prefs-page-*.png; do
    name="$(basename "$file")"
    cp "$file" "$root/docs/images/$name"
    cp "$file" "$root/config_ui/help/$name"
done
for file in "$work"/2x/prefs-page-*.png; do
    cp "$file" "$root/docs/images/$(basename "${file%.png}")@2x.png"
done
echo "pictures in docs/images and config_ui/help"
