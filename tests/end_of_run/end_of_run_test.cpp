// Ends of a run met on purpose: memory that runs out at a sketch-screen
// switch, at the growth of the text screen, while a listing is open and
// again inside the fatal end; a close of a result file that fails.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "console_screen.h"
#include "failing_allocation.h"
#include "failing_close.h"
#include "frame_test_support.h"
#include "program_run.h"
#include "result_file_faults.h"
#include "run_command.h"
#include "screen_model.h"
#include "screen_words.h"

namespace {

namespace fs = std::filesystem;

// The pixel page of the sketch screen, the largest block a switch asks for.
constexpr std::size_t sketch_page_bytes = 640 * 480;

using out_of_memory_end = in_temporary_folder_headless;

// In a death test's child: the screen into "screen.txt", a listing open
// with a line written, then memory fails as `fail` sets it and `step` asks
// for some.
template <typename Step>
void run_out_of_memory(void (*fail)(), const Step& step) {
  std::fflush(stdout);
  if (std::freopen("screen.txt", "w", stdout) == nullptr) std::_Exit(9);
  open_file("ergebnis.001", file_mode::writing, 3);
  write_line(3, "Deckblatt");
  close_file(3);
  open_file("ergebnis.003", file_mode::writing, result_channel);
  write_line(result_channel, "Listing ohne Fuss");
  fail();
  step();
  std::_Exit(8);  // not reached
}

// First of the executable: each child starts from the text screen as a
// program does, whatever a test after it leaves.
TEST_F(out_of_memory_end, shows_the_message_and_removes_what_the_run_wrote) {
  // Guards against a crash of the fatal end (status 139), nothing on
  // standard output, and a cut listing left because the removal looked
  // through the folder with memory it could not get.
  struct failing_step {
    const char* what;
    void (*fail)();
    void (*step)();
  };
  const failing_step steps[] = {
      {"at a sketch-screen switch", [] { fail_allocations(sketch_page_bytes, -1); },
       [] { set_sketch_screen(); }},
      {"while a listing is open", [] { fail_allocations(1, 1); },
       [] { write_line(result_channel, std::string(100, '-')); }},
      // The reserve given back is not enough either: the second failure
      // inside the fatal end ends the run at once, the same way.
      {"every allocation from then on", [] { fail_allocations(1, -1); },
       [] { write_line(result_channel, std::string(100, '-')); }},
  };
  for (const failing_step& s : steps) {
    write_bytes("kv_trepp.inp", "input");
    EXPECT_EXIT(run_out_of_memory(s.fail, s.step), ::testing::ExitedWithCode(2),
                "Critical Error #1: Out of memory")
        << s.what;
    EXPECT_NE(read_bytes("screen.txt").find("Critical Error #1\n\nOut of memory\n"),
              std::string::npos)
        << s.what << "\n"
        << read_bytes("screen.txt");
    EXPECT_FALSE(fs::exists("ergebnis.001")) << s.what;
    EXPECT_FALSE(fs::exists("ergebnis.003")) << s.what;
    EXPECT_TRUE(fs::exists("kv_trepp.inp")) << s.what;
  }
}

[[noreturn]] void throw_bad_alloc() { throw std::bad_alloc(); }

using screen_switch = in_temporary_folder_headless;

TEST_F(screen_switch, memory_that_runs_out_leaves_the_screen_as_it_was) {
  // Guards against a switch that sets the sketch screen's rows or kind
  // before its grid and page exist: the fatal end would print onto a
  // half-switched screen, out of its bounds.
  const std::new_handler program_handler = std::set_new_handler(throw_bad_alloc);
  screen_model& m = screen();
  ASSERT_EQ(m.kind, screen_kind::text_screen);
  ASSERT_EQ(m.rows, 25);
  struct failing_switch {
    const char* what;
    std::size_t from_bytes;
    void (*change)();
  };
  const failing_switch switches[] = {
      {"the sketch screen's page", sketch_page_bytes, [] { set_sketch_screen(); }},
      {"the sketch screen's grid", 1, [] { set_sketch_screen(); }},
      {"the text screen grown to 50 rows", 1, [] { locate_cursor(40, 1); }},
  };
  for (const failing_switch& s : switches) {
    fail_allocations(s.from_bytes, -1);
    EXPECT_THROW(s.change(), std::bad_alloc) << s.what;
    stop_failing_allocations();
    EXPECT_EQ(m.kind, screen_kind::text_screen) << s.what;
    EXPECT_EQ(m.rows, 25) << s.what;
    EXPECT_EQ(m.cells.size(), 80U * 25U) << s.what;
    EXPECT_TRUE(m.pixels.empty()) << s.what;
  }
  std::set_new_handler(program_handler);
}

using failed_close = in_temporary_folder;

TEST_F(failed_close, is_a_fault_of_its_file_as_a_failed_write_is) {
  // Guards against a listing whose write-back failed at the close (a
  // network file system, a quota) staying whole-looking with exit 0.
  struct close_case {
    int error;
    int code;
    result_file_fault_cause cause;
  };
  const close_case cases[] = {
      {EIO, 57, result_file_fault_cause::device_error},
      {ENOSPC, 61, result_file_fault_cause::disk_full},
      {EDQUOT, 61, result_file_fault_cause::disk_full},
  };
  for (const close_case& c : cases) {
    forget_result_file_faults();
    recorded_errors().clear();
    open_file("ergebnis.003", file_mode::writing, result_channel);
    EXPECT_TRUE(write_line(result_channel, "Listing"));
    fail_next_close(c.error);
    close_file(result_channel);
    EXPECT_EQ(recorded_errors(), std::vector<int>{c.code}) << c.error;
    result_file_fault fault;
    ASSERT_TRUE(result_file_fault_of("ergebnis.003", fault)) << c.error;
    EXPECT_EQ(fault.cause, c.cause) << c.error;
    remove_faulted_result_files();
    EXPECT_FALSE(fs::exists("ergebnis.003")) << c.error;
  }
  // A picture copy whose close fails leaves no copy and is named once.
  forget_result_file_faults();
  recorded_errors().clear();
  write_bytes("kv-bp-1.jpg", "picture");
  fail_next_close(EIO);
  run_command("cmd /c copy kv-bp-1.jpg kv-bopla.jpg");
  EXPECT_EQ(recorded_errors(), std::vector<int>{57});
  EXPECT_FALSE(fs::exists("kv-bopla.jpg"));
  EXPECT_TRUE(result_file_has_fault("kv-bopla.jpg"));
}

TEST_F(failed_close, at_the_end_of_the_run_shows_its_screen_and_ends_with_status_1) {
  // Guards against the close at the normal end going unchecked, or its
  // screen coming after the exit status was settled as 0.
  EXPECT_EXIT(
      {
        refusal_screen_on_standard_error();
        install_error_handler();
        open_file("ergebnis.003", file_mode::writing, result_channel);
        write_line(result_channel, "Listing");
        fail_next_close(EIO);
        close_program();
      },
      ::testing::ExitedWithCode(1),
      screen_pattern("Die Ergebnisdatei ergebnis.003 konnte nicht ganz geschrieben werden: "
                     "Schreibfehler des Datentraegers."));
  EXPECT_FALSE(fs::exists("ergebnis.003"));
}

}  // namespace
