// The stability block "K I P P S I C H E R H E I T" and the fork-bearing
// proposal.
#include "buckling_listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buckling_checks.h"
#include "folder_test_support.h"
#include "girder_steps.h"
#include "girder_test_support.h"
#include "listing_test_support.h"
#include "material_file.h"
#include "program_data_files.h"

namespace {

// One row pairs a moment T with the complete proposal line expected for it, so diameters, spacings
// and wall thickness are compared as text, not as separate values.
struct fork_case {
  float torsion_moment_t;  // kNm
  const char* suggestion;
};

// A moment equal to a bound already belongs to the next heavier row: 79.99 still gives the 80 cm
// column, 80 gives the 100 cm one. The same happens at 5, where o14 becomes o16. From 125 on no
// size is proposed, only the request for a separate proof, and T = 0 still gets the lightest row.
TEST(fork_bearing_suggestion_table, smallest_bound_above_t_wins) {
  const fork_case cases[] = {
      {125, "Bitte Stuetzengabel gesondert nachweisen - ggf verstaerken."},
      {500, "Bitte Stuetzengabel gesondert nachweisen - ggf verstaerken."},
      {124.99F, "-> 100cm Stuetze / 30cm Gabelwand Bue.o10/10 und 2o28 i.d. Ecken"},
      {80, "-> 100cm Stuetze / 30cm Gabelwand Bue.o10/10 und 2o28 i.d. Ecken"},
      {79.99F, "-> 80cm Stuetze / 25cm Gabelwand Bue.o10/12.5 und 2o25 i.d. Ecken"},
      {65, "-> 60cm Stuetze / 20cm Gabelwand Bue.o8/10 und 2o28 i.d. Ecken"},
      {50, "-> 60cm Stuetze / 20cm Gabelwand Bue.o8/12.5 und 2o25 i.d. Ecken"},
      {35, "-> 50cm Stuetze / 15cm Gabelwand Bue.o8/10 und 2o20 i.d. Ecken"},
      {25, "-> 50cm Stuetze / 15cm Gabelwand Bue.o8/10 und o28 i.d. Ecken"},
      {24, "-> 50cm Stuetze / 15cm Gabelwand Bue.o8/10 und o25 i.d. Ecken"},
      {19, "-> 45cm Stuetze / 12cm Gabelwand Bue.o6/10 und o28 i.d. Ecken"},
      {14.5F, "-> 45cm Stuetze / 12cm Gabelwand Bue.o6/10 und o25 i.d. Ecken"},
      {12.45F, "-> 40cm Stuetze / 10cm Gabelwand Bue.o6/10 und o28 i.d. Ecken"},
      {10, "-> 40cm Stuetze / 10cm Gabelwand Bue.o6/10 und o25 i.d. Ecken"},
      {8, "-> 40cm Stuetze / 10cm Gabelwand Bue.o6/12.5 und o20 i.d. Ecken"},
      {6, "-> 40cm Stuetze / 10cm Gabelwand Bue.o6/15 und o16 i.d. Ecken"},
      {5, "-> 40cm Stuetze / 10cm Gabelwand Bue.o6/15 und o16 i.d. Ecken"},
      {4.99F, "-> 40cm Stuetze / 10cm Gabelwand Bue.o6/15 und o14 i.d. Ecken"},
      {0, "-> 40cm Stuetze / 10cm Gabelwand Bue.o6/15 und o14 i.d. Ecken"},
  };
  // The calls do not depend on each other, so rows may be added in any order; the streamed moment
  // tells which one failed.
  for (const fork_case& c : cases) {
    EXPECT_EQ(fork_bearing_suggestion_table(c.torsion_moment_t), c.suggestion)
        << c.torsion_moment_t;
  }
}

// The 'Franz' block with its fields; the lines after it are the caller's.
std::vector<std::string> franz_lines(const std::string& g_modulus, const std::string& Iz,
                                     const std::string& It, const std::string& qk_kipp,
                                     const std::string& qk_vorh, const std::string& safety) {
  // The two blank lines at the top differ in width, one blank and five, and both count because the
  // listing is compared byte for byte. Each value must arrive already padded to eleven characters,
  // as in "     231.59". The E modulus is fixed here, so a test using this block has to run with
  // 3.0e7 kN/m2.
  return {" ",
          "     ",
          "K I P P S I C H E R H E I T",
          "===========================",
          " ",
          "Kippsicherheitsnachweis fuer Gabellagerung nach 'Franz'",
          "-------------------------------------------------------",
          "             E Modul         =    30000000  kN/m^2",
          "             G Modul         = " + g_modulus + "  kN/m^2",
          "               Iz            = " + Iz + "  m^4",
          "               It            = " + It + "  m^4",
          "             qk Kipp         = " + qk_kipp + "  kN/m",
          "             qk vorh.        = " + qk_vorh + "  kN/m",
          "          Sicherheit         = " + safety,
          " "};
}

// The first two arguments carry everything after the equals sign: the required width, the sign >
// or < and the existing top width. The torsion line is passed whole because its wording changes
// between T and Td with the norm. No closing blank line is included, so callers append it.
std::vector<std::string> din_lines(const std::string& width, const std::string& transient,
                                   const std::string& torsion_line, const std::string& suggestion) {
  return {"Kippsicherheitsnachweis fuer Gabellagerung nach DIN 1045-1",
          "----------------------------------------------------------",
          "Erf. Binder - (Obergurt) Breite  =" + width,
          "Erf. Breite vorueberg. Situation =" + transient,
          " ",
          "Stuetzengabel re. & li. Seite",
          "-----------------------------",
          torsion_line,
          suggestion};
}

// Joins expected blocks in reading order. The left operand is taken by value, so a shared constant
// such as the 'Franz' block of the whole example is copied and stays unchanged for the next test.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class buckling_listing : public in_temporary_folder {
 protected:
  // Returns the bytes that the stability block alone writes. The program is passed by non-const
  // reference because writing the listing also stores results in it, such as the mean required
  // width, which tests check after this call.
  std::string listing_of(girder_program& program) {
    open_file("ergebnis.003", file_mode::writing, result_channel);
    write_buckling_listing(program);
    // The channel has to be closed before the file is read back, otherwise output still buffered
    // could be absent from the comparison.
    close_file(result_channel);
    return read_bytes("ergebnis.003");
  }

