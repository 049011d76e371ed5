// Whole runs of the built retaining-wall program in a temporary program
// folder, headless, with no keys (end of input answers every key wait).
//
// Data files: "material.dat" with B25 and BSt 500/550 under DIN 1045-88
// (betaR 17.5 MN/m2 -> 1750 N/cm2, betaS 500) or C 20/25 and BSt 500S(B)
// under DIN 1045-1 (betaR (20 + 8) / 1.75 = 16 -> 1600, fyk 500); a
// "preise.dat" of simple prices; a "projekt.dat". Every wall stands in the
// worked soil: 18 kN/m3, phi 30, delta 20 degrees, surcharges 5 kN/m2:
// ka = 0.279384, tan 30 = 0.577350. Listing part 1 prints no steel, so its
// values come from the statics alone (hand calculations below and in the
// unit tests of the load cases and the statics loop).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "listing_test_support.h"
#include "program_folder_fixture.h"

namespace {

const std::initializer_list<std::string> project_file = {"KV-Statik Projektdatei",
                                                         "Bauvorhaben",
                                                         "Hofeinfahrt Mueller",
                                                         "Strasse",
                                                         "Ahornweg 2",
                                                         "Ort",
                                                         "54321 Beispielstadt",
                                                         "Bauherr",
                                                         "Bauherr: Familie Mueller",
                                                         "Auftrag",
                                                         "2024-031",
                                                         "Bauteil",
                                                         "Stuetzwand",
                                                         "Verfasser",
                                                         "Ingenieurbuero Beispiel"};
// Centred in 65 columns (33 - INT(L / 2) blanks before), or padded.
const std::string project_line_1 = blanks(24) + "Hofeinfahrt Mueller" + blanks(22);
const std::string project_line_2 = blanks(28) + "Ahornweg 2" + blanks(27);
const std::string project_line_3 = blanks(24) + "54321 Beispielstadt" + blanks(22);
const std::string project_line_4 = "Bauherr: Familie Mueller" + blanks(42);
const std::string order_number = "2024-031" + blanks(12);
const std::string project_line_6 = blanks(28) + "Stuetzwand" + blanks(27);
const std::string project_line_7 = blanks(22) + "Ingenieurbuero Beispiel" + blanks(20);

// "preise.dat": P_k on line 3 + 2k + g (g: group openers up to k).
std::string price_file() {
  std::vector<std::string> lines = {"KV-Statik Preisdatei", "Stand 2024", "Testpreise Ortbeton"};
  for (int k = 1; k <= 94; ++k) {
    for (const int opener : {2, 5, 31, 38, 42, 68, 75, 80}) {
      if (k == opener) lines.push_back("Gruppe");
    }
    lines.push_back("P" + std::to_string(k));
    const char* value = "0";
    if (k == 1 || k == 2) value = "1";
    if (k == 3) value = "100";
    if (k == 4) value = "20";
    if (k == 31) value = "1000";
    lines.push_back(value);
  }
  return crlf_lines(lines);
}

enum class standard { din_1045_88, din_1045_1 };

// The input values as written into "kv_wst.inp".
struct wall_input {
  const char* h = "3.00";
  const char* h1 = "0.40";
  const char* h2 = "0.50";
  const char* l1 = "0.50";
  const char* d = "0.30";
  const char* l2 = "1.50";
  const char* gamma = "18";
  const char* phi = "30";
  const char* delta = "20";
  const char* p_top = "5";
  const char* p_bottom = "5";
  const char* line_loads[6] = {"0", "0", "0", "0", "0", "0"};  // Vg Hg Mg Vq Hq Mq
};

// Lines of one load case: heading, ruler, eccentricities, edge pressures,
// then any further lines (gaping joint, not met) and the empty line.
std::vector<std::string> load_case_block(const std::string& heading, const std::string& e,
                                         const std::string& allowed, const std::string& sigma_1,
                                         const std::string& sigma_2,
                                         const std::vector<std::string>& further = {}) {
  std::vector<std::string> lines = {heading, std::string(36, '-'),
                                    "  vorh. E = " + e + " m   <  zul. E = " + allowed + " m",
                                    "                Sigma 1 = " + sigma_1 + " kN/m2",
                                    "                Sigma 2 = " + sigma_2 + " kN/m2"};
  lines.insert(lines.end(), further.begin(), further.end());
  lines.push_back("");
  return lines;
}

const std::string lc_1 = "LF  1   :  Staendige Lasten                 ";
const std::string lc_2 = "LF  2   :  Nutzlasten unguenstig            ";
const std::string lc_3 = "LF  3   :  Nutzlasten nur oben              ";
const std::string lc_4 = "LF  4   :  Nutzlasten oben und unten        ";

std::string gaping(const std::string& length) {
  return "                Klaffende Sohlfuge: Druckzone 3c = " + length + " m";
}

// What a listing shows beyond the fixed texts.
struct wall_listing {
  std::vector<std::string> geometry;  // H to L
  std::vector<std::string> loads;     // the p lines (or p oben and three empty lines)
  std::vector<std::string> line_load_rows = {"Vertikal          0.00           0.00",
                                             "Horizontal        0.00           0.00",
                                             "Moment            0.00           0.00"};
  std::vector<std::string> sliding;  // rows and any not-met line
  std::vector<std::vector<std::string>> load_cases;
  std::string governing;  // field of "max. vorh. Bodenpressung"
  std::string required;   // field of "erf. zul. Sohlpressung"
};

const std::vector<std::string> loads_with_toe = {
    "Nutzlast p oben                   :    5.00 kN/m2",
    "Nutzlast p unten                  :    5.00 kN/m2"};

std::string expected_listing(const wall_listing& l) {
  std::vector<std::string> lines = {
      " ", "WINKELSTUETZWAND", "================", "", "Geometrie der Wand", "------------------"};
  auto add = [&lines](const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
  };
  add(l.geometry);
  add({"", "", "Belastung   alles 1-fache Lasten", "---------"});
  add(l.loads);
  add({"", "", "Linienlasten auf der Wand    (kN/m, kNm/m)", std::string(42, '-'),
       "               Staendige        Nutzlasten", std::string(42, '-')});
  add(l.line_load_rows);
  add({"", "", "", "Vorhandene Gleitsicherheit", "--------------------------"});
  add(l.sliding);
  add({"", "", "", "Lastfaelle, Lastausmitten und Bodenpressungen", std::string(45, '-'), ""});
  for (const std::vector<std::string>& block : l.load_cases) add(block);
  add({"", "Bodenkennwerte und Bodenpressung  alles 1-fache Werte", std::string(32, '-'),
       "Spezifisches Gewicht              :     18.00 kN/m3",
       "Innerer Reibungswinkel            :     30.00 Grad",
       "Wandreibungswinkel                :     20.00 Grad", "",
       "max. vorh. Bodenpressung          :" + l.governing + " kN/m2",
       "erf. zul. Sohlpressung DIN 1054   :" + l.required + "    kN/m2", "", "", ""});
  // Footer of the listing.
  add({" ", ruler_66, project_line_7, " "});
  return crlf_lines(lines);
}

std::string geometry_line(const std::string& label, const std::string& value,
                          bool corrected = false) {
  return label + value + " m" + (corrected ? " (korrigierte Eingabe)" : "");
}

const char h_label[] = "Gesamthoehe der Wand         H    :";
const char h1_label[] = "Hoehe Wandfuss und Sporne    H1   :";
const char h2_label[] = "Staendige Ueberdeckung vorn  H2   :";
const char l1_label[] = "Spornlaenge vorn             L1   :";
const char d_label[] = "Dicke der Wand               D    :";
const char l2_label[] = "Spornlaenge hinten           L2   :";
const char l_label[] = "Gesamtlaenge der Wand        L    :";

class retaining_wall_run : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.add_program("retaining_wall");
    folder_.add_sample_file("kv-wst1.jpg");
    folder_.add_sample_file("kv-wst2.jpg");
    folder_.write_file("preise.dat", price_file());
    folder_.write_lines("projekt.dat", project_file);
    // A picture of an earlier run: replaced without an error screen.
    folder_.write_file("kv-wst.jpg", "stale picture");
  }

  void use_standard(standard norm) {
    folder_.write_lines("material.dat",
                        {"KV-Statik Materialdatei", "Normauswahl",
                         norm == standard::din_1045_88 ? "DIN 1045-88" : "DIN 1045-1", "Beton B",
                         "25", "Betonstahl", "500", "Beton C", "20", "Betonstahl", "503",
                         "Baustahl", "235", "Holz", "113"});
  }

  void write_input(const wall_input& in) {
    const char* labels[17] = {"Gesamthoehe H [m]",
                              "Hoehe Wandfuss H1 [m]",
                              "Ueberdeckung H2 [m]",
                              "Sporn vorn L1 [m]",
                              "Wanddicke D [m]",
                              "Sporn hinten L2 [m]",
                              "Wichte [kN/m3]",
                              "Reibungswinkel [Grad]",
                              "Wandreibung [Grad]",
                              "Nutzlast oben [kN/m2]",
                              "Nutzlast unten [kN/m2]",
                              "Vg [kN/m]",
                              "Hg [kN/m]",
                              "Mg [kNm/m]",
                              "Vq [kN/m]",
                              "Hq [kN/m]",
                              "Mq [kNm/m]"};
    const char* values[17] = {in.h,
                              in.h1,
                              in.h2,
                              in.l1,
                              in.d,
                              in.l2,
                              in.gamma,
                              in.phi,
                              in.delta,
                              in.p_top,
                              in.p_bottom,
                              in.line_loads[0],
                              in.line_loads[1],
                              in.line_loads[2],
                              in.line_loads[3],
                              in.line_loads[4],
                              in.line_loads[5]};
    std::vector<std::string> lines = {"KV-Statik Eingabe Winkelstuetzwand", "Position:", "Pos. 7",
                                      "Titel:", "Winkelstuetzwand an der Hofeinfahrt"};
    for (int i = 0; i < 17; ++i) {
      lines.push_back(labels[i]);
      lines.push_back(values[i]);
    }
    folder_.write_file("kv_wst.inp", crlf_lines(lines));
  }

  // Runs the wall and checks the cover, the listing and the picture.
  void run_and_compare(const wall_listing& expected, const char* picture = "kv-wst1.jpg") {
    const program_run_result result = folder_.run("retaining_wall");
    EXPECT_EQ(result.exit_status, 0) << result.standard_output << result.standard_error;
    EXPECT_EQ(folder_.read_file("ergebnis.001"), expected_cover());
    EXPECT_EQ(folder_.read_file("ergebnis.003"), expected_listing(expected));
    EXPECT_EQ(folder_.read_file("kv-wst.jpg"), folder_.read_file(picture));
  }

  static std::string expected_cover() {
    return crlf_lines(
        {ruler_61, "KV-Statik  Tragwerksplanung Beton/Stahl/Holz" + today() + " Seite:", ruler_66,
         project_line_1, project_line_2, project_line_3, ruler_66, project_line_4,
         "Auftrags Nr. " + order_number + "Position Nr. " + "Pos. 7" + blanks(14),
         "Winkelstuetzwand an der Hofeinfahrt" + blanks(31), ruler_66, project_line_6, " "});
  }

  temporary_program_folder folder_;
};

