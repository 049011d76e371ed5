// The listing body: single lines whose content depends on the values.
// The whole body of the worked example is checked byte for byte in the
// end-to-end test.
#include "roof_listing.h"

#include <gtest/gtest.h>

#include "program_folder_fixture.h"
#include "roof_test_support.h"

namespace {

class roof_listing : public in_temporary_folder {
 protected:
  // Lines 2 to 37 of the listing, written alone into a file.
  static std::vector<std::string> body_of(const roof_values& roof) {
    open_file("ergebnis.003", file_mode::writing, result_channel);
    write_roof_listing(roof);
    close_file(result_channel);
    return read_lines("ergebnis.003");
  }
  // Index into the body for listing line n (the body starts at line 2).
  static std::size_t line(int n) { return static_cast<std::size_t>(n - 2); }

  static roof_values typical() {
    roof_values roof;
    roof.beam_spacing = 5;
    roof.span_count = 2;
    roof.sheet_profile = "50-0.88";
    roof.sheet_weight = static_cast<float>(0.09);
    return roof;
  }
};

TEST_F(roof_listing, has_thirty_six_lines_ending_with_crlf) {
  const std::string bytes = [] {
    open_file("ergebnis.003", file_mode::writing, result_channel);
    write_roof_listing(typical());
    close_file(result_channel);
    return read_bytes("ergebnis.003");
  }();
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  EXPECT_EQ(split_crlf_lines(bytes).size(), 36u);
  EXPECT_TRUE(recorded_errors().empty());
}

TEST_F(roof_listing, span_text_follows_the_span_count) {
  const std::pair<float, const char*> cases[] = {
      {1, "Als Einfeldtraeger Spannweite  5.00 m"},
      {2, "Als Zweifeldtraeger Spannweite  5.00 m"},
      {3, "Als Mehrfeldtraeger Spannweite  5.00 m"},
      {9, "Als Mehrfeldtraeger Spannweite  5.00 m"},
  };
  for (const auto& [span_count, expected] : cases) {
    roof_values roof = typical();
    roof.span_count = span_count;
    EXPECT_EQ(body_of(roof)[line(28)], expected);
  }
}

TEST_F(roof_listing, sheet_weight_prints_in_kg_per_m2) {
  // 0.09 kN/m2 x 100 = 9 kg/m2 in a two-place field; 0.25 -> 25.
  roof_values roof = typical();
  EXPECT_EQ(body_of(roof)[line(27)], "mit einem Eigengewicht von ca.  9 kg/m2.");
  roof.sheet_weight = 0.25f;
  EXPECT_EQ(body_of(roof)[line(27)], "mit einem Eigengewicht von ca. 25 kg/m2.");
}

TEST_F(roof_listing, negative_minimum_keeps_its_sign_in_the_field) {
  // -0.775 is held as -0.77499998: rounded half up on the held digits -> -0.77.
  roof_values roof = typical();
  roof.area_load_dead = 0.25f;
  roof.area_load_max = 0.25f;
  roof.area_load_min = static_cast<float>(-0.775);
  roof.roof_beam_load_min = -4.84375f;  // -0.775 x 1.25 x 5
  roof.gable_beam_load_min = -1.9375f;  // -0.775 x 0.5 x 5
  const std::vector<std::string> body = body_of(roof);
  EXPECT_EQ(body[line(19)], "Trapezblechdachlast EG   0.25 KN/m2 MAX   0.25 KN/m2 MIN  -0.77");
  EXPECT_EQ(body[line(36)], "Dachtraegerlast     EG   0.00 KN/m  MAX   0.00 KN/m  MIN  -4.84");
  EXPECT_EQ(body[line(37)], "Giebeltraegerlast   EG   0.00 KN/m  MAX   0.00 KN/m  MIN  -1.94");
}

TEST_F(roof_listing, profile_name_follows_the_label_directly) {
  roof_values roof = typical();
  roof.sheet_profile = "lt.Hersteller";
  EXPECT_EQ(body_of(roof)[line(25)], "Vorschlag Trapezblech lt.Hersteller");
}

}  // namespace
