// Whole runs of a two-span beam whose concrete governs in a short, shallow
// span while a long, deep span carries the largest moment: the steel and
// timber girders run over both spans and are sized for the long one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "beam_run_before_join.h"
#include "beam_test_support.h"
#include "listing_test_support.h"
#include "number_text.h"
#include "program_folder_fixture.h"

namespace {

// Spans 4.50 m (T-beam, web 0.30 x 0.35 m, G 60 + Q 50 kN at 2.25 m) and
// 8.00 m (web 0.30 x 0.90 m), flange 1.00 x 0.18 m, hinged ends; a 4.00 m,
// factor 1.00, g1 5.00 + g2 1.50, q1 3.00 kN/m2. The sample folder's files
// with DIN 1045-88 and B25 (S 235, BS11 GL24, the sample prices and tables).
beam_input two_span_beam() {
  beam_input in;
  in.a = "4.00";
  in.f = "1.00";
  in.g1 = "5.00";
  in.g2 = "1.50";
  in.q1 = "3.00";
  in.q2 = "0.00";
  in.spans = {span_input{.l = "4.50",
                         .b_og = "1.00",
                         .h_og = "0.18",
                         .b = "0.30",
                         .h = "0.35",
                         .g_point = "60.00",
                         .q_point = "50.00",
                         .x_point = "2.25"},
              span_input{.l = "8.00", .b_og = "1.00", .h_og = "0.18", .b = "0.30", .h = "0.90"}};
  return in;
}

class beam_girder_spans_run : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.add_program("beam");
    for (const char* name :
         {"projekt.dat", "preise.dat", "hea.dat", "HEB.dat", "HEM.dat", "material.dat"}) {
      folder_.add_sample_file(name);
    }
    std::vector<std::string> material = split_crlf_lines(folder_.read_file("material.dat"));
    material[2] = "DIN 1045-88";
    material[4] = "25";
    folder_.write_file("material.dat", crlf_lines(material));
    folder_.write_file("kv_dlt.inp", crlf_lines(beam_input_lines(two_span_beam())));
  }

  // The lines of `listing` from the first line `first` on, `count` of them.
  static std::vector<std::string> lines_from(const std::string& listing, const std::string& first,
                                             std::size_t count) {
    const std::vector<std::string> lines = split_crlf_lines(listing);
    const auto start = std::find(lines.begin(), lines.end(), first);
    if (lines.end() - start < static_cast<long>(count)) return {};
    return std::vector<std::string>(start, start + static_cast<long>(count));
  }

  temporary_program_folder folder_;
};

