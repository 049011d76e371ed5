// Memory that runs out, at every stage of a run: the sketch programs and
// the ground slab run in a fresh copy of the sample program folder under a
// sweep of address-space limits (prlimit --as) across the band from the
// lowest limit at which the program starts to the one at which it ends
// normally. Every run ends 0 with its results byte for byte as a run
// without a limit leaves them, or 2 with "Out of memory" on its screen and
// no result left; never by a signal (SIGSEGV in the fatal end, an abort at
// start-up), never with a cut file.
//
// The sanitizers reserve far more address space than any limit here could
// leave the program: the sanitizer build drives the same path by failing
// allocations on purpose (tests/end_of_run).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "program_folder_fixture.h"
#include "whole_run.h"

namespace {

// The loader of a program that cannot be mapped at all ends it with 127
// before any code of the program runs: below the band.
constexpr int loader_failed = 127;
constexpr long lowest_limit = 1L << 20;
constexpr long highest_limit = 64L << 20;
// Runs per program across the band: a step of some 20 to 40 kB.
constexpr long runs_in_band = 40;

struct limited_run {
  program_run_result run;
  folder_files written;
};

limited_run run_limited(const char* program, const whole_run& whole, long limit) {
  temporary_program_folder folder;
  folder.add_program(program);
  folder.add_all_sample_files();
  folder.limit_address_space(limit);
  limited_run limited;
  limited.run = folder.run(program);
  limited.written = files_of_the_run(folder.path(), program, whole);
  return limited;
}

// The lowest limit in (low, high] at which `reached` holds, by bisection:
// `reached` is false at `low` and true at `high`.
template <typename Test>
long lowest_where(long low, long high, const Test& reached) {
  while (high - low > 16384) {
    const long middle = low + (high - low) / 2;
    (reached(middle) ? high : low) = middle;
  }
  return high;
}

class out_of_memory_sweep : public ::testing::TestWithParam<const char*> {};

TEST_P(out_of_memory_sweep, ends_whole_or_with_the_message_and_no_result) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers need more address space than a limit leaves";
#endif
  const char* program = GetParam();
  const whole_run whole = run_without_faults(program);
  const long started = lowest_where(lowest_limit, highest_limit, [&](long limit) {
    return run_limited(program, whole, limit).run.exit_status != loader_failed;
  });
  const long designed = lowest_where(started, highest_limit, [&](long limit) {
    return run_limited(program, whole, limit).run.exit_status == 0;
  });
  const long step = std::max(4096L, (designed - started) / runs_in_band);
  int out_of_memory_ends = 0;
  for (long limit = started; limit <= designed + 4 * step; limit += step) {
    const limited_run limited = run_limited(program, whole, limit);
    const std::string at = std::string(program) + " at --as=" + std::to_string(limit);
    const program_run_result& run = limited.run;
    ASSERT_EQ(run.end_signal, 0) << at << "\n" << run.standard_error;
    if (run.exit_status == 0) {
      EXPECT_TRUE(limited.written == whole.results) << at << ": a result not whole";
      continue;
    }
    ++out_of_memory_ends;
    EXPECT_EQ(run.exit_status, 2) << at << "\n" << run.standard_output;
    EXPECT_NE(run.standard_output.find("Out of memory"), std::string::npos) << at << "\n"
                                                                            << run.standard_output;
    for (const auto& [name, bytes] : limited.written)
      ADD_FAILURE() << at << ": " << name << " left";
  }
  EXPECT_GT(out_of_memory_ends, 0) << program << ": memory never ran out in the band";
}

INSTANTIATE_TEST_SUITE_P(programs, out_of_memory_sweep,
                         ::testing::Values("building", "beam", "girder", "retaining_wall",
                                           "staircase", "ground_slab"));

}  // namespace
