// Whole runs of suspended canopies whose rod, flat bars or beam reach past
// what the catalogue or the statics allow, worked by hand from the
// formulas; the sample of the listing tests is the neighbour that stays
// unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "canopy_run_support.h"
#include "program_data_files.h"

namespace {

class canopy_suspension_run : public canopy_listing_run {
 protected:
  // `count` lines of the listing body from the first one equal to `first`.
  std::vector<std::string> lines_from(const std::string& first, std::size_t count) {
    const std::vector<std::string> body = listing_body();
    const auto at = std::find(body.begin(), body.end(), first);
    if (at == body.end() || body.end() - at < static_cast<long>(count)) return {};
    return {at, at + static_cast<long>(count)};
  }

  // The contact-plate program beside the canopy, its "kv_konta.inp" in
  // input mode 1: its passes take the loads of the canopy's hand-over files.
  void add_contact_plate_in_handover_mode() {
    folder_.add_program("contact_plate");
    std::vector<std::string> plate_input = {"KV-Statik Eingabe Kontaktplatte",
                                            "Position:", "Pos. 7", "Titel:", "KP"};
    for (const char* value : {"1", "300", "500", "5", "10", "5", "0", "50", "200", "150", "12",
                              "14", "2", "2", "200", "0", "g", "1"}) {
      plate_input.insert(plate_input.end(), {"Wert:", value});
    }
    folder_.write_file("kv_konta.inp", crlf_lines(plate_input));
  }
};

// Guards: a rod or flat bar beyond the largest catalogue row listed as if
// it carried the force.
TEST_F(canopy_suspension_run, a_rod_and_flat_bars_beyond_the_catalogue_are_listed_as_not_met) {
  // Type 4, L 7.5, h 3.5, a 6.5, 7 bays, 1.2 dead, 0.8 live x 2.5 (drift
  //   ratio 3.5 above 3) = 2.0, uplift 2.5.
  // Sheet: 1.2 + 0.15 + 2.0 = 3.35, not below 3: "lt.Hersteller" 0.25;
  //   7 bays: factor 1.1. Cantilever line load MAX (0.25 + 1.2 + 2.0) x
  //   1.1 x 6.5 + 0.5 = 25.1675 kN/m; P_MAX = 7.5 x 25.1675 = 188.75625.
  // Rod: run 7.5 x 2/3 - 0.4 = 4.6, rise 3.1 (33.98 deg), length
  //   (4.6^2 + 3.1^2)^0.5 = 5.547071 m, secant 5.547071 / 4.6 = 1.205885.
  //   av1 = 188.75625 x 0.65 x 1.15 = 141.0953; rod 2 x 1.205885 x
  //   141.0953 = 340.2893 (above the static 141.0953 / sin = 252.47);
  //   check force 2.5 x 340.2893 = 850.72 kN, not below 486: 60 mm.
  //   ah1 = (340.2893^2 - 141.0953^2)^0.5 = 309.660 kN (above the static
  //   141.0953 x 4.6 / 3.1 = 209.37): not below 106: "400*25".
  write_input({"7.5", "3.5", "6.5", "7", "0", "0", "1.2", "0.8", "2.5", "240", "350", "3.5"});
  const program_run_result result = folder_.run("canopy");
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  const std::vector<std::string> expected = {
      "Zugstange    (Pos. DT1)   z.B. DEHA DETAN DT 60  mit ca.  5.55 m.",
      "*** Zugstange nicht erfuellt: 2.5 x Z =  850.72 KN ueber groesster Katalogzeile ***",
      "Flacheisen   (Pos. FL1/2) 400*25 mm, mit a=10 mm",
      "*** Flacheisen nicht erfuellt: Kraft  309.66 KN ueber groesster Katalogzeile ***",
      "oben an Kontaktplatte KP1 unten auf Kragtraeger HE2 angeschweisst",
  };
  EXPECT_EQ(lines_from(expected.front(), expected.size()), expected);
}

// Guards: a flat rod taken at twice its secant, below what equilibrium at
// its end needs, and that force handed to the contact plate of KP1.
TEST_F(canopy_suspension_run, a_flat_rod_pulls_what_statics_need_through_to_the_upper_plate) {
  // Type 5, L 3.38, h 0.92, a 6, 10 bays, live 0.75 x 1.75 (drift ratio
  //   2.5) = 1.3125 kN/m2; DIN 1045-1 C 50/60, S 235.
  // Sheet: 0.15 + 1.3125 = 1.4625 over 3.38 - 0.25 = 3.13 m (grid A):
  //   band below 1.5, span below 4: "100-0.88", 0.11. Edge purlin q:
  //   0.11 x 0.5 x 3.13 + 0.25 = 0.42215, 1.4225 x 0.5 x 3.13 + 0.4 =
  //   2.6262125 kN/m; V = q x 6 x 1.1: 2.78619, 17.333003.
  // av1 = 0.8 x 2 V: 4.457904, x 1.15: 31.89273 kN.
  // Rod: run 3.38 x 2/3 - 0.4 = 1.853333, rise 0.52: tan 0.2805755,
  //   15.67 deg, length 1.924901 m, sin 0.2701438, secant 1.038616.
  //   Twice the secant: 2 x 1.038616 x 31.89273 = 66.25 kN, ah1 58.07 kN.
  //   Statics: 31.89273 / 0.2701438 = 118.058 kN, 31.89273 / 0.2805755 =
  //   113.669 kN; EG 4.457904 / 0.2701438 = 16.502, / 0.2805755 = 15.888.
  // Rod 2.5 x 118.058 = 295.1 below 299: 36 mm. Flat bars for 113.669 kN,
  //   not below 106: the largest row, not met.
  // KP1max.wll: M = 0.5 x 31.89273 = 15.94636, V 31.89273, H 113.669.
  folder_.write_file("material.dat", material_file({standard::din_1045_1, "25", "500", "50"}));
  write_input({"3.38", "0.92", "6", "10", "1", "0", "0", "0.75", "0", "500", "500", "2.5"});
  const program_run_result result = folder_.run("canopy");
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  const std::vector<std::string> body = listing_body();
  for (const char* expected : {
           "Zugkraft Abstrebung EG  16.50 KN    MAX 118.06 KN",
           "Zugstange    (Pos. DT1)   z.B. DEHA DETAN DT 36  mit ca.  1.92 m.",
           "*** Flacheisen nicht erfuellt: Kraft  113.67 KN ueber groesster Katalogzeile ***",
           "Vertikal        AV1 EG   4.46 KN    MAX  31.89 KN",
           "Horizontal      AH1 EG  15.89 KN    MAX 113.67 KN",
           "Horizontal      AH2 EG -15.89 KN    MAX-113.67 KN",
       }) {
    EXPECT_NE(std::find(body.begin(), body.end(), expected), body.end()) << expected;
  }
  const std::vector<std::string> kp1 = split_crlf_lines(folder_.read_file("KP1max.wll"));
  ASSERT_EQ(kp1.size(), 19u);
  EXPECT_EQ(kp1[4], " 15.94636 ");
  EXPECT_EQ(kp1[5], " 31.89273 ");
  EXPECT_EQ(kp1[6], " 113.669 ");

  // The contact plate in the same folder, hand-over mode: pass 3 takes the
  // KP1 loads, design loads 1.4 times: 22.32 kNm, 44.65 kN, 159.14 kN.
  // Its automatic enlargement ends with 14 mm studs (tau 1 1.3 for C 50/60,
  // angled, 500 - 75 = 425 mm: Zul Z = 1.3 / 0.7 x 3.1416 x 14 x 425 /
  // 1000 = 34.71 kN) on the plate last enlarged to 320 mm high (the plate
  // enlargements of the 28 mm studs are not traced here): Z from M
  // 15.94636 / (320 - 50) x 1000 = 59.061 kN. Two rows of 4 would carry
  // (113.669 + 59.061) / 4 = 43.18 > 34.71 kN (43.75 on the 310 mm plate
  // that the doubled-secant 58.07 kN left), so a third row follows:
  // 172.730 / 6 = 28.79 kN. 12 studs, 12 x 1.4^2 x 3.1416 / 4 = 18.47 cm2.
  add_contact_plate_in_handover_mode();
  const program_run_result plate_run = folder_.run("contact_plate");
  EXPECT_EQ(plate_run.exit_status, 0) << plate_run.standard_output;
  const std::vector<std::string> listing = split_crlf_lines(folder_.read_file("ergebnis.003"));
  const auto kp1_pass =
      std::find(listing.begin(), listing.end(), "Fuer die obere  Kontaktplatte  KP1  Lastfall Max");
  ASSERT_NE(kp1_pass, listing.end()) << plate_run.standard_output;
  const std::vector<std::string> pass3(kp1_pass, listing.end());
  for (const char* expected : {
           "Moment             =   15.95 kNm          22.32 kNm",
           "Querkraft          =   31.89 kN           44.65 kN",
           "Horizontalkraft    =  113.67 kN          159.14 kN",
           "Gewaehlt wurden  12  Bolzen  d= 14  mm  =  18.5 cm2",
           "Platten - Hoehe (mm)                =  320 ",
           "Max Z , Zug          =   28.8 kN",
           "Zul Z =   34.7 kN > vorh. Max Z=   28.8 kN",
       }) {
    EXPECT_NE(std::find(pass3.begin(), pass3.end(), expected), pass3.end()) << expected;
  }
}

// Guards: a suspended canopy beam sized for bending alone although the
// rod's horizontal force presses it against the wall.
TEST_F(canopy_suspension_run, the_suspended_beam_carries_the_rod_force_as_compression) {
  // Type 5, L 5.25, h 1.24, a 6, 10 bays, live 1.69 x 2.5 (drift ratio 4)
  //   = 4.225 kN/m2, S 235, size factors 1 (size length 6 m).
  // Sheet: 0.15 + 4.225 = 4.375, not below 3: "lt.Hersteller" 0.25 over
  //   5.0 m, factor 0.5. Edge purlin q MAX 4.475 x 0.5 x 5 + 0.4 =
  //   11.5875, MIN 0.225 x 2.5 + 0.1 = 0.6625 kN/m; V = 6.6 q: 76.4775,
  //   4.3725.
  // av1 = 2 x 76.4775 x 0.8 x 1.15 = 140.7186, av2 35.17965 kN; am2 MAX
  //   35.17965 x 0.6 x 1.25 = 26.3847, MIN 4.3725 x 5.75 = 25.1419 kNm.
  // Rod: run 3.1, rise 0.84 (15.16 deg): ah1 = 140.7186 x 3.1 / 0.84 =
  //   519.32 kN (statics above twice the secant's 255.4).
  // The tip purlin beyond the rod: 76.4775 x 5.25 / 3 = 133.8356 kNm at
  //   the rod, the bending moment (the clamping moments stay for the
  //   stiffness). Search over 350 cm: W >= 13383.56 / 16 x 1.001^6 =
  //   841.50 cm3, A >= 140.7186 / 9.2 x 1.15^6 = 35.38 cm2, I >= 2638.47
  //   x 0.104 x 350 x 300 / 21000 = 1372.0 cm4: by bending alone HEB 240
  //   (106, 11260 / 12 = 938.33). M / W + N / A <= 16: HEB 240 14.26 +
  //   4.90 = 19.16, HEB 260 (14920 / 13 = 1147.69, 118.4) 11.66 + 4.39 =
  //   16.05, HEB 280 (19270 / 14 = 1376.43, 131.4) 9.72 + 3.95 = 13.68:
  //   HEB 280. HEA: 260 (836 cm3) too small, 280 (1012.59, 97.3) 18.55,
  //   300 (1259.31, 112.5) 10.63 + 4.62 = 15.24; HEM: 200 (967.27, 131.3)
  //   17.79, 220 (1216.67, 149.4) 11.00 + 3.48 = 14.48; IPE (size factor
  //   1.05 at 6 m): 360 (14.81 + 7.14) x 1.05 = 23.04, 400 18.61, 450
  //   (1499.56, 98.82) (8.93 + 5.26) x 1.05 = 14.89.
  write_input({"5.25", "1.24", "6", "10", "1", "0", "0", "1.69", "0", "300", "500", "4"});
  const program_run_result result = folder_.run("canopy");
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  const std::vector<std::string> expected = {
      "Kragtraeger  (Pos.HE2)   gewaehltes Profil:  HEB 280",
      std::string(58, '-'),
      "Profil Vorschlaege   HEA 300   HEB 280   HEM 220   IPE 450",
      "Lastfall H  Materialguete S235  Durchbiegungsgrenze L/300",
  };
  EXPECT_EQ(lines_from(expected.front(), expected.size()), expected);
  const std::vector<std::string> body = listing_body();
  EXPECT_NE(std::find(body.begin(), body.end(),
                      "Einspann Moment AM2 EG   1.39 KNm   MAX  26.38 KNm   MIN  25.14"),
            body.end());
  EXPECT_NE(
      std::find(body.begin(), body.end(), "Horizontal      AH1 EG  34.10 KN    MAX 519.32 KN"),
      body.end());
}

// Guards: a suspended beam sized for its clamping moments although the
// cantilever beyond the rod bends it more at the rod.
TEST_F(canopy_suspension_run, the_suspended_beam_carries_its_moment_at_the_rod) {
  struct rod_moment_run {
    const char* what;
    std::vector<std::string> input;
    std::vector<std::string> beam_lines;  // from the chosen profile on
    std::vector<std::string> support_lines;
  };
  const rod_moment_run runs[] = {
      // Type 5, L 4, h 2, a 6, 3 bays (k 1.1), 0.5 + 1.0, wind 0.5; size
      //   factors 1, IPE 1.05 (size length 6 m).
      // Sheet 1.65 over 3.75 m: "106-0.88", 0.12; roof 0.62, 1.62, 0.058.
      //   Edge q 1.62 x 0.5 x 3.75 + 0.4 = 3.4375, V = 6.6 q = 22.6875 kN;
      //   MIN 0.20875, V 1.37775.
      // Rod: run 2.266667, rise 1.6, secant 1.224038. av1 = 45.375 x 0.8 x
      //   1.15 = 41.745, ah1 = 41.745 (4 x 1.498270 - 1)^0.5 = 93.28004 kN;
      //   AM2 MAX 45.375 x 0.2 x 1.15 x 0.75 = 7.827188, MIN 1.37775 x 4.5
      //   = 6.199875, EG 18.645 x 0.2 x 0.6 = 2.2374 kNm.
      // At the rod 22.6875 x 4 / 3 = 30.25 kNm: W >= 3025 / 16 x 1.001^6 =
      //   190.20 cm3; I >= 782.72 x 0.104 x 266.67 x 300 / 21000 = 310.1
      //   cm4. M / W + N / A <= 16: HEB 140 (215.57, 43) 14.03 + 2.17 =
      //   16.20 fails, HEB 160 (311.5, 54.3) 9.71 + 1.72 = 11.43; HEA 160
      //   (220.13, 38.8) 13.74 + 2.40 = 16.15 fails, HEA 180 (293.57, 45.3)
      //   10.30 + 2.06 = 12.36; HEM 100 (190.5, 53.2) 15.88 + 1.75 = 17.63
      //   fails, HEM 120 (288.29, 66.4) 10.49 + 1.40 = 11.90; IPE 200
      //   (194.3 < 1.05 x 190.20) too small, IPE 220 (252, 33.37) (12.00 +
      //   2.80) x 1.05 = 15.54. Before: HEA 100 HEB 100 HEM 100 IPE 160.
      {"type 5",
       {"4.0", "2.0", "6.0", "3", "1", "0", "0.5", "1.0", "0.5", "300", "400", "1.0"},
       {"Kragtraeger  (Pos.HE2)   gewaehltes Profil:  HEB 160", std::string(58, '-'),
        "Profil Vorschlaege   HEA 180   HEB 160   HEM 120   IPE 220",
        "Lastfall H  Materialguete S235  Durchbiegungsgrenze L/300"},
       {"Horizontal      AH1 EG  33.33 KN    MAX  93.28 KN",
        "Einspann Moment AM2 EG   2.24 KNm   MAX   7.83 KNm   MIN   6.20"}},
      // Type 6, L 5, h 3 (41.6 deg: 2.5), a 5, 3 bays, 0.5 + 1.0, wind
      //   0.5; size factors 1. s = 2.375, sheet "50-1.00", roof 0.6, 1.6,
      //   0.04. Edge q MAX 2.2, V 12.1; middle q MAX 1.6 x 1.25 x 2.375 +
      //   0.4 = 5.15, V 28.325 (at 2.625 m, before the rod at 3.333 m); MIN
      //   V 0.7799 and 1.478125; EG 4.5485 and 11.446875.
      // Rod: run 2.933333, rise 2.1, secant 1.229848; av1 = 52.525 x 0.67
      //   x 1.15 = 40.47051, ah1 = 40.47051 x 2.247244 = 90.94710 kN; AM2
      //   MAX 52.525 x 0.33 x 1.15 x 0.625 = 12.45827, MIN 0.7799 x 5.5 +
      //   1.478125 x 2.625 = 8.169528, EG 20.543875 x 0.33 x 0.5 = 3.389739.
      // At the rod 12.1 x 5 / 3 = 20.16667 kNm: W >= 2016.667 / 16 x
      //   1.001^6 = 126.80 cm3; I >= 1245.83 x 0.104 x 333.33 x 300 /
      //   21000 = 617.0 cm4. M / W + N / A: HEB 120 (144.07, 34) 14.00 +
      //   2.67 = 16.67 fails, HEB 140 9.35 + 2.12 = 11.47; HEA 120 (106.35)
      //   too small, HEA 140 (155.34, 31.4) 12.98 + 2.90 = 15.88; HEM 100
      //   10.59 + 1.71 = 12.30; IPE 160 (108.66) too small, IPE 180
      //   (146.33, 23.95) 13.78 + 3.80 = 17.58 fails, IPE 200 (194.3,
      //   28.48) 10.38 + 3.19 = 13.57. Before: HEA 140 HEB 120 HEM 100
      //   IPE 160.
      {"type 6",
       {"5.0", "3.0", "5.0", "3", "1", "1", "0.5", "1.0", "0.5", "300", "400", "1.0"},
       {"Kragtraeger  (Pos.HE2)   gewaehltes Profil:  HEB 140", std::string(58, '-'),
        "Profil Vorschlaege   HEA 140   HEB 140   HEM 100   IPE 200",
        "Lastfall H  Materialguete S235  Durchbiegungsgrenze L/300"},
       {"Horizontal      AH1 EG  30.93 KN    MAX  90.95 KN",
        "Einspann Moment AM2 EG   3.39 KNm   MAX  12.46 KNm   MIN   8.17"}},
  };
  for (const rod_moment_run& run : runs) {
    SCOPED_TRACE(run.what);
    write_input(run.input);
    const program_run_result result = folder_.run("canopy");
    EXPECT_EQ(result.exit_status, 0) << result.standard_output;
    EXPECT_EQ(lines_from(run.beam_lines.front(), run.beam_lines.size()), run.beam_lines);
    const std::vector<std::string> body = listing_body();
    for (const std::string& line : run.support_lines) {
      EXPECT_NE(std::find(body.begin(), body.end(), line), body.end()) << line;
    }
  }
}

// Guards: a fillet weld proposed above the upper limit the listing itself
// prints, with the stresses called allowed.
TEST_F(canopy_suspension_run, a_weld_above_its_upper_limit_is_listed_as_not_met) {
  // Canopy type 5, L 2.12, h 0.98, a 6, 2 bays, 0.68 + 0.8 kN/m2, section
  //   240 x 800; DIN 1045-88 B 55, S 235. Sheet 0.68 + 0.15 + 0.8 = 1.63
  //   over 1.87 m: "106-0.88", 0.12. Edge purlin q MIN (0.8 x 0.9) x 0.5 x
  //   1.87 + 0.1 = 0.7732, V = q x 6 x 1.25 = 5.799; KP2 MIN as type 2:
  //   av2 11.598 kN, am2 5.799 x 2.62 = 15.19338 kNm; H = 6 x 0.5 x 1.25 x
  //   0.65 = 2.4375 kN. Plate 140 x 200, 2 x 2 studs of 12, 700 long.
  // Contact plate pass 2 (KP2 MIN): Z from M 15.19338 / 150 x 1000 =
  //   101.289, total 103.727 kN, sigma 103.727 / 200 / 140 x 100 = 0.3705;
  //   Max Z = 103.727 / 2 = 51.9. Thickness: 140 x 0.865 x (0.3705 /
  //   16)^0.5 = 18.43; INT 18 > 1.1 x 12: 18, 0.9 x 18 < 20: 20 mm.
  // Weld: a <= 12 / 2 = 6, a >= 20^0.5 - 0.5 = 3.97 (4). Trials with W =
  //   ((1.2 + 2a)^4 - 1.2^4) x 0.049 x 4 / 7.6, Aw = a x 3.1416 x 1.2 x 4:
  //   a 7 mm: Sigma 1 = 15.19338 / 1.12504 + 2.4375 / 10.5558 = 13.74,
  //   not below 13.5; a 8 mm: W = 1.53169, Aw 12.0637: Sigma 1 = 9.919 +
  //   0.202 = 10.12, Sigma 2 = 11.598 / 12.0637 = 0.96, Sigma 3 = 10.17.
  folder_.write_file("material.dat", material_file({standard::din_1045_88, "55"}));
  write_input({"2.12", "0.98", "6", "2", "1", "0", "0.68", "0.8", "0", "240", "800", "1"});
  ASSERT_EQ(folder_.run("canopy").exit_status, 0);
  const std::vector<std::string> kp2_min = split_crlf_lines(folder_.read_file("KP2min.wll"));
  ASSERT_EQ(kp2_min.size(), 19u);
  EXPECT_EQ(kp2_min[4], " 15.19338 ");
  EXPECT_EQ(kp2_min[5], " 11.598 ");
  EXPECT_EQ(kp2_min[6], " 2.4375 ");
  add_contact_plate_in_handover_mode();
  EXPECT_EQ(folder_.run("contact_plate").exit_status, 0);
  const std::vector<std::string> listing = split_crlf_lines(folder_.read_file("ergebnis.003"));
  const auto pass2 =
      std::find(listing.begin(), listing.end(), "Fuer die untere Kontaktplatte  KP2  Lastfall Min");
  ASSERT_NE(pass2, listing.end());
  const auto max_z = std::find(pass2, listing.end(), "Max Z , Zug          =   51.9 kN");
  ASSERT_NE(max_z, listing.end());
  const std::vector<std::string> expected = {
      "Vorgabe der Platten - Dicke (mm)        =  20 ",
      std::string(12, ' ') + std::string(33, '='),
      "",
      "Schweiss - Naht  Staerke :",
      std::string(25, '='),
      "Zur Ausfuehrung kommen Kehlnaehte.",
      "a Kehl    >=   4 mm         a Kehl    <=   6 mm",
      "Vorschlag :  a Kehl =  8  mm",
      std::string(13, ' ') + std::string(16, '='),
      "*** Kehlnahtnachweis nicht erfuellt: a Kehl = 8 mm > max 6.0 mm ***",
      "Sigma 1 = M/W + N/Aw   =  10.1 KN/cm2",
      "Sigma 2 = Q/Aw         =   1.0 KN/cm2",
      "Sigma 3 = Sigma V      =  10.2 KN/cm2",
      "Spannungen alle < zul. =  13.5 KN/cm2",
  };
  const auto block = std::find(max_z, listing.end(), expected.front());
  ASSERT_LE(expected.size(), static_cast<std::size_t>(listing.end() - block));
  EXPECT_EQ(std::vector<std::string>(block, block + static_cast<long>(expected.size())), expected);
}

}  // namespace