  // The rectangle 30 x 100 on L 20 under Vk 150 (Iz 0.00225 m4).
  static void rectangle_30_by_100(girder_program& program) {
    set_stability_input(program, {0, 0, 0, 30, 0, 0, 0, 100}, 20, 150);
    // Iz is an input of the checks and is set by hand: 1.0 x 0.3^3 / 12 = 0.00225. Left at zero, E
    // Iz and with it the critical load would vanish. Call this helper before
    // compute_buckling_checks.
    program.girder.inertia_z = 0.00225F;
  }
};

// Values of the whole example: It 0.00710, qk Kipp 231.59, qk vorh. 15.00,
// safety 15.44 (below 50: the DIN 1045-1 lines); widths 50.3 and 39.1 cm
// above the top width 30.0; T = 12.45 kNm (row T < 14), Td = 1.42 x 12.448
// = 17.68 kNm.
const std::vector<std::string> whole_example_franz = franz_lines(
    "    7800000", "    0.00225", "    0.00710", "     231.59", "      15.00", "      15.44");
const char* const whole_example_suggestion =
    "-> 40cm Stuetze / 10cm Gabelwand Bue.o6/10 und o28 i.d. Ecken";

// The moduli are not set in the test itself, so the order matters: the file is read, the girder
// material is selected from it, and only then do the checks multiply E and G by Iz and It.
TEST_F(buckling_listing, whole_example_under_din_1045_88_from_the_material_file) {
  // B25 of the material file: E 3.0e7, G 7.8e6 kN/m2.
  write_bytes("material.dat", material_file(material_choice{}));
  girder_program program;
  read_material_file(program.materials, program.lines, program.faults, concrete_and_rebar_keys);
  EXPECT_TRUE(program.faults.found.empty());
  select_girder_material(program);
  rectangle_30_by_100(program);
  compute_buckling_checks(program);
  EXPECT_EQ(listing_of(program),
            crlf_lines(whole_example_franz +
                       din_lines("  50.3 cm  > vorh.   30.0 cm", "  39.1 cm  > vorh.   30.0 cm",
                                 "Torsionsmoment T fuer Bemessung der Gabellagerung =  12.45 kNm",
                                 whole_example_suggestion) +
                       std::vector<std::string>{" "}));
  // Mean of the two required widths, (50.2973 + 39.0795) / 2 = 44.6884 cm.
  EXPECT_NEAR(program.buckling.b_required_mean, 44.6884, 1e-4);
  EXPECT_EQ(program.buckling.fork_bearing_suggestion, whole_example_suggestion);
}