// The worked wall (values of the load-case unit test): LC 1 to 4 with
// e = 0.0712 / 0.1411 / 0.0933 / 0.1092 and pressures 60.43 / 41.49,
// 71.20 / 32.89, 67.42 / 41.02, 71.05 / 39.55 kN/m2; zul. E = 2.3 / 6 =
// 0.383 and 2.3 / 3 = 0.767; sliding 2.875 and 2.738. Governing 71.20:
// 71.196 / 1.3 = 54.8 -> 50 + 10 = 60.
const wall_listing worked_wall_listing = {
    {geometry_line(h_label, "   3.00"), geometry_line(h1_label, "   0.40"),
     geometry_line(h2_label, "   0.50"), geometry_line(l1_label, "   0.50"),
     geometry_line(d_label, "   0.30"), geometry_line(l2_label, "   1.50"),
     geometry_line(l_label, "   2.30")},
    loads_with_toe,
    {"Vertikal          0.00           0.00", "Horizontal        0.00           0.00",
     "Moment            0.00           0.00"},
    {"Staendige Last :              2.88   >  1.5", "Voll - Last    :              2.74   >  1.5"},
    {load_case_block(lc_1, "  0.071", "  0.383", "   -60.43", "   -41.49"),
     load_case_block(lc_2, "  0.141", "  0.767", "   -71.20", "   -32.89"),
     load_case_block(lc_3, "  0.093", "  0.767", "   -67.42", "   -41.02"),
     load_case_block(lc_4, "  0.109", "  0.767", "   -71.05", "   -39.55")},
    "     71.20",
    "     60"};

