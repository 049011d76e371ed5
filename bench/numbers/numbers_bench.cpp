// Throughput of number_text and format_using over values of the sizes a
// listing prints (loads, moments, lengths, reinforcement areas, prices).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>

#include "number_text.h"
#include "runtime_error.h"

namespace {

// A power of two: the running index in the benchmarks wraps to the first value after 1024
// iterations, and would continue evenly even if the index itself overflowed.
constexpr std::size_t value_count = 1024;

// Deterministic spread from 0.001 to 10^7, both signs, some whole numbers.
std::array<float, value_count> make_values() {
  std::array<float, value_count> values{};
  std::uint32_t state = 12345;
  for (std::size_t i = 0; i < value_count; ++i) {
    // Unsigned arithmetic wraps modulo 2^32, which is well defined, so each run measures the same
    // sequence.
    state = state * 1664525U + 1013904223U;
    // The upper 24 bits divided by 2^24 give a fraction that stays below 1.
    const double mantissa = static_cast<double>(state >> 8) / 16777216.0;  // 0 .. 1
    double scale = 0.001;
    // The remainder 0 to 10 picks the decade: 0 leaves the scale at 0.001, 4 makes it 10 and 10
    // makes it 10^7.
    for (std::uint32_t j = 0; j < state % 11; ++j) scale *= 10;
    double v = mantissa * scale;
    // Truncates every seventh value toward zero, so one below 1 in size becomes 0. The values stay
    // below 10^7, well inside the 64-bit range.
    if (i % 7 == 0) v = static_cast<double>(static_cast<std::int64_t>(v));
    // Runs after the truncation, so indices divisible by 21 are whole and negated; a zero there
    // becomes negative zero.
    if (i % 3 == 0) v = -v;
    values[i] = static_cast<float>(v);
  }
  return values;
}

// Filled during static initialisation, before main runs, so generating the values costs no
// measured time.
const std::array<float, value_count> values = make_values();

void ignore_error() {}

void BM_number_text(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    std::string text = number_text(values[i++ % value_count]);
    benchmark::DoNotOptimize(text.data());
  }
  // One value is converted per iteration, so the reported items per second are conversions per
  // second.
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_number_text);

void BM_number_text_64(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    std::string text = number_text_64(values[i++ % value_count]);
    benchmark::DoNotOptimize(text.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_number_text_64);

// One listing line: the output text is reused, as a listing writer would.
void BM_format_using(benchmark::State& state) {
  install_error_handler(ignore_error);
  const std::string pattern = "   M = ####.## kNm";
  std::string out;
  std::size_t i = 0;
  for (auto _ : state) {
    // format_using appends to the text, so without this it would grow with every iteration.
    out.clear();
    // Every call starts at position 0 of the pattern; the returned position is not needed for a
    // single value.
    format_using(pattern, values[i++ % value_count], 0, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_format_using);

void BM_format_using_grouping(benchmark::State& state) {
  install_error_handler(ignore_error);
  const std::string pattern = "#############, Euro";
  std::string out;
  std::size_t i = 0;
  for (auto _ : state) {
    out.clear();
    format_using(pattern, values[i++ % value_count], 0, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_format_using_grouping);

// The convenience form with a fresh text per value.
void BM_using_text(benchmark::State& state) {
  install_error_handler(ignore_error);
  const std::string pattern = "##.###";
  std::size_t i = 0;
  for (auto _ : state) {
    std::string text = using_text(pattern, values[i++ % value_count]);
    benchmark::DoNotOptimize(text.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_using_text);

}  // namespace

BENCHMARK_MAIN();
