#include <sys/stat.h>

#include <cmath>

#include "command_line.h"
#include "file_size_limit.h"
#include "frame_test_support.h"

using text_files = in_temporary_folder;

TEST_F(text_files, line_endings_of_every_kind_read_alike) {
  // CR, LF, CR LF and LF CR each end one line; the last line has no line end.
  write_bytes("mix.txt", "a\rb\nc\r\nd\n\re");
  open_file("mix.txt", file_mode::reading, 2);
  std::vector<std::string> lines;
  while (!end_of_file(2)) lines.push_back(line_input(2, "x"));
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  EXPECT_TRUE(recorded_errors().empty());
}

TEST_F(text_files, reading_past_the_end_and_unopened_numbers) {
  write_bytes("one.txt", "only\r\n");
  open_file("one.txt", file_mode::reading, 2);
  EXPECT_EQ(line_input(2, "old"), "only");
  EXPECT_EQ(line_input(2, "old"), "");       // past the end: error 62, empty text
  EXPECT_EQ(line_input(4, "kept"), "kept");  // not open: error 52, text unchanged
  EXPECT_EQ(input_number(4), 0.0f);
  std::string text = "kept";
  input_text(4, text);
  EXPECT_EQ(text, "kept");
  EXPECT_EQ(recorded_errors(), (std::vector<int>{62, 52, 52, 52}));
}

TEST_F(text_files, byte_26_ends_the_file_for_every_read) {
  write_bytes("eof.txt", "1\r\n2\x1a\r\n3\r\n");
  open_file("eof.txt", file_mode::reading, 2);
  EXPECT_EQ(input_number(2), 1.0f);
  EXPECT_EQ(input_number(2), 2.0f);
  EXPECT_TRUE(end_of_file(2));
  EXPECT_EQ(input_number(2), 0.0f);
  EXPECT_EQ(recorded_errors(), (std::vector<int>{62}));
}

struct number_case {
  const char* bytes;
  std::vector<float> values;
};

class number_fields : public in_temporary_folder,
                      public ::testing::WithParamInterface<number_case> {};

TEST_P(number_fields, read_as_the_run_time_system_reads_them) {
  write_bytes("n.txt", GetParam().bytes);
  open_file("n.txt", file_mode::reading, 2);
  std::vector<float> values;
  for (std::size_t i = 0; i < GetParam().values.size(); ++i) values.push_back(input_number(2));
  EXPECT_EQ(values, GetParam().values);
  EXPECT_TRUE(recorded_errors().empty());
}

INSTANTIATE_TEST_SUITE_P(cases, number_fields,
                         ::testing::Values(
                             // "12,5" is two fields: the comma separates them.
                             number_case{"12,5\r\n7\r\n", {12.0f, 5.0f, 7.0f}},
                             // An empty value line reads as 0 and is consumed.
                             number_case{"\r\n3\r\n", {0.0f, 3.0f}},
                             number_case{"  -1.5E2  \r\n.25\n", {-150.0f, 0.25f}},
                             number_case{"2D1\r\n+4\r\n", {20.0f, 4.0f}},
                             // After a blank only a comma or line end belongs to the field: the
                             // unit is left for the next read, which finds no digits (0).
                             number_case{"30 cm\r\n2\r\n", {30.0f, 0.0f, 2.0f}},
                             number_case{"45abc\r\n6\r", {45.0f, 6.0f}},
                             // A field without digits is 0.
                             number_case{"ja\r\n8\r\n", {0.0f, 8.0f}},
                             number_case{"1 , 2\r\n", {1.0f, 2.0f}}));

TEST_F(text_files, number_too_large_for_32_bits_is_overflow) {
  write_bytes("big.txt", "1E39\r\n5\r\n");
  open_file("big.txt", file_mode::reading, 2);
  EXPECT_EQ(input_number(2), 0.0f);
  EXPECT_EQ(input_number(2), 5.0f);
  EXPECT_EQ(recorded_errors(), (std::vector<int>{6}));
}

TEST_F(text_files, text_fields) {
  write_bytes("t.txt", "  B 25 \t, C30\r\n\"a, b\" rest\r\nlast");
  open_file("t.txt", file_mode::reading, 2);
  std::string text;
  input_text(2, text);
  EXPECT_EQ(text, "B 25");
  input_text(2, text);
  EXPECT_EQ(text, "C30");
  input_text(2, text);
  EXPECT_EQ(text, "a, b");
  input_text(2, text);
  EXPECT_EQ(text, "last");
  input_text(2, text);
  EXPECT_EQ(text, "");
  EXPECT_EQ(recorded_errors(), (std::vector<int>{62}));
}

