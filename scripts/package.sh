#!/usr/bin/env bash
# Builds the Debian package of Zonara from the source tree.
#
# Usage: scripts/package.sh [--build-dir DIR] [--output DIR] [--no-lintian]
#   --build-dir DIR   package the programs already built in DIR (any preset) instead of
#                     building the release preset
#   --output DIR      where the .deb goes (default: build/)
#   --no-lintian      skip the lintian check
#   --fast            light compression (tests)
# Prints the path of the package on the last line.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
packaging="$root/packaging/debian"
build_dir=""
output="$root/build"
run_lintian=1
compression=(-Zxz)

while [ $# -gt 0 ]; do
    case "$1" in
    --build-dir) build_dir="$(cd "$2" && pwd)"; shift 2 ;;
    --output) output="$2"; shift 2 ;;
    --no-lintian) run_lintian=0; shift ;;
    --fast) compression=(-Zgzip -z1); shift ;;
    *) echo "package.sh: unknown argument '$1'" >&2; exit 2 ;;
    esac
done

for tool in dpkg-deb dpkg-shlibdeps dpkg-architecture; do
    if ! command -v "$tool" >/dev/null; then
        echo "package.sh: $tool is missing (Debian package dpkg-dev)" >&2
        exit 3
    fi
done

if [ -z "$build_dir" ]; then
    "$root/scripts/setup.sh"
    build_dir="$root/build/release"
    cmake --preset release -S "$root" >/dev/null
    cmake --build "$build_dir" --parallel "$(nproc)" --target zonarascr zonara-idle zonara-render ZRNet
fi
# Optimised builds are stripped; debug and instrumented ones are packaged as they are (tests,
# local use).
strip_option=""
case "$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build_dir/CMakeCache.txt")" in
Release | MinSizeRel | RelWithDebInfo) strip_option=--strip ;;
esac

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")"
arch="$(dpkg-architecture -qDEB_HOST_ARCH)"
maintainer="Zonara developers <maintainers@users.noreply.c-seed-b57f8dc9.example>"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
stage="$work/zonara"

# Files: what cmake installs for the prefix /usr.
DESTDIR="$stage" cmake --install "$build_dir" --prefix /usr $strip_option >/dev/null
doc="$stage/usr/share/doc/zonara"
mkdir -p "$doc" "$stage/usr/share/lintian/overrides"
install -m 644 "$packaging/copyright" "$doc/copyright"
install -m 644 "$root/data/LICENSES.md" "$doc/LICENSES.md"
date="$(date -R -d "@$(git -C "$root" log -1 --format=%ct 2>/dev/null || date +%s)")"
sed -e "s|@VERSION@|$version|" -e "s|@MAINTAINER@|$maintainer|" -e "s|@DATE@|$date|" \
    "$packaging/changelog" | gzip -9n >"$doc/changelog.gz"
install -m 644 "$packaging/lintian-overrides" "$stage/usr/share/lintian/overrides/zonara"
gzip -9n "$stage"/usr/share/man/man1/*.1
find "$stage" -type d -exec chmod 755 {} +
find "$stage" -type f -exec chmod go-w {} +

# Dependencies: the shared libraries the programs actually link, libZRNet being ours.
mkdir -p "$work/shlibs/debian"
printf 'Source: zonara\n\nPackage: zonara\nArchitecture: any\n' >"$work/shlibs/debian/control"
(
    cd "$work/shlibs"
    dpkg-shlibdeps -O -l"$stage/usr/lib" -S"$stage" \
        -e"$stage/usr/bin/zonarascr" -e"$stage/usr/bin/zonara-idle" \
        -e"$stage/usr/bin/zonara-render" \
        -e"$stage/usr/lib/libZRNet.so" 2>"$work/shlibdeps.log" >"$work/substvars"
) || { cat "$work/shlibdeps.log" >&2; exit 1; }
depends="$(sed -n 's/^shlibs:Depends=//p' "$work/substvars")"
# libcurl is opened at the first request, not linked, so dpkg-shlibdeps does not see it.
depends="$depends, libcurl4 (>= 7.85.0)"
# Without stored coordinates the home position comes from the zone table of tzdata.
depends="$depends, tzdata"
# Qt loads its Wayland platform plugin by name on Wayland desktops; X-only machines never use it.
depends="$depends, qt6-wayland"

mkdir -p "$stage/DEBIAN"
installed_size="$(du -sk --exclude=DEBIAN "$stage" | cut -f1)"
sed -e "s|@VERSION@|$version|" -e "s|@ARCH@|$arch|" -e "s|@MAINTAINER@|$maintainer|" \
    -e "s|@INSTALLED_SIZE@|$installed_size|" -e "s|@DEPENDS@|$depends|" \
    "$packaging/control.in" >"$stage/DEBIAN/control"
# libZRNet.so is a public library in /usr/lib: the loader cache learns of it.
echo "activate-noawait ldconfig" >"$stage/DEBIAN/triggers"
(cd "$stage" && find usr -type f -print0 | sort -z | xargs -0 md5sum) >"$stage/DEBIAN/md5sums"
chmod 644 "$stage/DEBIAN/control" "$stage/DEBIAN/md5sums" "$stage/DEBIAN/triggers"

mkdir -p "$output"
package="$(cd "$output" && pwd)/zonara_${version}_${arch}.deb"
dpkg-deb --root-owner-group "${compression[@]}" --build "$stage" "$package" >/dev/null

if [ "$run_lintian" = 1 ]; then
    if command -v lintian >/dev/null; then
        # Overrides and their reasons: packaging/debian/lintian-overrides.
        lintian --fail-on error,warning "$package" >&2
    else
        echo "package.sh: lintian is not installed; the package was not checked" >&2
    fi
fi
echo "$package"
