// The CAD hand-over file "kv_konso.aus": the Pos.2 count and the lines that
// depend on the kind of corbel and on the connection element.
#include "corbel_cad_file.h"

#include <gtest/gtest.h>

#include "connection_element.h"
#include "corbel_test_support.h"

namespace {

TEST(pos2_stirrup_count, along_the_corbel_length) {
  EXPECT_EQ(pos2_stirrup_count(38, 10), 4);        // INT(35 / 10 + 1.4) = INT(4.9)
  EXPECT_EQ(pos2_stirrup_count(38, 7), 6);         // INT(5 + 1.4)
  EXPECT_EQ(pos2_stirrup_count(28, 24.0331f), 2);  // INT(1.04 + 1.4)
  // Guards the binary 1.4 cutting an exact whole one too low: 65 / 25 +
  // 1.4 = 4, 65 / 26 + 1.4 = 3.9, 64 / 25 + 1.4 = 3.96.
  EXPECT_EQ(pos2_stirrup_count(68, 25), 4);
  EXPECT_EQ(pos2_stirrup_count(68, 26), 3);
  EXPECT_EQ(pos2_stirrup_count(67, 25), 3);
  // Guards a division by zero: a spacing of 0 has no count.
  EXPECT_EQ(pos2_stirrup_count(38, 0), 0);
}

class cad_file : public corbel_in_temporary_folder {
 protected:
  static std::vector<std::string> written(const corbel_program& p) {
    cad_export_file(p);
    return read_lines("kv_konso.aus");
  }
  // Lines first..last (1-based) of the file.
  static std::vector<std::string> lines(const std::vector<std::string>& file, std::size_t first,
                                        std::size_t last) {
    return {file.begin() + static_cast<std::ptrdiff_t>(first - 1),
            file.begin() + static_cast<std::ptrdiff_t>(last)};
  }
};

TEST_F(cad_file, wall_corbel_writes_no_loops_whatever_the_search_found) {
  corbel_program p =
      make_corbel({60, 0, 120, 10, 20, 8, 24}, make_materials(norm_din_1045_1, 20, 503));
  p.report.corbel_type = 3;
  p.report.corbel_length = 18;
  p.loops.top_loop_n = 2;
  p.loops.top_loop_ds = 12;
  p.loops.bottom_loop_n = 1;
  p.loops.bottom_loop_ds = 10;
  p.shear.pos2_stirrup_spacing = 20;
  const std::vector<std::string> file = written(p);
  ASSERT_EQ(file.size(), 48u);
  EXPECT_EQ(
      lines(file, 18, 26),
      (std::vector<std::string>{
          " 3 ", "Horizontale Konsolschlaufen  (1) Oben D -> Anzahl -> Unten D -> Anzahl", " 0 ",
          " 0 ", " 0 ", " 0 ", "Vertikale Schubbuegel        (2)      D -> Anzahl", " 0 ", " 0 "}));
  EXPECT_TRUE(recorded_errors().empty());
}

TEST_F(cad_file, element_dropped_for_its_bar_keeps_the_extra_stirrup_code) {
  // KB 50, H1 13, SB 30, length 48, F 10, loop steel 2.0: type 80, lue 23,
  // 48 - 4 - 23 = 21 > 9 sets 111, then 5 cm2/m / 4 bars = 1.25 > 1.13
  // drops the element.
  corbel_program p =
      make_corbel({10, 0, 50, 25, 13, 0, 30}, make_materials(norm_din_1045_88, 25, 500));
  p.report.corbel_type = 2;
  p.report.corbel_length = 48;
  size_connection_element(p.input, 48, 1.8f, 2.0f, p.element);
  const std::vector<std::string> file = written(p);
  ASSERT_EQ(file.size(), 48u);
  EXPECT_EQ(lines(file, 37, 48),
            (std::vector<std::string>{
                "Alternative: Halfen HBT mit Buegel Typ 7   Typ -> D -> Abstand", " 0 ", " 0 ",
                " 0 ", "laut Halfen Katalog weitere Masse          b1 -> lue -> h (mm)", " 0 ",
                " 0 ", " 0 ", "zusaetzliche Buegel im nachtraeglichen Querschnitt erf. wenn = 111",
                " 111 ", "Ausfuehrung 0 * untereinander anordnen.", " 0 "}));
}

TEST_F(cad_file, element_dimensions_in_millimetres) {
  // The worked element: b1 37.5, lue 25, h 25 cm; two rows for H1 50.
  corbel_program p =
      make_corbel({40, 0, 50, 15, 50, 0, 30}, make_materials(norm_din_1045_88, 25, 500));
  p.report.corbel_type = 2;
  size_connection_element(p.input, 28, 1.8f, 2.0f, p.element);
  const std::vector<std::string> file = written(p);
  ASSERT_EQ(file.size(), 48u);
  EXPECT_EQ(lines(file, 38, 48),
            (std::vector<std::string>{
                " 220 ", " 12 ", " 15 ",
                "laut Halfen Katalog weitere Masse          b1 -> lue -> h (mm)", " 350 ", " 250 ",
                " 250 ", "zusaetzliche Buegel im nachtraeglichen Querschnitt erf. wenn = 111",
                " 0 ", "Ausfuehrung 2 * untereinander anordnen.", " 2 "}));
}

}  // namespace
