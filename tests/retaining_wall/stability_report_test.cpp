// Listing part 1 of the retaining wall written from chosen statics values:
// the lines that depend on the toe, the marks, the verdicts, the gaping
// joint and the not-met lines, and the required allowable pressure.
#include "stability_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "wall_test_support.h"

namespace {

// The tests share one pattern: take the worked wall, overwrite the few values under test, render
// the listing through body and compare whole lines. Spacing is therefore part of what is checked,
// and a changed column width or label breaks these tests even when the numbers stay right.
class stability_report : public wall_in_temporary_folder {
 protected:
  // The wall is taken by non-const reference because the listing writes results back into it;
  // tests read listed_total_length and allowed_eccentricity from the same object afterwards.
  // Omitting failures passes a default set.
  std::vector<std::string> body(wall_values& w, const statics_failures& failures = {}) {
    return listing_of([&] { write_stability_body(w, failures); });
  }
  static bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  // Yields lines.size() when the line is absent, so a caller must check the bound before it
  // indexes with the result or an offset from it. With duplicates the first match counts.
  static std::size_t index_of(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
  }
};

TEST_F(stability_report, marks_follow_the_flags) {
  wall_values w = worked_wall();
  w.total_length_l = 2.3f;
  w.thickness_corrected = true;
  w.heel_corrected = true;
  const std::vector<std::string> lines = body(w);
  // Two flags are set, yet three lines carry the mark: H1, D and L2. H2 stays bare until its own
  // flag is set below.
  EXPECT_EQ(lines[6], "Hoehe Wandfuss und Sporne    H1   :   0.40 m (korrigierte Eingabe)");
  EXPECT_EQ(lines[7], "Staendige Ueberdeckung vorn  H2   :   0.50 m");
  EXPECT_EQ(lines[9], "Dicke der Wand               D    :   0.30 m (korrigierte Eingabe)");
  EXPECT_EQ(lines[10], "Spornlaenge hinten           L2   :   1.50 m (korrigierte Eingabe)");
  EXPECT_EQ(lines[11], "Gesamtlaenge der Wand        L    :   2.30 m");
  // Exact comparison is fine here, since 2.3f is expected back without any arithmetic on it.
  EXPECT_EQ(w.listed_total_length, 2.3f);
  EXPECT_TRUE(recorded_errors().empty());
  w.front_cover_corrected = true;
  // The same wall is listed a second time with only the H2 flag changed, so the new mark can come
  // from nothing else.
  EXPECT_EQ(body(w)[7], "Staendige Ueberdeckung vorn  H2   :   0.50 m (korrigierte Eingabe)");
}

TEST_F(stability_report, a_wall_without_toe_keeps_seventeen_lines) {
  // A positive toe, the boundary at zero and a negative length; the last two must both be treated
  // as no toe.
  for (const float toe : {0.5f, 0.0f, -0.2f}) {
    wall_values w = worked_wall();
    w.toe_length_l1 = toe;
    w.front_cover_corrected = true;  // a cut H2 is marked only where it is printed
    const std::vector<std::string> lines = body(w);
    const std::size_t from = index_of(lines, "Geometrie der Wand");
    const std::size_t to = index_of(lines, "Linienlasten auf der Wand    (kN/m, kNm/m)");
    // The distance counts the geometry heading but not the next heading. It must be 17 with and
    // without a toe, although the L1 and H2 lines appear only with one, so later lines keep their
    // place.
    EXPECT_EQ(to - from, 17u) << toe;
    EXPECT_EQ(has(lines, "Spornlaenge vorn             L1   :   0.50 m"), toe > 0);
    EXPECT_EQ(has(lines, "Staendige Ueberdeckung vorn  H2   :   0.50 m (korrigierte Eingabe)"),
              toe > 0);
    EXPECT_EQ(has(lines, "Nutzlast p unten                  :    5.00 kN/m2"), toe > 0);
  }
}

struct verdict_case {
  float safety;
  const char* row;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing case would be shown as raw bytes.
void PrintTo(const verdict_case& c, std::ostream* os) { *os << c.safety; }

class sliding_verdict : public stability_report,
                        public ::testing::WithParamInterface<verdict_case> {};

TEST_P(sliding_verdict, judged_against_one_and_a_half) {
  wall_values w = worked_wall();
  w.sliding_safety[1] = GetParam().safety;
  EXPECT_TRUE(has(body(w), GetParam().row));
}

// The limit itself passes: 1.5 gives ">". The value 1.4999 prints as 1.50 but still gets "<" and
// the "!", so the verdict must use the unrounded safety and not the printed one.
INSTANTIATE_TEST_SUITE_P(
    table, sliding_verdict,
    ::testing::Values(verdict_case{1.5f, "Staendige Last :              1.50   >  1.5"},
                      verdict_case{1.2f, "Staendige Last :              1.20   <  1.5  !"},
                      verdict_case{1.4999f, "Staendige Last :              1.50   <  1.5  !"}));

TEST_F(stability_report, load_case_block_with_gaping_joint_and_not_met_lines) {
  // L = 2.6: zul. E = 0.433 in LC 1, 0.867 in the others.
  wall_values w = worked_wall();
  w.total_length_l = 2.6f;
  // 0.5 lies between the two limits, above 0.433 and below 0.867, so the row shows that LC 2 is
  // measured against L / 3 and not L / 6.
  w.eccentricity[2] = 0.5f;
  w.ground_pressure_max[2] = 85.3f;
  w.ground_pressure_min[2] = 0;
  // Agrees with the eccentricity: 3 * (2.6 / 2 - 0.5) = 2.4.
  w.compressed_length[2] = 2.4f;
  statics_failures failures;
  // Set although 0.5 is within 0.867: the not-met line follows this flag, not the comparison
  // printed in the row.
  failures.eccentricity[2] = true;
  failures.sliding = true;
  const std::vector<std::string> lines = body(w, failures);
  const std::size_t lc2 = index_of(lines, "LF  2   :  Nutzlasten unguenstig            ");
  // Stops the test before the indexing below can run past the end, also when the heading is not
  // found.
  ASSERT_LT(lc2 + 7, lines.size());
  // 32 visible characters and 12 trailing blanks, which belong to the line.
  EXPECT_EQ(lines[lc2].size(), 44u);
  EXPECT_EQ(lines[lc2 + 2], "  vorh. E =   0.500 m   <  zul. E =   0.867 m");
  // Pressures are stored positive and printed with the sign reversed, which is why a stored zero
  // needs care in the next line.
  EXPECT_EQ(lines[lc2 + 3], "                Sigma 1 =    -85.30 kN/m2");
  EXPECT_EQ(lines[lc2 + 4], "                Sigma 2 =      0.00 kN/m2");  // -0
  EXPECT_EQ(lines[lc2 + 5], "                Klaffende Sohlfuge: Druckzone 3c =   2.40 m");
  EXPECT_EQ(lines[lc2 + 6],
            "*** Lastausmitte LF 2 nicht erfuellt: Abbruch nach 1000 Durchlaeufen ***");
  EXPECT_EQ(lines[lc2 + 7], "");
  EXPECT_TRUE(has(lines, "  vorh. E =   0.000 m   <  zul. E =   0.433 m"));
  const std::size_t sliding = index_of(lines, "Vorhandene Gleitsicherheit");
  EXPECT_EQ(lines[sliding + 4],
            "*** Gleitsicherheit nicht erfuellt: Abbruch nach 1000 Durchlaeufen ***");
  // The division is done in double and narrowed once; dividing in float could differ in the last
  // bit. The value left after the listing is L / 3, not the L / 6 of LC 1.
  EXPECT_EQ(w.allowed_eccentricity, static_cast<float>(2.6f / 3.0));
}

struct pressure_case {
  float p_max_lc3;
  float p_min_lc4;
  const char* governing;
  const char* required;
};

void PrintTo(const pressure_case& c, std::ostream* os) { *os << c.p_max_lc3; }

class required_pressure : public stability_report,
                          public ::testing::WithParamInterface<pressure_case> {};

TEST_P(required_pressure, divided_by_1_3_down_to_tens_plus_ten) {
  wall_values w = worked_wall();
  // The two pressures go into different records, so the governing value has to be picked across
  // them: of 20 and -140 the second wins by size.
  w.load_case_3_pressure.pressure_max = GetParam().p_max_lc3;
  w.arrangement_pressures[1].pressure_min = GetParam().p_min_lc4;
  const std::vector<std::string> lines = body(w);
  EXPECT_TRUE(
      has(lines, std::string("max. vorh. Bodenpressung          :") + GetParam().governing));
  EXPECT_TRUE(has(lines, std::string("erf. zul. Sohlpressung DIN 1054   :") + GetParam().required));
  const std::vector<std::string> tail(lines.end() - 3, lines.end());
  EXPECT_EQ(tail, std::vector<std::string>(3, ""));
}

// 85.3 / 1.3 = 65.6 -> 60 + 10; 130 / 1.3 = 100 exactly in decimals ->
// 100 + 10 (the binary 1.3 lies above 1.3: a quotient in long double would
// fall just below 100 and give 90 + 10); likewise 1443 / 1.3 = 1110 ->
// 1120 and 9997 / 1.3 = 7690 -> 7700; 0 -> 10; a negative edge pressure
// counts by its size. The edge pressures are those of an arrangement, listed
// or not (here LC 4 without the line load).
INSTANTIATE_TEST_SUITE_P(
    table, required_pressure,
    ::testing::Values(pressure_case{85.3f, 0, "     85.30 kN/m2", "     70    kN/m2"},
                      pressure_case{130, 0, "    130.00 kN/m2", "    110    kN/m2"},
                      pressure_case{1443, 0, "   1443.00 kN/m2", "   1120    kN/m2"},
                      pressure_case{9997, 0, "   9997.00 kN/m2", "   7700    kN/m2"},
                      pressure_case{0, 0, "      0.00 kN/m2", "     10    kN/m2"},
                      pressure_case{20, -140, "    140.00 kN/m2", "    110    kN/m2"}));

// The name only labels a failing case; edge and normal go into different records, and length
// divides the normal force.
struct mean_pressure_case {
  const char* name;
  float edge;    // kN/m2, LC 1
  float normal;  // kN/m, N of LC 2 without V6 and line load
  float length;  // m
  const char* required;
};

void PrintTo(const mean_pressure_case& c, std::ostream* os) { *os << c.name; }

class mean_pressure : public stability_report,
                      public ::testing::WithParamInterface<mean_pressure_case> {};

// The larger of edge / 1.3 and N / L is cut down to tens and raised by ten. In the first case the
// edge alone would give 40 + 10 = 50, so the expected 60 proves that the mean was used.
TEST_P(mean_pressure, is_required_where_it_exceeds_the_edge_pressure_over_1_3) {
  const mean_pressure_case& c = GetParam();
  wall_values w = worked_wall();
  w.total_length_l = c.length;
  w.load_case_1_pressure.pressure_max = c.edge;
  w.arrangement_pressures[7].normal_force = c.normal;
  const std::vector<std::string> lines = body(w);
  EXPECT_TRUE(has(lines, std::string("erf. zul. Sohlpressung DIN 1054   :") + c.required));
}

INSTANTIATE_TEST_SUITE_P(
    table, mean_pressure,
    ::testing::Values(
        // 63.19 / 1.3 = 48.6 but N / L = 218.30 / 3.66 = 59.65 -> 50 + 10.
        mean_pressure_case{"mean governs", 63.19f, 218.3f, 3.66f, "     60    kN/m2"},
        // 138 / 2.3 = 60 exactly in decimals: 60 + 10.
        mean_pressure_case{"a whole mean", 63.19f, 138, 2.3f, "     70    kN/m2"},
        // 85.3 / 1.3 = 65.6 above 117.2 / 2.3 = 50.96: 60 + 10.
        mean_pressure_case{"edge governs", 85.3f, 117.2f, 2.3f, "     70    kN/m2"},
        // An arrangement without ground contact (N below 0) adds nothing.
        mean_pressure_case{"uplift", 63.19f, -50, 2.3f, "     50    kN/m2"}));

TEST_F(stability_report, every_one_of_the_twelve_arrangements_counts_for_the_ground_pressure) {
  // The last arrangement (the surcharge behind the wall absent, V6 and the
  // line load absent) with the largest edge pressure, 110.5 / 1.3 = 85.0 ->
  // 80 + 10 = 90; then with the largest N, 230 / 2.3 = 100 -> 100 + 10 (no
  // other record holds a pressure here).
  wall_values w = worked_wall();
  w.total_length_l = 2.3f;
  // Index 11 is the last of the twelve, so a search that stops one short would miss it.
  w.arrangement_pressures[11].pressure_max = 110.5f;
  EXPECT_TRUE(has(body(w), "max. vorh. Bodenpressung          :    110.50 kN/m2"));
  EXPECT_TRUE(has(body(w), "erf. zul. Sohlpressung DIN 1054   :     90    kN/m2"));
  // Cleared so that the second half rests on the normal force alone.
  w.arrangement_pressures[11].pressure_max = 0;
  w.arrangement_pressures[11].normal_force = 230;
  EXPECT_TRUE(has(body(w), "erf. zul. Sohlpressung DIN 1054   :    110    kN/m2"));
}

}  // namespace
