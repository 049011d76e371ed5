// Reading "kv_trape.inp": the shared head, then five label and value lines.
#include <gtest/gtest.h>

#include "roof_input.h"
#include "roof_test_support.h"

namespace {

class read_roof_input_file : public in_temporary_folder {
 protected:
  void SetUp() override {
    in_temporary_folder::SetUp();
    lines_.blank_pad = std::string(62, ' ');
  }
  frame_line_texts lines_;
  input_file_head head_;
  roof_values roof_;
  input_faults faults_;
};

TEST_F(read_roof_input_file, reads_head_and_five_values) {
  write_bytes("kv_trape.inp",
              "Kopf\r\nPosition\r\nPos. 3\r\nTitel\r\nDach Halle 2\r\n"
              "Achsabstand\r\n6.25\r\nFelder\r\n3\r\nAusbaulasten\r\n0.8\r\n"
              "Schnee\r\n0.75\r\nWindsog\r\n1.2\r\n");
  read_roof_input(head_, lines_, roof_, faults_);
  EXPECT_EQ(head_.position_number, "Pos. 3" + std::string(14, ' '));
  EXPECT_EQ(head_.title_line, "Dach Halle 2" + std::string(54, ' '));
  EXPECT_EQ(roof_.beam_spacing, 6.25f);
  EXPECT_EQ(roof_.span_count, 3);
  EXPECT_EQ(roof_.added_dead_load, static_cast<float>(0.8));
  EXPECT_EQ(roof_.live_snow_load, 0.75f);
  EXPECT_EQ(roof_.wind_uplift, static_cast<float>(1.2));
  // The last label line went through the line buffer.
  EXPECT_EQ(lines_.line_buffer, "Windsog");
  EXPECT_FALSE(file_is_open(roof_input_file_number));
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_TRUE(faults_.found.empty());
}

TEST_F(read_roof_input_file, a_missing_file_gives_sixteen_errors_and_zeros) {
  // 53 for the open, then 52 for each of the ten line reads and five number
  // reads; the head is made from the line buffer as it was.
  lines_.line_buffer = "Ingenieurbuero";
  roof_.beam_spacing = 7;
  read_roof_input(head_, lines_, roof_, faults_);
  std::vector<int> expected(16, 52);
  expected[0] = 53;
  EXPECT_EQ(recorded_errors(), expected);
  EXPECT_EQ(roof_.beam_spacing, 0);
  EXPECT_EQ(head_.position_number, "Ingenieurbuero      ");
}

TEST_F(read_roof_input_file, a_short_file_is_a_fault_naming_its_first_missing_line) {
  // Ends after the spacing: the label line 8 is not there, named once; the
  // four values after it read 0.
  write_bytes("kv_trape.inp", "K\r\nP\r\n1\r\nT\r\nX\r\nA\r\n4.5\r\n");
  roof_.wind_uplift = 3;
  read_roof_input(head_, lines_, roof_, faults_);
  ASSERT_EQ(faults_.found.size(), 1u);
  EXPECT_EQ(faults_.found[0].file_name, "kv_trape.inp");
  EXPECT_EQ(fault_text(faults_.found[0]), "Zeile 8 fehlt: die Datei endet nach Zeile 7.");
  EXPECT_EQ(roof_.beam_spacing, 4.5f);
  EXPECT_EQ(roof_.wind_uplift, 0);
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_FALSE(file_is_open(roof_input_file_number));
}

}  // namespace
