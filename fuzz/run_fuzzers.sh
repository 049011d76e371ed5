#!/usr/bin/env bash
# Builds every libFuzzer target of the tree with clang in its own build
# folder and runs each one for a bounded time.
#   FUZZ_SECONDS  time per target (default 20)
#   FUZZ_BUILD    build folder (default <repo>/build-fuzz)
#   FUZZ_JOBS     parallel build jobs (default 2)
# Fuzz targets are the targets whose names end in "_fuzz".
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${FUZZ_BUILD:-$repo/build-fuzz}"
seconds="${FUZZ_SECONDS:-20}"
jobs="${FUZZ_JOBS:-2}"

# Every library is instrumented for coverage; each fuzz target adds the
# fuzzer's main itself.
cmake -S "$repo" -B "$build" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" \
  -DKV_BUILD_FUZZERS=ON -DKV_BUILD_TESTS=OFF -DKV_BUILD_BENCHMARKS=OFF \
  -DKV_STATIC_CXX_RUNTIME=OFF >/dev/null

mapfile -t targets < <(cmake --build "$build" --target help | grep -oE '\b[A-Za-z0-9_]+_fuzz\b' | sort -u)
if [ "${#targets[@]}" -eq 0 ]; then
  echo "no fuzz targets found" >&2
  exit 1
fi

failed=0
for target in "${targets[@]}"; do
  cmake --build "$build" --target "$target" -j "$jobs"
  binary="$(find "$build/fuzz" -type f -perm -u+x -name "$target" | head -n 1)"
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  echo "== $target: $seconds s"
  if ! "$binary" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$build/$target-" "$corpus"; then
    echo "== $target FAILED (artifacts in $build)" >&2
    failed=1
  fi
done
exit "$failed"
