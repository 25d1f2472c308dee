#!/usr/bin/env bash
# fuzz/run.sh [-n] [BUDGET] [TARGET...]  or  fuzz/run.sh -b [TARGET...]
# Builds the named fuzz targets (by default every one in fuzz/targets) with clang (libFuzzer,
# AddressSanitizer, UBSan) into build-fuzz/, replays each target's seed corpus, then fuzzes each
# (with the target's dictionary fuzz/<name>/<name>.dict where it has one)
# for an equal share of BUDGET seconds (default 300). -n skips the build, so that targets can run
# side by side; -b only builds. FUZZ_JOBS sets the compile jobs (default 2), FUZZ_BUILD the build folder. An input
# that fails is kept in <build folder>/artifacts/<target>/ and the script fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD:-$root/build-fuzz}
skip_build=false
build_only=false
case ${1:-} in
  -n) skip_build=true; shift ;;
  -b) build_only=true; shift ;;
esac
if ! $build_only; then
  budget=${1:-300}
  shift || true
fi

declare -A options
all=()
while read -r name _libraries rest; do
  case $name in ''|'#'*) continue ;; esac
  all+=("$name")
  options[$name]=$rest
done <"$root/fuzz/targets"
targets=("${@:-${all[@]}}")
for name in "${targets[@]}"; do
  [ -n "${options[$name]+set}" ] || { echo "fuzz/run.sh: no target $name in fuzz/targets" >&2; exit 2; }
done

# The build tools run instrumented too; what they leak at their end is no finding.
export ASAN_OPTIONS=detect_leaks=0
if ! $skip_build; then
  mkdir -p "$build"
  CXX=clang++ CC=clang cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DSHIPWRIGHT_FUZZ=ON -DSHIPWRIGHT_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
    >"$build/fuzz-configure.log" 2>&1 || { tail -40 "$build/fuzz-configure.log"; exit 1; }
  cmake --build "$build" --target "${targets[@]/#/fuzz_}" -j"${FUZZ_JOBS:-2}" >"$build/fuzz-build.log" 2>&1 ||
    { grep -m20 -B2 -A10 'error' "$build/fuzz-build.log"; exit 1; }
fi

if $build_only; then exit 0; fi

# Font libraries keep caches the leak checker cannot follow; CI's suppressions name them.
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$root/.ci/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1
share=$((budget / ${#targets[@]}))
[ "$share" -gt 0 ] || share=1
for name in "${targets[@]}"; do
  program=$build/fuzz/fuzz_$name
  seeds=$root/fuzz/$name/seeds
  work=$build/runs/$name
  artifacts=$build/artifacts/$name/
  rm -rf "$work"
  mkdir -p "$work/corpus" "$work/tmp" "$artifacts"
  # shellcheck disable=SC2086 # the target's options are words
  flags=(-timeout=25 -rss_limit_mb=2048 -artifact_prefix="$artifacts" ${options[$name]})
  dict=$root/fuzz/$name/$name.dict
  [ -f "$dict" ] && flags+=(-dict="$dict")
  echo "== fuzz_$name: replaying $(ls "$seeds" | wc -l) seeds, then fuzzing for $share s"
  TMPDIR=$work/tmp "$program" "${flags[@]}" "$seeds"/* >"$work/replay.log" 2>&1 ||
    { tail -60 "$work/replay.log"; echo "fuzz_$name failed on a seed" >&2; exit 1; }
  TMPDIR=$work/tmp "$program" "${flags[@]}" -max_total_time="$share" -print_final_stats=1 "$work/corpus" "$seeds" \
    >"$work/fuzz.log" 2>&1 ||
    { tail -60 "$work/fuzz.log"; echo "fuzz_$name found a failing input: $artifacts" >&2; exit 1; }
  grep -E '^stat::number_of_executed_units|^Done [0-9]+ runs' "$work/fuzz.log" | tr '\n' ' '
  echo
done
