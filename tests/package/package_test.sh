#!/usr/bin/env bash
# Builds the Debian package from this build (no second compilation), checks its contents,
# installs it into a throw-away root and runs the installed programs with the installed
# data; under Xvfb, XScreenSaver starts the installed display mode.
# Usage: package_test.sh SOURCE_DIR BUILD_DIR      exit 77: skipped
set -uo pipefail
src="$1"
build="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*" >&2; exit 1; }
for tool in dpkg-deb dpkg-shlibdeps dpkg-architecture; do
    command -v "$tool" >/dev/null || skip "$tool is missing (Debian packages dpkg, dpkg-dev)"
done

work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"

# --- Build and list -----------------------------------------------------------------------
package="$("$src/scripts/package.sh" --build-dir "$build" --output "$work" --no-lintian --fast \
    2>"$work/package.log" | tail -n 1)"
[ -f "$package" ] || { cat "$work/package.log" >&2; fail "no package was built"; }
listing="$(dpkg -c "$package" | awk '{print $6}')"
for file in ./usr/bin/zonarascr ./usr/bin/zonara-render ./usr/lib/libZRNet.so \
    ./usr/include/ZRNet.h ./usr/share/zonara/Zonara.db ./usr/share/zonara/EarthMapD.jpg \
    ./usr/share/zonara/EarthMapN.jpg ./usr/share/zonara/LICENSES.md \
    ./usr/share/applications/zonarascr.desktop \
    ./usr/share/man/man1/zonarascr.1.gz ./usr/share/man/man1/zonara-render.1.gz \
    ./usr/share/doc/zonara/copyright ./usr/share/doc/zonara/LICENSES.md \
    ./usr/share/doc/zonara/changelog.gz ./usr/share/lintian/overrides/zonara \
    ./usr/libexec/xscreensaver/zonarascr ./usr/share/xscreensaver/config/zonarascr.xml \
    ./usr/lib/systemd/user/zonara-wallpaper.service ./usr/bin/zonara-idle \
    ./usr/lib/systemd/user/zonara-idle.service ./usr/share/zonara/autostart/zonara-idle.desktop \
    ./usr/share/man/man1/zonara-idle.1.gz \
    ./usr/share/zonara/translations/zonara_de.qm ./usr/share/zonara/translations/zonara_es.qm \
    ./usr/share/zonara/translations/zonara_fr.qm ./usr/share/zonara/translations/zonara_ja.qm; do
    grep -qxF "$file" <<<"$listing" || fail "the package lacks $file"
done
if [ -d "$build/share/zonara/help" ]; then
    grep -q '^\./usr/share/zonara/help/' <<<"$listing" || fail "the package lacks the help pages"
fi
depends="$(dpkg-deb -f "$package" Depends)"
for library in libqt6widgets6 libcurl4 libzip4 libxcb1 qt6-wayland; do
    grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done
grep -q 'qt6-translations-l10n' <<<"$(dpkg-deb -f "$package" Recommends)" ||
    fail "Recommends lacks Qt's own translations"
grep -q 'libzonara\|ZRNet' <<<"$depends" && fail "Depends names the package's own library"
grep -q 'tzdata' <<<"$depends" || fail "Depends lacks tzdata: $depends"
# The default panel font and the fonts of the pictures in the README.
recommends="$(dpkg-deb -f "$package" Recommends)"
for fonts in fonts-roboto-unhinted fonts-liberation2; do
    grep -q "$fonts" <<<"$recommends" || fail "Recommends lacks $fonts: $recommends"
done
# libcurl is opened at the first request: nothing loads it at start-up.
for binary in bin/zonarascr bin/zonara-render lib/libZRNet.so; do
    objdump -p "$build/$binary" | grep -q 'NEEDED.*libcurl' && fail "$binary links libcurl"
done

# --- Install into a throw-away root -------------------------------------------------------
root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
if [ "$(id -u)" = 0 ]; then
    # The root has no libraries of its own: the dependencies are those of this machine.
    dpkg --root="$root" --force-depends -i "$package" >"$work/dpkg.log" 2>&1 ||
        { cat "$work/dpkg.log" >&2; fail "dpkg --root could not install the package"; }
    dpkg --root="$root" -s zonara | grep -q '^Status: install ok installed' ||
        fail "dpkg does not list the package as installed"
else
    dpkg-deb -x "$package" "$root"
fi
[ "$(readlink "$root/usr/libexec/xscreensaver/zonarascr")" = "../../bin/zonarascr" ] ||
    fail "the XScreenSaver link does not lead to the program"

# --- Run the installed programs -----------------------------------------------------------
export XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/etc" XDG_DATA_HOME="$work/data"
export XDG_RUNTIME_DIR="$work/run" HOME="$work/home"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" "$HOME" "$work/cwd"
chmod 700 "$XDG_RUNTIME_DIR"
unset XSCREENSAVER_WINDOW
# A settings tree, so the first run asks no one for the position (a closed loopback port).
mkdir -p "$XDG_CONFIG_HOME/Zonara"
cat >"$XDG_CONFIG_HOME/Zonara/user.reg" <<'REG'
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\Kestrelworks\Zonara ScreenSaver\Services]
"IPAPI URL"="http://127.0.0.1:9/"
REG

