#!/bin/sh
# Builds the markup fuzz target with clang (libFuzzer, AddressSanitizer, UBSan) over the project's
# own libraries and runs it for a bounded time from the committed seeds.
# Usage: fuzz/markup/run.sh [seconds] (default 60); FUZZ_JOBS sets the compile jobs (default 2).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
seconds=${1:-60}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The project's own build, with the fuzz target added once its libraries are defined.
cat >"$work/fuzz.cmake" <<CMAKE
if(NOT COMMAND fuzz_markup_target)
  function(fuzz_markup_target)
    add_executable(fuzz_markup "$here/fuzz_markup.cpp")
    # clang calls the atomic library for the window manager's std::atomic<POINT>.
    target_link_libraries(fuzz_markup PRIVATE markup atomic)
    target_link_options(fuzz_markup PRIVATE -fsanitize=fuzzer,address,undefined)
  endfunction()
  cmake_language(DEFER DIRECTORY "$root" CALL fuzz_markup_target)
endif()
CMAKE
CXX=clang++ CC=clang cmake -S "$root" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_PROJECT_INCLUDE="$work/fuzz.cmake" \
  -DSHIPWRIGHT_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" >/dev/null
cmake --build "$work/build" --target fuzz_markup -j"${FUZZ_JOBS:-2}" >"$work/build.log" 2>&1 || { tail -40 "$work/build.log"; exit 1; }

mkdir "$work/corpus"
cd "$work"
# Font libraries keep caches the leak checker cannot follow; CI's suppressions name them.
LSAN_OPTIONS=suppressions="$root/.ci/lsan.supp" ./build/fuzz_markup -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 "$work/corpus" "$here/seeds"