TEST_F(text_files, print_items_columns_and_tabs) {
  open_file("out.txt", file_mode::writing, 9);
  write_number(9, 12.5f, true);  // a number item ends with one blank before CR LF
  write_text(9, "ab");
  print_file(9, tab_to_column_in_file(9, 6));  // 3 blanks bring column 3 to 6
  write_line(9, "x");
  write_text(9, "abcdef");
  print_file(9, tab_to_column_in_file(9, 3), false, false, false);  // left of the column: new line
  write_line(9, "y");
  print_file(9, "z", false, true, true);  // comma zone: blank, then up to column 15
  close_file(9);
  EXPECT_EQ(read_bytes("out.txt"),
            " 12.5 \r\nab   x\r\nabcdef\r\n  y\r\nz" + std::string(13, ' ') + "\r\n");
  EXPECT_TRUE(recorded_errors().empty());
}

TEST_F(text_files, tab_column_out_of_range_is_error_7) {
  open_file("out.txt", file_mode::writing, 9);
  EXPECT_EQ(tab_to_column_in_file(9, 40000), "");
  EXPECT_EQ(tab_to_column_in_file(9, -5), "");  // counts as column 1, already there
  EXPECT_EQ(recorded_errors(), (std::vector<int>{7}));
}

TEST_F(text_files, open_failures_and_modes) {
  open_file("missing.dat", file_mode::reading, 2);
  EXPECT_FALSE(file_is_open(2));
  open_file("../escape.txt", file_mode::writing, 2);
  open_file("sub/escape.txt", file_mode::writing, 2);
  EXPECT_FALSE(std::filesystem::exists("../escape.txt"));
  open_file("a.txt", file_mode::writing, 2);
  open_file("b.txt", file_mode::writing, 2);  // number already open
  EXPECT_FALSE(print_file(3, "x"));           // not open
  EXPECT_EQ(input_number(2), 0.0f);           // opened for writing
  EXPECT_EQ(recorded_errors(), (std::vector<int>{53, 64, 64, 55, 52, 54}));
  EXPECT_EQ(free_file_number(), 1);
}

TEST_F(text_files, names_match_regardless_of_case_exact_name_first) {
  write_bytes("Material.DAT", "upper\r\n");
  open_file("material.dat", file_mode::reading, 2);
  EXPECT_EQ(line_input(2, ""), "upper");
  close_file(2);
  write_bytes("material.dat", "exact\r\n");
  open_file("material.dat", file_mode::reading, 2);
  EXPECT_EQ(line_input(2, ""), "exact");
  close_file(2);
  // Writing replaces the file that matches, not a second one in other case.
  write_bytes("ERGEBNIS.003", "old");
  open_file("ergebnis.003", file_mode::writing, 9);
  write_line(9, "new");
  close_file(9);
  EXPECT_EQ(read_bytes("ERGEBNIS.003"), "new\r\n");
  EXPECT_FALSE(std::filesystem::exists("ergebnis.003"));
  EXPECT_TRUE(recorded_errors().empty());
}

TEST_F(text_files, delete_files_by_pattern) {
  write_bytes("TQ-DLT.222", "");
  write_bytes("tq-dlt.123", "");
  write_bytes("keep.txt", "");
  std::filesystem::create_directory("tq-dlt.dir");
  delete_files("TQ-DLT.*");
  EXPECT_FALSE(std::filesystem::exists("TQ-DLT.222"));
  EXPECT_FALSE(std::filesystem::exists("tq-dlt.123"));
  EXPECT_TRUE(std::filesystem::exists("keep.txt"));
  EXPECT_TRUE(std::filesystem::exists("tq-dlt.dir"));  // folders are never deleted
  delete_files("kv-bopla.jpg");                        // nothing matches: 53
  write_bytes("locked.txt", "");
  ::chmod("locked.txt", 0444);
  delete_files("l?cked.TXT");  // write-protected: 55
  EXPECT_TRUE(std::filesystem::exists("locked.txt"));
  open_file("work.tmp", file_mode::writing, 4);
  delete_files("WORK.TMP");  // in use by the program itself: 55
  EXPECT_TRUE(std::filesystem::exists("work.tmp"));
  EXPECT_EQ(recorded_errors(), (std::vector<int>{53, 55, 55}));
}

