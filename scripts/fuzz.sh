#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer and UndefinedBehaviorSanitizer) and
# fuzzes one target or all of them, growing each target's corpus in fuzz/corpus/<target>/.
#
# Usage: scripts/fuzz.sh [target|all] [minutes per target]     (defaults: all, 5)
#        scripts/fuzz.sh --list
# A crash, leak or time-out leaves its input in fuzz/crashes/<target>/ and prints how to
# replay it; once fixed, move the input to fuzz/regressions/<target>/ so the test suite keeps
# replaying it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
target="${1:-all}"
minutes="${2:-5}"

"$root/scripts/setup.sh"
"$root/scripts/setup.sh" "$root/scripts/fuzz-packages.txt"
cd "$root"
cmake --preset fuzz >/dev/null
mapfile -t all_targets < <(sed -n 's/^ *\([A-Za-z0-9]*Fuzzer\):.*/\1/p' fuzz/CMakeLists.txt)
if [[ "$target" == "--list" ]]; then
    printf '%s\n' "${all_targets[@]}"
    exit 0
fi
if [[ "$target" == "all" ]]; then
    targets=("${all_targets[@]}")
else
    [[ " ${all_targets[*]} " == *" $target "* ]] || { echo "fuzz: no target '$target' (see --list)" >&2; exit 2; }
    targets=("$target")
fi
[[ "$minutes" =~ ^[0-9]+$ && "$minutes" -gt 0 ]] || { echo "fuzz: minutes must be a whole number above 0" >&2; exit 2; }

cmake --build --preset fuzz --parallel "$(nproc)" --target "${targets[@]/#/fuzz_}"

failed=0
for name in "${targets[@]}"; do
    corpus="fuzz/corpus/$name"
    crashes="fuzz/crashes/$name"
    mkdir -p "$corpus" "$crashes"
    dict=()
    case "$name" in
        CitySearchTwcFuzzer) dict=(-dict=fuzz/dict/xml.dict) ;;
        Weather*Json*|WeatherOwm*|WeatherTwc*|WeatherTio*|IpLocation*|GeoCode*|CitySearch*) dict=(-dict=fuzz/dict/json.dict) ;;
        WeatherXml*|XmlTools*) dict=(-dict=fuzz/dict/xml.dict) ;;
        RegistryHive*) dict=(-dict=fuzz/dict/reg.dict) ;;
    esac
    echo "fuzz: $name for $minutes min"
    log="build/fuzz/$name.log"
    if ! ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1" \
        "build/fuzz/bin/fuzz_$name" "$corpus" "${dict[@]}" \
        -max_total_time=$((minutes * 60)) -timeout=1 -rss_limit_mb=2048 -max_len=65536 \
        -artifact_prefix="$crashes/" -print_final_stats=1 >"$log" 2>&1; then
        failed=1
        echo "fuzz: $name found a fault; input(s) in $crashes/, log $log" >&2
        for input in "$crashes"/*; do
            [[ -f "$input" ]] && echo "  replay: build/fuzz/bin/fuzz_$name $input" >&2
        done
    fi
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+ *DONE)' "$log" || true
    echo "  corpus: $(find "$corpus" -type f | wc -l) inputs"
done
exit "$failed"
