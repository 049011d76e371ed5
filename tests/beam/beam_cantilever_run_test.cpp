// Whole runs of the sample beam (sample/files/kv_dlt.inp) turned into
// cantilevers: the deflection block of a single cantilever, estimated from
// its fixed-end moment, and the note on every cantilever end of a beam of
// several spans.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "listing_test_support.h"
#include "program_run_test.h"

namespace {

class beam_cantilever_run : public program_run_test {
 protected:
  beam_cantilever_run() : program_run_test("beam") {}

  // The sample with the given value lines (line number, text) replaced,
  // and only its first `spans` spans kept; the deflection block of pass 111
  // from its first ruler to the empty line after it.
  std::vector<std::string> deflection_block(const std::vector<std::pair<int, std::string>>& set,
                                            int spans) {
    add_sample_files({"kv_dlt.inp", "material.dat", "preise.dat", "hea.dat", "HEB.dat", "HEM.dat"});
    std::vector<std::string> input = read_lines("kv_dlt.inp");
    input.resize(static_cast<std::size_t>(23 + 20 * spans));
    input[6] = std::to_string(spans);
    for (const auto& [line, text] : set) input[static_cast<std::size_t>(line - 1)] = text;
    folder_.write_file("kv_dlt.inp", crlf_lines(input));
    const program_run_result result = run();
    EXPECT_EQ(result.exit_status, 0) << result.standard_output;
    const std::vector<std::string> listing = read_lines("ergebnis.003");
    const auto head = std::find_if(listing.begin(), listing.end(), [](const std::string& line) {
      return line.rfind("DURCHBIEGUNG Feld", 0) == 0;
    });
    if (head == listing.begin() || head == listing.end()) return {};
    const auto end = std::find(head, listing.end(), ruler_66);
    if (end == listing.end()) return {};
    return std::vector<std::string>(head - 1, end + 1);
  }
};

// The sample's first span alone, 4.50 m long, web 0.30 x 0.50 m (I =
// 0.003125 m4, the flange left out as in every estimate), DIN 1045-1
// C 30/37 (Ecm 33 000 000 kN/m2, n = 210 / 33 = 6.3636), BSt 500S(B).
// Characteristic line load: 2.00 x 1.10 x (4.50 + 1.50 + 2.00 + 0.75) =
// 19.25 plus the self weight 0.15 x 25 = 3.75: w = 23.00 kN/m.
// Fixed-end moment M = 23.00 x 4.50^2 / 2 = 232.875 kNm (x 1.42 = 330.68,
// the support table's min.MSd).
// State I: f = M L^2 / (4 E I) = 232.875 x 20.25 / (4 x 33e6 x 0.003125)
//   = 0.0114322 m = w L^4 / (8 E I): 11.43 mm -> 11.
// States II with the top steel of the fixed support, 19.39 cm2 (its row
//   of the support table, designed with 232.875 x 0.9 - 103.5 / 8 x 0.175
//   = 207.32 kNm, x 1.42 = 294.40): rho = 19.39 x 1.25 / (30 x 45) =
//   0.017954, base = 1.14322 / (6.3636 x 0.017954) = 10.006 cm;
//   II max 0.19 x 10.006 = 1.901 cm -> 19 mm; II end 9 x (0.37 x 10.006 +
//   37e-6 x 450^2 / 50) = 9 x 3.8521 = 34.67 -> 34 mm.
// Camber (3 x 11 + 2 x 19 + 34) / 6 x 1.1 = 19.25 -> 19 (11 > 5, 19 > 10:
//   recommended); rotation tan(0.011 / 2.25) = 0.00489, halved 0.00244.
const std::vector<std::string> single_cantilever_block = {
    ruler_66, "DURCHBIEGUNG Feld 1 Zustand: I max.II End.II = 11  / 19  / 34 mm",
    "Empfohlen UEBERHOEHUNG = 19 mm -> Auflager Verdrehung = 0.002rad", ruler_66};

TEST_F(beam_cantilever_run, a_single_cantilever_is_estimated_from_its_fixed_end_moment) {
  // Guards the estimate from the span moment, which is 0 for a cantilever
  // ("0 / 0 / 1 mm", rotation 0.000). Either end may be the fixed one.
  struct support_case {
    const char* what;
    const char* start;
    const char* end;
    std::string support_row;
  };
  const std::vector<support_case> cases = {
      {"fixed start", "2", "0", "Einspannung       1   -243.70   -330.68   -294.40     19.39"},
      {"fixed end", "0", "2", "Einspannung       2   -243.70   -330.68   -294.40     19.39"},
  };
  for (const support_case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(deflection_block({{9, c.start}, {11, c.end}, {25, "4.50"}}, 1),
              single_cantilever_block);
    EXPECT_TRUE(has_line(read_lines("ergebnis.003"), c.support_row));
  }
}

// A cantilever of 4 m, web 0.30 x 0.40 m (no flange, I = 0.30 x 0.40^3 / 12
// = 0.0016 m4), C 30/37 (E = 33 000 000 kN/m2, EI = 52 800 kNm2, n = 210 /
// 33 = 6.3636), no transverse load: its self weight 0.12 x 25 = 3.00 kN/m
// and a point load of 50 kN, G or Q (both characteristic, not factored).
// State I, both parts by hand:
//   self weight w L^4 / (8 EI) = 3 x 256 / 422 400         = 1.818 mm
//   point load P a^2 (3L - a) / (6 EI), 6 EI = 316 800:
//     tip, fixed start, x = 4, a = 4: 50 x 16 x 8 / 316 800 = 20.202 mm
//       (P L^3 / (3 EI) = 3200 / 158 400), sum 22.020 -> 22
//     fixed start, x = 1, a = x = 1: 50 x 1 x 11 / 316 800 = 1.736 mm,
//       sum 3.554 -> 3
//     fixed end, x = 1 from the free start, a = L - x = 3:
//       50 x 9 x 9 / 316 800 = 12.784 mm, sum 14.602 -> 14
// The cracked states with the top steel As of the fixed support (its row of
// the support table): rho = As x 1.25 / (30 x 35), base = 100 f / (n rho),
// II max 10 x 0.19 base, II end 9 x (0.37 base + 37e-6 x 400^2 / 40 =
// 0.148), camber (3 I + 2 II max + II end) / 6 x 1.1, all rounded down;
// rotation tan(I / 2000 m), halved with a camber. The support row shows
// the characteristic fixed-end moments x 1.42 (G alone, and G + Q).
//   tip: M = 3 x 16 / 2 + 50 x 4 = 224 (318.08), As 25.19: rho = 0.029988,
//     base = 2.20202 / (6.3636 x 0.029988) = 11.539; II max 21.92 -> 21,
//     II end 9 x 4.4174 = 39.76 -> 39; camber (66 + 42 + 39) / 6 x 1.1 =
//     26.95 -> 26; rotation tan(0.011) / 2 = 0.0055 -> 0.006.
//     (The moment alone gave 224 x 16 / (4 EI) = 16.97 -> 16 mm.)
//   a = 1 (Q): M = 24 (34.08) and 24 + 50 = 74 (105.08), As 7.16: rho =
//     0.0085238, base = 0.355429 / 0.054242 = 6.5526; II max 12.45 -> 12,
//     II end 9 x 2.5725 = 23.15 -> 23; camber (9 + 24 + 23) / 6 x 1.1 =
//     10.27 -> 10, none with I = 3; rotation tan(0.0015) -> 0.002.
//   a = 3: M = 24 + 150 = 174 (247.08), As 19.94: rho = 0.023738, base =
//     1.46023 / 0.151061 = 9.6665; II max 18.37 -> 18, II end 9 x 3.7246 =
//     33.52 -> 33; camber (42 + 36 + 33) / 6 x 1.1 = 20.35 -> 20; rotation
//     tan(0.007) / 2 = 0.0035 -> 0.004.
TEST_F(beam_cantilever_run, a_cantilever_takes_the_elastic_deflection_of_its_point_load) {
  // Guards the estimate from the fixed-end moment alone, M L^2 / (4 EI),
  // which gives a tip load three quarters of P L^3 / (3 EI).
  struct point_case {
    const char* what;
    const char* start;
    const char* end;
    int load_line;  // 39 G, 41 Q
    const char* x;
    std::string support_row;
    std::vector<std::string> lines;  // between the rulers
  };
  const std::vector<point_case> cases = {
      {"tip load, fixed start",
       "2",
       "0",
       39,
       "4.00",
       "Einspannung       1   -318.08   -318.08   -284.35     25.19",
       {"DURCHBIEGUNG Feld 1 Zustand: I max.II End.II = 22  / 21  / 39 mm",
        "Empfohlen UEBERHOEHUNG = 26 mm -> Auflager Verdrehung = 0.006rad"}},
      {"1 m from the fixed start",
       "2",
       "0",
       41,
       "1.00",
       "Einspannung       1    -34.08   -105.08    -92.65      7.16",
       {"DURCHBIEGUNG Feld 1 Zustand: I max.II End.II = 3  / 12  / 23 mm",
        "Auflager Verdrehung = 0.002rad"}},
      {"1 m from the free start, fixed end",
       "0",
       "2",
       39,
       "1.00",
       "Einspannung       2   -247.08   -247.08   -220.45     19.94",
       {"DURCHBIEGUNG Feld 1 Zustand: I max.II End.II = 14  / 18  / 33 mm",
        "Empfohlen UEBERHOEHUNG = 20 mm -> Auflager Verdrehung = 0.004rad"}},
  };
  for (const point_case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> block = deflection_block({{9, c.start},
                                                             {11, c.end},
                                                             {13, "0"},
                                                             {25, "4.00"},
                                                             {27, "0"},
                                                             {29, "0"},
                                                             {31, "0.30"},
                                                             {33, "0.40"},
                                                             {c.load_line, "50"},
                                                             {43, c.x}},
                                                            1);
    std::vector<std::string> expected = {ruler_66};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    expected.push_back(ruler_66);
    EXPECT_EQ(block, expected);
    EXPECT_TRUE(has_line(read_lines("ergebnis.003"), c.support_row));
  }
}

TEST_F(beam_cantilever_run, every_cantilever_end_of_several_spans_is_named_for_its_own_check) {
  // The estimate of the governing inner span does not cover a cantilever:
  // one line per free end, after the rotation, whatever span governs.
  struct ends_case {
    const char* what;
    const char* start;
    const char* end;
    std::vector<std::string> notes;
  };
  const std::vector<ends_case> cases = {
      {"free start", "0", "1", {"Kragarm Feld 1: Durchbiegung gesondert nachweisen"}},
      {"free end", "1", "0", {"Kragarm Feld 3: Durchbiegung gesondert nachweisen"}},
      {"both ends free",
       "0",
       "0",
       {"Kragarm Feld 1: Durchbiegung gesondert nachweisen",
        "Kragarm Feld 3: Durchbiegung gesondert nachweisen"}},
  };
  for (const ends_case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> block = deflection_block({{9, c.start}, {11, c.end}}, 3);
    ASSERT_GE(block.size(), 4 + c.notes.size());
    const std::size_t rotation = block.size() - 2 - c.notes.size();
    EXPECT_NE(block[rotation].find("Auflager Verdrehung ="), std::string::npos) << block[rotation];
    EXPECT_EQ(
        std::vector<std::string>(block.begin() + static_cast<long>(rotation) + 1, block.end() - 1),
        c.notes);
  }
}

}  // namespace
