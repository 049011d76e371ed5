// The assembly of the final listing: the three parts joined, read back line
// by line with no line limit, and put in place of "ergebnis.003" only after
// a complete read.
#include "final_listing.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "folder_test_support.h"
#include "listing_test_support.h"
#include "outside_file.h"
#include "result_file_faults.h"

namespace {

using final_listing = in_temporary_folder;
using final_listing_death_test = in_temporary_folder;

// Lines that the read-back must keep as they are: empty, one blank,
// leading and trailing blanks.
std::string numbered_lines(int count) {
  std::string bytes;
  for (int k = 1; k <= count; ++k) {
    const std::string line =
        k % 3 == 0 ? "" : (k % 3 == 1 ? " " : "  Zeile " + std::to_string(k) + "  ");
    bytes += line + "\r\n";
  }
  return bytes;
}

TEST_F(final_listing, a_joined_file_of_any_length_comes_back_whole) {
  // 600 lines was the old table's size; a longer file must not stall.
  for (const int count : {600, 601, 2000}) {
    write_bytes("ergebnis.003", "old\r\n");
    write_bytes("TQ-DLT.erg", numbered_lines(count));
    EXPECT_TRUE(rewrite_listing_from_joined_file()) << count;
    EXPECT_EQ(read_bytes("ergebnis.003"), numbered_lines(count)) << count;
    EXPECT_FALSE(std::filesystem::exists("TQ-DLT.neu"));
  }
  EXPECT_TRUE(recorded_errors().empty());
}

TEST_F(final_listing, every_line_end_comes_back_as_cr_lf) {
  // LF, LF CR, CR and an open last line each end one line; byte 26 ends the
  // file.
  write_bytes("TQ-DLT.erg", "a\nb\n\rc\r d \x1a junk");
  write_bytes("ERGEBNIS.003", "old\r\n");
  EXPECT_TRUE(rewrite_listing_from_joined_file());
  EXPECT_EQ(read_bytes("ERGEBNIS.003"), "a\r\nb\r\nc\r\n d \r\n");
  EXPECT_FALSE(std::filesystem::exists("ergebnis.003")) << "the existing name is kept";
}

TEST_F(final_listing, a_missing_joined_file_leaves_the_listing_alone) {
  write_bytes("ergebnis.003", "listing of pass 111\r\n");
  EXPECT_FALSE(rewrite_listing_from_joined_file());
  EXPECT_EQ(recorded_errors(), (std::vector<int>{53}));
  EXPECT_EQ(read_bytes("ergebnis.003"), "listing of pass 111\r\n");
}

TEST_F(final_listing, the_parts_are_joined_in_their_order) {
  write_bytes("ergebnis.003", " \r\nBericht\r\n");
  write_bytes("TQ-DLT.bke", "Preise\r\n");
  write_bytes("TQ-DLT.she", "Alternativen\r\n \r\n");
  join_listing_parts();
  EXPECT_TRUE(rewrite_listing_from_joined_file());
  EXPECT_EQ(read_bytes("ergebnis.003"), " \r\nBericht\r\nPreise\r\nAlternativen\r\n \r\n");
}

TEST_F(final_listing, a_failed_join_cannot_bring_back_an_old_joined_file) {
  // Guards against an old "TQ-DLT.erg" replacing the listing when the copy
  // fails (here: the price part is missing).
  write_bytes("TQ-DLT.erg", "listing of an earlier run\r\n");
  write_bytes("ergebnis.003", " \r\n");
  write_bytes("TQ-DLT.she", "footer\r\n");
  testing::internal::CaptureStderr();
  join_listing_parts();
  const std::string message = testing::internal::GetCapturedStderr();
  EXPECT_NE(message.find("tq-dlt.bke"), std::string::npos);
  EXPECT_FALSE(rewrite_listing_from_joined_file());
  EXPECT_EQ(read_bytes("ergebnis.003"), " \r\n");
}

TEST_F(final_listing, the_join_follows_no_link) {
  // Guards against a file outside the folder read into the listing: a part
  // that is a link is no part, and a link in the joined file's place is
  // removed, not written through or read back.
  const outside_file outside;
  write_bytes("ergebnis.003", " \r\n");
  write_bytes("TQ-DLT.bke", "Preise\r\n");
  std::filesystem::create_symlink(outside.path(), "TQ-DLT.she");
  std::filesystem::create_symlink(outside.path(), "TQ-DLT.erg");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(join_listing_parts());
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(result_file_has_fault("TQ-DLT.erg"));
  EXPECT_EQ(outside.content(), "outside");
  EXPECT_FALSE(std::filesystem::is_symlink(std::filesystem::symlink_status("TQ-DLT.erg")));

  std::filesystem::remove("TQ-DLT.she");
  write_bytes("TQ-DLT.she", "footer\r\n");
  forget_result_file_faults();
  EXPECT_TRUE(join_listing_parts());
  EXPECT_EQ(read_bytes("TQ-DLT.erg"), " \r\nPreise\r\nfooter\r\n");
}

TEST_F(final_listing_death_test, a_part_with_a_fault_leaves_no_listing) {
  // Guards against the listing of pass 111 alone staying as if it were the
  // whole one: a part that could not be written whole gives the listing a
  // screen of its own, and it is removed with every work file; exit 1.
  write_bytes("ergebnis.003", " \r\nBericht\r\n");
  write_bytes("TQ-DLT.bke", "Preise\r\n");
  write_bytes("TQ-DLT.she", "footer\r\n");
  write_bytes("TQ-DLT.333", "cut");
  EXPECT_EXIT(
      {
        install_error_handler(nullptr);
        report_result_file_fault("TQ-DLT.333", 61, result_file_fault_cause::file_size_limit);
        assemble_final_listing();
      },
      ::testing::ExitedWithCode(1), "");
  EXPECT_FALSE(std::filesystem::exists("ergebnis.003"));
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    EXPECT_NE(entry.path().filename().string().substr(0, 7), "TQ-DLT.");
  }
}

TEST_F(final_listing_death_test, the_assembly_removes_every_work_file_and_ends) {
  write_bytes("ergebnis.003", " \r\n");
  write_bytes("TQ-DLT.bke", "");
  write_bytes("TQ-DLT.she", "footer\r\n");
  for (const char* work : {"tq-dlt.123", "TQ-DLT.222", "TQ-DLT.333", "TQ-DLT.shw", "TQ-DLT.bkb"}) {
    write_bytes(work, " 1 \r\n");
  }
  EXPECT_EXIT(assemble_final_listing(), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(read_bytes("ergebnis.003"), " \r\nfooter\r\n");
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    EXPECT_NE(entry.path().filename().string().substr(0, 7), "TQ-DLT.");
    EXPECT_NE(entry.path().filename().string().substr(0, 7), "tq-dlt.");
  }
}

}  // namespace