QT_QPA_PLATFORM=offscreen "$root/usr/bin/zonara-render" --size 320x160 \
    --at 2026-06-21T12:00:00Z -o "$work/frame.png" 2>"$work/render.log" ||
    { cat "$work/render.log" >&2; fail "the installed zonara-render failed"; }
[ "$(stat -c %s "$work/frame.png")" -gt 10000 ] || fail "the rendered frame is empty"
# The data folder links to the installed data, not to the build tree.
link="$(readlink "$XDG_DATA_HOME/Zonara/Zonara.db" || true)"
[ "$link" = "$root/usr/share/zonara/Zonara.db" ] ||
    fail "the data folder does not use the installed data (Zonara.db -> '$link')"

(cd "$work/cwd" && QT_QPA_PLATFORM=offscreen exec "$root/usr/bin/zonarascr" /x) \
    >"$work/saver.log" 2>&1 &
saver=$!
pids+=("$saver")
for _ in $(seq 1 600); do
    [ -s "$work/cwd/Snapshot.bmp" ] && break
    sleep 0.2
done
[ -s "$work/cwd/Snapshot.bmp" ] || { cat "$work/saver.log" >&2; fail "zonarascr /x drew no frame"; }
kill -TERM "$saver"
wait "$saver" || { cat "$work/saver.log" >&2; fail "zonarascr /x did not end cleanly on SIGTERM"; }

# --- XScreenSaver -------------------------------------------------------------------------
config="$root/usr/share/xscreensaver/config/zonarascr.xml"
/usr/bin/python3 - "$config" <<'PY' || fail "the XScreenSaver configuration file is not valid"
import sys
import xml.etree.ElementTree as tree
saver = tree.parse(sys.argv[1]).getroot()
assert saver.tag == "screensaver", saver.tag
assert saver.get("name") == "zonarascr", saver.get("name")
assert saver.get("_label") == "Zonara world clock", saver.get("_label")
commands = [c.get("arg", "") for c in saver.iter("command")]
assert any("--root" in c.split() for c in commands), commands
assert saver.find("_description") is not None and saver.find("_description").text.strip()
PY

if ! command -v xscreensaver >/dev/null || ! command -v Xvfb >/dev/null ||
    ! command -v xwd >/dev/null; then
    echo "XScreenSaver part skipped: xscreensaver, Xvfb or xwd is missing"
    echo "package test passed"
    exit 0
fi
as_user=()
if [ "$(id -u)" = 0 ]; then
    command -v setpriv >/dev/null || skip "running as root without setpriv to become another user"
    # XScreenSaver refuses to run as root.
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    chown -R 65534:65534 "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" "$HOME"
fi
printf '%s\n' "timeout: 0:30:00" "lock: False" "fade: False" "unfade: False" "splash: False" \
    "mode: one" "selected: 0" \
    "programs: \"Zonara world clock\" $root/usr/libexec/xscreensaver/zonarascr -root \\n\\" "" \
    >"$HOME/.xscreensaver"
[ "$(id -u)" = 0 ] && chown 65534:65534 "$HOME/.xscreensaver"

Xvfb -displayfd 1 -screen 0 800x600x24 -nolisten tcp -noreset >"$work/display" 2>/dev/null &
pids+=("$!")
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$work/display")"
[ "$DISPLAY" != ":" ] || fail "Xvfb did not start"
unset QT_QPA_PLATFORM

"${as_user[@]}" xscreensaver -no-splash >"$work/xscreensaver.log" 2>&1 &
pids+=("$!")
active=0
for _ in $(seq 1 50); do
    sleep 0.2
    "${as_user[@]}" xscreensaver-command -activate >/dev/null 2>&1 && { active=1; break; }
done
[ "$active" = 1 ] || { cat "$work/xscreensaver.log" >&2; fail "XScreenSaver did not activate"; }
result="0 0"
for _ in $(seq 1 240); do
    result="$(xwd -root -silent | /usr/bin/python3 "$here/xwd_lit.py")"
    read -r share colours <<<"$result"
    awk -v s="$share" -v c="$colours" 'BEGIN { exit !(s > 0.5 && c > 20) }' && break
    sleep 0.5
done
read -r share colours <<<"$result"
awk -v s="$share" -v c="$colours" 'BEGIN { exit !(s > 0.5 && c > 20) }' ||
    { cat "$work/xscreensaver.log" >&2; fail "the installed display mode drew nothing ($result)"; }
pgrep -f "^$root/usr/libexec/xscreensaver/zonarascr -{1,2}root" >/dev/null ||
    fail "XScreenSaver did not start the installed program"
"${as_user[@]}" xscreensaver-command -deactivate >/dev/null 2>&1
for _ in $(seq 1 100); do
    pgrep -f "^$root/usr/libexec/xscreensaver/zonarascr" >/dev/null || break
    sleep 0.1
done
pgrep -f "^$root/usr/libexec/xscreensaver/zonarascr" >/dev/null &&
    fail "the display mode kept running after XScreenSaver stopped it"
"${as_user[@]}" xscreensaver-command -exit >/dev/null 2>&1
echo "package test passed (XScreenSaver picture: lit share and colours $result)"