TEST_F(retaining_wall_run, worked_wall) {
  use_standard(standard::din_1045_88);
  write_input({});
  run_and_compare(worked_wall_listing);
}

TEST_F(retaining_wall_run, worked_wall_under_din_1045_1_lists_the_same_statics) {
  // betaR 1600 instead of 1750 changes only the steel of part 2: no section
  // comes near its limit 3 (toe mu = 5.55 x 175 000 / (100 x 35^2 x 1600)
  // = 0.005), so the geometry stays.
  use_standard(standard::din_1045_1);
  write_input({});
  run_and_compare(worked_wall_listing);
}

TEST_F(retaining_wall_run, worked_wall_without_toe) {
  // L1 = 0: L = 1.8, V1 = V6 = 0, V3 = 18, a2 = 0.75, a4 = 0.15.
  // Sliding: 107.7 x 0.57735 / 22.630 = 2.748; (107.7 + 7.5) x 0.57735 /
  //   26.821 = 2.480.
  // LC 1: N = 107.7, M = 0.15 x 70.2 - 0.0536 - 1.0460 - 21.5305 - 0.75 x
  //   19.5 = -26.725, e = 0.2481 <= 0.300: 59.833 (1 +- 0.8272) = 109.32 /
  //   10.34.
  // LC 2: N = 107.7, M = 10.53 - 14.625 - 6.1744 - 22.630 - 0.1118 =
  //   -33.011, e = 0.3065 > 0.300: c = 0.9 - 0.3065 = 0.5935, 3c = 1.78,
  //   p = 215.4 / 1.7805 = 120.98.
  // LC 3 = LC 4: N = 115.2, M = 1.125 - 33.011 = -31.886, e = 0.2768:
  //   64 (1 +- 0.9226) = 123.05 / 4.95. 123.05 / 1.3 = 94.7 -> 100.
  use_standard(standard::din_1045_88);
  wall_input in;
  in.l1 = "0";
  write_input(in);
  wall_listing expected = worked_wall_listing;
  expected.geometry = {geometry_line(h_label, "   3.00"), geometry_line(h1_label, "   0.40"),
                       geometry_line(d_label, "   0.30"), geometry_line(l2_label, "   1.50"),
                       geometry_line(l_label, "   1.80")};
  expected.loads = {"Nutzlast p oben                   :    5.00 kN/m2", "", "", ""};
  expected.sliding = {"Staendige Last :              2.75   >  1.5",
                      "Voll - Last    :              2.48   >  1.5"};
  expected.load_cases = {
      load_case_block(lc_1, "  0.248", "  0.300", "  -109.32", "   -10.34"),
      load_case_block(lc_2, "  0.307", "  0.600", "  -120.98", "     0.00", {gaping("  1.78")}),
      load_case_block(lc_3, "  0.277", "  0.600", "  -123.05", "    -4.95"),
      load_case_block(lc_4, "  0.277", "  0.600", "  -123.05", "    -4.95")};
  expected.governing = "    123.05";
  expected.required = "    100";
  run_and_compare(expected, "kv-wst2.jpg");
}