// Envelopes by the three-moment equation, webs only: I1 = 0.30 x 0.35^3 /
// 12 = 0.0010719, I2 = 0.30 x 0.90^3 / 12 = 0.018225 m4. Line loads g =
// 4 x 6.5 = 26 plus the webs 2.625 and 6.75: 28.625 and 32.75; q = 4 x 3 =
// 12 kN/m. 2 M2 (L1 / I1 + L2 / I2) = -(w1 L1^3 / 4 / I1 + 3 P L1^2 / 8 /
// I1 + w2 L2^3 / 4 / I2):
//   both loaded (40.625, 110, 44.75): M2 = -211.01, shears -193.30 /
//     205.38, R 398.68; span 1 alone loaded: M2 = -201.93, V1 = 40.625 x
//     2.25 + 55 - 201.93 / 4.5 = 101.53, at the load 101.53 x 2.25 - 40.625
//     x 2.25^2 / 2 = 125.62; span 2 alone: M2 = -145.32, V3 = 44.75 x 4 -
//     145.32 / 8 = 160.84, 160.84^2 / 2 / 44.75 = 289.03 at 4.41 m.
//   Support 2 unreduced (I2 = 17 I1): 211.01 - 398.68 / 8 x 0.175 = 202.29.
// The concrete governs in span 1 (16.06 cm2 against 12.79); span 2 has the
// largest moment, the largest M x L (2312 against 565) and the length.
TEST_F(beam_girder_spans_run, the_girders_are_sized_for_the_long_span) {
  const program_run_result run = folder_.run("beam");
  EXPECT_EQ(run.exit_status, 0) << run.standard_output;
  const std::string listing = folder_.read_file("ergebnis.003");
  // The concrete design as before.
  EXPECT_NE(listing.find("                  2   -145.32   -211.01   -202.29     29.23"),
            std::string::npos);
  EXPECT_EQ(
      lines_from(listing, "                  1    125.62      2.25     67.39     16.06", 2),
      (std::vector<std::string>{"                  1    125.62      2.25     67.39     16.06",
                                "                  2    289.03      4.41    170.76     12.79"}));
  EXPECT_NE(listing.find("DURCHBIEGUNG Feld 1 "), std::string::npos);

  // One piece (mean span 6.25 m: floor(2 / 2) = 1), no factor 1.4.
  // Steel, one girder: M = max(202.29, 289.03) x 100 x 0.9 = 26012.7 kNcm,
  // V = 205.38 x 0.9 = 184.84 kN, the deflection 289.03 over 800 cm. S235:
  // W = 26012.7 / 16 x 1.006015 = 1635.6 cm3, A = 184.84 / 9.2 x 2.313061 =
  // 46.47 cm2, Iy = 0.104 x 26012.7 x 800 x 300 / 21000 = 30918 cm4.
  //   HEA 340 Iy 27690 < 30918; HEA 360 Iy 33090, W 33090 / 17.5 = 1891, A
  //   142.8: 142.8 x 0.78652 = 112.315 kg/m.
  //   HEB 320 Iy 30820 < 30918; HEB 340 Iy 36660, W 36660 / 17 = 2156, A
  //   170.9: 134.416 kg/m.
  //   HEM 240 Iy 24290 < 30918; HEM 260 Iy 31310, W 31310 / 14.5 = 2159, A
  //   219.6, B 2 x 13.4 cm: 172.720 kg/m.
  //   (3 x 112.315 + 2 x 134.416 + 172.720) / 6 = 129.750 kg/m (8 m: factor
  //   1) -> 130; x 12.5 m = 1621.9 kg -> 1.6 t.
  //   Price: 38 + 2350 x 1.62187 = 3849.39; in situ 36.50 x 21.3 m2 + 102 x
  //   2.6325 m3 + 1180 x 0.8139 t (the listed steel) = 2006.40: 191.9 % ->
  //   192; 307.95 per m.
  // Timber BS11 GL24 (E 1160, f_m 1.1, tau 1.0), band of 8 m: 60 cm, 3 b.
  //   One beam: b 20 sqrt(6 x 26012.7 / 1.1 / 20) = 84 > 60. Two beams: A_v
  //   = 92.42 x 15 = 1386, b 20: 69.3 > 60, narrower higher.
  //   Three: W = 8670.9 / 1.1 = 7882.6, A_v = 61.61 x 15 = 924.2, I =
  //   0.104 x 8670.9 x 800 x 300 / 1160 = 186569. b 20: sqrt(2364.8) =
  //   48.6 (46.2, (111941)^(1/3) = 48.2) -> 49 <= 60; b 16: 924.2 / 16 =
  //   57.8 -> 58 > 48; 14, 12, 10 higher still. 20 / 49: 0.098 m2, 58.8
  //   kg/m; three: 1.764 kN/m = 176 kg/m, x 12.5 = 22.05 kN = 2.2 t; 0.294
  //   m3/m, 3.675 m3.
  //   Price: 3 x 14 + 715 x 3.675 = 2669.63 (2669.625), 133.1 % -> 133,
  //   213.57 per m.
  EXPECT_EQ(lines_from(listing, "KALKULATIONSRICHTWERTE STAHLTRAEGER als Alternative", 31),
            (std::vector<std::string>{
                "KALKULATIONSRICHTWERTE STAHLTRAEGER als Alternative",
                ruler_66,
                "Lastfall H  Materialguete S235  Durchbiegungsgrenze L/300",
                " 1 Traeger ueberschlaeglich erforderlich ",
                "Vorschlag   HEA 360   B/H = 300 / 350 mm   ca. 112.3 kg/m",
                "     oder   HEB 340   B/H = 300 / 340 mm   ca. 134.4 kg/m",
                "     oder   HEM 260   B/H = 268 / 290 mm   ca. 172.7 kg/m",
                "",
                "Material Bedarf Profilstahl S 235 Gesamtmenge ca.   1.6 to",
                "entspricht  =   130 kg/lfdm",
                " ",
                "RICHTPREIS STAHLTRAEGER   1-teilig        Gesamtpreis  %  pro ldfm",
                ruler_66,
                "Stahlprofile Material + Montage zusammen   3849.39   192   307.95",
                "",
                "",
                ruler_66,
                "KALKULATIONSRICHTWERTE HOLZTRAEGER als Alternative",
                ruler_66,
                "Lastfall H   Materialguete BS11 GL24   Durchbiegungsgrenze L/300",
                " 3 Traeger ueberschlaeglich erforderlich ",
                "Vorschlag Querschnitt B/H = 20 / 49  Flaeche  .098 m2  58.8 kg/m",
                "",
                "Material Bedarf Holz BS11 GL24 Gesamtmenge ca.   2.2 to =  3.7 m3",
                "entspricht  =   176 kg/lfdm =  0.29 m3/lfdm",
                " ",
                "RICHTPREIS HOLZTRAEGER   3-teilig         Gesamtpreis  %  pro ldfm",
                ruler_66,
                "Holzbalken Material + Montage zusammen     2669.63   133   213.57",
                " ",
                ruler_66,
            }));
  EXPECT_NE(listing.find("wie berechnet    777.45   268.51   960.43  2006.40   100   160.51"),
            std::string::npos);
}

TEST_F(beam_girder_spans_run, the_hand_over_file_carries_both_kinds_of_span) {
  // The work files just before the join. Lines 2 and 3 stay those of the concrete
  // (span 1: 125.62 kNm, 4.5 m); lines 6 to 9 name span 2 for the largest
  // moment and for the deflection (289.03 kNm over 8 m) and its 8 m as the
  // longest span.
  const beam_run_before_join held = run_beam_held_before_join(folder_);
  EXPECT_EQ(held.run.exit_status, 0);
  const std::vector<std::string> shw = split_crlf_lines(held.file("TQ-DLT.shw"));
  ASSERT_EQ(shw.size(), 9u);
  auto listed = [](const std::string& line) { return using_text("####.##", std::stof(line)); };
  EXPECT_EQ(listed(shw[0]), " 202.29");
  EXPECT_EQ(listed(shw[1]), " 125.62");
  EXPECT_EQ(shw[2], " 4.5 ");
  EXPECT_EQ(listed(shw[3]), " 205.38");
  EXPECT_EQ(shw[4], " 12.5 ");
  EXPECT_EQ(listed(shw[5]), " 289.03");
  EXPECT_EQ(shw[6], shw[5]);
  EXPECT_EQ(shw[7], " 8 ");
  EXPECT_EQ(shw[8], " 8 ");
}

}  // namespace
