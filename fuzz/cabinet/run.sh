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
# parallel by make into one program.
sources="$here/fuzz_cabinet.cpp $root/distribution/cabfdi.cpp $root/distribution/cabfiles.cpp
  $(ls "$root"/platform/cabinet/*.cpp "$root"/platform/win/*.cpp "$root"/platform/core/*.cpp "$root"/platform/rtl/*.cpp)"
flags="-std=c++20 -g -O1 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -I$root
  $(pkg-config --cflags libmspack)"
objects=""
{
  for source in $sources; do
    object="$work/obj/$(echo "$source" | tr / _).o"
    objects="$objects $object"
    printf '%s: %s\n\tclang++ %s -c $< -o $@\n' "$object" "$source" "$(echo $flags)"
  done
  printf 'all: %s\n' "$objects"
} >"$work/Makefile"
mkdir "$work/obj"
make -s -f "$work/Makefile" -j"${FUZZ_JOBS:-2}" all
clang++ -fsanitize=fuzzer,address,undefined $objects $(pkg-config --libs libmspack) -lz -pthread -o "$work/fuzz_cabinet"

mkdir "$work/corpus"
cd "$work"
export TMPDIR="$work"  # the target's own folder goes with the rest
./fuzz_cabinet -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -print_final_stats=1 \
  "$work/corpus" "$here/seeds"
