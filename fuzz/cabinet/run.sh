#!/bin/sh
# Builds the cabinet fuzz target with clang (libFuzzer, AddressSanitizer, UBSan) and runs it for a
# bounded time from the committed seeds. Usage: fuzz/cabinet/run.sh [seconds] (default 60).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
seconds=${1:-60}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The cabinet reader and the two extractors with the platform layers beneath them, compiled in
# parallel by ninja into one program.
sources="$here/fuzz_cabinet.cpp $root/distribution/cabfdi.cpp $root/distribution/cabfiles.cpp
  $(ls "$root"/platform/cabinet/*.cpp "$root"/platform/win/*.cpp "$root"/platform/core/*.cpp "$root"/platform/rtl/*.cpp)"
objects=""
{
  printf 'rule cxx\n  command = clang++ -std=c++20 -g -O1 -fsanitize=fuzzer-no-link,address,undefined'
  printf ' -fno-sanitize-recover=undefined -I%s %s -c $in -o $out\n' "$root" "$(pkg-config --cflags libmspack)"
  for source in $sources; do
    object="obj/$(echo "$source" | tr / _).o"
    objects="$objects $work/$object"
    printf 'build %s: cxx %s\n' "$object" "$source"
  done
} >"$work/build.ninja"
ninja -C "$work" -j"${FUZZ_JOBS:-2}" >"$work/build.log" 2>&1 || { tail -40 "$work/build.log"; exit 1; }
clang++ -fsanitize=fuzzer,address,undefined $objects $(pkg-config --libs libmspack) -lz -pthread -o "$work/fuzz_cabinet"

mkdir "$work/corpus"
cd "$work"
export TMPDIR="$work"  # the target's own folder goes with the rest
./fuzz_cabinet -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -print_final_stats=1 \
  "$work/corpus" "$here/seeds"