// Same section and moduli as the example above, with the moduli set directly. Only the torsion
// line differs: it prints 1.42 x 12.448 = 17.68 as Td, while the proposal remains that of T =
// 12.45.
TEST_F(buckling_listing, whole_example_under_din_1045_1_prints_td) {
  girder_program program;
  program.materials.norm_code = norm_din_1045_1;
  program.working.e_modulus = 3.0e7F;
  program.working.g_modulus = 7.8e6F;
  rectangle_30_by_100(program);
  compute_buckling_checks(program);
  EXPECT_EQ(listing_of(program),
            crlf_lines(whole_example_franz +
                       din_lines("  50.3 cm  > vorh.   30.0 cm", "  39.1 cm  > vorh.   30.0 cm",
                                 "Torsionsmoment Td fuer Bemessung der Gabellagerung =  17.68 kNm",
                                 whole_example_suggestion) +
                       std::vector<std::string>{" "}));
}

TEST_F(buckling_listing, td_is_shown_but_t_chooses_the_proposal) {
  // Vk 150 over L 12 with factor 1: T = 6.0 (row T < 7), Td = 8.52, which
  // alone would choose the row T < 9.
  girder_program program;
  program.materials.norm_code = norm_din_1045_1;
  // The results are filled in directly, without compute_buckling_checks. The safety must lie below
  // 50, or the lines searched for below would not be written.
  program.buckling.kipp_safety = 10;
  program.buckling.b_required = 34.3F;
  program.buckling.b_required_transient = 26.6F;
  program.girder.top_width = 40;
  program.buckling.torsion_moment_t = 6;
  const std::string listing = listing_of(program);
  EXPECT_NE(listing.find("Erf. Binder - (Obergurt) Breite  =  34.3 cm  < vorh.   40.0 cm\r\n"
                         "Erf. Breite vorueberg. Situation =  26.6 cm  < vorh.   40.0 cm\r\n"),
            std::string::npos)
      << listing;
  // Both lines are searched as one string, so the proposal must follow the moment directly.
  EXPECT_NE(listing.find("Torsionsmoment Td fuer Bemessung der Gabellagerung =   8.52 kNm\r\n"
                         "-> 40cm Stuetze / 10cm Gabelwand Bue.o6/15 und o16 i.d. Ecken\r\n"),
            std::string::npos)
      << listing;
}

// The sign comes from the stored widths, not from the printed ones: 40.01 is printed as 40.0 and
// still gets >, while exactly 40 gets <.
TEST_F(buckling_listing, width_equal_to_the_top_width_is_not_greater) {
  girder_program program;
  program.materials.norm_code = norm_din_1045_88;
  // Just under the limit of 50, so the DIN 1045-1 lines are still written.
  program.buckling.kipp_safety = 49.99F;
  program.buckling.b_required = 40;
  program.buckling.b_required_transient = 40.01F;
  program.girder.top_width = 40;
  const std::string listing = listing_of(program);
  EXPECT_NE(listing.find("Breite  =  40.0 cm  < vorh.   40.0 cm\r\n"), std::string::npos);
  EXPECT_NE(listing.find("Situation =  40.0 cm  > vorh.   40.0 cm\r\n"), std::string::npos);
}

TEST_F(buckling_listing, safety_of_50_ends_after_the_franz_block) {
  // Entries 18 to 28 only below 50; the mean width is set all the same.
  girder_program program;
  program.materials.norm_code = norm_din_1045_88;
  program.working.e_modulus = 3.0e7F;
  program.working.g_modulus = 7.8e6F;
  program.buckling.kipp_safety = 50;
  // Widths of 30 and 20 give a mean of exactly 25, which a float holds without rounding, so it can
  // be compared for equality. Section values and loads are not set and therefore print as zero.
  program.buckling.b_required = 30;
  program.buckling.b_required_transient = 20;
  EXPECT_EQ(listing_of(program),
            crlf_lines(franz_lines("    7800000", "    0.00000", "    0.00000", "       0.00",
                                   "       0.00", "      50.00") +
                       std::vector<std::string>{" "}));
  EXPECT_EQ(program.buckling.b_required_mean, 25.0F);
  EXPECT_EQ(program.buckling.fork_bearing_suggestion, "");
}

}  // namespace
