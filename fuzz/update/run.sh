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
# Inputs of any length up to just past the client's default limit for control files (16 MiB).
./control_file_fuzzer -max_total_time="${FUZZ_SECONDS:-60}" -timeout=30 -max_len=16777217 -len_control=0 corpus