TEST_F(text_files, rename_file_replaces_the_target_whatever_its_case) {
  set_label(17);
  write_bytes("TQ-DLT.neu", "joined\r\n");
  write_bytes("ERGEBNIS.003", "old\r\n");
  rename_file("tq-dlt.NEU", "ergebnis.003");
  // The existing target keeps its name and takes the content; no second file.
  EXPECT_EQ(read_bytes("ERGEBNIS.003"), "joined\r\n");
  EXPECT_FALSE(std::filesystem::exists("ergebnis.003"));
  EXPECT_FALSE(std::filesystem::exists("TQ-DLT.neu"));
  // Without a target the given name is taken as it is written.
  write_bytes("a.tmp", "a");
  rename_file("A.TMP", "b.txt");
  EXPECT_EQ(read_bytes("b.txt"), "a");
  EXPECT_TRUE(recorded_errors().empty());

  // Failures go through the router and change nothing.
  rename_file("missing.tmp", "b.txt");  // 53
  rename_file("../b.txt", "c.txt");     // 64
  rename_file("b.txt", "sub/c.txt");    // 64
  open_file("b.txt", file_mode::reading, 3);
  rename_file("b.txt", "c.txt");  // open: 55
  close_file(3);
  std::filesystem::create_directory("folder.003");
  rename_file("b.txt", "folder.003");  // a folder is not replaced: 70
  EXPECT_EQ(recorded_errors(), (std::vector<int>{53, 64, 64, 55, 70}));
  EXPECT_EQ(read_bytes("b.txt"), "a");
  EXPECT_EQ(runtime_errors().last_label_number, 17);
}

TEST_F(text_files, binary_access_writes_from_the_first_byte) {
  write_bytes("ergebnis.bmp", "0123456789");
  const int n = free_file_number();
  open_file("ergebnis.bmp", file_mode::binary, n);
  const char block[] = {'B', 'M', 0, 1};
  ::write_bytes(n, block, sizeof block);
  close_file(n);
  EXPECT_EQ(read_bytes("ergebnis.bmp"), std::string(block, sizeof block) + "456789");
  // Opened for output and closed first, as the image export does, the file
  // holds only the block.
  open_file("ergebnis.bmp", file_mode::writing, n);
  close_file(n);
  open_file("ergebnis.bmp", file_mode::binary, n);
  ::write_bytes(n, block, sizeof block);
  close_file(n);
  EXPECT_EQ(read_bytes("ergebnis.bmp"), std::string(block, sizeof block));
}

using command_lines = in_temporary_folder;

TEST_F(command_lines, copy_and_join_with_our_own_file_code) {
  write_bytes("KV-BP-2.JPG", "picture\x1a\r\n");
  EXPECT_TRUE(run_command_line("cmd /c copy kv-bp-2.jpg kv-bopla.jpg"));
  EXPECT_EQ(read_bytes("kv-bopla.jpg"), "picture\x1a\r\n");
  write_bytes("ergebnis.003", "a\r\n");
  write_bytes("tq-dlt.bke", "b\x1a\r\n");
  write_bytes("TQ-DLT.she", "c\r\n");
  EXPECT_TRUE(run_command_line("cmd /c copy ergebnis.003+tq-dlt.bke+tq-dlt.she TQ-DLT.erg"));
  EXPECT_EQ(read_bytes("TQ-DLT.erg"), "a\r\nb\x1a\r\nc\r\n");
}

TEST_F(command_lines, anything_else_is_refused_and_nothing_runs) {
  EXPECT_FALSE(run_command_line("cmd /c copy missing.jpg kv-bopla.jpg"));
  EXPECT_FALSE(std::filesystem::exists("kv-bopla.jpg"));
  write_bytes("a.jpg", "x");
  EXPECT_FALSE(run_command_line("cmd /c copy a.jpg ../b.jpg"));
  EXPECT_FALSE(run_command_line("cmd /c del a.jpg"));
  EXPECT_FALSE(run_command_line("cmd /c copy a.jpg b.jpg & touch pwned"));
  EXPECT_FALSE(std::filesystem::exists("pwned"));
  EXPECT_TRUE(std::filesystem::exists("a.jpg"));
  EXPECT_TRUE(recorded_errors().empty());  // the program sees nothing of a failed copy
}

TEST_F(text_files, a_write_that_fails_on_a_full_disk_is_reported_once_per_file) {
  // A file size limit of 4 bytes makes the disk "full" after the first line.
  const file_size_limit limit(4);
  open_file("ergebnis.003", file_mode::writing, 9);
  ASSERT_TRUE(file_is_open(9));
  EXPECT_TRUE(write_line(9, "ok"));
  EXPECT_FALSE(write_line(9, " "));
  EXPECT_FALSE(write_line(9, "Zeile"));
  close_file(9);
  EXPECT_EQ(recorded_errors(), (std::vector<int>{61}));
  EXPECT_EQ(read_bytes("ergebnis.003"), "ok\r\n");
}

TEST_F(command_lines, a_copy_cut_by_a_full_disk_leaves_no_target) {
  // Guards against a cut picture passing for the whole one.
  write_bytes("kv-bp-1.jpg", std::string(100, 'p'));
  write_bytes("kv-bopla.jpg", "old");
  {
    const file_size_limit limit(40);
    EXPECT_FALSE(run_command_line("cmd /c copy kv-bp-1.jpg kv-bopla.jpg"));
  }
  EXPECT_FALSE(std::filesystem::exists("kv-bopla.jpg"));
  EXPECT_TRUE(recorded_errors().empty());
}