TEST_F(retaining_wall_run, a_short_heel_grows_to_keep_the_middle_third) {
  // L2 = 0.50 grows by 7 x 0.01 to 0.57 (unit test of the statics loop).
  // L = 1.37, zul. E 0.228 / 0.457. Sliding: (26.676 + 13.7 + 19.5) x
  // 0.57735 / 22.630 = 1.528 and (59.876 + 2.85 + 4.5 + 2.5) x 0.57735 /
  // 26.821 = 1.501, both >= 1.5.
  // LC 1: N = 64.376, M = -14.600, e = 0.2268: 46.990 (1 +- 0.9933) =
  //   93.66 / 0.32.
  // LC 2: N = 66.876, M = -21.973, e = 0.3286: c = 0.685 - 0.3286 = 0.3564,
  //   3c = 1.07, p = 133.752 / 1.0693 = 125.08.
  // LC 3: N = 67.226, M = -19.746, e = 0.2937: c = 0.3913, 3c = 1.17,
  //   p = 134.452 / 1.1738 = 114.54.
  // LC 4: N = 69.726, M = -20.833, e = 0.2988: c = 0.3862, 3c = 1.16,
  //   p = 139.452 / 1.1586 = 120.36. 125.08 / 1.3 = 96.2 -> 100.
  use_standard(standard::din_1045_88);
  wall_input in;
  in.l2 = "0.50";
  write_input(in);
  wall_listing expected = worked_wall_listing;
  expected.geometry[5] = geometry_line(l2_label, "   0.57", true);
  expected.geometry[6] = geometry_line(l_label, "   1.37");
  expected.sliding = {"Staendige Last :              1.53   >  1.5",
                      "Voll - Last    :              1.50   >  1.5"};
  expected.load_cases = {
      load_case_block(lc_1, "  0.227", "  0.228", "   -93.66", "    -0.32"),
      load_case_block(lc_2, "  0.329", "  0.457", "  -125.08", "     0.00", {gaping("  1.07")}),
      load_case_block(lc_3, "  0.294", "  0.457", "  -114.54", "     0.00", {gaping("  1.17")}),
      load_case_block(lc_4, "  0.299", "  0.457", "  -120.36", "     0.00", {gaping("  1.16")})};
  expected.governing = "    125.08";
  expected.required = "    100";
  run_and_compare(expected);
}

