#!/bin/sh
# Builds the cabinet fuzz target with clang (libFuzzer, AddressSanitizer, UBSan) and runs it for a
# bounded time from the committed seeds. Usage: fuzz/cabinet/run.sh [seconds] (default 60).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
seconds=${1:-60}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" "$here/fuzz_cabinet.cpp" "$root/platform/cabinet/Fdi.cpp" \
  $(pkg-config --cflags --libs libmspack) -o "$work/fuzz_cabinet"

mkdir "$work/corpus"
cd "$work"
./fuzz_cabinet -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -print_final_stats=1 \
  "$work/corpus" "$here/seeds"
