#!/usr/bin/env bash
# A picture of the weather city search under a private Xvfb display:
# docs/images/prefs-city-search.png. A local stand-in answers the place search with a few
# places in the GeoNames reply format. Usage: scripts/city-search-screenshot.sh [build folder,
# default build/asan]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/asan}"
tool="$build/bin/city-search-screenshot"
[[ -x "$tool" ]] || { echo "build the city-search-screenshot target first" >&2; exit 1; }

work="$(mktemp -d)"
display=":$((RANDOM % 400 + 100))" # random, so parallel runs on one machine do not meet
Xvfb "$display" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
server=""
trap 'kill "$xvfb" $server 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 50); do
    DISPLAY="$display" xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done

# The stand-in: a static file server, the reply as the file the search path names.
cat >"$work/searchJSON" <<'JSON'
{"totalResultsCount":6,"geonames":[
{"geonameId":4250542,"name":"Springfield","adminName1":"Illinois","countryName":"United States","lat":"39.80172","lng":"-89.64371"},
{"geonameId":4409896,"name":"Springfield","adminName1":"Missouri","countryName":"United States","lat":"37.21533","lng":"-93.29824"},
{"geonameId":4951788,"name":"Springfield","adminName1":"Massachusetts","countryName":"United States","lat":"42.10148","lng":"-72.58981"},
{"geonameId":4520760,"name":"Springfield","adminName1":"Ohio","countryName":"United States","lat":"39.92423","lng":"-83.80882"},
{"geonameId":5754005,"name":"Springfield","adminName1":"Oregon","countryName":"United States","lat":"44.04624","lng":"-123.02203"},
{"geonameId":6157052,"name":"Springfield","adminName1":"Manitoba","countryName":"Canada","lat":"49.91679","lng":"-96.76727"}]}
JSON
port=$((RANDOM % 20000 + 20000))
/usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory "$work" >/dev/null 2>&1 &
server=$!
for _ in $(seq 50); do
    /usr/bin/python3 -c "import socket; socket.create_connection(('127.0.0.1', $port), 1)" \
        2>/dev/null && break
    sleep 0.1
done

export QT_QPA_PLATFORM=xcb DISPLAY="$display" LSAN_OPTIONS="detect_leaks=0"
"$tool" "$root/docs/images/prefs-city-search.png" "http://127.0.0.1:$port" "Springfield"
echo "picture in docs/images/prefs-city-search.png"