TEST_F(retaining_wall_run, a_live_horizontal_load_opens_the_joint) {
  // Hq = 15 kN/m at the crest: full sliding 73.439 / (26.821 + 15) = 1.756.
  // LC 2: M = -16.886 - 15 x 3 = -61.886, e = 0.5170 in (0.383, 0.767]:
  //   c = 1.15 - 0.5170 = 0.6330, 3c = 1.90, p = 239.4 / 1.8990 = 126.07.
  // LC 4: M = -13.886 - 45 = -58.886, e = 0.4629: c = 0.6871, 3c = 2.06,
  //   p = 254.4 / 2.0612 = 123.42. LC 1 and 3 carry no live line load.
  // 126.07 / 1.3 = 97.0 -> 100.
  use_standard(standard::din_1045_88);
  wall_input in;
  in.line_loads[4] = "15";
  write_input(in);
  wall_listing expected = worked_wall_listing;
  expected.line_load_rows[1] = "Horizontal        0.00          15.00";
  expected.sliding[1] = "Voll - Last    :              1.76   >  1.5";
  expected.load_cases[1] =
      load_case_block(lc_2, "  0.517", "  0.767", "  -126.07", "     0.00", {gaping("  1.90")});
  expected.load_cases[3] =
      load_case_block(lc_4, "  0.463", "  0.767", "  -123.42", "     0.00", {gaping("  2.06")});
  expected.governing = "    126.07";
  expected.required = "    100";
  run_and_compare(expected);
}

