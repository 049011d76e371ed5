// The steel and timber alternatives: the limit of the pieces, the span
// length factor, and the final sequence (price comparison, then the
// alternatives) on work files and tables written by hand.
#include "alternatives.h"

#include <gtest/gtest.h>

#include "alternatives_listing.h"
#include "beam_test_support.h"
#include "cost_test_support.h"
#include "price_comparison.h"

namespace {

TEST(alternatives, the_pieces_are_limited_by_the_mean_span) {
  struct pieces_case {
    const char* what;
    float pieces, spans, length;
    float limited;
    float m_largest_after;     // of 100 kNm
    float m_deflection_after;  // of 80 kNm
  };
  for (const pieces_case& c : std::vector<pieces_case>{
           {"one piece: no limit, no factor", 1, 4, 32, 1, 100, 80},
           {"4 spans of 8 m, 3 pieces: floor(4 / 2) = 2, x 1.4", 3, 4, 32, 2, 140, 112},
           {"mean span exactly 10 m: one piece per two spans", 3, 3, 30, 1, 100, 80},
           {"mean span 10.5 m: one piece per span", 3, 3, 31.5, 3, 140, 112},
           {"one span of 10 m: floor(1 / 2) = 0 becomes 1", 2, 1, 10, 1, 100, 80},
           {"pieces below the limit stay", 2, 6, 90, 2, 140, 112},
       }) {
    SCOPED_TRACE(c.what);
    beam_values b;
    b.precast_pieces = c.pieces;
    b.m_span_gov = 60;
    b.alt_spans = {.m_span_largest = 100,
                   .m_span_deflection = 80,
                   .l_span_deflection = 7,
                   .l_span_longest = 9};
    alternative_values a;
    limit_pieces(b, c.spans, c.length, a);
    EXPECT_EQ(b.precast_pieces, c.limited);
    // Both span moments of the girders carry the factor; the lengths and
    // the concrete's own governing moment stay.
    EXPECT_EQ(b.alt_spans.m_span_largest, c.m_largest_after);
    EXPECT_EQ(b.alt_spans.m_span_deflection, c.m_deflection_after);
    EXPECT_EQ(b.alt_spans.l_span_deflection, 7.0f);
    EXPECT_EQ(b.alt_spans.l_span_longest, 9.0f);
    EXPECT_EQ(b.m_span_gov, 60.0f);
  }
}

TEST(alternatives, the_girders_take_the_largest_moment_and_the_deflection_span) {
  // Spans of the girders: largest span moment 150 kNm, the deflection 120
  // kNm over 10 m, the longest span 12 m; support 200 kNm, shear 100 kN, 4
  // spans, 32 m. Tables whose first row holds any force: one girder.
  struct moments_case {
    const char* what;
    float pieces;
    float m_design, m_span;  // kNcm of one girder
  };
  for (const moments_case& c : std::vector<moments_case>{
           // 150 x 100 x 0.9 = 13500 < 200 x 100 x 0.9 = 18000; 120 x 90.
           {"one piece: the support governs the bending", 1, 18000, 10800},
           // 2 pieces: 150 x 1.4 = 210 -> 18900 > 18000; 120 x 1.4 = 168 ->
           // 15120.
           {"a beam in pieces: 1.4 on both span moments", 3, 18900, 15120},
       }) {
    SCOPED_TRACE(c.what);
    beam_values b;
    b.precast_pieces = c.pieces;
    b.m_support_gov = 200;
    b.v_gov = 100;
    b.alt_spans = {.m_span_largest = 150,
                   .m_span_deflection = 120,
                   .l_span_deflection = 10,
                   .l_span_longest = 12};
    alternative_values a;
    limit_pieces(b, 4, 32, a);
    for (int f = 0; f < steel_family_count; ++f) {
      a.steel_tables[f].series = steel_families[f];
      set_table_row(a.steel_tables[f], 1, 100, 1000, 1e7, -5, 5, -10, 10);
    }
    size_steel_alternative(b, 235, 32, unit_prices{}, a);
    ASSERT_EQ(a.steel_girder_count, 1.0f);
    EXPECT_EQ(a.steel.steel_m_design, c.m_design);
    EXPECT_EQ(a.steel.steel_m_span, c.m_span);
    EXPECT_EQ(a.steel.steel_span_cm, 1000.0f);
    EXPECT_EQ(a.steel.steel_v_design, 90.0f);
    EXPECT_EQ(a.span_length_factor, 1.1f);  // 12 m > 10
    // Timber NH S13 C30: one beam 14 / 88 (shear: 90 x 15 / 1.1 / 14 =
    // 87.7) within the band of 12 m (140 cm, 7 b).
    size_timber_alternative(b, 113, 32, unit_prices{}, a);
    ASSERT_EQ(a.timber_girder_count, 1.0f);
    EXPECT_EQ(a.timber.timber_m_design, c.m_design);
    EXPECT_EQ(a.timber.timber_m_span, c.m_span);
    EXPECT_EQ(a.timber.timber_span_cm, 1000.0f);
    EXPECT_EQ(a.timber.l_span_longest, 12.0f);
    EXPECT_EQ(a.timber.timber_chosen_width, 14.0f);
  }
}

TEST(alternatives, the_span_length_factor_steps_above_10_and_20_m) {
  for (const auto& [span, factor] : std::vector<std::pair<float, float>>{
           {8, 1}, {10, 1}, {10.01f, 1.1f}, {20, 1.1f}, {20.5f, 1.25f}}) {
    EXPECT_EQ(span_length_factor_of(span), factor) << span;
  }
}

// The final sequence on its files: "material.dat" (DIN 1045-88, B25, BSt
// 500, S 235, NH S13 C30), the test prices, three synthetic tables and the
// work files of pass 333.
//
// "TQ-DLT.bkb": 3 pieces, 32 m (4 spans of 8 m), pass 111 3.84 m3, 400 kg,
// 32 m2; pass 222 3.456 m3, 450 kg, 29.44 m2; pass 333 4.224 m3, 390 kg,
// 34.56 m2. "TQ-DLT.shw": support 200 kNm, span 100 kNm, span 8 m, shear
// 100 kN, 32 m; for the girders the same span: largest span moment 100 kNm,
// the deflection of 100 kNm over 8 m, the longest span 8 m.
class final_sequence : public beam_in_temporary_folder {
 protected:
  void write_files(const std::vector<std::string>& governing,
                   std::vector<std::string> materials = material_lines(false)) {
    write_lines("material.dat", materials);
    write_lines("projekt.dat", project_lines);
    write_lines("preise.dat", price_file_lines("Testpreise Balken", test_prices));
    // HEA: A 5 k, Iy 1000 k; HEB: A 6 k, Iy 1200 k; HEM: A 8 k, Iy 250 k
    // (Wy = Iy / 10, designation 100 + 20 k).
    write_bytes("hea.dat", synthetic_wide_flange_table(5, 1000));
    write_bytes("HEB.dat", synthetic_wide_flange_table(6, 1200));
    write_bytes("HEM.dat", synthetic_wide_flange_table(8, 250));
    write_lines("TQ-DLT.shw", governing);
    write_lines("TQ-DLT.bkb", {" 3 ", " 32 ", " 3.84 ", " 400 ", " 32 ", " 3.456 ", " 450 ",
                               " 29.44 ", " 4.224 ", " 390 ", " 34.56 ", " 4 "});
  }

