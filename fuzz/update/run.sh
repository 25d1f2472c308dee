#!/bin/sh
# Builds the control-file fuzzer on its own (clang++, libFuzzer, AddressSanitizer) and runs it for
# a bounded time: FUZZ_SECONDS (default 60). The program, corpus and any crashing input land in
# FUZZ_OUT (default: a new temporary folder).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=${FUZZ_OUT:-$(mktemp -d)}
mkdir -p "$out/corpus"
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I"$root" \
  "$here/control_file_fuzzer.cpp" "$root/distribution/NetUpdateControlFile.cpp" "$root"/platform/rtl/*.cpp \
  -pthread -o "$out/control_file_fuzzer"
cp "$here"/seeds/* "$out/corpus/"
cd "$out"
./control_file_fuzzer -max_total_time="${FUZZ_SECONDS:-60}" -timeout=10 -max_len=16384 corpus