TEST_F(retaining_wall_run, a_load_no_wall_can_hold_stops_after_1000_passes) {
  // Hg = 10 000 kN/m: every pass fails sliding; 999 passes lengthen the heel
  // to 11.49 m (L = 12.29, zul. E 2.048 / 4.097), the last enlarges nothing.
  // Sliding: (70.2 x 11.49 / 1.5 = 537.7 + 122.9 + 19.5) x 0.57735 /
  //   10 022.6 = 0.0392; full: (680.1 + 57.5 + 4.5 + 2.5) x 0.57735 /
  //   10 026.8 = 0.0429.
  // LC 1: N = 684.64, M = -29 941.2 (-10 000 x 3 and the earth pressure):
  //   e = 43.733, far beyond L/2: no contact, pressures 0. LC 2: N = 687.14,
  //   e = 43.604; LC 4: N = 744.59, e = 40.209: likewise.
  // LC 3 has no line load: N = 742.09, M = 75.478, e = 0.1017: 60.382 (1
  //   +- 0.0497) = 63.38 / 57.38. 63.38 / 1.3 = 48.8 -> 50.
  use_standard(standard::din_1045_88);
  wall_input in;
  in.line_loads[1] = "10000";
  write_input(in);
  wall_listing expected = worked_wall_listing;
  expected.geometry[5] = geometry_line(l2_label, "  11.49", true);
  expected.geometry[6] = geometry_line(l_label, "  12.29");
  expected.line_load_rows[1] = "Horizontal    10000.00           0.00";
  const std::string not_met = " nicht erfuellt: Abbruch nach 1000 Durchlaeufen ***";
  expected.sliding = {"Staendige Last :              0.04   <  1.5  !",
                      "Voll - Last    :              0.04   <  1.5  !",
                      "*** Gleitsicherheit" + not_met};
  expected.load_cases = {load_case_block(lc_1, " 43.733", "  2.048", "     0.00", "     0.00",
                                         {"*** Lastausmitte LF 1" + not_met}),
                         load_case_block(lc_2, " 43.604", "  4.097", "     0.00", "     0.00",
                                         {"*** Lastausmitte LF 2" + not_met}),
                         load_case_block(lc_3, "  0.102", "  4.097", "   -63.38", "   -57.38"),
                         load_case_block(lc_4, " 40.209", "  4.097", "     0.00", "     0.00",
                                         {"*** Lastausmitte LF 4" + not_met})};
  expected.governing = "     63.38";
  expected.required = "     50";
  run_and_compare(expected);
}

TEST_F(retaining_wall_run, a_zero_heel_is_replaced_by_the_stem_thickness) {
  // L2 = 0 becomes D = 0.30 (marked), then grows like the short heel until
  // LC 1 keeps its middle third; only the L2 line carries the mark.
  use_standard(standard::din_1045_88);
  wall_input in;
  in.l2 = "0";
  write_input(in);
  const program_run_result result = folder_.run("retaining_wall");
  EXPECT_EQ(result.exit_status, 0);
  const std::string listing = folder_.read_file("ergebnis.003");
  EXPECT_EQ(occurrences(listing, "(korrigierte Eingabe)"), 1);
  EXPECT_NE(listing.find(l2_label), std::string::npos);
}

