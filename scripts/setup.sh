#!/usr/bin/env bash
# Installs the Debian packages listed in scripts/packages.txt (or the list file given as the
# first argument, such as scripts/test-packages.txt) that are missing, and generates the locales
# the tests format dates in.
# Quiet, idempotent, never prompts; uses sudo when not run as root.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

list="${1:-$here/packages.txt}"
mapfile -t wanted < <(grep -vE '^\s*(#|$)' "$list")
missing=()
for pkg in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done

# The locales are only generated with the main list, which brings the locales package.
test_locales=()
if [[ $# -eq 0 ]] && command -v localedef >/dev/null; then
    installed=$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]')
    for name in de_DE fr_FR es_ES ja_JP; do
        grep -qx "$(tr '[:upper:]' '[:lower:]' <<<"$name").utf8" <<<"$installed" || test_locales+=("$name")
    done
fi
[[ ${#missing[@]} -eq 0 && ${#test_locales[@]} -eq 0 ]] && exit 0

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || { echo "setup: need root or sudo to install: ${missing[*]} ${test_locales[*]}" >&2; exit 1; }
    sudo_cmd=(sudo)
fi
if [[ ${#missing[@]} -gt 0 ]]; then
    echo "setup: installing ${missing[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
fi
if [[ $# -eq 0 ]]; then
    # Checked again: the locales package may have arrived just now.
    installed=$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]')
    for name in de_DE fr_FR es_ES ja_JP; do
        if ! grep -qx "$(tr '[:upper:]' '[:lower:]' <<<"$name").utf8" <<<"$installed"; then
            echo "setup: generating the locale $name.UTF-8" >&2
            "${sudo_cmd[@]}" localedef -i "$name" -f UTF-8 "$name.UTF-8"
        fi
    done
fi