  // Runs both steps as the main routine does after pass 333; every
  // run-time error would be a fault here.
  void run_final_sequence() {
    beam_program program;
    prepare_report_texts(program.texts);
    const long raised_before = runtime_errors().raised_count;
    concrete_cost_comparison_or_refuse(program);
    alternative_materials_estimate(program);
    install_error_handler(recording_handler);
    EXPECT_EQ(runtime_errors().raised_count, raised_before);
  }

  static std::vector<std::string> lines_of(const std::string& name) {
    return split_crlf_lines(read_bytes(name));
  }
};

const std::vector<std::string> governing_values = {" 200 ", " 100 ", " 8 ", " 100 ", " 32 ",
                                                   " 100 ", " 100 ", " 8 ", " 8 "};
const std::string ruler(66, '-');

TEST_F(final_sequence, prices_and_alternatives_worked_by_hand) {
  write_files(governing_values);
  run_final_sequence();

  // In situ (formwork 30, concrete 100, steel 1000 per t):
  //   111: 30 x 32 = 960, 100 x 3.84 = 384, 400 kg = 400; 1744, 54.50 per m
  //   222: 883.20 + 345.60 + 450 = 1678.80, 96.3 % -> 96, 52.46 per m
  //   333: 1036.80 + 422.40 + 390 = 1849.20, 106.0 % -> 106, 57.79 per m
  // Precast, 3 pieces: 3 x 500 + 50 x 3.84 x 2.5 + 250 x 3.84 + 1200 x 0.4
  //   x 1.3 = 1500 + 480 + 960 + 624 = 3564, 204.4 % -> 204, 111.375 ->
  //   111.38 per m.
  EXPECT_EQ(lines_of("TQ-DLT.bke"),
            (std::vector<std::string>{
                " ",
                "RICHTPREIS ORTBETON Preisdatenbank Testpreise Balken",
                ruler,
                "Querschnitt     Schalung- Beton-   BSt-   Gesamtpreis  %  pro ldfm",
                ruler,
                "wie berechnet    960.00   384.00   400.00  1744.00   100    54.50",
                "10% niedriger    883.20   345.60   450.00  1678.80    96    52.46",
                "10% hoeher      1036.80   422.40   390.00  1849.20   106    57.79",
                " ",
                "RICHTPREIS FERTIGTEILE   3-teilig         Gesamtpreis  %  pro ldfm",
                ruler,
                "Fertigteile Material + Montage zusammen    3564.00   204   111.38",
            }));
  EXPECT_EQ(lines_of("TQ-DLT.bkb"),
            (std::vector<std::string>{" 3 ", " 32 ", " 3.84 ", " 400 ", " 32 ", " 3.456 ", " 450 ",
                                      " 29.44 ", " 4.224 ", " 390 ", " 34.56 ", " 4 ", " 1744 "}));

  // Pieces: mean span 8 m, floor(4 / 2) = 2 pieces; span moment 100 x 1.4
  // = 140 kNm.
  // Steel, n girders: M = 200 x 100 / n x 0.9 = 18000 / n kNcm (the span's
  // 12600 / n is less), V = 90 / n kN, L = 800 cm. S235:
  //   W = 18000 / n / 16 x 1.001^6 = 1131.8 / n, A = 90 / n / 9.2 x 1.15^6
  //   = 22.63 / n, Iy = 0.104 x 12600 / n x 800^2 / (21000 x 800 / 300)
  //   = 14976 / n.
  //   HEM (Iy 250 k, at most 6000): n 1 and 2 none; n 3: Iy 4992 -> row 20.
  //   n 3: HEA row 5 (Iy 5000, Wy 500 >= 377.3, A 25), HEB row 5 (Iy 6000).
  //   kg/m: HEA 25 x 0.78652 = 19.663, HEB 30 x 0.78652 = 23.5956, HEM 160
  //   x 0.78652 = 125.8432; (3 x 19.663 + 2 x 23.5956 + 125.8432) / 6 x 3
  //   = 116.01 kg/m, x 32 m = 3712.4 kg = 3.7 t.
  //   Price: 2 pieces x 3 = 6 parts x 50 + 2000 x 3.7124 = 7724.75,
  //   442.9 % -> 443, 241.40 per m.
  // Timber, NH S13 C30, band 8 m (60 cm, 3 b), n beams:
  //   n 1: W = 12857, A_v = 1227, I = 262080; b 20: sqrt(3857) = 62.1 ->
  //   62 > 60, narrower higher: none.
  //   n 2: b 20: sqrt(1928.6) = 43.9 (A_v / 20 = 30.7, I: 42.8) -> 44;
  //   b 16: 49.1 -> 49 > 48; 14, 12, 10 higher still. 20 / 44: 0.088 m2,
  //   0.528 kN/m. Two beams: 1.056 kN/m = 106 kg/m, x 32 = 33.8 kN = 3.4 t;
  //   0.176 m3/m, 5.632 m3.
  //   Price: 2 x 2 = 4 parts x 20 + 600 x 5.632 = 3459.20, 198.3 % -> 198,
  //   108.10 per m.
  EXPECT_EQ(read_bytes("TQ-DLT.she"),
            crlf_lines({
                "",
                "",
                ruler,
                "KALKULATIONSRICHTWERTE STAHLTRAEGER als Alternative",
                ruler,
                "Lastfall H  Materialguete S235  Durchbiegungsgrenze L/300",
                " 3 Traeger ueberschlaeglich erforderlich ",
                "Vorschlag   HEA 200   B/H = 200 / 200 mm   ca. 19.6 kg/m",
                "     oder   HEB 200   B/H = 200 / 200 mm   ca. 23.5 kg/m",
                "     oder   HEM 500   B/H = 200 / 200 mm   ca. 125.8 kg/m",
                "",
                "Material Bedarf Profilstahl S 235 Gesamtmenge ca.   3.7 to",
                "entspricht  =   116 kg/lfdm",
                " ",
                "RICHTPREIS STAHLTRAEGER   6-teilig        Gesamtpreis  %  pro ldfm",
                ruler,
                "Stahlprofile Material + Montage zusammen   7724.75   443   241.40",
                "",
                "",
                ruler,
                "KALKULATIONSRICHTWERTE HOLZTRAEGER als Alternative",
                ruler,
                "Lastfall H   Materialguete NH S13 C30   Durchbiegungsgrenze L/300",
                " 2 Traeger ueberschlaeglich erforderlich ",
                "Vorschlag Querschnitt B/H = 20 / 44  Flaeche  .088 m2  52.8 kg/m",
                "",
                "Material Bedarf Holz NH S13 C30 Gesamtmenge ca.   3.4 to =  5.6 m3",
                "entspricht  =   106 kg/lfdm =  0.18 m3/lfdm",
                " ",
                "RICHTPREIS HOLZTRAEGER   4-teilig         Gesamtpreis  %  pro ldfm",
                ruler,
                "Holzbalken Material + Montage zusammen     3459.20   198   108.10",
                " ",
                ruler,
                project_line_7,
                " ",
            }));
}

TEST_F(final_sequence, a_beam_in_pieces_sizes_its_girders_over_every_span) {
  // Guards the girders sized on the governing concrete span alone. Four
  // spans of 4, 6, 10 and 12 m (32 m): the concrete governs in the 4 m span
  // (100 kNm), the largest span moment is 150 kNm (6 m, M x L 900), the
  // largest M x L is 120 x 10 = 1200, the longest span is 12 m.
  write_files({" 200 ", " 100 ", " 4 ", " 100 ", " 32 ", " 150 ", " 120 ", " 10 ", " 12 "});
  run_final_sequence();
  // Pieces: mean span 8 m, 2 pieces; both span moments x 1.4: 210 and 168
  // kNm. Steel, n girders: M = max(200, 210) x 100 / n x 0.9 = 18900 / n
  // kNcm, the deflection 168 x 100 / n x 0.9 = 15120 / n over L = 1000 cm,
  // V = 90 / n. S235: W = 18900 / n / 16 x 1.006015 = 1188.4 / n, A = 90 / n
  // / 9.2 x 2.313061 = 22.63 / n, Iy = 0.104 x 15120 / n x 1000 x 300 /
  // 21000 = 22464 / n.
  //   HEM (Iy 250 k, at most 6000): n 1 to 3 none (7488 at 3); n 4: 5616
  //   -> row 23 (5750; W 575 >= 297.1, A 184 >= 5.7): HEM 560.
  //   n 4: HEA row 6 (Iy 6000, W 600, A 30): HEA 220; HEB row 5 (6000, A
  //   30): HEB 200.
  //   kg/m: 30 x 0.78652 = 23.5956 (HEA, HEB), 184 x 0.78652 = 144.7197;
  //   (3 + 2) x 23.5956 + 144.7197 = 262.6977, / 6 = 43.7829 x 4 girders x
  //   1.1 (12 m > 10) = 192.6450 kg/m -> 193, x 32 = 6164.64 kg -> 6.2 t.
  //   Price: 2 x 4 = 8 parts x 50 + 2000 x 6.16464 = 12729.28, 729.9 % ->
  //   730, 397.79 per m.
  // Timber NH S13 C30 (E 1200, f_m 1.4, tau 1.1), band of 12 m: 140 cm, 7 b.
  //   One beam: W = 18900 / 1.4 = 13500, A_v = 90 x 15 / 1.1 = 1227.3, I =
  //   15120 x 0.104 x 1000 x 300 / 1200 = 393120.
  //   b 20: sqrt(6 x 13500 / 20) = 63.6 (61.4, 61.8) -> 64, 0.128 m2;
  //   b 16: A_v / 16 = 76.7 -> 77 <= 112, 0.1232 m2;
  //   b 14: A_v / 14 = 87.7 -> 88 <= 98, 0.1232 m2: equal, the narrower;
  //   b 12: 102.3 -> 102 > 84; b 10: 123 > 70.
  //   14 / 88: .123 m2, 0.7392 kN/m = 73.9 kg/m; x 1.1 = 0.81312 kN/m = 81
  //   kg/m, x 32 = 26.0 kN = 2.6 t; 0.13552 m3/m, 4.33664 m3.
  //   Price: 2 parts x 20 + 600 x 4.33664 = 2641.98, 151.5 % -> 151, 82.56
  //   per m.
  // By the 4 m span alone (140 x 4 = 560, band 46 cm, factor 1) two girders
  // would do (Iy 0.104 x 12600 x 400 x 300 / 21000 / 2 = 3744) and two
  // timber beams 20 / 44 (one beam: sqrt(6 x 12857 / 20) = 62 > 46).
  const std::vector<std::string> she = lines_of("TQ-DLT.she");
  ASSERT_EQ(she.size(), 36u);
  EXPECT_EQ(std::vector<std::string>(she.begin() + 6, she.begin() + 17),
            (std::vector<std::string>{
                " 4 Traeger ueberschlaeglich erforderlich ",
                "Vorschlag   HEA 220   B/H = 200 / 200 mm   ca. 23.5 kg/m",
                "     oder   HEB 200   B/H = 200 / 200 mm   ca. 23.5 kg/m",
                "     oder   HEM 560   B/H = 200 / 200 mm   ca. 144.7 kg/m",
                "",
                "Material Bedarf Profilstahl S 235 Gesamtmenge ca.   6.2 to",
                "entspricht  =   193 kg/lfdm",
                " ",
                "RICHTPREIS STAHLTRAEGER   8-teilig        Gesamtpreis  %  pro ldfm",
                ruler,
                "Stahlprofile Material + Montage zusammen  12729.28   730   397.79",
            }));
  EXPECT_EQ(std::vector<std::string>(she.begin() + 23, she.begin() + 32),
            (std::vector<std::string>{
                " 1 Traeger ueberschlaeglich erforderlich ",
                "Vorschlag Querschnitt B/H = 14 / 88  Flaeche  .123 m2  73.9 kg/m",
                "",
                "Material Bedarf Holz NH S13 C30 Gesamtmenge ca.   2.6 to =  4.3 m3",
                "entspricht  =    81 kg/lfdm =  0.14 m3/lfdm",
                " ",
                "RICHTPREIS HOLZTRAEGER   2-teilig         Gesamtpreis  %  pro ldfm",
                ruler,
                "Holzbalken Material + Montage zusammen     2641.98   151    82.56",
            }));
}

TEST_F(final_sequence, a_marked_beam_as_entered_prints_no_shares) {
  // Pass 111 at the deflection marker: 99999 m2 of formwork are priced
  // (2 999 970 + 384 + 400 = 3 000 754, written as the thirteenth number),
  // and no row shows a share of it.
  write_files(governing_values);
  std::vector<std::string> bkb = split_crlf_lines(read_bytes("TQ-DLT.bkb"));
  bkb[4] = " 99999 ";
  write_lines("TQ-DLT.bkb", bkb);
  run_final_sequence();
  const std::vector<std::string> prices = lines_of("TQ-DLT.bke");
  EXPECT_EQ(prices[5], "wie berechnet  -> Durchbiegungsbeschraenkung nicht eingehalten !");
  EXPECT_EQ(prices[6], "10% niedriger    883.20   345.60   450.00  1678.80    --    52.46");
  EXPECT_EQ(prices[11], "Fertigteile Material + Montage zusammen    3564.00    --   111.38");
  EXPECT_EQ(lines_of("TQ-DLT.bkb").back(), " 3000754 ");
  const std::vector<std::string> she = lines_of("TQ-DLT.she");
  EXPECT_EQ(she[16], "Stahlprofile Material + Montage zusammen   7724.75    --   241.40");
  EXPECT_EQ(she[31], "Holzbalken Material + Montage zusammen     3459.20    --   108.10");
}

TEST_F(final_sequence, steel_key_355_is_sized_listed_and_priced_as_s_355) {
  // Key 355 "S 355": the sizing takes S355 and the price 2000 + P79 300 =
  // 2300 per t. S355, n = 3: W = 6000 / 24 x 1.001^6 = 251.5, A = 30 /
  // 13.9 x 1.15^6 = 4.99, Iy 4992: HEA row 5, HEB row 5, HEM row 20 as
  // with S235 (the inertia governs).
  // 6 x 50 + 2300 x 3.7124 = 8838.46, 506.8 % -> 507, 276.20 per m.
  std::vector<std::string> materials = material_lines(false);
  materials[12] = "355";
  write_files(governing_values, materials);
  run_final_sequence();
  const std::vector<std::string> she = lines_of("TQ-DLT.she");
  EXPECT_EQ(she[5], "Lastfall H  Materialguete S355  Durchbiegungsgrenze L/300");
  EXPECT_EQ(she[11], "Material Bedarf Profilstahl S 355 Gesamtmenge ca.   3.7 to");
  EXPECT_EQ(she[16], "Stahlprofile Material + Montage zusammen   8838.46   507   276.20");
}

TEST_F(final_sequence, forces_beyond_20_girders_print_the_not_met_lines) {
  // Support 100 000 kNm: at 20 girders the steel still needs Iy far beyond
  // every table (HEM at most 6000 cm4), and a timber beam W = 1e7 x 0.9 /
  // 20 / 1.4 = 321 429 cm3, b 20: sqrt(96 429) = 311 cm > 60. Both parts
  // keep their heads and basis lines, the footer follows.
  write_files(
      {" 100000 ", " 100000 ", " 8 ", " 100 ", " 32 ", " 100000 ", " 100000 ", " 8 ", " 8 "});
  run_final_sequence();
  EXPECT_EQ(read_bytes("TQ-DLT.she"),
            crlf_lines({
                "",
                "",
                ruler,
                "KALKULATIONSRICHTWERTE STAHLTRAEGER als Alternative",
                ruler,
                "Lastfall H  Materialguete S235  Durchbiegungsgrenze L/300",
                steel_not_met_line,
                "",
                "",
                ruler,
                "KALKULATIONSRICHTWERTE HOLZTRAEGER als Alternative",
                ruler,
                "Lastfall H   Materialguete NH S13 C30   Durchbiegungsgrenze L/300",
                timber_not_met_line,
                " ",
                ruler,
                project_line_7,
                " ",
            }));
}

TEST(alternatives, the_loops_stop_at_20_girders) {
  // Tables with no row at all: the steel loop sizes 1 to 20 girders and
  // stops; a timber beam that no count can carry likewise.
  beam_values b;
  b.m_support_gov = 100000;
  b.alt_spans = {.m_span_largest = 100000,
                 .m_span_deflection = 100000,
                 .l_span_deflection = 8,
                 .l_span_longest = 8};
  b.v_gov = 100;
  b.precast_pieces = 1;
  alternative_values a;
  size_steel_alternative(b, 235, 32, unit_prices{}, a);
  EXPECT_FALSE(a.steel_met);
  EXPECT_EQ(a.steel_girder_count, 20.0f);
  size_timber_alternative(b, 113, 32, unit_prices{}, a);
  EXPECT_FALSE(a.timber_met);
  EXPECT_EQ(a.timber_girder_count, 20.0f);
  // Without any force one girder and one beam of height 0 do.
  b = beam_values{};
  b.alt_spans.l_span_deflection = 8;
  b.alt_spans.l_span_longest = 8;
  b.precast_pieces = 1;
  a = alternative_values{};
  for (int f = 0; f < steel_family_count; ++f) {
    a.steel_tables[f].series = steel_families[f];
    set_table_row(a.steel_tables[f], 1, 100, 21.2, 349.2, -5, 5, -4.8, 4.8);
  }
  size_steel_alternative(b, 235, 32, unit_prices{}, a);
  EXPECT_TRUE(a.steel_met);
  EXPECT_EQ(a.steel_girder_count, 1.0f);
  size_timber_alternative(b, 113, 32, unit_prices{}, a);
  EXPECT_TRUE(a.timber_met);
  EXPECT_EQ(a.timber_girder_count, 1.0f);
  EXPECT_EQ(a.timber.timber_chosen_width, 10.0f);
}

}  // namespace
