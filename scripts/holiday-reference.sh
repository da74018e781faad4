#!/bin/sh
# Regenerates tests/data/holidays/reference_national.tsv, the independent reference the
# holiday comparison test reads: installs the date-holidays package (npm) into a temporary
# folder and lists its national public holidays for every country with a rule set.
# Needs node and npm. The version can be chosen: DATE_HOLIDAYS_VERSION=3.39.2.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
version=${DATE_HOLIDAYS_VERSION:-3.39.2}
first_year=2015
last_year=2030
out="$root/tests/data/holidays/reference_national.tsv"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && npm init -y >/dev/null && npm install --no-audit --no-fund --silent \
    "date-holidays@$version")

# The countries of the rule-set registry, in its order.
countries=$(grep -o 'RuleSetEntry{[A-Z][A-Z]' "$root/zrnet/holidays/countries/RuleSets.cpp" |
    sed 's/.*{//')

# shellcheck disable=SC2086 # one argument per country code
node "$root/scripts/holiday-reference.js" "$work" "$first_year" "$last_year" $countries \
    >"$out.tmp"
mv "$out.tmp" "$out"
echo "wrote $out"