TEST_F(retaining_wall_run, first_run_in_the_sample_folder_shows_one_error_screen) {
  // The sample folder as shipped has no "kv-wst.jpg": deleting it is error
  // 53 at the picture copy (position 3010); the run goes on to its end.
  for (const char* name : {"material.dat", "projekt.dat", "preise.dat", "kv_wst.inp"}) {
    folder_.add_sample_file(name);
  }
  std::filesystem::remove(folder_.path() / "kv-wst.jpg");
  const program_run_result result = folder_.run("retaining_wall");
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 1) << result.standard_output;
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler  53  in  3010 !"), 1);
  EXPECT_EQ(folder_.read_file("kv-wst.jpg"), folder_.read_file("kv-wst1.jpg"));
  EXPECT_NE(folder_.read_file("ergebnis.003").find("WINKELSTUETZWAND"), std::string::npos);
}

struct refused_wall {
  const char* name;
  void (*change)(wall_input&);
  const char* message;
};

void PrintTo(const refused_wall& c, std::ostream* os) { *os << c.name; }

class retaining_wall_refusal : public retaining_wall_run,
                               public ::testing::WithParamInterface<refused_wall> {};

TEST_P(retaining_wall_refusal, removes_old_results_and_ends_early) {
  use_standard(standard::din_1045_88);
  wall_input in;
  GetParam().change(in);
  write_input(in);
  for (const char* name : {"ergebnis.001", "ergebnis.003", "ergebnis.bmp"}) {
    folder_.write_file(name, "old result");
  }
  const program_run_result result = folder_.run("retaining_wall");
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_NE(result.standard_output.find(GetParam().message), std::string::npos)
      << result.standard_output;
  EXPECT_NE(result.standard_output.find("Die Winkelstuetzwand wird nicht berechnet."),
            std::string::npos);
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 0);
  for (const char* name : {"ergebnis.001", "ergebnis.003", "ergebnis.bmp", "kv-wst.jpg"}) {
    EXPECT_FALSE(folder_.has_file(name)) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    table, retaining_wall_refusal,
    ::testing::Values(
        refused_wall{"no base slab", [](wall_input& in) { in.h1 = "0"; },
                     "Hoehe Wandfuss H1 = 0 m ist unzulaessig"},
        refused_wall{"no stem", [](wall_input& in) { in.d = "-0.3"; },
                     "Wanddicke D = -0.3 m ist unzulaessig"},
        refused_wall{"height not above H1", [](wall_input& in) { in.h = "0.4"; },
                     "Gesamthoehe H = 0.4 m ist unzulaessig: muss groesser als H1 = 0.4 m sein."},
        refused_wall{"no base length",
                     [](wall_input& in) {
                       in.l1 = "-2";
                       in.l2 = "-1";
                     },
                     "Gesamtlaenge L1 + D + L2 = -2.7 m ist unzulaessig"},
        refused_wall{"friction 90", [](wall_input& in) { in.phi = "90"; },
                     "Innerer Reibungswinkel = 90 Grad ist unzulaessig"},
        refused_wall{"no soil weight", [](wall_input& in) { in.gamma = "0"; },
                     "Spezifisches Gewicht = 0 kN/m3 ist unzulaessig"}));

TEST_F(retaining_wall_run, missing_input_file_is_refused_before_reading) {
  // Without "kv_wst.inp" every value would be 0: refused with one message,
  // no error screen per read.
  use_standard(standard::din_1045_88);
  folder_.write_file("ergebnis.003", "old listing");
  const program_run_result result = folder_.run("retaining_wall");
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_NE(result.standard_output.find("Die Eingabedatei kv_wst.inp fehlt im Programmordner."),
            std::string::npos)
      << result.standard_output;
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 0);
  EXPECT_FALSE(folder_.has_file("ergebnis.003"));
  EXPECT_FALSE(folder_.has_file("kv-wst.jpg"));
}

}  // namespace
