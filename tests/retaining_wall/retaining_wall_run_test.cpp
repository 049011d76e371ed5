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

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "listing_test_support.h"
#include "program_folder_fixture.h"
#include "program_run_test.h"
#include "screen_words.h"
#include "stale_result_files.h"

namespace {

// The project of the courtyard wall; centred in 65 columns (33 - INT(L / 2)
// blanks before), or padded.
const test_project courtyard_project = {
    .site = {"Hofeinfahrt Mueller", blanks(24) + "Hofeinfahrt Mueller" + blanks(22)},
    .street = {"Ahornweg 2", blanks(28) + "Ahornweg 2" + blanks(27)},
    .town = {"54321 Beispielstadt", blanks(24) + "54321 Beispielstadt" + blanks(22)},
    .client = {"Bauherr: Familie Mueller", "Bauherr: Familie Mueller" + blanks(42)},
    .order = {"2024-031", "2024-031" + blanks(12)},
    .part = {"Stuetzwand", blanks(28) + "Stuetzwand" + blanks(27)},
    .author = {"Ingenieurbuero Beispiel", blanks(22) + "Ingenieurbuero Beispiel" + blanks(20)},
};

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
  // Listing part 2 (material, section forces, proposals) and the price
  // block; empty: only part 1 and the footer are compared.
  std::vector<std::string> reinforcement_and_price = {};
  std::string soil_weight = "     18.00";    // field of "Spezifisches Gewicht"
  std::string friction = "     30.00";       // field of "Innerer Reibungswinkel"
  std::string wall_friction = "     20.00";  // field of "Wandreibungswinkel"
};

const std::vector<std::string> loads_with_toe = {
    "Nutzlast p oben                   :    5.00 kN/m2",
    "Nutzlast p unten                  :    5.00 kN/m2"};

// Listing part 1, from the blank first line to the three empty lines
// after the soil values.
std::string expected_part_1(const wall_listing& l) {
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
       "Spezifisches Gewicht              :" + l.soil_weight + " kN/m3",
       "Innerer Reibungswinkel            :" + l.friction + " Grad",
       "Wandreibungswinkel                :" + l.wall_friction + " Grad", "",
       "max. vorh. Bodenpressung          :" + l.governing + " kN/m2",
       "erf. zul. Sohlpressung DIN 1054   :" + l.required + "    kN/m2", "", "", ""});
  return crlf_lines(lines);
}

const std::string listing_footer =
    crlf_lines({" ", ruler_66, courtyard_project.author.printed, " "});

// Listing part 2 for B25 / BSt 500/550 under DIN 1045-88: the material lines, then
// the forces and proposals as given, then the price block with the simple
// prices of "preise.dat" (formwork 20 per m2, concrete 100 per m3, steel
// 1000 per t).
std::vector<std::string> reinforcement_and_price(
    const std::vector<std::string>& material, const std::vector<std::string>& forces,
    const std::string& quantities, const std::string& prices,
    const std::string& price_title = "Testpreise Ortbeton") {
  std::vector<std::string> lines = {"",
                                    "Material fuer die Biegebemessung  " + material[0],
                                    std::string(32, '-'),
                                    material[1],
                                    "",
                                    "",
                                    "Schnittgroessen und Bewehrung",
                                    std::string(29, '-')};
  lines.insert(lines.end(), forces.begin(), forces.end());
  lines.insert(lines.end(), {" ", "RICHTPREIS ORTBETON Preisdatenbank " + price_title, ruler_66,
                             "Querschnitt     Schalung- Beton-   BSt-   Gesamtpreis  pro m2 Wand",
                             ruler_66, "     Material" + quantities, "1.00 m Laenge " + prices});
  return lines;
}

const std::vector<std::string> din_1045_88_material = {"DIN 1045-88",
                                                       "Beton  B25     Stahl  BSt 500/550"};
const std::string rissesicherung = "   ... zuzueglich evtl. erf. Rissesicherungs-Bewehrungen!";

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

// A low wall under a heavy line load: H 0.30, H1 = D = 0.10, H2 0.10,
// L1 = L2 = 1.00 m, the worked soil, Vg as given. Edge distance 0.04 m.
wall_input low_wall(const char* permanent_vertical_load) {
  wall_input in;
  in.h = "0.30";
  in.h1 = "0.10";
  in.h2 = "0.10";
  in.l1 = "1.00";
  in.d = "0.10";
  in.l2 = "1.00";
  in.line_loads[0] = permanent_vertical_load;
  return in;
}

class retaining_wall_run : public program_run_test {
 protected:
  retaining_wall_run() : program_run_test("retaining_wall", courtyard_project) {}

  void SetUp() override {
    program_run_test::SetUp();
    add_sample_files({"kv-wst1.jpg", "kv-wst2.jpg"});
    folder_.write_file("preise.dat", price_file());
    // A picture of an earlier run: replaced without an error screen.
    folder_.write_file("kv-wst.jpg", "stale picture");
  }

  void use_standard(standard norm) {
    folder_.write_file("material.dat", material_file({.norm = norm}));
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

  // Runs the wall and checks the cover, the listing, the picture and the
  // saved sketch (1078 + 620 x 400 bytes).
  program_run_result run_and_compare(const wall_listing& expected,
                                     const char* picture = "kv-wst1.jpg") {
    const program_run_result result = run();
    EXPECT_EQ(result.exit_status, 0) << result.standard_output << result.standard_error;
    EXPECT_EQ(folder_.read_file("ergebnis.001"), expected_cover());
    const std::string listing = folder_.read_file("ergebnis.003");
    const std::string part_1 = expected_part_1(expected);
    if (expected.reinforcement_and_price.empty()) {
      EXPECT_EQ(listing.substr(0, part_1.size()), part_1);
      EXPECT_GE(listing.size(), part_1.size() + listing_footer.size());
      EXPECT_EQ(listing.substr(listing.size() - std::min(listing.size(), listing_footer.size())),
                listing_footer);
    } else {
      EXPECT_EQ(listing, part_1 + crlf_lines(expected.reinforcement_and_price) + listing_footer);
    }
    EXPECT_EQ(folder_.read_file("kv-wst.jpg"), folder_.read_file(picture));
    EXPECT_EQ(folder_.read_file("ergebnis.bmp").size(), 249078u);
    return result;
  }

  // A wall under DIN 1045-88 run to a normal end; its listing lines.
  std::vector<std::string> listing_lines(const wall_input& in) {
    use_standard(standard::din_1045_88);
    write_input(in);
    const program_run_result result = run();
    EXPECT_EQ(result.exit_status, 0) << result.standard_output;
    return read_lines("ergebnis.003");
  }

  std::vector<std::string> low_wall_listing(const char* permanent_vertical_load) {
    return listing_lines(low_wall(permanent_vertical_load));
  }

  static std::string expected_cover() {
    return cover_file(courtyard_project, "Pos. 7" + blanks(14),
                      "Winkelstuetzwand an der Hofeinfahrt" + blanks(31));
  }
};

// The worked wall (values of the load-case unit test): LC 1 to 4 with
// e = 0.0712 / 0.1411 / 0.0933 / 0.1092 and pressures 60.43 / 41.49,
// 71.20 / 32.89, 67.42 / 41.02, 71.05 / 39.55 kN/m2 (LC 2 and 4 with the
// surcharge in front: without it e is smaller, 0.1249 and 0.0933); zul. E
// = 2.3 / 6 = 0.383 and 2.3 / 3 = 0.767; sliding 2.875 and, without the
// surcharge weights, 117.2 x 0.57735 / 26.821 = 2.523. Governing 71.20 (LC
// 2 without V6 67.56): 71.196 / 1.3 = 54.8, the mean 127.2 / 2.3 = 55.3 ->
// 50 + 10 = 60.
const wall_listing worked_wall_listing = {
    {geometry_line(h_label, "   3.00"), geometry_line(h1_label, "   0.40"),
     geometry_line(h2_label, "   0.50"), geometry_line(l1_label, "   0.50"),
     geometry_line(d_label, "   0.30"), geometry_line(l2_label, "   1.50"),
     geometry_line(l_label, "   2.30")},
    loads_with_toe,
    {"Vertikal          0.00           0.00", "Horizontal        0.00           0.00",
     "Moment            0.00           0.00"},
    {"Staendige Last :              2.88   >  1.5", "Voll - Last    :              2.52   >  1.5"},
    {load_case_block(lc_1, "  0.071", "  0.383", "   -60.43", "   -41.49"),
     load_case_block(lc_2, "  0.141", "  0.767", "   -71.20", "   -32.89"),
     load_case_block(lc_3, "  0.093", "  0.767", "   -67.42", "   -41.02"),
     load_case_block(lc_4, "  0.109", "  0.767", "   -71.05", "   -39.55")},
    "     71.20",
    "     60",
    {}};

// Listing part 2 of the worked wall (sections of the load-case unit test):
// stem M = 19.453, N = -19.5 (compression), design M = 19.453 + 19.5 x
// 0.10 = 21.403, as = 3.1346 - 19.5 x 17.5 / 500 = 2.452; toe from the
// surcharge behind the wall with its weight, without the surcharge in
// front (N 124.70, M -11.636, e -0.0933 on the toe side: 67.415 / 41.019,
// under the stem face 41.019 + 26.396 x 1.8 / 2.3 = 61.676): (2 x 67.415 +
// 61.676) x 0.5^2 / 6 - (4.5 + 0.5 x 0.4 x 25) x 0.5 / 2 = 8.188 - 2.375 =
// 5.813, as = 0.591 (LC 2 without the surcharge in front 5.769, 0.586; with
// it 5.553, 0.564); heel from LC 2 without the surcharge's weight M =
// -17.530, N = 17.492, as = 2.144 (LC 4: -17.323, 2.120; without the
// surcharge -12.996, 1.619).
// Proposals: stem 2.452 above its minimum 0.30 x 7 = 2.1: o8/15; spurs
// max(0.59, 2.14) < foot minimum 0.40 x 7 = 2.8: o8/15; diagonals 2.452 /
// 2 -> 2.8: o8/15; corner bars 2.8 / 4 -> 2.8 x 1.05 = 2.94: o8/15.
// Price: formwork (0.5 + 0.3 + 1.5 + 6) x 1.05 = 8.715 (the 32-bit value
// 8.7150002: 8.72); concrete (0.4 x 2.0 + 0.3 x 3) x 1.05 = 1.785
// (1.7850001: 1.79); steel 2.452 x 3.5 x 1.57 = 13.474 + 2.8 x 2.9 x 1.57
// = 12.748 + 2.94 x 6.4 x 1.57 = 29.541 + 2.8 x 1.58 x 0.785 = 3.473:
// 59.236 x 1.375 = 81.45 kg. 20 x 8.715 = 174.30, 100 x 1.785 = 178.50,
// 81.45; 434.25 / 2.6 = 167.02.
const std::vector<std::string> worked_wall_proposals = {
    "Vorschlag  vertikale  Bewehrung  o8/15 = 3.35 cm2/m fuer die Wand",
    "Vorschlag horizontale Bewehrung  o8/15 = 3.35 cm2/m fuer den Sporn",
    "        Empfehlung Schraegeisen  o8/15 = 3.35 cm2/m in der Ecke",
    "Eckeisen + Verteiler  Bewehrung  o8/15 = 3.35 cm2/m umlaufend", rissesicherung};
const std::string worked_wall_quantities = "    8.72 m2  1.79 m3   81.45 kg";
const std::string worked_wall_prices = "   174.30   178.50    81.45   434.25     167.02";

// Listing lines from the first one that equals `first`, `count` of them.
std::vector<std::string> lines_from(const std::vector<std::string>& lines, const std::string& first,
                                    std::size_t count) {
  const auto at = std::find(lines.begin(), lines.end(), first);
  if (lines.end() - at < static_cast<std::ptrdiff_t>(count)) return {};
  return {at, at + static_cast<std::ptrdiff_t>(count)};
}

std::vector<std::string> with(std::vector<std::string> lines,
                              const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

// The sample material (DIN 1045-1, C 30/37: betaR (30 + 8) / 1.75 x 100
// = 2171.43 N/cm2; BSt 500S(B): 500 MN/m2) and the sample prices: formwork
// 36.50 per m2, concrete 98 + 13 (C 30/37) = 111 per m3, steel 1180 + 35
// (BSt 500S(B)) = 1215 per t.
const std::vector<std::string> sample_material = {"DIN 1045-1 / DIN EN 1992",
                                                  "Beton  C 30/37     Stahl  BSt 500S(B)"};
const char sample_price_title[] = "Musterpreise Rohbau 2024";

// The "material.dat" files of the header: B25 / BSt 500/550 under DIN
// 1045-88 and C 20/25 / BSt 500S(B) under DIN 1045-1.
const material_choice b25_bst_500 = {.norm = standard::din_1045_88};
const material_choice c20_bst_500s = {.norm = standard::din_1045_1};
const material_choice b15_bst_220 = {
    .norm = standard::din_1045_88, .concrete_b = "15", .rebar_b = "220"};

// The input values in file order: H H1 H2 L1 D L2, gamma phi delta, p
// above and below, then Vg Hg Mg Vq Hq Mq.
wall_input input_of(const std::vector<const char*>& values) {
  wall_input in;
  const char** fields[11] = {&in.h,     &in.h1,  &in.h2,    &in.l1,    &in.d,       &in.l2,
                             &in.gamma, &in.phi, &in.delta, &in.p_top, &in.p_bottom};
  for (int i = 0; i < 11; ++i) *fields[i] = values[static_cast<std::size_t>(i)];
  for (int i = 0; i < 6; ++i) in.line_loads[i] = values[static_cast<std::size_t>(11 + i)];
  return in;
}

std::vector<std::string> section_lines(const std::vector<std::string>& stem,
                                       const std::vector<std::string>& toe,
                                       const std::vector<std::string>& heel,
                                       const std::vector<std::string>& mats) {
  std::vector<std::string> lines = stem;
  lines.push_back("");
  lines.insert(lines.end(), toe.begin(), toe.end());
  lines.push_back("");
  lines.insert(lines.end(), heel.begin(), heel.end());
  lines.push_back("");
  lines.insert(lines.end(), mats.begin(), mats.end());
  return lines;
}

// The worked wall's listing with the changes of a wall close to it.
wall_listing worked_wall_listing_with(void (*change)(wall_listing&)) {
  wall_listing listing = worked_wall_listing;
  change(listing);
  return listing;
}

const std::string slab_reaches_height = " nicht erfuellt: H1 wuerde Wandhoehe erreichen ***";

// A whole run of a wall: the input and the material written, the listing
// it must write and the picture it must copy (run_and_compare).
struct listed_wall {
  const char* name;
  wall_input in;
  material_choice material = b25_bst_500;
  // The sample folder's "material.dat" and "preise.dat" instead of
  // `material` and the test prices.
  bool sample_material_and_prices = false;
  wall_listing listing;
  // Where `listing` holds part 1 only: the lines from "Aufgehende Wand" to
  // the last proposal.
  std::vector<std::string> sections = {};
  const char* picture = "kv-wst1.jpg";
};

void PrintTo(const listed_wall& wall, std::ostream* os) { *os << wall.name; }

const listed_wall listed_walls[] = {
    {.name = "worked_wall",
     .in = {},
     .material = b25_bst_500,
     .listing = worked_wall_listing_with([](wall_listing& l) {
       l.reinforcement_and_price =
           reinforcement_and_price(din_1045_88_material,
                                   with({"Aufgehende Wand       :         M =     19.45 kNm/m",
                                         " 1 - 1                          N =    -19.50 kN/m",
                                         "                          erf. as =      2.45 cm2/m", "",
                                         "Vorderer Sporn        :         M =      5.81 kNm/m",
                                         " 2 - 2                    erf. as =      0.59 cm2/m", "",
                                         "Hinterer Sporn        :         M =    -17.53 kNm/m",
                                         " 3 - 3                          N =     17.49 kN/m",
                                         "                          erf. as =      2.14 cm2/m", ""},
                                        worked_wall_proposals),
                                   worked_wall_quantities, worked_wall_prices);
     })},

    // betaR 1600 instead of 1750 changes only the steel of part 2: no section
    // comes near its limit 3 (toe mu = 5.77 x 175 000 / (100 x 35^2 x 1600)
    // = 0.005), so the geometry stays. The steel moves in the third decimal:
    // the range-1 search gives 3.1355 for the stem's 21.403 kNm/m (x = 3.3819
    // cm, Z = 156 774 N): 2.453; toe 0.591 for 5.813 kNm/m (x = 1.8194, Z =
    // 29 561 N); heel 1.532 + 0.612 = 2.144 for -17.530 + 2.624 = -14.906.
    // Design values x 1.42: 19.453 -> 27.62, -19.5 -> -27.69, 5.8128 ->
    // 8.2542 -> 8.25 (LC 2 without the surcharge in front 8.19, with it 7.88),
    // -17.530 -> -24.89, 17.492 -> 24.84. C 20/25 and BSt
    // 500S(B) carry no surcharge in the test prices; the stem's 2.453 instead
    // of 2.452 adds 0.00092 x 3.5 x 1.57 x 1.375 = 0.007 kg: 81.457 kg,
    // 434.257, / 2.6 = 167.02.
    {.name = "worked_wall_under_din_1045_1_lists_the_same_statics",
     .in = {},
     .material = c20_bst_500s,
     .listing = worked_wall_listing_with([](wall_listing& l) {
       l.reinforcement_and_price = reinforcement_and_price(
           {"DIN 1045-1 / DIN EN 1992", "Beton  C 20/25     Stahl  BSt 500S(B)"},
           with({"Aufgehende Wand       :        Md =     27.62 kNm/m",
                 " 1 - 1                         Nd =    -27.69 kN/m",
                 "                          erf. as =      2.45 cm2/m", "",
                 "Vorderer Sporn        :        Md =      8.25 kNm/m",
                 " 2 - 2                    erf. as =      0.59 cm2/m", "",
                 "Hinterer Sporn        :        Md =    -24.89 kNm/m",
                 " 3 - 3                         Nd =     24.84 kN/m",
                 "                          erf. as =      2.14 cm2/m", ""},
                worked_wall_proposals),
           "    8.72 m2  1.79 m3   81.46 kg", "   174.30   178.50    81.46   434.26     167.02");
     })},

    // L1 = 0: L = 1.8, V1 = V6 = 0, V3 = 18, a2 = 0.75, a4 = 0.15.
    // Sliding: 107.7 x 0.57735 / 22.630 = 2.748; without V5 107.7 x 0.57735
    //   / 26.821 = 2.318.
    // LC 1: N = 107.7, M = 0.15 x 70.2 - 0.0536 - 1.0460 - 21.5305 - 0.75 x
    //   19.5 = -26.725, e = 0.2481 <= 0.300: 59.833 (1 +- 0.8272) = 109.32 /
    //   10.34.
    // LC 2: N = 107.7, M = 10.53 - 14.625 - 6.1744 - 22.630 - 0.1118 =
    //   -33.011, e = 0.3065 > 0.300: c = 0.9 - 0.3065 = 0.5935, 3c = 1.78,
    //   p = 215.4 / 1.7805 = 120.98.
    // LC 3 = LC 4: N = 115.2, M = 1.125 - 33.011 = -31.886, e = 0.2768:
    //   64 (1 +- 0.9226) = 123.05 / 4.95. 123.05 / 1.3 = 94.7 (mean 64) ->
    //   100.
    {.name = "worked_wall_without_toe",
     .in = {.l1 = "0"},
     .material = b25_bst_500,
     .listing = worked_wall_listing_with([](wall_listing& l) {
       l.geometry = {geometry_line(h_label, "   3.00"), geometry_line(h1_label, "   0.40"),
                     geometry_line(d_label, "   0.30"), geometry_line(l2_label, "   1.50"),
                     geometry_line(l_label, "   1.80")};
       l.loads = {"Nutzlast p oben                   :    5.00 kN/m2", "", "", ""};
       l.sliding = {"Staendige Last :              2.75   >  1.5",
                    "Voll - Last    :              2.32   >  1.5"};
       l.load_cases = {load_case_block(lc_1, "  0.248", "  0.300", "  -109.32", "   -10.34"),
                       load_case_block(lc_2, "  0.307", "  0.600", "  -120.98", "     0.00",
                                       {gaping("  1.78")}),
                       load_case_block(lc_3, "  0.277", "  0.600", "  -123.05", "    -4.95"),
                       load_case_block(lc_4, "  0.277", "  0.600", "  -123.05", "    -4.95")};
       l.governing = "    123.05";
       l.required = "    100";
       // Listing part 2: no toe block (the toe moment over L1 = 0 is 0, its steel 0).
       // Heel from LC 4 (a trapezoid): 4.951 + 118.097 x 1.5 / 1.8 = 103.366
       //   under the back face; (2 x 4.951 + 103.366) x 2.25 / 6 = 42.476 -
       //   92.7 x 0.75 = -27.049 kNm/m; N = 26.821 x 1.5 / 1.8 = 22.351;
       //   design M = -27.049 + 22.351 x 0.15 = -23.697: x = 3.452 cm, Z =
       //   122 403 N, as = 2.448 + 22.351 x 0.035 = 3.230 cm2/m.
       // Heel from LC 2 without V5 (gaping, c = 0.5935, 3c = 1.7805 past the
       //   back face at 0.3): 120.979 (1 - 0.1 / 0.5935) = 100.595; 100.595 x
       //   1.4805^2 / 6 = 36.749 - (70.2 + 15) x 0.75 = -27.151 kNm/m; design M
       //   = -27.151 + 3.353 = -23.798: as = 2.459 + 0.782 = 3.241, the larger.
       // Stem as of the worked wall, 2.452.
       // Proposals: stem 2.452, spurs max(0, 3.24) > 2.8: 3.24, not past 3.3:
       //   o8/15; diagonals 2.8; corner bars 3.24 / 4 -> 2.8 x 1.05: all o8/15.
       // Price: formwork (0.3 + 1.5 + 6) x 1.05 = 8.19; concrete (0.4 x 1.5 +
       //   0.9) x 1.05 = 1.575 (1.5750000477: 1.58); steel 13.474 + 3.2414 x 2.4
       //   x 1.57 = 12.214 + 2.94 x 5.9 x 1.57 = 27.233 + 3.473 = 56.394 x 1.375
       //   = 77.54 kg. 163.80 + 157.50 + 77.54 = 398.84; / 2.6 = 153.40.
       l.reinforcement_and_price = reinforcement_and_price(
           din_1045_88_material,
           with({"Aufgehende Wand       :         M =     19.45 kNm/m",
                 " 1 - 1                          N =    -19.50 kN/m",
                 "                          erf. as =      2.45 cm2/m", "",
                 "Hinterer Sporn        :         M =    -27.15 kNm/m",
                 " 3 - 3                          N =     22.35 kN/m",
                 "                          erf. as =      3.24 cm2/m", ""},
                worked_wall_proposals),
           "    8.19 m2  1.58 m3   77.54 kg", "   163.80   157.50    77.54   398.84     153.40");
     }),
     .picture = "kv-wst2.jpg"},

    // D = 0.10: edge distance 0.04 (thinner part 0.10), stem h = 6 cm.
    // Pass 1: design M = 19.453 + 6.5 x (0.06 - 0.05) = 19.518 (the stem's
    //   compression adds), Mu = 3 415 700 > limit 3 = 36 x 33.8 x 1750 =
    //   2 129 400: H1 and D + 0.01.
    // Pass 2 (D 0.11, H1 0.41, Hw 2.59): M = 19.247 + 7.1225 x 0.015 =
    //   19.354, Mu = 3 387 000 > 49 x 33.8 x 1750 = 2 898 350: again.
    // Pass 3 (D 0.12, H1 0.42, Hw 2.58, L = 2.12): stem M = 16.788 x 2.58 /
    //   3 + 3.6041 x 1.29 = 19.043, N = -0.12 x 2.58 x 25 = -7.74; design M
    //   = 19.043 + 7.74 x 0.02 = 19.198, Mu = 3 359 650 in range 3 (above
    //   64 x 27.5 x 1750 = 3 080 000): x = 9.7264 - sqrt(94.605 - 57.836) =
    //   3.6626 cm, Z = 3.6626 x 80.71 x 1750 = 517 320 N, as = 10.346 - 7.74
    //   x 0.035 = 10.076 cm2/m.
    // Weights V1..V6 = 4.5, 7.74, 22.26, 69.66, 7.5, 2.5; ka = 0.279384.
    // Earth pressure as before (E2 + E3 + E4 = 18 x ka x 3^2 / 2 = 22.630,
    //   all five 22.630 + 5 x ka x 3 = 26.821), whatever H1.
    // Sliding: (7.74 + 22.26 + 69.66) x 0.57735 / 22.630 = 2.54; full
    //   without the surcharge weights (99.66 + 4.5) x 0.57735 / 26.821 = 2.24.
    // LC 1: N = 104.16, M = -8.550, e = 0.0821 <= 0.353: 49.132 (1 +- 0.2323)
    //   = 60.55 / 37.72. LC 2: N = 106.66, M = -16.862, e = 0.1581 <= 0.707:
    //   72.82 / 27.80. LC 3: N = 111.66, M = -12.512, e = 0.1121: 69.37 /
    //   35.97. LC 4: N = 114.16, M = -14.537, e = 0.1273: 73.26 / 34.44.
    //   Without V6 LC 2 and LC 4 have less e and edge pressure. 73.26 / 1.3
    //   = 56.4, the mean 114.16 / 2.12 = 53.8 -> 60.
    // Toe (LC 2): M = 5.598, h = 38: x = 1.711, Z = 26 149: as = 0.523.
    //   Without V6 (N = 104.16, M = -16.862 + 0.81 x 2.5 = -14.837, e =
    //   0.14244: 49.132 (1 +- 0.40313) = 68.939 / 29.325): 29.325 + 39.614 x
    //   1.62 / 2.12 = 59.596; (137.878 + 59.596) x 0.25 / 6 - (4.5 + 5.25) x
    //   0.25 = 8.228 - 2.438 = 5.791: as = 0.541. With the surcharge's weight
    //   and without V6 (LC 3: N = 111.66, M = -12.512, e = 0.11205: 69.373 /
    //   35.967): 35.967 + 33.406 x 1.62 / 2.12 = 61.494; (138.746 + 61.494) x
    //   0.25 / 6 - 2.4375 = 8.343 - 2.438 = 5.906: Mu = 1 034 500, x = 1.7578
    //   cm, Z = 27 632 N: as = 0.553, the largest of the twelve (without the
    //   surcharge at most 4.907).
    // Heel (LC 4): M = -20.636, N = 26.821 x 1.5 / 2.12 = 18.977; design
    //   M = -20.636 + 18.977 x 0.17 = -17.410: as = 1.645 + 0.664 = 2.310.
    //   LC 2 without V5: 27.801 + 45.020 x 1.5 / 2.12 = 59.656; (55.602 +
    //   59.656) x 2.25 / 6 = 43.222 - (69.66 + 15.75) x 0.75 = -20.836;
    //   design M = -17.610: as = 1.665 + 0.664 = 2.329, the larger.
    // Proposals: stem 10.08 > 7.8: o12/10; spurs 2.33 < 0.42 x 7 = 2.94:
    //   o8/15; diagonals 10.076 / 2 = 5.038 > 5: o10/10; corner bars 10.076
    //   / 4 = 2.519 -> 2.94 x 1.05 = 3.087: o8/15.
    // Price: formwork (0.5 + 0.12 + 1.5 + 6) x 1.05 = 8.526; concrete (0.42 x
    //   2.0 + 0.12 x 3) x 1.05 = 1.26; steel 10.076 x 3.32 x 1.57 = 52.52 +
    //   2.94 x 2.74 x 1.57 = 12.65 + 3.087 x 6.06 x 1.57 = 29.37 + 5.038 x
    //   1.356 x 0.785 = 5.36: 99.90 x 1.375 = 137.36 kg. 170.52 + 126.00 +
    //   137.36 = 433.88; / 2.58 = 168.17.
    {.name = "a_thin_stem_thickens_wall_and_base_slab",
     .in = {.d = "0.10"},
     .material = b25_bst_500,
     .listing =
         {.geometry = {geometry_line(h_label, "   3.00"), geometry_line(h1_label, "   0.42", true),
                       geometry_line(h2_label, "   0.50"), geometry_line(l1_label, "   0.50"),
                       geometry_line(d_label, "   0.12", true), geometry_line(l2_label, "   1.50"),
                       geometry_line(l_label, "   2.12")},
          .loads = loads_with_toe,
          .sliding = {"Staendige Last :              2.54   >  1.5",
                      "Voll - Last    :              2.24   >  1.5"},
          .load_cases = {load_case_block(lc_1, "  0.082", "  0.353", "   -60.55", "   -37.72"),
                         load_case_block(lc_2, "  0.158", "  0.707", "   -72.82", "   -27.80"),
                         load_case_block(lc_3, "  0.112", "  0.707", "   -69.37", "   -35.97"),
                         load_case_block(lc_4, "  0.127", "  0.707", "   -73.26", "   -34.44")},
          .governing = "     73.26",
          .required = "     60",
          .reinforcement_and_price = reinforcement_and_price(
              din_1045_88_material,
              {"Aufgehende Wand       :         M =     19.04 kNm/m",
               " 1 - 1                          N =     -7.74 kN/m",
               "                          erf. as =     10.08 cm2/m", "",
               "Vorderer Sporn        :         M =      5.91 kNm/m",
               " 2 - 2                    erf. as =      0.55 cm2/m", "",
               "Hinterer Sporn        :         M =    -20.84 kNm/m",
               " 3 - 3                          N =     18.98 kN/m",
               "                          erf. as =      2.33 cm2/m", "",
               "Vorschlag  vertikale  Bewehrung o12/10 = 11.3 cm2/m fuer die Wand",
               "Vorschlag horizontale Bewehrung  o8/15 = 3.35 cm2/m fuer den Sporn",
               "        Empfehlung Schraegeisen o10/10 = 7.85 cm2/m in der Ecke",
               "Eckeisen + Verteiler  Bewehrung  o8/15 = 3.35 cm2/m umlaufend", rissesicherung},
              "    8.53 m2  1.26 m3  137.36 kg",
              "   170.52   126.00   137.36   433.88     168.17")}},

    // Guards the sign of the stem's axial force in its design moment: the
    // compression raises the moment about the tension steel (M + |N| zs);
    // the listing said "erf. as = 0.01". Hand calculation: H 4.0, H1 0.4, no
    // toe, D 0.3, L2 2.0; soil 19 / 30 / 20, p 10 above; Vg 150. ka =
    // 0.279384, Hw = 3.6, edge distance 0.05.
    // E1 = 2.79384 x 3.6 = 10.058, E2 = 19 x ka x 3.6^2 / 2 = 34.398, E3 =
    //   7.644, E4 = 0.4247, E5 = 1.1175.
    // LC 1 keeps its middle third only from L2 = 4.25 on (225 lengthenings,
    //   4.2500038; at 4.24 e = 0.7579 > 4.54 / 6 = 0.7567): L = 4.55, a2 =
    //   2.125, a4 = 0.15; V2 = 27, V3 = 45.5, V4 = 4.25 x 3.6 x 19 = 290.70,
    //   V5 = 42.5.
    // Sliding: 513.20 x 0.57735 / 42.466 = 6.98; full, without the
    //   surcharge weight V5 = 42.5: 513.20 x 0.57735 / 53.642 = 5.52.
    // LC 1: N = 513.20, M = 43.605 - 0.0566 - 1.5288 - 1.6 x 34.398 - 2.125 x
    //   177 = -389.14, e = 0.7583 <= 0.7583: 112.79 (1 +- 0.9999) = 225.57 /
    //   0.01. LC 2: M = -389.14 - 2.2 x 10.058 - 0.2 x 1.1175 = -411.49, e =
    //   0.8018: c = 2.275 - 0.8018 = 1.4732, 3c = 4.42, p = 1026.40 / 4.4196
    //   = 232.24. LC 3: N = 405.70, M = 6.375 + 43.605 - 57.375 - 78.973 =
    //   -86.368, e = 0.2129: 89.164 (1 +- 0.2807) = 114.20 / 64.13. LC 4: N =
    //   555.70, M = 6.375 + 43.605 - 455.098 = -405.12, e = 0.7290: 122.13 (1
    //   +- 0.9613) = 239.54 / 4.72. 239.54 / 1.3 = 184.3 -> 190.
    // Stem: M = 34.398 x 1.2 + 10.058 x 1.8 = 59.38, N = -27 - 150 = -177;
    //   design M = 59.38 + 177 x (0.25 - 0.15) = 77.08, Mu = 13.489e6 in range
    //   2: x = 25 - sqrt(482.94 - 119.11) = 5.926 cm, Z = (5.926 - 19.074 x
    //   0.135) x 175 000 = 586 400 N: 11.728 - 177 x 17.5 / 500 = 5.53.
    // Heel, LC 4: 4.7208 + 234.822 x 4.25 / 4.55 = 224.06; (2 x 4.7208 +
    //   224.06) x 4.25^2 / 6 = 702.94 - 375.70 x 2.125 = -95.43; N = 53.642
    //   x 4.25 / 4.55 = 50.10; design M = -95.43 + 50.10 x 0.15 = -87.91 in
    //   range 1: x = 6.4257, Z = 468 330 N: 9.367 + 1.754 = 11.12.
    // Heel, LC 2 without V5 (gaping, c = 1.47319, 3c past the back face at
    //   0.3 by 4.11956): 232.241 (1 - 0.1 / 1.47319) = 216.476; 216.476 x
    //   4.11956^2 / 6 = 612.29 - (290.70 + 42.5) x 2.125 = -95.76; design M =
    //   -95.76 + 7.52 = -88.24: Z = 469 650 N, 9.393 + 1.754 = 11.15, the
    //   larger.
    // Proposals: 5.53 > 5: o10/10; 11.15 > 11: o14/10; 5.53 / 2 -> 2.8:
    //   o8/15; 11.15 / 4 = 2.79 -> 2.8 x 1.05 = 2.94: o8/15.
    // Price: formwork (0.3 + 4.25 + 8) x 1.05 = 13.1775; concrete (0.4 x 4.25
    //   + 1.2) x 1.05 = 3.045; steel 5.533 x 4.5 x 1.57 = 39.09 + 11.147 x
    //   5.15 x 1.57 = 90.13 + 2.94 x 9.65 x 1.57 = 44.54 + 2.8 x 1.58 x 0.785
    //   = 3.47: 177.23 x 1.375 = 243.69 kg. 263.55 + 304.50 + 243.69 =
    //   811.74; / 3.6 = 225.48.
    {.name = "the_stems_compression_raises_its_design_moment",
     .in = input_of({"4.0", "0.40", "0", "0", "0.30", "2.0", "19", "30", "20", "10", "0", "150",
                     "0", "0", "0", "0", "0"}),
     .material = b25_bst_500,
     .listing =
         {.geometry = {geometry_line(h_label, "   4.00"), geometry_line(h1_label, "   0.40"),
                       geometry_line(d_label, "   0.30"), geometry_line(l2_label, "   4.25", true),
                       geometry_line(l_label, "   4.55")},
          .loads = {"Nutzlast p oben                   :   10.00 kN/m2", "", "", ""},
          .line_load_rows = {"Vertikal        150.00           0.00",
                             "Horizontal        0.00           0.00",
                             "Moment            0.00           0.00"},
          .sliding = {"Staendige Last :              6.98   >  1.5",
                      "Voll - Last    :              5.52   >  1.5"},
          .load_cases = {load_case_block(lc_1, "  0.758", "  0.758", "  -225.57", "    -0.01"),
                         load_case_block(lc_2, "  0.802", "  1.517",
                                         "  -232.24", "     0.00", {gaping("  4.42")}),
                         load_case_block(lc_3, "  0.213", "  1.517", "  -114.20", "   -64.13"),
                         load_case_block(lc_4, "  0.729", "  1.517", "  -239.54", "    -4.72")},
          .governing = "    239.54",
          .required = "    190",
          .reinforcement_and_price = reinforcement_and_price(
              din_1045_88_material,
              {"Aufgehende Wand       :         M =     59.38 kNm/m",
               " 1 - 1                          N =   -177.00 kN/m",
               "                          erf. as =      5.53 cm2/m", "",
               "Hinterer Sporn        :         M =    -95.76 kNm/m",
               " 3 - 3                          N =     50.10 kN/m",
               "                          erf. as =     11.15 cm2/m", "",
               "Vorschlag  vertikale  Bewehrung o10/10 = 7.85 cm2/m fuer die Wand",
               "Vorschlag horizontale Bewehrung o14/10 = 15.4 cm2/m fuer den Sporn",
               "        Empfehlung Schraegeisen  o8/15 = 3.35 cm2/m in der Ecke",
               "Eckeisen + Verteiler  Bewehrung  o8/15 = 3.35 cm2/m umlaufend", rissesicherung},
              "   13.18 m2  3.05 m3  243.69 kg", "   263.55   304.50   243.69   811.74     225.48"),
          .soil_weight = "     19.00"},
     .picture = "kv-wst2.jpg"},

    // Guards the stem's design under a negative moment: the front face is
    // pulled and the compression raises its moment too, |M| + |N| zs; the
    // listing said "erf. as = 2.54" (40.55 - 6.95 = 33.60 kNm/m designed).
    // The worked wall with Vg 50 and Mg -60 (values of the worked wall in
    // its own test). The line moment also turns the resultant to the heel
    // side: the ground pressure is larger at the heel edge, and the heel is
    // pulled at its bottom where the surcharge behind the wall is away.
    // Sliding: (112.7 + 50) x 0.57735 / 22.630 = 4.15; without the
    //   surcharge weights (117.2 + 50) x 0.57735 / 26.821 = 3.60.
    // LC 1: N = 167.2, M = -8.350 + 60 - 0.5 x 50 = 26.650, e = 0.1594:
    //   72.696 (1 +- 0.4158) = 102.92 / 42.47. LC 2: N = 169.7, M = -16.886
    //   + 35 = 18.114, e = 0.1067; the moment turns towards the heel, so the
    //   surcharge in front holds, and the surcharge behind the wall holds too
    //   (its pressure turns towards the toe): without both N = 167.2, M =
    //   18.114 + 2.25 + 6.286 = 26.650 (as LC 1), e = 0.1594, listed: 102.92 /
    //   42.47 (pressure only, without V6: 20.364, e = 0.1218, 95.79 / 49.60).
    //   LC 3 has no line loads: as the worked wall. LC 4: N = 177.2, M =
    //   -13.886 + 35 = 21.114, e = 0.1192; without V6 N = 174.7, M = 23.364, e
    //   = 0.1337: 75.957 (1 +- 0.3489) = 102.46 / 49.46. 102.92 / 1.3 = 79.2,
    //   the mean 177.2 / 2.3 = 77.0 -> 70 + 10 = 80.
    // Stem: with the surcharge's pressure M = -60 + 16.9977 x 2.6 / 3 + 3.6320
    //   x 1.3 = -40.547 (4.660); without it -60 + 14.731 = -45.269, N =
    //   -69.5; design M = 45.269 + 69.5 x 0.10 = 52.219, Mu = 9 138 270 in
    //   range 1: x = 4.9237 cm, Z = 391 360 N: 7.8272 - 69.5 x 17.5 / 500 =
    //   5.395.
    // Toe: every resultant lies on the heel side (e > 0), the toe is the far
    //   cantilever: p = p_min + (p_max - p_min) x 0.5 / 2.3 under its face and
    //   (2 p_min + p) x 0.25 / 6 - its load x 0.25. The surcharge's weight
    //   without V6 (N = 174.7, M = 23.364: 102.456 / 49.457): 49.457 + 53.000
    //   x 0.5 / 2.3 = 60.978; (98.914 + 60.978) x 0.25 / 6 - 9.5 x 0.25 =
    //   6.662 - 2.375 = 4.287, the largest of the twelve (with V6 4.071, the
    //   surcharge absent without V6 3.481): Mu = 750 260: x = 1.4988, Z =
    //   21 734 N: 0.43 (with the larger pressure at the toe edge it was
    //   9.181).
    // Heel: the near cantilever, p_max at the heel edge: p = p_min + (p_max -
    //   p_min) x 0.8 / 2.3 and (2 p_max + p) x 2.25 / 6 - its load x 0.75.
    //   The surcharge absent, without V6 (as LC 1: 102.922 / 42.469): 42.469
    //   + 60.453 x 0.8 / 2.3 = 63.496; (205.845 + 63.496) x 0.375 = 101.003 -
    //   (70.2 + 15) x 0.75 = 37.103 kNm/m, pulling the bottom; N = 22.630 x
    //   1.5 / 2.3 = 14.759; design M = 37.103 + 14.759 x 0.15 = 39.317, Mu = 6
    //   880 420: x = 4.4001, Z = 205 060 N: 4.101 + 14.759 x 0.035 = 4.618,
    //   the largest (pressure only, without V6: 32.569 + 17.492 x 0.15 =
    //   35.193: 4.274).
    // Proposals: stem 5.39 > 5: o10/10; spurs 4.62 > 3.3: o8/10; diagonals
    //   2.70 -> 2.8, corner bars 5.39 / 4 -> 2.8 x 1.05 = 2.94: o8/15.
    // Price: steel 5.3947 x 3.5 x 1.57 = 29.644 + 4.6177 x 2.9 x 1.57 =
    //   21.024 + 2.94 x 6.4 x 1.57 = 29.541 + 2.8 x 1.58 x 0.785 = 3.473:
    //   83.683 x 1.375 = 115.06 kg; 174.30 + 178.50 + 115.064 = 467.864; /
    //   2.6 = 179.95.
    {.name = "a_line_moment_against_the_earth_pressure_pulls_the_front_face",
     .in = {.line_loads = {"50", "0", "-60", "0", "0", "0"}},
     .material = b25_bst_500,
     .listing = worked_wall_listing_with([](wall_listing& l) {
       l.line_load_rows = {"Vertikal         50.00           0.00",
                           "Horizontal        0.00           0.00",
                           "Moment          -60.00           0.00"};
       l.sliding = {"Staendige Last :              4.15   >  1.5",
                    "Voll - Last    :              3.60   >  1.5"};
       l.load_cases = {load_case_block(lc_1, "  0.159", "  0.383", "  -102.92", "   -42.47"),
                       load_case_block(lc_2, "  0.159", "  0.767", "  -102.92", "   -42.47"),
                       load_case_block(lc_3, "  0.093", "  0.767", "   -67.42", "   -41.02"),
                       load_case_block(lc_4, "  0.134", "  0.767", "  -102.46", "   -49.46")};
       l.governing = "    102.92";
       l.required = "     80";
       l.reinforcement_and_price = reinforcement_and_price(
           din_1045_88_material,
           {"Aufgehende Wand       :         M =    -45.27 kNm/m",
            " 1 - 1                          N =    -69.50 kN/m",
            "                          erf. as =      5.39 cm2/m", "",
            "Vorderer Sporn        :         M =      4.29 kNm/m",
            " 2 - 2                    erf. as =      0.43 cm2/m", "",
            "Hinterer Sporn        :         M =     37.10 kNm/m",
            " 3 - 3                          N =     14.76 kN/m",
            "                          erf. as =      4.62 cm2/m", "",
            "Vorschlag  vertikale  Bewehrung o10/10 = 7.85 cm2/m fuer die Wand",
            "Vorschlag horizontale Bewehrung  o8/10 = 5.03 cm2/m fuer den Sporn",
            "        Empfehlung Schraegeisen  o8/15 = 3.35 cm2/m in der Ecke",
            "Eckeisen + Verteiler  Bewehrung  o8/15 = 3.35 cm2/m umlaufend", rissesicherung},
           "    8.72 m2  1.79 m3  115.06 kg", "   174.30   178.50   115.06   467.86     179.95");
     })},

    // L2 = 0.50 grows by 7 x 0.01 to 0.57 (unit test of the statics loop).
    // L = 1.37, zul. E 0.228 / 0.457. Sliding: (26.676 + 13.7 + 19.5) x
    // 0.57735 / 22.630 = 1.528 and, without the surcharge weights V5 = 2.85
    // and V6 = 2.5, (59.876 + 4.5) x 0.57735 / 26.821 = 1.386: accepted (at
    // least 1), listed below 1.5.
    // LC 1: N = 64.376, M = -14.600, e = 0.2268: 46.990 (1 +- 0.9933) =
    //   93.66 / 0.32.
    // LC 2: N = 66.876, M = -21.973, e = 0.3286: c = 0.685 - 0.3286 = 0.3564,
    //   3c = 1.07, p = 133.752 / 1.0693 = 125.08.
    // LC 3: N = 67.226, M = -19.746, e = 0.2937: c = 0.3913, 3c = 1.17,
    //   p = 134.452 / 1.1738 = 114.54.
    // LC 4: N = 69.726, M = -20.833, e = 0.2988: c = 0.3862, 3c = 1.16,
    //   p = 139.452 / 1.1586 = 120.36. Without V6 LC 2 and LC 4 are less
    //   eccentric (0.3244, 0.2937) and press less (119.03, 114.54). 125.08 /
    //   1.3 = 96.2 -> 100.
    {.name = "a_short_heel_grows_to_keep_the_middle_third",
     .in = {.l2 = "0.50"},
     .material = b25_bst_500,
     .listing = worked_wall_listing_with([](wall_listing& l) {
       l.geometry[5] = geometry_line(l2_label, "   0.57", true);
       l.geometry[6] = geometry_line(l_label, "   1.37");
       l.sliding = {"Staendige Last :              1.53   >  1.5",
                    "Voll - Last    :              1.39   <  1.5  !"};
       l.load_cases = {load_case_block(lc_1, "  0.227", "  0.228", "   -93.66", "    -0.32"),
                       load_case_block(lc_2, "  0.329", "  0.457", "  -125.08", "     0.00",
                                       {gaping("  1.07")}),
                       load_case_block(lc_3, "  0.294", "  0.457", "  -114.54", "     0.00",
                                       {gaping("  1.17")}),
                       load_case_block(lc_4, "  0.299", "  0.457", "  -120.36", "     0.00",
                                       {gaping("  1.16")})};
       l.governing = "    125.08";
       l.required = "    100";
     })},

    // Hq = 15 kN/m at the crest: full sliding with it 67.665 / (26.821 + 15)
    // = 1.618, without it 2.523: 1.62.
    // LC 2: M = -16.886 - 15 x 3 = -61.886, e = 0.5170 in (0.383, 0.767]:
    //   c = 1.15 - 0.5170 = 0.6330, 3c = 1.90, p = 239.4 / 1.8990 = 126.07.
    // LC 4: M = -13.886 - 45 = -58.886, e = 0.4629: c = 0.6871, 3c = 2.06,
    //   p = 254.4 / 2.0612 = 123.42. Without the line load or V6 both are
    //   less eccentric (LC 2 0.5088, 0.1411, 0.1249). LC 1 and 3 carry no
    //   live line load. 126.07 / 1.3 = 97.0 -> 100.
    {.name = "a_live_horizontal_load_opens_the_joint",
     .in = {.line_loads = {"0", "0", "0", "0", "15", "0"}},
     .material = b25_bst_500,
     .listing = worked_wall_listing_with([](wall_listing& l) {
       l.line_load_rows[1] = "Horizontal        0.00          15.00";
       l.sliding[1] = "Voll - Last    :              1.62   >  1.5";
       l.load_cases[1] = load_case_block(lc_2, "  0.517", "  0.767", "  -126.07", "     0.00",
                                         {gaping("  1.90")});
       l.load_cases[3] = load_case_block(lc_4, "  0.463", "  0.767", "  -123.42", "     0.00",
                                         {gaping("  2.06")});
       l.governing = "    126.07";
       l.required = "    100";
     })},

    // Guards the full-load sliding: the surcharge behind the wall pushes, its
    // weight on the heel holds nothing once it lies just beyond; the listing
    // said "Voll - Last : 1.56 > 1.5" for a wall that slides (0.915).
    // H 1.20, H1 0.30, H2 0.30, L1 0.30, D 0.25, L2 0.50; 19 kN/m3, phi 30,
    // delta 20; p 33.3 behind, none in front; edge distance 0.05.
    // ka = 0.279384, Hw = 0.9; E1 + E5 = 9.3035 x 1.2 = 11.164, E2 + E3 + E4
    //   = 19 x ka x 1.2^2 / 2 = 3.822: 14.987 kN/m.
    // Full load without V5: V1 1.71 + V2 5.625 + V3 (0.55 + L2) x 7.5 + V4
    //   17.1 L2: 0.915 at L2 0.50; each 0.01 m adds 0.246: 25.728 at 0.58
    //   (0.991), 25.958 = 14.987 / 0.57735 needed, 25.974 at 0.59: 1.0007.
    //   Nine lengthenings: L2 0.59 (marked), L 1.14.
    // Permanent: (5.625 + 8.55 + 10.089) x 0.57735 / 3.822 = 3.665.
    // a1 = 0.42, a2 = 0.145, a4 = 0.275; z1 = 0.75, z2 = 0.6, z3 = z5 = 0.15,
    //   z4 = 0.1.
    // LC 1: N = 25.974, M = 0.275 x 10.089 - 0.0239 - 0.2150 - 1.2899 -
    //   0.145 x 5.625 - 0.42 x 1.71 = -0.288, e = 0.011: 22.784 (1 +- 0.0584)
    //   = 24.11 / 21.45.
    // LC 2 (no V6, no line load: four equal arrangements): M = -0.288 - 0.75
    //   x 8.373 - 0.15 x 2.791 = -6.987, e = 0.269 > 0.190: c = 0.57 - 0.269
    //   = 0.301, 3c = 0.90, p = 51.948 / 0.903 = 57.53.
    // LC 3 = LC 4: N = 25.974 + 19.647 = 45.621, M = -6.987 + 5.403 =
    //   -1.584, e = 0.035: 40.018 (1 +- 0.1827) = 47.33 / 32.71.
    // 57.53 / 1.3 = 44.3, the mean 45.621 / 1.14 = 40.0 -> 40 + 10 = 50.
    // Toe (LC 2): 57.526 (1 - 0.1 / 0.301) = 38.41; (115.05 + 38.41) x 0.09
    //   / 6 - (1.71 + 2.25) x 0.15 = 2.302 - 0.594 = 1.708: Md 2.43, h = 25:
    //   as 0.24.
    // Heel: LC 4 (a trapezoid): 32.707 + 14.623 x 0.59 / 1.14 = 40.275;
    //   (65.414 + 40.275) x 0.3481 / 6 = 6.132 - (19.647 + 10.089 + 4.425) x
    //   0.295 = -3.946; N = 14.987 x 0.59 / 1.14 = 7.756: Md -5.60, Nd 11.01;
    //   design M = -3.946 + 0.776 = -3.170: 0.451 + 0.271 = 0.72 (LC 2: 0.70).
    // Stem: M = 2.150 x 0.3 + 8.373 x 0.45 = 4.413, N = -5.625: Md 6.27, Nd
    //   -7.99; design 4.413 + 0.422 = 4.835: 0.866 - 0.197 = 0.67.
    // Proposals: stem 0.67 -> 0.25 x 7 = 1.75: o6/15; spurs 0.72 -> 0.30 x 7 =
    //   2.1: o8/15; diagonals 0.875 -> 2.1: o8/15; corner bars 2.1 / 4 ->
    //   2.1 x 1.05 = 2.205: o8/15.
    // Price: formwork (0.3 + 0.25 + 0.59 + 2.4) x 1.05 = 3.717; concrete
    //   (0.3 x 0.89 + 0.25 x 1.2) x 1.05 = 0.59535; steel 1.75 x 1.65 x 1.57
    //   = 4.533 + 2.1 x 1.64 x 1.57 = 5.407 + 2.205 x 3.29 x 1.57 = 11.390 +
    //   2.1 x 1.37 x 0.785 = 2.258: 23.589 x 1.375 = 32.43 kg. 36.5 x 3.717 =
    //   135.67, 111 x 0.59535 = 66.08, 1.215 x 32.434 = 39.41: 241.16; / 0.9
    //   = 267.96.
    {.name = "a_surcharge_whose_weight_is_away_slides_the_wall",
     .in = input_of({"1.20", "0.30", "0.30", "0.30", "0.25", "0.50", "19", "30", "20", "33.3", "0",
                     "0", "0", "0", "0", "0", "0"}),
     .sample_material_and_prices = true,
     .listing =
         {.geometry = {geometry_line(h_label, "   1.20"), geometry_line(h1_label, "   0.30"),
                       geometry_line(h2_label, "   0.30"), geometry_line(l1_label, "   0.30"),
                       geometry_line(d_label, "   0.25"), geometry_line(l2_label, "   0.59", true),
                       geometry_line(l_label, "   1.14")},
          .loads = {"Nutzlast p oben                   :   33.30 kN/m2",
                    "Nutzlast p unten                  :    0.00 kN/m2"},
          .sliding = {"Staendige Last :              3.67   >  1.5",
                      "Voll - Last    :              1.00   <  1.5  !"},
          .load_cases = {load_case_block(lc_1, "  0.011", "  0.190", "   -24.11", "   -21.45"),
                         load_case_block(lc_2, "  0.269", "  0.380",
                                         "   -57.53", "     0.00", {gaping("  0.90")}),
                         load_case_block(lc_3, "  0.035", "  0.380", "   -47.33", "   -32.71"),
                         load_case_block(lc_4, "  0.035", "  0.380", "   -47.33", "   -32.71")},
          .governing = "     57.53",
          .required = "     50",
          .reinforcement_and_price = reinforcement_and_price(
              sample_material,
              {"Aufgehende Wand       :        Md =      6.27 kNm/m",
               " 1 - 1                         Nd =     -7.99 kN/m",
               "                          erf. as =      0.67 cm2/m", "",
               "Vorderer Sporn        :        Md =      2.43 kNm/m",
               " 2 - 2                    erf. as =      0.24 cm2/m", "",
               "Hinterer Sporn        :        Md =     -5.60 kNm/m",
               " 3 - 3                         Nd =     11.01 kN/m",
               "                          erf. as =      0.72 cm2/m", "",
               "Vorschlag  vertikale  Bewehrung  o6/15 = 1.88 cm2/m fuer die Wand",
               "Vorschlag horizontale Bewehrung  o8/15 = 3.35 cm2/m fuer den Sporn",
               "        Empfehlung Schraegeisen  o8/15 = 3.35 cm2/m in der Ecke",
               "Eckeisen + Verteiler  Bewehrung  o8/15 = 3.35 cm2/m umlaufend", rissesicherung},
              "    3.72 m2  0.60 m3   32.43 kg", "   135.67    66.08    39.41   241.16     267.96",
              sample_price_title),
          .soil_weight = "     19.00"}},

    // Guards the live vertical line load on the crest: counted always, it
    // held the wall against sliding, tipping and the stem's steel; the listing
    // said L2 0.72, "LF 2: vorh. E = 0.455" and "erf. as = 4.77" for a wall
    // that tips (e 0.635) without it.
    // H 2.40, H1 0.30, H2 0.50, L1 0.40, D 0.25, L2 0.60; 20 kN/m3, phi
    // 27.5, delta 15; p 30 behind; Vq 35; edge distance 0.05.
    // ka = (0.88701 / (sqrt(0.46175 x 0.67559 / 0.96593) + 1))^2 = 0.31989;
    //   Hw = 2.1: E1 = 9.5968 x 2.1 = 20.153, E2 = 13.4354 x 1.05 = 14.107,
    //   E3 = 4.031, E4 = 0.288, E5 = 2.879; all five 41.458.
    // Full load without V5 and Vq: 4.0 + 13.125 + (0.65 + L2) x 7.5 + 42 L2
    //   = 22.0 + 49.5 L2: at 1.16 79.42 x 0.52057 / 41.458 = 0.997, at 1.17
    //   79.915: 1.0035 (with Vq 114.915: 1.443). 57 lengthenings: L2 1.17
    //   (marked), L 1.82. Permanent: 75.915 x 0.52057 / 18.426 = 2.14.
    // a1 = 0.71, a2 = 0.385, a4 = 0.325; z1 = 1.35, z2 = 1.0, z3 = z5 = 0.15,
    //   z4 = 0.1; V4 = 49.14, V5 = 35.1.
    // LC 1: N = 79.915, M = 15.971 - 0.029 - 0.605 - 14.107 - 5.053 - 2.84 =
    //   -6.663, e = 0.083: 43.909 (1 +- 0.2749) = 55.98 / 31.84.
    // LC 2 without Vq: M = -6.663 - 27.207 - 0.432 = -34.302, e = 0.429 (with
    //   Vq: 114.915 / -47.777, e = 0.416; V6 = 0 changes nothing): c = 0.91 -
    //   0.42923 = 0.48077, 3c = 1.44, p = 159.83 / 1.44231 = 110.82.
    // LC 3: N = 115.015, M = -34.302 + 11.408 = -22.894, e = 0.199: 63.195
    //   (1 +- 0.6562) = 104.67 / 21.72.
    // LC 4 with Vq: N = 150.015, M = -36.369, e = 0.242 (without it 0.199):
    //   82.426 (1 +- 0.7993) = 148.30 / 16.55.
    // Largest edge pressure: LC 2 with Vq, c = 0.49424: 229.83 / 1.48272 =
    //   155.01; / 1.3 = 119.2 -> 110 + 10 = 120 (mean 150.015 / 1.82 = 82.4).
    // Toe (LC 2 with Vq): 155.005 (1 - 0.13333 / 0.49424) = 113.19; (310.01 +
    //   113.19) x 0.16 / 6 - 7.0 x 0.2 = 9.885: Md 14.04, h = 25: as 1.42
    //   (without Vq 6.646: 0.95).
    // Heel (LC 2 without Vq and V5): 110.815 (1 - 0.21667 / 0.48077) =
    //   60.874; 60.874 x 0.7923^2 / 6 = 6.369 - (49.14 + 8.775) x 0.585 =
    //   -27.511; N = 41.458 x 1.17 / 1.82 = 26.652: Md -39.07, Nd 37.85;
    //   design M = -27.511 + 2.665 = -24.846: 3.627 + 0.933 = 4.56 (LC 4 with
    //   Vq: -23.764, 4.00).
    // Stem: M = 14.107 x 0.7 + 20.153 x 1.05 = 31.036; without Vq N =
    //   -13.125: Md 44.07, Nd -18.64; design 31.036 + 13.125 x 0.075 = 32.020
    //   in range 1: 5.948 - 0.459 = 5.49 (with Vq N = -48.125: 34.645, 6.455
    //   - 1.684 = 4.77).
    // Proposals: stem 5.49 > 5: o10/10; spurs 4.56 > 3.3: o8/10; diagonals
    //   2.744 > 2.1: o8/15; corner bars 5.49 / 4 = 1.372 -> 2.1 x 1.05 =
    //   2.205: o8/15.
    // Price: formwork (0.4 + 0.25 + 1.17 + 4.8) x 1.05 = 6.951; concrete
    //   (0.3 x 1.57 + 0.25 x 2.4) x 1.05 = 1.12455; steel 5.4884 x 2.85 x
    //   1.57 = 24.558 + 4.5598 x 2.32 x 1.57 = 16.609 + 2.205 x 5.17 x 1.57 =
    //   17.898 + 2.7442 x 1.37 x 0.785 = 2.951: 62.016 x 1.375 = 85.27 kg.
    //   36.5 x 6.951 = 253.71, 111 x 1.12455 = 124.83, 1.215 x 85.271 =
    //   103.60: 482.14; / 2.1 = 229.59.
    {.name = "a_live_line_load_that_holds_the_wall_is_left_away",
     .in = input_of({"2.40", "0.30", "0.50", "0.40", "0.25", "0.60", "20", "27.5", "15", "30", "0",
                     "0", "0", "0", "35", "0", "0"}),
     .sample_material_and_prices = true,
     .listing =
         {.geometry = {geometry_line(h_label, "   2.40"), geometry_line(h1_label, "   0.30"),
                       geometry_line(h2_label, "   0.50"), geometry_line(l1_label, "   0.40"),
                       geometry_line(d_label, "   0.25"), geometry_line(l2_label, "   1.17", true),
                       geometry_line(l_label, "   1.82")},
          .loads = {"Nutzlast p oben                   :   30.00 kN/m2",
                    "Nutzlast p unten                  :    0.00 kN/m2"},
          .line_load_rows = {"Vertikal          0.00          35.00",
                             "Horizontal        0.00           0.00",
                             "Moment            0.00           0.00"},
          .sliding = {"Staendige Last :              2.14   >  1.5",
                      "Voll - Last    :              1.00   <  1.5  !"},
          .load_cases = {load_case_block(lc_1, "  0.083", "  0.303", "   -55.98", "   -31.84"),
                         load_case_block(lc_2, "  0.429", "  0.607",
                                         "  -110.82", "     0.00", {gaping("  1.44")}),
                         load_case_block(lc_3, "  0.199", "  0.607", "  -104.67", "   -21.72"),
                         load_case_block(lc_4, "  0.242", "  0.607", "  -148.30", "   -16.55")},
          .governing = "    155.01",
          .required = "    120",
          .reinforcement_and_price = reinforcement_and_price(
              sample_material,
              {"Aufgehende Wand       :        Md =     44.07 kNm/m",
               " 1 - 1                         Nd =    -18.64 kN/m",
               "                          erf. as =      5.49 cm2/m", "",
               "Vorderer Sporn        :        Md =     14.04 kNm/m",
               " 2 - 2                    erf. as =      1.42 cm2/m", "",
               "Hinterer Sporn        :        Md =    -39.07 kNm/m",
               " 3 - 3                         Nd =     37.85 kN/m",
               "                          erf. as =      4.56 cm2/m", "",
               "Vorschlag  vertikale  Bewehrung o10/10 = 7.85 cm2/m fuer die Wand",
               "Vorschlag horizontale Bewehrung  o8/10 = 5.03 cm2/m fuer den Sporn",
               "        Empfehlung Schraegeisen  o8/15 = 3.35 cm2/m in der Ecke",
               "Eckeisen + Verteiler  Bewehrung  o8/15 = 3.35 cm2/m umlaufend", rissesicherung},
              "    6.95 m2  1.12 m3   85.27 kg", "   253.71   124.83   103.60   482.14     229.59",
              sample_price_title),
          .soil_weight = "     20.00",
          .friction = "     27.50",
          .wall_friction = "     15.00"}},

    // Guards "erf. zul. Sohlpressung": the largest edge pressure / 1.3 lay
    // below the mean pressure N / L, and the listing said 50.
    // H 3.40, H1 0.38, H2 0.94, L1 0.75, D 0.36, L2 2.55; 18.6 kN/m3, phi
    // 34.46, delta 22.84; no live loads; edge distance 0.06.
    // ka = 0.230121, Hw = 3.02, L = 3.66: E2 = 18.6 x ka x 3.02^2 / 2 =
    //   19.519, E3 = 12.926 x 0.38 = 4.912, E4 = 0.309; E1 = E5 = 0.
    // V1 = 0.75 x 0.94 x 18.6 = 13.113, V2 = 0.36 x 3.02 x 25 = 27.18, V3 =
    //   3.66 x 0.38 x 25 = 34.77, V4 = 2.55 x 3.02 x 18.6 = 143.239.
    // Sliding: 205.189 x 0.68625 / 24.740 = 5.69; 218.302 x 0.68625 / 24.740
    //   = 6.06.
    // a1 = 1.455, a2 = 0.90, a4 = 0.555; z2 = 1.387, z3 = 0.19, z4 = 0.127.
    // All four load cases alike: N = 218.302, M = 79.498 - 0.039 - 0.933 -
    //   27.067 - 24.462 - 19.079 = 7.917, e = 0.036: 59.645 (1 +- 0.05946) =
    //   63.19 / 56.10. 63.19 / 1.3 = 48.6, the mean 59.65 -> 50 + 10 = 60.
    // The resultant lies on the heel side (e = +0.036): 63.19 at the heel
    //   edge, 56.10 at the toe edge.
    // Sections (DIN 1045-1, x 1.42): stem M = 19.519 x 1.00667 = 19.649, N
    //   = -27.18: Md 27.90, Nd -38.60, h = 30, design 19.649 + 27.18 x 0.12 =
    //   22.911: 2.765 - 0.951 = 1.81; toe, the far cantilever: 56.099 + 7.093
    //   x 0.75 / 3.66 = 57.552 under its face; (112.198 + 57.552) x 0.5625 / 6
    //   = 15.914 - (13.113 + 7.125) x 0.375 = 8.325: Md 11.82, h = 32, Mu =
    //   1 456 850: x = 1.8656 cm, Z = 46 447 N: 0.93; heel, the near
    //   cantilever: 56.099 + 7.093 x (0.75 + 0.36) / 3.66 = 58.250; (126.383
    //   + 58.250) x 6.5025 / 6 = 200.096 - (143.239 + 24.225) x 1.275 =
    //   -13.420, N = 24.740 x 2.55 / 3.66 = 17.237: Md -19.06, Nd 24.48;
    //   design -13.420 + 2.241 = -11.179, Mu = 1 956 360: x = 2.1539, Z =
    //   62 511 N: 1.250 + 0.603 = 1.85 (with the larger pressure at the toe
    //   edge they were 14.27 / 1.12 and -36.59 / 3.26).
    // Proposals: stem 1.81 -> 0.36 x 7 = 2.52: o8/15; spurs 1.85 -> 0.38 x 7
    //   = 2.66: o8/15; diagonals 1.26 -> 2.66: o8/15; corner bars 2.66 x 1.05
    //   = 2.793: o8/15.
    // Price: formwork (0.75 + 0.36 + 2.55 + 6.8) x 1.05 = 10.983; concrete
    //   (0.38 x 3.3 + 0.36 x 3.4) x 1.05 = 2.6019; steel 2.52 x 3.96 x 1.57 =
    //   15.667 + 2.66 x 4.24 x 1.57 = 17.707 + 2.793 x 8.20 x 1.57 = 35.957 +
    //   2.66 x 1.636 x 0.785 = 3.416: 72.747 x 1.375 = 100.03 kg. 36.5 x
    //   10.983 = 400.88, 111 x 2.6019 = 288.81, 1.215 x 100.027 = 121.53:
    //   811.22; / 3.02 = 268.62.
    {.name = "the_mean_pressure_can_require_more_than_the_edge_pressure",
     .in = input_of({"3.40", "0.38", "0.94", "0.75", "0.36", "2.55", "18.6", "34.46", "22.84", "0",
                     "0", "0", "0", "0", "0", "0", "0"}),
     .sample_material_and_prices = true,
     .listing =
         {.geometry = {geometry_line(h_label, "   3.40"), geometry_line(h1_label, "   0.38"),
                       geometry_line(h2_label, "   0.94"), geometry_line(l1_label, "   0.75"),
                       geometry_line(d_label, "   0.36"), geometry_line(l2_label, "   2.55"),
                       geometry_line(l_label, "   3.66")},
          .loads = {"Nutzlast p oben                   :    0.00 kN/m2",
                    "Nutzlast p unten                  :    0.00 kN/m2"},
          .sliding = {"Staendige Last :              5.69   >  1.5",
                      "Voll - Last    :              6.06   >  1.5"},
          .load_cases = {load_case_block(lc_1, "  0.036", "  0.610", "   -63.19", "   -56.10"),
                         load_case_block(lc_2, "  0.036", "  1.220", "   -63.19", "   -56.10"),
                         load_case_block(lc_3, "  0.036", "  1.220", "   -63.19", "   -56.10"),
                         load_case_block(lc_4, "  0.036", "  1.220", "   -63.19", "   -56.10")},
          .governing = "     63.19",
          .required = "     60",
          .reinforcement_and_price = reinforcement_and_price(
              sample_material,
              {"Aufgehende Wand       :        Md =     27.90 kNm/m",
               " 1 - 1                         Nd =    -38.60 kN/m",
               "                          erf. as =      1.81 cm2/m", "",
               "Vorderer Sporn        :        Md =     11.82 kNm/m",
               " 2 - 2                    erf. as =      0.93 cm2/m", "",
               "Hinterer Sporn        :        Md =    -19.06 kNm/m",
               " 3 - 3                         Nd =     24.48 kN/m",
               "                          erf. as =      1.85 cm2/m", "",
               "Vorschlag  vertikale  Bewehrung  o8/15 = 3.35 cm2/m fuer die Wand",
               "Vorschlag horizontale Bewehrung  o8/15 = 3.35 cm2/m fuer den Sporn",
               "        Empfehlung Schraegeisen  o8/15 = 3.35 cm2/m in der Ecke",
               "Eckeisen + Verteiler  Bewehrung  o8/15 = 3.35 cm2/m umlaufend", rissesicherung},
              "   10.98 m2  2.60 m3  100.03 kg", "   400.88   288.81   121.53   811.22     268.62",
              sample_price_title),
          .soil_weight = "     18.60",
          .friction = "     34.46",
          .wall_friction = "     22.84"}},

    // Hg = 10 000 kN/m: every pass fails sliding; 999 passes lengthen the heel
    // to 11.49 m (L = 12.29, zul. E 2.048 / 4.097), the last enlarges nothing.
    // Sliding: (70.2 x 11.49 / 1.5 = 537.7 + 122.9 + 19.5) x 0.57735 /
    //   10 022.6 = 0.0392; full, without the surcharge weights: (680.1 + 4.5)
    //   x 0.57735 / 10 026.8 = 0.0394.
    // LC 1: N = 684.64, M = -29 941.2 (-10 000 x 3 and the earth pressure):
    //   e = 43.733, far beyond L/2: no contact, pressures 0. LC 2: N = 687.14,
    //   M = -29 962.1, e = 43.604; without V6 (2.5 at a6 = 5.895) N = 684.64,
    //   M = -29 947.4, e = 43.742, the larger. LC 4: N = 744.59, e = 40.209;
    //   without V6 N = 742.09, M = -29 924.5, e = 40.325. No contact either.
    // LC 3 has no line load: N = 742.09, M = 75.478, e = 0.1017: 60.382 (1
    //   +- 0.0497) = 63.38 / 57.38. 63.38 / 1.3 = 48.8, but the mean pressure
    //   of LC 4 with V6, 744.59 / 12.29 = 60.6, is larger -> 60 + 10 = 70.
    {.name = "a_load_no_wall_can_hold_stops_after_1000_passes",
     .in = {.line_loads = {"0", "10000", "0", "0", "0", "0"}},
     .material = b25_bst_500,
     .listing = worked_wall_listing_with([](wall_listing& l) {
       l.geometry[5] = geometry_line(l2_label, "  11.49", true);
       l.geometry[6] = geometry_line(l_label, "  12.29");
       l.line_load_rows[1] = "Horizontal    10000.00           0.00";
       const std::string not_met = " nicht erfuellt: Abbruch nach 1000 Durchlaeufen ***";
       l.sliding = {"Staendige Last :              0.04   <  1.5  !",
                    "Voll - Last    :              0.04   <  1.5  !",
                    "*** Gleitsicherheit" + not_met};
       l.load_cases = {load_case_block(lc_1, " 43.733", "  2.048", "     0.00", "     0.00",
                                       {"*** Lastausmitte LF 1" + not_met}),
                       load_case_block(lc_2, " 43.742", "  4.097", "     0.00", "     0.00",
                                       {"*** Lastausmitte LF 2" + not_met}),
                       load_case_block(lc_3, "  0.102", "  4.097", "   -63.38", "   -57.38"),
                       load_case_block(lc_4, " 40.325", "  4.097", "     0.00", "     0.00",
                                       {"*** Lastausmitte LF 4" + not_met})};
       l.governing = "     63.38";
       l.required = "     70";
     })},

    // Guards against thickening the base slab up to or past the wall height
    // (the listing then showed a stem of no height, negative steel and
    // pressures and a price per m2 divided by H - H1 <= 0). Hand calculation
    // with 32-bit values where stored:
    // Each pass the toe fails range 3 and H1, D grow by 0.01: 19 times to
    // 0.29000002; the next sum 0.30000001 is the 32-bit 0.3 = H: not made,
    // the last pass runs on H1 = D = 0.29 (marked), Hw = 0.01, L = 2.29.
    // V1 = 1.8, V2 = 0.29 x 0.01 x 25 = 0.0725, V3 = 2.29 x 0.29 x 25 =
    //   16.6025, V4 = 0.18, V5 = V6 = 5; a1 = a4 = 0.645, a2 = 0.
    // E1 = 0.013969, E2 = 0.000251, E3 = 0.014584, E4 = 18 x 0.279384 x
    //   0.29^2 / 2 = 0.211466, E5 = 0.405106 (sum 0.645376).
    // Sliding: 1216.855 x 0.57735 / 0.226301 = 3104.50; without the
    //   surcharge weights (1216.855 + 1.8) x 0.57735 / 0.645376 = 1090.20:
    //   both too wide for "###.##".
    // LC 1: N = 1218.655, M = 0.1161 - 0.0204 - 0.0021 - 0.0001 - 1.161 =
    //   -1.06749, e = 0.000876: 532.164 (1 +- 0.002295) = 533.39 / 530.94.
    // LC 2: N = 1223.655, M = 0.1161 - 1.161 - 3.225 - 0.0855 = -4.35536,
    //   e = 0.003559: 534.347 (1 +- 0.009326) = 539.33 / 529.36.
    // LC 3: N = 23.655, M = 3.225 + 0.1161 - 1.161 - 0.0855 = 2.09461,
    //   e = 0.088548: 10.3297 (1 +- 0.23200) = 12.73 / 7.93.
    // LC 4: N = 1228.655, M = 3.225 + 0.1161 - 4.4715 = -1.13036, e =
    //   0.000920: 536.531 (1 +- 0.002410) = 537.82 / 535.24; without V6 (5 at
    //   0.645) N = 1223.655, M = 2.09464, e = 0.001712, listed: 534.347 (1 +-
    //   0.004485) = 536.74 / 531.95. (LC 2 without V6: e = 1.13036 / 1218.655
    //   = 0.000928, less than with it.)
    //   539.33 / 1.3 = 414.9, but the mean pressure of LC 4 with V6 is 1228.655
    //   / 2.29 = 536.5 -> 530 + 10 = 540.
    // Toe, the first arrangement (the surcharge with its weight, V6 and the
    //   line load, as LC 4 with V6: 537.824 / 535.237, e = -0.00092 on the toe
    //   side): 535.237 + 2.587 x 1.29 / 2.29 = 536.694 under the stem face; M
    //   = (2 x 537.824 + 536.694) / 6 - (5 + 1.8 + 7.25) / 2 = 268.724 - 7.025
    //   = 261.70, h = 25 cm: Mu = 45.797e6 > 625 x 33.8 x 1750 = 36.969e6
    //   (LC 2 with V6 261.91, as large within 0.1 %).
    // Heel (LC 4): 535.237 + 2.587 / 2.29 = 536.367; (2 x 535.237 +
    //   536.367) / 6 - (5 + 0.18 + 7.25) / 2 = 261.59; N = 0.645376 / 2.29 =
    //   0.28; design M 261.62: beyond range 3 as well. Both sections get the
    //   not-met line in place of their steel (0, and 0.28 x 0.035 = 0.01),
    //   listed with the first arrangement that cannot be carried (all loads
    //   on; the others are as large within 0.1 %).
    // Stem: M = 0.000251 x 0.01 / 3 + 0.013969 x 0.005 = 0.00007, N = -0.0725
    //   - 1200 = -1200.07; design M = 0.00007 + 1200.07 x (0.25 - 0.145) =
    //   126.0077, range 2: x = 25 - sqrt(482.94 - 194.71) = 8.023 cm, Z =
    //   (8.023 - 16.977 x 0.135) x 175 000 = 1 002 950 N: 20.06 - 1200.07 x
    //   0.035 = -21.94.
    // Proposals: stem 21.94 > 20: o20/10; spurs max(0, 0.01) -> foot minimum
    //   0.29 x 7 = 2.03: o8/15; diagonals 10.97: o12/10; corner bars 21.94 /
    //   4 = 5.485 x 1.05 = 5.760: o10/10.
    // Price: formwork (1 + 0.29 + 1 + 0.6) x 1.05 = 3.0345; concrete (0.29 x
    //   2 + 0.29 x 0.3) x 1.05 = 0.70035; steel 21.94 x 0.79 x 1.57 = 27.21 +
    //   2.03 x 2.78 x 1.57 = 8.86 + 5.760 x 3.57 x 1.57 = 32.28 + 10.97 x
    //   1.412 x 0.785 = 12.16: 80.52 x 1.375 = 110.720 kg. 60.69 + 70.035 +
    //   110.720 = 241.4447; per m2 / (0.3 - 0.29000002 = 0.0099999905) =
    //   24144.50 (the third decimal of the price decides the per-m2 field).
    {.name = "a_base_slab_that_would_reach_the_wall_height_ends_the_statics",
     .in = low_wall("1200"),
     .material = b25_bst_500,
     .listing =
         {.geometry = {geometry_line(h_label, "   0.30"), geometry_line(h1_label, "   0.29", true),
                       geometry_line(h2_label, "   0.10"), geometry_line(l1_label, "   1.00"),
                       geometry_line(d_label, "   0.29", true), geometry_line(l2_label, "   1.00"),
                       geometry_line(l_label, "   2.29")},
          .loads = loads_with_toe,
          .line_load_rows = {"Vertikal       1200.00           0.00",
                             "Horizontal        0.00           0.00",
                             "Moment            0.00           0.00"},
          .sliding = {"Staendige Last :            %3104.50   >  1.5",
                      "Voll - Last    :            %1090.20   >  1.5"},
          .load_cases = {load_case_block(lc_1, "  0.001", "  0.382", "  -533.39", "  -530.94"),
                         load_case_block(lc_2, "  0.004", "  0.763", "  -539.33", "  -529.36"),
                         load_case_block(lc_3, "  0.089", "  0.763", "   -12.73", "    -7.93"),
                         load_case_block(lc_4, "  0.002", "  0.763", "  -536.74", "  -531.95")},
          .governing = "    539.33",
          .required = "    540",
          .reinforcement_and_price = reinforcement_and_price(
              din_1045_88_material,
              {"Aufgehende Wand       :         M =      0.00 kNm/m",
               " 1 - 1                          N =  -1200.07 kN/m",
               "                          erf. as =    -21.94 cm2/m", "",
               "Vorderer Sporn        :         M =    261.70 kNm/m",
               "*** Biegebemessung Schnitt 2-2" + slab_reaches_height, "",
               "Hinterer Sporn        :         M =    261.59 kNm/m",
               " 3 - 3                          N =      0.28 kN/m",
               "*** Biegebemessung Schnitt 3-3" + slab_reaches_height, "",
               "Vorschlag  vertikale  Bewehrung o20/10 = 31.4 cm2/m fuer die Wand",
               "Vorschlag horizontale Bewehrung  o8/15 = 3.35 cm2/m fuer den Sporn",
               "        Empfehlung Schraegeisen o12/10 = 11.3 cm2/m in der Ecke",
               "Eckeisen + Verteiler  Bewehrung o10/10 = 7.85 cm2/m umlaufend", rissesicherung},
              "    3.03 m2  0.70 m3  110.72 kg",
              "    60.69    70.04   110.72   241.44   24144.50")}},

    // Walls whose live actions are taken in every arrangement and whose
    // ground pressure lies on the side of the resultant: listing part 1 in
    // full, the section forces and the proposals of part 2.

    // Guards the toe against the surcharge behind the wall with its weight:
    // designed from load case 2 alone it listed "M = 8.21", "erf. as = 2.41".
    // H 3.00, H1 0.34, H2 0.69, L1 0.68, D 0.47, L2 2.95; 19.1 kN/m3, phi
    // 33.4, delta 4.4; p 15.0 behind, 19.5 in front; B15 / BSt 220 (betaR
    // 1050, betaS 220); edge distance 0.06. ka = 0.27859, Hw = 2.66, L = 4.10.
    // E1..E5 = 11.1156, 18.8246, 4.8123, 0.3076, 1.4208; V1..V6 = 8.9617,
    //   31.255, 34.85, 149.8777, 44.25, 13.26; a1 = a6 = 1.71, a2 = 1.135, a4
    //   = a5 = 0.575; z1 = 1.67, z2 = 1.2267, z3 = z5 = 0.17, z4 = 0.1133.
    // Sliding: 215.983 x 0.65938 / 23.945 = 5.95; full, without the surcharge
    //   weights 224.944 x 0.65938 / 36.481 = 4.07.
    // LC 1: N = 224.944, M = 86.180 - 0.035 - 0.818 - 23.091 - 35.475 -
    //   15.325 = 11.436, e = 0.0508: 54.864 (1 +- 0.0744) = 58.95 / 50.78.
    // LC 2 (eight): the surcharge's pressure adds -1.67 x 11.1156 - 0.17 x
    //   1.4208 = -18.805, V6 13.26 at -1.71: pressure only with V6 N =
    //   238.204, M = 11.436 - 18.805 - 22.675 = -30.043, e = 0.1261, the
    //   largest: 58.099 (1 +- 0.1846) = 68.82 / 47.38.
    // LC 3 = LC 4 (the surcharge with its weight, no V6: N = 269.194, M =
    //   -7.368 + 0.575 x 44.25 = 18.076, e = +0.0671, on the heel side):
    //   65.657 (1 +- 0.0983) = 72.11 / 59.21. 72.11 / 1.3 = 55.5, the mean
    //   282.454 / 4.1 = 68.9 -> 60 + 10 = 70.
    // Toe (the far cantilever of LC 4 without V6): 59.205 + 12.903 x 0.68 /
    //   4.1 = 61.346; (118.411 + 61.346) x 0.4624 / 6 = 13.853 - (8.962 +
    //   5.78) x 0.34 = 8.841 kNm/m; h = 28: Mu = 1 547 190, range 1: x =
    //   2.7246 cm, Z = 57 114 N: 2.60 (with V6 on the toe side 6.745).
    // Heel (the far cantilever of LC 2 with V6, pressure only: 68.822 /
    //   47.375): 47.375 + 21.446 x 2.95 / 4.1 = 62.806; (94.751 + 62.806) x
    //   8.7025 / 6 = 228.524 - (149.878 + 25.075) x 1.475 = -29.532; N =
    //   36.481 x 2.95 / 4.1 = 26.248; design -29.532 + 26.248 x 0.11 =
    //   -26.644, Mu = 4 662 750: x = 4.6022 cm, Z = 176 030 N: 8.001 + 26.248
    //   x 17.5 / 220 = 2.088: 10.09.
    // Stem: 18.8246 x 0.8867 + 11.1156 x 1.33 = 31.475, N = -31.255 (the
    //   32-bit 31.255001: -31.26); design 31.475 + 31.255 x 0.175 = 36.944, h
    //   = 41: Mu = 6 465 290, x = 5.4881 cm, Z = 164 930 N: 7.497 - 31.255 x
    //   17.5 / 220 = 5.01.
    // Proposals: stem 5.01 > 5: o10/10; spurs 10.09 > 7.8: o12/10; diagonals
    //   2.51 > 0.34 x 7 = 2.38: o8/15; corner bars 10.09 / 4 = 2.52 x 1.05 =
    //   2.65: o8/15.
    {.name = "the_toe_takes_the_surcharges_weight_on_the_heel",
     .in = input_of({"3.00", "0.34", "0.69", "0.68", "0.47", "2.95", "19.1", "33.4", "4.4", "15.0",
                     "19.5", "0", "0", "0", "0", "0", "0"}),
     .material = b15_bst_220,
     .listing =
         {.geometry = {geometry_line(h_label, "   3.00"), geometry_line(h1_label, "   0.34"),
                       geometry_line(h2_label, "   0.69"), geometry_line(l1_label, "   0.68"),
                       geometry_line(d_label, "   0.47"), geometry_line(l2_label, "   2.95"),
                       geometry_line(l_label, "   4.10")},
          .loads = {"Nutzlast p oben                   :   15.00 kN/m2",
                    "Nutzlast p unten                  :   19.50 kN/m2"},
          .sliding = {"Staendige Last :              5.95   >  1.5",
                      "Voll - Last    :              4.07   >  1.5"},
          .load_cases = {load_case_block(lc_1, "  0.051", "  0.683", "   -58.95", "   -50.78"),
                         load_case_block(lc_2, "  0.126", "  1.367", "   -68.82", "   -47.38"),
                         load_case_block(lc_3, "  0.067", "  1.367", "   -72.11", "   -59.21"),
                         load_case_block(lc_4, "  0.067", "  1.367", "   -72.11", "   -59.21")},
          .governing = "     72.11",
          .required = "     70",
          .soil_weight = "     19.10",
          .friction = "     33.40",
          .wall_friction = "      4.40"},
     .sections =
         section_lines({"Aufgehende Wand       :         M =     31.47 kNm/m",
                        " 1 - 1                          N =    -31.26 kN/m",
                        "                          erf. as =      5.01 cm2/m"},
                       {"Vorderer Sporn        :         M =      8.84 kNm/m",
                        " 2 - 2                    erf. as =      2.60 cm2/m"},
                       {"Hinterer Sporn        :         M =    -29.53 kNm/m",
                        " 3 - 3                          N =     26.25 kN/m",
                        "                          erf. as =     10.09 cm2/m"},
                       {"Vorschlag  vertikale  Bewehrung o10/10 = 7.85 cm2/m fuer die Wand",
                        "Vorschlag horizontale Bewehrung o12/10 = 11.3 cm2/m fuer den Sporn",
                        "        Empfehlung Schraegeisen  o8/15 = 3.35 cm2/m in der Ecke",
                        "Eckeisen + Verteiler  Bewehrung  o8/15 = 3.35 cm2/m umlaufend"})},

    // Guards the side of the ground pressure: with the larger pressure always
    // at the toe edge the heel was listed "Md = -19.21", "erf. as = 2.87" and
    // the toe 34.06 cm2/m ("Manuell waehlen !"). H 1.45, H1 0.26, no cover, L1
    // 1.71, D 0.21, L2 0.88; 19.8 kN/m3, phi 30.4, delta 16.3; p 3.5 behind,
    // 11.8 in front; Vg 82.4, Mg -17.7, Vq 60.3, Hq 17.9, Mq -23.8; C 20/25
    // (betaR 1600), BSt 420S(A) (betaS 420); edge distance 0.05.
    // ka = 0.28366, Hw = 1.19. LC 1 needs L2 = 1.09 (21 lengthenings; at 1.08
    //   e = 0.5030 > 3.00 / 6): L = 3.01, E1..E5 = 1.1815, 3.9768, 1.7378,
    //   0.1898, 0.2581; V2..V6 = 6.2475, 19.565, 25.6826, 3.815, 20.178; a2 =
    //   -0.31, a4 = 0.96, a6 = 0.65.
    // Sliding: 133.895 x 0.58670 / 5.904 = 13.30; full with the live line
    //   load (the worse): 194.195 x 0.58670 / 25.244 = 4.51.
    // LC 1: N = 133.895, M = 24.655 + 17.7 - 0.016 - 0.226 - 2.611 + 0.31 x
    //   88.6475 = 66.982, e = +0.5003 <= 0.5017: 44.483 (1 +- 0.99724) =
    //   88.84 / 0.12.
    // LC 2 (eight): the surcharge absent, without V6 and the line load, as
    //   LC 1, is the most eccentric (0.5003; the others 0.3236 to 0.4925).
    // LC 3: N = 55.310, M = 26.357, e = 0.4765: 18.376 (1 +- 0.9499) = 35.83
    //   / 0.92.
    // LC 4 (four): the surcharge with its weight, no V6, no line load: N =
    //   137.710, M = 69.601, e = 0.5054 > L/6: c = 1.505 - 0.5054 = 0.9996,
    //   3c = 3.00, p = 275.420 / 2.9988 = 91.84.
    // Largest edge pressure: the surcharge with its weight and the line load,
    //   no V6 (N = 198.010 kN/m, e = 0.4350): 65.784 (1 +- 0.86715) = 122.83;
    //   / 1.3 = 94.5 -> 100 (mean 218.188 / 3.01 = 72.5).
    // Heel: the surcharge absent, V6 and the line load (N = 214.373, M =
    //   70.405, e = +0.3284 on the heel side: 71.220 (1 +- 0.65466) = 117.845
    //   / 24.595): the near cantilever, 24.595 + 93.250 x (1.71 + 0.21) /
    //   3.01 = 84.077; (235.691 + 84.077) x 1.1881 / 6 = 63.319 - (25.683 +
    //   7.085) x 0.545 = 45.461 kNm/m, Md = 64.55; N = (1.7378 + 0.1898 +
    //   3.9768 + 17.9) x 1.09 / 3.01 = 8.620, Nd = 12.24; design M + N zs =
    //   45.461 + 8.620 x 0.08 = 46.151: Mu = 8 076 400 in range 2 (limit 1 =
    //   441 x 9.85 x 1600 = 6 950 160): x = 21 - sqrt(340.76 - 78.00) = 4.790
    //   cm, Z = (4.790 - 16.210 x 0.135) x 160 000 = 416 300 N: 9.912 + 8.620
    //   x 17.5 / 420 = 10.27.
    // Toe: pressure only, V6 and the line load (N = 214.373, e = +0.3236:
    //   117.154 / 25.286), the far cantilever: 25.286 + 91.868 x 1.71 / 3.01
    //   = 77.477; (50.573 + 77.477) x 2.9241 / 6 = 62.405 - (20.178 + 11.115)
    //   x 0.855 = 35.650, Md = 50.62; h = 21: Mu = 6 238 700, x = 4.2428 cm,
    //   Z = 318 310 N: 7.58 (with the larger pressure at the toe edge it was
    //   190.90).
    // Stem: the surcharge and the line load absent: M = -17.7 + 3.9768 x
    //   1.19 / 3 = -16.123, Md = -22.89; N = -6.2475 - 82.4 = -88.648, Nd =
    //   -125.88; design 16.123 + 88.648 x 0.055 = 20.998, h = 16: x = 3.2563,
    //   Z = 246 560 N: 5.870 - 88.648 x 17.5 / 420 = 2.18.
    // Proposals: stem 2.18 > 1.8: o8/15; spurs 10.27 > 7.8: o12/10 (was
    //   Manuell waehlen !); diagonals 1.09 -> 0.26 x 7 = 1.82: o8/15; corner
    //   bars 10.27 / 4 x 1.05 = 2.70: o8/15.
    {.name = "a_resultant_on_the_heel_side_pulls_the_heels_bottom",
     .in = input_of({"1.45", "0.26", "0.00", "1.71", "0.21", "0.88", "19.8", "30.4", "16.3", "3.5",
                     "11.8", "82.4", "0", "-17.7", "60.3", "17.9", "-23.8"}),
     .material = {.norm = standard::din_1045_1, .concrete_c = "20", .rebar_c = "420"},
     .listing =
         {.geometry = {geometry_line(h_label, "   1.45"), geometry_line(h1_label, "   0.26"),
                       geometry_line(h2_label, "   0.00"), geometry_line(l1_label, "   1.71"),
                       geometry_line(d_label, "   0.21"), geometry_line(l2_label, "   1.09", true),
                       geometry_line(l_label, "   3.01")},
          .loads = {"Nutzlast p oben                   :    3.50 kN/m2",
                    "Nutzlast p unten                  :   11.80 kN/m2"},
          .line_load_rows = {"Vertikal         82.40          60.30",
                             "Horizontal        0.00          17.90",
                             "Moment          -17.70         -23.80"},
          .sliding = {"Staendige Last :             13.30   >  1.5",
                      "Voll - Last    :              4.51   >  1.5"},
          .load_cases = {load_case_block(lc_1, "  0.500", "  0.502", "   -88.84", "    -0.12"),
                         load_case_block(lc_2, "  0.500", "  1.003", "   -88.84", "    -0.12"),
                         load_case_block(lc_3, "  0.477", "  1.003", "   -35.83", "    -0.92"),
                         load_case_block(lc_4, "  0.505", "  1.003",
                                         "   -91.84", "     0.00", {gaping("  3.00")})},
          .governing = "    122.83",
          .required = "    100",
          .soil_weight = "     19.80",
          .friction = "     30.40",
          .wall_friction = "     16.30"},
     .sections =
         section_lines({"Aufgehende Wand       :        Md =    -22.89 kNm/m",
                        " 1 - 1                         Nd =   -125.88 kN/m",
                        "                          erf. as =      2.18 cm2/m"},
                       {"Vorderer Sporn        :        Md =     50.62 kNm/m",
                        " 2 - 2                    erf. as =      7.58 cm2/m"},
                       {"Hinterer Sporn        :        Md =     64.55 kNm/m",
                        " 3 - 3                         Nd =     12.24 kN/m",
                        "                          erf. as =     10.27 cm2/m"},
                       {"Vorschlag  vertikale  Bewehrung  o8/15 = 3.35 cm2/m fuer die Wand",
                        "Vorschlag horizontale Bewehrung o12/10 = 11.3 cm2/m fuer den Sporn",
                        "        Empfehlung Schraegeisen  o8/15 = 3.35 cm2/m in der Ecke",
                        "Eckeisen + Verteiler  Bewehrung  o8/15 = 3.35 cm2/m umlaufend"})},

    // Guards the arrangement without the surcharge behind the wall: its
    // pressure held the line moment back, and the stem was listed "erf. as =
    // 2.93" under "o8/15 = 3.35" where it needs 3.40. H 1.87, H1 0.72, H2
    // 0.56, L1 1.70, D 0.29, L2 0.82; 17.9 kN/m3, phi 33.6, delta 4.7; p 16.5
    // behind, 17.6 in front; Mg -24.6, Hq 1.9; C 25/30 (betaR 33 / 1.75 x 100
    // = 1885.71), BSt 500S(B); edge distance 0.05.
    // ka = 0.27558, Hw = 1.15, L = 2.81: E1..E5 = 5.2292, 3.2619, 4.0845,
    //   1.2786, 3.2739; V1..V6 = 17.0408, 8.3375, 50.58, 16.8797, 13.53,
    //   29.92; a1 = a6 = 0.555, a2 = -0.44, a4 = 0.995.
    // Sliding: 75.797 x 0.66440 / 8.625 = 5.84; full with Hq: 92.838 x
    //   0.66440 / 19.028 = 3.24.
    // LC 1: N = 92.838, M = 16.795 + 24.6 - 0.307 - 1.470 - 3.599 + 3.669 -
    //   9.458 = 30.230, e = 0.3256 <= 0.4683: 33.039 (1 +- 0.6953) = 56.01 /
    //   10.07.
    // LC 2 (eight): the surcharge absent, no V6, no line load, as LC 1, the
    //   most eccentric (with the surcharge's pressure 0.240 at most).
    // LC 3: N = 106.368, M = 11.142, e = 0.1047: 46.32 / 29.39. LC 4 (four):
    //   the surcharge with its weight, no V6, no line load: N = 106.368, M =
    //   30.230 - 1.295 x 5.2292 - 0.36 x 3.2739 + 0.995 x 13.53 = 35.742, e =
    //   0.3360: 37.853 (1 +- 0.7175) = 65.01 / 10.69. 65.01 / 1.3 = 50.0, the mean 136.288 / 2.81
    //   = 48.5 -> 50 + 10 = 60.
    // Stem: the surcharge and the line load absent: M3 = -24.6 + 3.2619 x
    //   1.15 / 3 = -23.350, Md = -33.16; N = -8.3375, Nd = -11.84; design
    //   23.350 + 8.3375 x 0.095 = 24.142, h = 24: Mu = 4 224 790 in range 1:
    //   x = 3.3072 cm, Z = 184 590 N: 3.692 - 8.3375 x 0.035 = 3.40 (with the
    //   surcharge's pressure -20.343: 2.93).
    // Toe: the same arrangement on the heel side (e = +0.3256), the far
    //   cantilever: 10.068 + 45.941 x 1.70 / 2.81 = 37.861; (20.135 + 37.861)
    //   x 2.89 / 6 = 27.935 - (17.041 + 30.6) x 0.85 = -12.560, Md = -17.83
    //   (pulling the top), h = 67: Mu = 2 197 910, x = 2.4772 cm, Z = 33 214
    //   N: 0.66 (with the larger pressure at the toe edge 31.02).
    // Heel: pressure only, V6, no line load (N = 122.758, M = 5.674, e =
    //   +0.0462 on the heel side: 43.686 (1 +- 0.0987) = 47.997 / 39.375),
    //   the near cantilever: 39.375 + 8.623 x (1.70 + 0.29) / 2.81 = 45.481;
    //   (95.995 + 45.481) x 0.6724 / 6 = 15.855 - (16.880 + 14.76) x 0.41 =
    //   2.882 kNm/m, Md = 4.09; N = 17.128 x 0.82 / 2.81 = 4.998, Nd = 7.10;
    //   design 2.882 + 4.998 x 0.31 = 4.432: x = 1.4786, Z = 11 654 N: 0.233
    //   + 0.175 = 0.41.
    // Proposals: stem 3.40 > 3.3: o8/10; spurs 0.66 -> 0.72 x 7 = 5.04:
    //   o10/10; diagonals 1.70 -> 5.04: o10/10; corner bars 5.04 x 1.05 =
    //   5.29: o10/10.
    {.name = "the_surcharge_away_leaves_a_line_moment_on_the_stem",
     .in = input_of({"1.87", "0.72", "0.56", "1.70", "0.29", "0.82", "17.9", "33.6", "4.7", "16.5",
                     "17.6", "0", "0", "-24.6", "0", "1.9", "0"}),
     .material = {.norm = standard::din_1045_1, .concrete_c = "25"},
     .listing =
         {.geometry = {geometry_line(h_label, "   1.87"), geometry_line(h1_label, "   0.72"),
                       geometry_line(h2_label, "   0.56"), geometry_line(l1_label, "   1.70"),
                       geometry_line(d_label, "   0.29"), geometry_line(l2_label, "   0.82"),
                       geometry_line(l_label, "   2.81")},
          .loads = {"Nutzlast p oben                   :   16.50 kN/m2",
                    "Nutzlast p unten                  :   17.60 kN/m2"},
          .line_load_rows = {"Vertikal          0.00           0.00",
                             "Horizontal        0.00           1.90",
                             "Moment          -24.60           0.00"},
          .sliding = {"Staendige Last :              5.84   >  1.5",
                      "Voll - Last    :              3.24   >  1.5"},
          .load_cases = {load_case_block(lc_1, "  0.326", "  0.468", "   -56.01", "   -10.07"),
                         load_case_block(lc_2, "  0.326", "  0.937", "   -56.01", "   -10.07"),
                         load_case_block(lc_3, "  0.105", "  0.937", "   -46.32", "   -29.39"),
                         load_case_block(lc_4, "  0.336", "  0.937", "   -65.01", "   -10.69")},
          .governing = "     65.01",
          .required = "     60",
          .soil_weight = "     17.90",
          .friction = "     33.60",
          .wall_friction = "      4.70"},
     .sections =
         section_lines({"Aufgehende Wand       :        Md =    -33.16 kNm/m",
                        " 1 - 1                         Nd =    -11.84 kN/m",
                        "                          erf. as =      3.40 cm2/m"},
                       {"Vorderer Sporn        :        Md =    -17.83 kNm/m",
                        " 2 - 2                    erf. as =      0.66 cm2/m"},
                       {"Hinterer Sporn        :        Md =      4.09 kNm/m",
                        " 3 - 3                         Nd =      7.10 kN/m",
                        "                          erf. as =      0.41 cm2/m"},
                       {"Vorschlag  vertikale  Bewehrung  o8/10 = 5.03 cm2/m fuer die Wand",
                        "Vorschlag horizontale Bewehrung o10/10 = 7.85 cm2/m fuer den Sporn",
                        "        Empfehlung Schraegeisen o10/10 = 7.85 cm2/m in der Ecke",
                        "Eckeisen + Verteiler  Bewehrung o10/10 = 7.85 cm2/m umlaufend"})},

    // Guards the ground pressure over every arrangement: the listing said
    // "max. vorh. Bodenpressung 90.00" and "erf. zul. 70" where the surcharge
    // behind the wall away leaves 93.45 at the heel edge. H 2.77, H1 0.56, no
    // cover, L1 1.00, D 0.48, L2 0.40; 18.6 kN/m3, phi 33.7, delta 8.5; p 3.4
    // behind, none in front; Vg 54.1, Hg 5.7, Hq 3.2, Mq -22.2; B25 / BSt 500;
    // edge distance 0.07.
    // ka = 0.26574, Hw = 2.21, L = 1.88: E1..E5 = 1.9968, 12.0706, 6.1172,
    //   0.7750, 0.5060; V2..V5 = 26.52, 26.32, 16.4424, 1.36; a2 = -0.30, a4 =
    //   0.74; z1 = 1.665, z2 = 1.2967, z3 = z5 = 0.28, z4 = 0.1867.
    // Sliding: 123.382 x 0.66692 / 24.663 = 3.34; full with Hq: 123.382 x
    //   0.66692 / 30.365 = 2.71.
    // LC 1: N = 123.382, M = 12.167 - 0.145 - 1.713 - 15.652 + 0.30 x 80.62 -
    //   5.7 x 2.77 = 3.055, e = 0.0248: 65.629 (1 +- 0.0790) = 70.82 / 60.44.
    // LC 2 (eight): the surcharge absent with the line load: M = 3.055 + 22.2
    //   - 3.2 x 2.77 = 16.391, e = +0.1329, the largest: 65.629 (1 +- 0.4240)
    //   = 93.45 / 37.80 (with the surcharge's pressure 0.1048 at most: its
    //   moment 1.665 x 1.9968 + 0.28 x 0.506 = 3.466 turns towards the toe).
    // LC 3: N = 70.642, M = 0.154, e = 0.0022: 37.84 / 37.31.
    // LC 4 (four, V6 = 0): with the line load N = 124.742, M = 13.931, e =
    //   0.1117: 66.352 (1 +- 0.3564) = 90.00 / 42.70.
    // 93.45 / 1.3 = 71.9, the mean 124.742 / 1.88 = 66.4 -> 70 + 10 = 80.
    // Toe: pressure only, no line load (N = 123.382, M = -0.411, e = -0.0033:
    //   66.327 / 64.931), the near cantilever: 64.931 + 1.395 x 0.88 / 1.88 =
    //   65.584; (132.653 + 65.584) / 6 - 14 x 0.5 = 33.040 - 7 = 26.040; h =
    //   49: Mu = 4 556 930, x = 3.6514 cm, Z = 95 286 N: 1.91.
    // Heel: the surcharge absent with the line load (93.455 / 37.803), the
    //   near cantilever: 37.803 + 55.652 x 1.48 / 1.88 = 81.614; (186.910 +
    //   81.614) x 0.16 / 6 = 7.161 - (16.442 + 5.6) x 0.2 = 2.752 kNm/m; N =
    //   (5.7 + 0.775 + 6.1172 + 12.0706 + 3.2) x 0.4 / 1.88 = 5.928; design
    //   2.752 + 5.928 x 0.21 = 3.997: x = 1.4543, Z = 14 417 N: 0.288 + 0.207
    //   = 0.50.
    // Stem: the surcharge's pressure, no line load: 5.7 x 2.21 + 12.0706 x
    //   0.7367 + 1.9968 x 1.105 = 23.695, N = -26.52 - 54.1 = -80.62; design
    //   23.695 + 80.62 x 0.17 = 37.401: x = 4.3286, Z = 165 600 N: 3.312 -
    //   2.822 = 0.49.
    // Proposals: stem 0.49 -> 0.48 x 7 = 3.36: o8/10; spurs 1.91 -> 0.56 x 7
    //   = 3.92: o8/10; diagonals 3.92: o8/10; corner bars 3.92 x 1.05 =
    //   4.116: o8/10.
    {.name = "the_edge_pressure_without_the_surcharge_governs",
     .in = input_of({"2.77", "0.56", "0.00", "1.00", "0.48", "0.40", "18.6", "33.7", "8.5", "3.4",
                     "0", "54.1", "5.7", "0", "0", "3.2", "-22.2"}),
     .material = b25_bst_500,
     .listing =
         {.geometry = {geometry_line(h_label, "   2.77"), geometry_line(h1_label, "   0.56"),
                       geometry_line(h2_label, "   0.00"), geometry_line(l1_label, "   1.00"),
                       geometry_line(d_label, "   0.48"), geometry_line(l2_label, "   0.40"),
                       geometry_line(l_label, "   1.88")},
          .loads = {"Nutzlast p oben                   :    3.40 kN/m2",
                    "Nutzlast p unten                  :    0.00 kN/m2"},
          .line_load_rows = {"Vertikal         54.10           0.00",
                             "Horizontal        5.70           3.20",
                             "Moment            0.00         -22.20"},
          .sliding = {"Staendige Last :              3.34   >  1.5",
                      "Voll - Last    :              2.71   >  1.5"},
          .load_cases = {load_case_block(lc_1, "  0.025", "  0.313", "   -70.82", "   -60.44"),
                         load_case_block(lc_2, "  0.133", "  0.627", "   -93.45", "   -37.80"),
                         load_case_block(lc_3, "  0.002", "  0.627", "   -37.84", "   -37.31"),
                         load_case_block(lc_4, "  0.112", "  0.627", "   -90.00", "   -42.70")},
          .governing = "     93.45",
          .required = "     80",
          .soil_weight = "     18.60",
          .friction = "     33.70",
          .wall_friction = "      8.50"},
     .sections =
         section_lines({"Aufgehende Wand       :         M =     23.70 kNm/m",
                        " 1 - 1                          N =    -80.62 kN/m",
                        "                          erf. as =      0.49 cm2/m"},
                       {"Vorderer Sporn        :         M =     26.04 kNm/m",
                        " 2 - 2                    erf. as =      1.91 cm2/m"},
                       {"Hinterer Sporn        :         M =      2.75 kNm/m",
                        " 3 - 3                          N =      5.93 kN/m",
                        "                          erf. as =      0.50 cm2/m"},
                       {"Vorschlag  vertikale  Bewehrung  o8/10 = 5.03 cm2/m fuer die Wand",
                        "Vorschlag horizontale Bewehrung  o8/10 = 5.03 cm2/m fuer den Sporn",
                        "        Empfehlung Schraegeisen  o8/10 = 5.03 cm2/m in der Ecke",
                        "Eckeisen + Verteiler  Bewehrung  o8/10 = 5.03 cm2/m umlaufend"})},

    // Guards the triangle of a gaping joint on the heel side: placed at the
    // toe edge it overstated the toe until base slab and stem grew to H1 0.38
    // and D 0.43, and the heel was listed with 1.63 cm2/m where it needs 9.81.
    // H 1.85, H1 0.29, no cover, L1 1.81, D 0.34, L2 0.58; 19.8 kN/m3, phi 33,
    // delta 3.1; no surcharges; Vg 97.9, Hg 13.9, Mg -15.0, Vq 91.8; B15 /
    // BSt 220; edge distance 0.05.
    // ka = 0.28649, Hw = 1.56. LC 1 needs L2 = 0.63 (5 lengthenings; at 0.62
    //   e = 0.4656 > 2.77 / 6): L = 2.78, E2..E4 = 6.9022, 2.5662, 0.2385;
    //   V2..V4 = 13.26, 20.155, 19.4594; a2 = -0.59, a4 = 1.075; z2 = 0.81,
    //   z3 = 0.145, z4 = 0.0967.
    // Sliding: 150.774 x 0.64941 / 23.607 = 4.15; full without Vq (the
    //   worse; no surcharges): the same 4.15.
    // LC 1: N = 150.774, M = 20.919 + 15 - 0.023 - 0.372 - 5.591 + 0.59 x
    //   111.16 - 13.9 x 1.85 = 69.802, e = 0.4630 <= 0.4633: 54.235 (1 +-
    //   0.99922) = 108.43 / 0.04.
    // LC 2 = LC 4 (no surcharges: the arrangements with Vq alike): N =
    //   242.574, M = 69.802 + 0.59 x 91.8 = 123.964, e = +0.5110 > L/6: c =
    //   1.39 - 0.5110 = 0.8790, 3c = 2.64 from the heel edge, p = 485.149 /
    //   2.6369 = 183.99.
    // LC 3: N = 52.874, M = 22.756, e = 0.4304: 19.019 (1 +- 0.9289) = 36.69
    //   / 1.35. 183.99 / 1.3 = 141.5 -> 150.
    // Toe (with Vq), the far cantilever: 3c = 2.637 reaches 1.667 past D +
    //   L2 = 0.97: p = 183.985 (1 - 0.97 / 2.6369) = 116.305; 116.305 x
    //   1.6669^2 / 6 = 53.859 - 1.81 x 0.29 x 25 x 0.905 = 41.983 kNm/m; h =
    //   24: Mu = 7 347 110 in range 2: x = 5.6439 cm, Z = 332 410 N: 15.11
    //   (with the larger pressure at the toe edge 214.30 on the thickened
    //   wall).
    // Heel (with Vq), the near cantilever, L2 = 0.63 < 3c: p = 183.985 (1 -
    //   0.63 / 2.6369) = 140.028; (367.970 + 140.028) x 0.3969 / 6 = 33.604 -
    //   (19.459 + 4.5675) x 0.315 = 26.036 kNm/m, pulling the bottom; N =
    //   (13.9 + 0.2385 + 2.5662 + 6.9022) x 0.63 / 2.78 = 5.350; design 26.036
    //   + 5.350 x 0.095 = 26.544: x = 4.5441 cm, Z = 206 380 N: 9.381 +
    //   0.426 = 9.81.
    // Stem without Vq: M = -15 + 13.9 x 1.56 + 6.9022 x 0.52 = 10.273, N =
    //   -13.26 - 97.9 = -111.16; design 10.273 + 111.16 x 0.12 = 23.612: x =
    //   4.3589, Z = 149 950 N: 6.816 - 8.843 = -2.03 (with Vq, N = -202.96:
    //   -6.04).
    // Proposals: stem 2.03 -> 0.34 x 7 = 2.38: o8/15; spurs 15.11 > 15:
    //   o16/10; diagonals 1.19 -> 0.29 x 7 = 2.03: o8/15; corner bars 15.11 /
    //   4 x 1.05 = 3.97: o8/10.
    {.name = "a_joint_gaping_on_the_heel_side_needs_no_thickening",
     .in = input_of({"1.85", "0.29", "0.00", "1.81", "0.34", "0.58", "19.8", "33.0", "3.1", "0",
                     "0", "97.9", "13.9", "-15.0", "91.8", "0", "0"}),
     .material = b15_bst_220,
     .listing =
         {.geometry = {geometry_line(h_label, "   1.85"), geometry_line(h1_label, "   0.29"),
                       geometry_line(h2_label, "   0.00"), geometry_line(l1_label, "   1.81"),
                       geometry_line(d_label, "   0.34"), geometry_line(l2_label, "   0.63", true),
                       geometry_line(l_label, "   2.78")},
          .loads = {"Nutzlast p oben                   :    0.00 kN/m2",
                    "Nutzlast p unten                  :    0.00 kN/m2"},
          .line_load_rows = {"Vertikal         97.90          91.80",
                             "Horizontal       13.90           0.00",
                             "Moment          -15.00           0.00"},
          .sliding = {"Staendige Last :              4.15   >  1.5",
                      "Voll - Last    :              4.15   >  1.5"},
          .load_cases = {load_case_block(lc_1, "  0.463", "  0.463", "  -108.43", "    -0.04"),
                         load_case_block(lc_2, "  0.511", "  0.927",
                                         "  -183.99", "     0.00", {gaping("  2.64")}),
                         load_case_block(lc_3, "  0.430", "  0.927", "   -36.69", "    -1.35"),
                         load_case_block(lc_4, "  0.511", "  0.927",
                                         "  -183.99", "     0.00", {gaping("  2.64")})},
          .governing = "    183.99",
          .required = "    150",
          .soil_weight = "     19.80",
          .friction = "     33.00",
          .wall_friction = "      3.10"},
     .sections =
         section_lines({"Aufgehende Wand       :         M =     10.27 kNm/m",
                        " 1 - 1                          N =   -111.16 kN/m",
                        "                          erf. as =     -2.03 cm2/m"},
                       {"Vorderer Sporn        :         M =     41.98 kNm/m",
                        " 2 - 2                    erf. as =     15.11 cm2/m"},
                       {"Hinterer Sporn        :         M =     26.04 kNm/m",
                        " 3 - 3                          N =      5.35 kN/m",
                        "                          erf. as =      9.81 cm2/m"},
                       {"Vorschlag  vertikale  Bewehrung  o8/15 = 3.35 cm2/m fuer die Wand",
                        "Vorschlag horizontale Bewehrung o16/10 = 20.1 cm2/m fuer den Sporn",
                        "        Empfehlung Schraegeisen  o8/15 = 3.35 cm2/m in der Ecke",
                        "Eckeisen + Verteiler  Bewehrung  o8/10 = 5.03 cm2/m umlaufend"})},
};

class retaining_wall_run_listing : public retaining_wall_run,
                                   public ::testing::WithParamInterface<listed_wall> {};

TEST_P(retaining_wall_run_listing, matches_the_hand_calculation) {
  const listed_wall& wall = GetParam();
  if (wall.sample_material_and_prices) {
    add_sample_files({"material.dat", "preise.dat"});
  } else {
    folder_.write_file("material.dat", material_file(wall.material));
  }
  write_input(wall.in);
  run_and_compare(wall.listing, wall.picture);
  if (!wall.sections.empty()) {
    const std::vector<std::string> lines = read_lines("ergebnis.003");
    EXPECT_EQ(lines_from(lines, wall.sections.front(), wall.sections.size()), wall.sections);
  }
}

std::string row_name(const ::testing::TestParamInfo<listed_wall>& row) { return row.param.name; }

INSTANTIATE_TEST_SUITE_P(table, retaining_wall_run_listing, ::testing::ValuesIn(listed_walls),
                         row_name);

TEST_F(retaining_wall_run, worked_wall_shows_its_sketch_and_one_key_wait) {
  use_standard(standard::din_1045_88);
  write_input({});
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  // The sketch's labels and title, as the headless screen shows them.
  EXPECT_NE(result.standard_output.find("  2.30m\n 3.00m\nS C H N I T T   W I N K E L S T U E T Z"),
            std::string::npos)
      << result.standard_output;
  EXPECT_EQ(occurrences(result.standard_output, "Weiter durch beliebige Taste"), 1);
}

TEST_F(retaining_wall_run, a_lower_wall_under_a_line_moment_against_the_earth_pressure) {
  // (Next to the table's a_line_moment_against_the_earth_pressure_pulls_the_front_face.)
  // The same on a 2.0 m wall (Vg 25, Mg -40); the listing said "erf. as =
  // 3.30". Hw = 1.6: E1 = 1.39692 x 1.6 = 2.2351, E2 = 18 x 0.279384 x
  // 1.6^2 / 2 = 6.4370. Stem: with the surcharge's pressure M = -40 +
  // 6.4370 x 1.6 / 3 + 2.2351 x 0.8 = -34.779 (4.413); without it -40 +
  // 3.4331 = -36.567, N = -12 - 25 = -37; design M = 36.567 + 3.7 =
  // 40.267, Mu = 7 046 710 in range 1: x = 4.3672 cm, Z = 4.3672^2 x
  // 324 100 / 20.6328 = 299 590 N: 5.9918 - 37 x 0.035 = 4.697: 4.70,
  // o8/10.
  // Heel: the line moment turns every resultant to the heel side; the
  // surcharge absent, without V6: N = 107.7, M = 28.025, e = 0.2602:
  // 46.826 (1 +- 0.6788) = 78.612 / 15.040; under the back face 15.040 +
  // 63.572 x 0.8 / 2.3 = 37.152; (157.224 + 37.152) x 1.5^2 / 6 = 72.891
  // - (43.2 + 15) x 0.75 = 29.241 kNm/m; N = (6.4370 + 3.2185 + 0.4023) x
  // 1.5 / 2.3 = 6.559; design 29.241 + 6.559 x 0.15 = 30.225: x = 3.8807,
  // Z = 156 840 N: 3.137 + 0.230 = 3.366 > 3.3: the spurs take o8/10 (toe
  // 0.05 at most). Diagonals 2.35 and corner bars stay at the foot minimum
  // 2.8 (o8/15).
  // Price: formwork (0.5 + 0.3 + 1.5 + 4) x 1.05 = 6.615 (6.6150002:
  // 6.62), concrete (0.8 + 0.6) x 1.05 = 1.47; steel 4.6968 x 2.5 x 1.57 =
  // 18.435 + 3.3664 x 2.9 x 1.57 = 15.327 + 2.94 x 5.4 x 1.57 = 24.925 +
  // 2.8 x 1.58 x 0.785 = 3.473: 62.160 x 1.375 = 85.47 kg. 132.30 + 147.00
  // + 85.47 = 364.77; / 1.6 = 227.98.
  wall_input in;
  in.h = "2.0";
  in.line_loads[0] = "25";
  in.line_loads[2] = "-40";
  const std::vector<std::string> lines = listing_lines(in);
  EXPECT_EQ(lines_from(lines, "Aufgehende Wand       :         M =    -36.57 kNm/m", 3),
            (std::vector<std::string>{"Aufgehende Wand       :         M =    -36.57 kNm/m",
                                      " 1 - 1                          N =    -37.00 kN/m",
                                      "                          erf. as =      4.70 cm2/m"}));
  EXPECT_EQ(lines_from(lines, "Hinterer Sporn        :         M =     29.24 kNm/m", 3),
            (std::vector<std::string>{"Hinterer Sporn        :         M =     29.24 kNm/m",
                                      " 3 - 3                          N =      6.56 kN/m",
                                      "                          erf. as =      3.37 cm2/m"}));
  EXPECT_TRUE(has_line(lines, "Vorschlag  vertikale  Bewehrung  o8/10 = 5.03 cm2/m fuer die Wand"));
  EXPECT_TRUE(
      has_line(lines, "Vorschlag horizontale Bewehrung  o8/10 = 5.03 cm2/m fuer den Sporn"));
  EXPECT_TRUE(has_line(lines, "     Material    6.62 m2  1.47 m3   85.47 kg"));
  EXPECT_TRUE(has_line(lines, "1.00 m Laenge    132.30   147.00    85.47   364.77     227.98"));
}

TEST_F(retaining_wall_run, the_sample_wall) {
  // The sample folder's wall (the worked wall under the sample material and
  // prices): the full-load sliding without the surcharge weights, 117.2 x
  // 0.57735 / 26.821 = 2.52 (was 2.74); the toe from the surcharge with its
  // weight, without the surcharge in front (N 124.70, M -11.636, e -0.0933,
  // edges 67.415 / 41.02, under the stem face 61.676): (2 x 67.415 +
  // 61.676) x 0.5^2 / 6 - (4.5 + 0.5 x 0.4 x 25) x 0.5 / 2 = 5.813, x 1.42
  // = 8.25 (LC 2 without the surcharge in front 8.19, with it 7.88), h =
  // 35, betaR 2171.43: Mu = 1 017 240, x = 1.5656, Z = 29 483 N: 0.59
  // (0.56); the heel from LC 2 without the surcharge's
  // weight, -17.530 x 1.42 = -24.89 (-24.60), design -14.906: 1.526 + 0.612
  // = 2.14 (2.12). The stem, 19.453 x 1.42 = 27.62 and -19.5 x 1.42 =
  // -27.69, design 21.403: 3.118 - 0.683 = 2.44; the load cases, 71.20 and
  // 60, and the proposals and price stay: 2.44 x 3.5 x 1.57 = 13.386 +
  // 12.748 + 29.541 + 3.473 = 59.148 x 1.375 = 81.33 kg; 36.5 x 8.715 =
  // 318.10, 111 x 1.785 = 198.14, 1.215 x 81.33 = 98.82: 615.05; / 2.6 =
  // 236.56.
  add_sample_files({"material.dat", "projekt.dat", "preise.dat", "kv_wst.inp"});
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  const std::vector<std::string> lines = read_lines("ergebnis.003");
  EXPECT_EQ(lines_from(lines, "Vorhandene Gleitsicherheit", 4),
            (std::vector<std::string>{"Vorhandene Gleitsicherheit", std::string(26, '-'),
                                      "Staendige Last :              2.88   >  1.5",
                                      "Voll - Last    :              2.52   >  1.5"}));
  EXPECT_EQ(lines_from(lines, "max. vorh. Bodenpressung          :     71.20 kN/m2", 2).back(),
            "erf. zul. Sohlpressung DIN 1054   :     60    kN/m2");
  EXPECT_EQ(lines_from(lines, "Material fuer die Biegebemessung  DIN 1045-1 / DIN EN 1992", 26),
            (std::vector<std::string>{
                "Material fuer die Biegebemessung  DIN 1045-1 / DIN EN 1992",
                std::string(32, '-'),
                "Beton  C 30/37     Stahl  BSt 500S(B)",
                "",
                "",
                "Schnittgroessen und Bewehrung",
                std::string(29, '-'),
                "Aufgehende Wand       :        Md =     27.62 kNm/m",
                " 1 - 1                         Nd =    -27.69 kN/m",
                "                          erf. as =      2.44 cm2/m",
                "",
                "Vorderer Sporn        :        Md =      8.25 kNm/m",
                " 2 - 2                    erf. as =      0.59 cm2/m",
                "",
                "Hinterer Sporn        :        Md =    -24.89 kNm/m",
                " 3 - 3                         Nd =     24.84 kN/m",
                "                          erf. as =      2.14 cm2/m",
                "",
                "Vorschlag  vertikale  Bewehrung  o8/15 = 3.35 cm2/m fuer die Wand",
                "Vorschlag horizontale Bewehrung  o8/15 = 3.35 cm2/m fuer den Sporn",
                "        Empfehlung Schraegeisen  o8/15 = 3.35 cm2/m in der Ecke",
                "Eckeisen + Verteiler  Bewehrung  o8/15 = 3.35 cm2/m umlaufend",
                rissesicherung,
                " ",
                "RICHTPREIS ORTBETON Preisdatenbank Musterpreise Rohbau 2024",
                ruler_66}));
  EXPECT_TRUE(has_line(lines, "     Material    8.72 m2  1.79 m3   81.33 kg"));
  EXPECT_TRUE(has_line(lines, "1.00 m Laenge    318.10   198.14    98.82   615.05     236.56"));
}

TEST_F(retaining_wall_run, a_base_slab_one_step_below_the_wall_height_stops_there_too) {
  // Guards the equality of the limit: with 1000 kN/m the 20th thickening
  // would make H1 the same 32-bit value as H (it was made, and the price
  // per m2 divided by 0). Same geometry as with 1200 kN/m, pressures
  // smaller: toe M = 218.03 kNm/m (the first arrangement: (2 x 450.488 +
  // 449.358) / 6 - 7.025; Mu = 38.16e6 > 36.97e6), heel 217.92.
  // Stem: design M = 0.00007 + 1000.07 x 0.105 = 105.01, x = 25 - sqrt(482.94 -
  // 162.27) = 7.093 cm, Z = (7.093 - 17.907 x 0.135) x 175 000 = 818 170
  // N: 16.36 - 35.00 = -18.64;
  // proposals o16/10, o8/15, 9.32: o12/10, 4.66 x 1.05 = 4.89: o8/10.
  // Steel 18.64 x 1.2403 = 23.12 + 8.86 + 4.893 x 5.6049 = 27.42 + 9.32 x
  // 1.1084 = 10.33: 69.73 x 1.375 = 95.881 kg; 60.69 + 70.035 + 95.881 =
  // 226.606; per m2 / 0.0099999905 = 22660.60.
  const std::vector<std::string> lines = low_wall_listing("1000");
  EXPECT_EQ(lines_from(lines, geometry_line(h_label, "   0.30"), 2),
            (std::vector<std::string>{geometry_line(h_label, "   0.30"),
                                      geometry_line(h1_label, "   0.29", true)}));
  EXPECT_EQ(lines_from(lines, "Vorderer Sporn        :         M =    218.03 kNm/m", 2),
            (std::vector<std::string>{"Vorderer Sporn        :         M =    218.03 kNm/m",
                                      "*** Biegebemessung Schnitt 2-2" + slab_reaches_height}));
  EXPECT_EQ(lines_from(lines, "Hinterer Sporn        :         M =    217.92 kNm/m", 3).back(),
            "*** Biegebemessung Schnitt 3-3" + slab_reaches_height);
  EXPECT_TRUE(has_line(lines, "                          erf. as =    -18.64 cm2/m"));
  EXPECT_TRUE(has_line(lines, "1.00 m Laenge     60.69    70.04    95.88   226.61   22660.60"));
}

TEST_F(retaining_wall_run, the_last_thickening_below_the_wall_height_is_still_made) {
  // The sound side of the limit: with 900 kN/m the toe fails at H1 = 0.28
  // (M = 197.29 kNm/m, h = 24: Mu = 34.53e6 > 576 x 33.8 x 1750 =
  // 34.07e6); 0.28 + 0.01 = 0.29 lies below H, so the wall thickens and
  // holds there. Toe (LC 2: 408.326 / 398.360 kN/m2): M = 196.41, range
  // 3: x = 30.395 - sqrt(923.88 - 591.71) = 12.170 cm, Z = 12.170 x 80.71
  // x 1750 = 1 718 880 N: 34.38. Without V6 (N = 918.655, M = -4.35536 +
  // 0.645 x 5 = -1.13036, e = 0.0012305: 401.159 (1 +- 0.003224) = 402.452
  // / 399.866): 399.866 + 2.586 x 1.29 / 2.29 = 401.322; (804.904 +
  // 401.322) / 6 - (1.8 + 7.25) / 2 = 196.51: x = 30.395 - sqrt(923.88 -
  // 592.00) = 12.178 cm, Z = 1 720 000 N: 34.40, the largest of the
  // twelve (the surcharge absent 196.49, with its weight 196.30). Heel: LC 4 M
  // = 196.09 (34.32); LC 2 without V6 and V5: 399.866 + 2.586 / 2.29 =
  // 400.995; (799.732 + 400.995) / 6 - (0.18 + 7.25) / 2 = 196.41, N =
  // 0.28, design 196.44: x = 12.172, 34.38 + 0.01 = 34.39, the largest of
  // the twelve (the surcharge absent: 196.43 with N = 0.10, 34.388). No
  // not-met line. Price: stem 16.92, spurs 34.40 (Manuell
  // waehlen), diagonals 8.46, corner bars 34.40 / 4 x 1.05 = 9.03: 16.92 x
  // 1.2403 = 20.98 + 34.40 x 4.3646 = 150.15 + 9.03 x 5.6049 = 50.61 +
  // 8.46 x 1.1084 = 9.38: 231.12 x 1.375 = 317.79 kg; 60.69 + 70.035 +
  // 317.79 = 448.51; / 0.0099999905 = 44851.14.
  const std::vector<std::string> lines = low_wall_listing("900");
  EXPECT_TRUE(has_line(lines, geometry_line(h1_label, "   0.29", true)));
  EXPECT_EQ(lines_from(lines, "Vorderer Sporn        :         M =    196.51 kNm/m", 7),
            (std::vector<std::string>{"Vorderer Sporn        :         M =    196.51 kNm/m",
                                      " 2 - 2                    erf. as =     34.40 cm2/m", "",
                                      "Hinterer Sporn        :         M =    196.41 kNm/m",
                                      " 3 - 3                          N =      0.28 kN/m",
                                      "                          erf. as =     34.39 cm2/m", ""}));
  EXPECT_TRUE(has_line(lines, "1.00 m Laenge     60.69    70.04   317.79   448.51   44851.14"));
  EXPECT_EQ(occurrences(folder_.read_file("ergebnis.003"), "nicht erfuellt"), 0);
}

TEST_F(retaining_wall_run, a_base_slab_a_32_bit_sum_below_the_wall_height_is_not_made) {
  // Guards the bound on the centimetre grid: 0.10 plus forty steps of 0.01
  // is 0.49999982 in 32 bits, below H = 0.50, and the slab was made that
  // thick (a stem of 1.8e-7 m and a price per m2 of 6.6e9). H 0.5, H1 = D
  // = 0.10, H2 0.10, L1 = L2 = 1.00, Vg 3350; edge distance 0.04.
  // 39 thickenings to 0.48999983; the next would be 0.49999982 > 0.495:
  // the last pass runs on H1 = D = 0.49 (marked), Hw = 0.01, L = 2.49.
  // V1 = 1.8, V2 = 0.49 x 0.01 x 25 = 0.1225, V3 = 2.49 x 0.49 x 25 =
  //   30.5025, V4 = 0.18, V5 = V6 = 5; a1 = a4 = 0.745, a2 = 0.
  // E1 = 0.013969, E2 = 0.000251, E3 = 0.024642, E4 = 18 x 0.279384 x
  //   0.49^2 / 2 = 0.603720, E5 = 0.684490 (sum 1.327072).
  // LC 2: N = 3387.605, M = 0.1341 - 1.341 - 3.725 - 0.006915 - 0.000124 -
  //   0.006037 - 0.09861 - 0.1677 = -5.2112, e = 0.001538: 1360.484 (1 +-
  //   0.003707) = 1365.53 / 1355.44.
  // LC 4: N = 3392.605, M = 3.725 + 0.1341 - 5.3453 = -1.4862, e =
  //   0.000438: 1362.492 (1 +- 0.001056) = 1363.93 / 1361.05.
  // LC 2 without V6 (5 at 0.745): N = 3382.605, M = -1.4862, e = 0.000439:
  //   1358.476 (1 +- 0.001059) = 1359.914 / 1357.038.
  // Toe (LC 2): 1355.441 + 10.086 x 1.49 / 2.49 = 1361.476; M = (2 x
  //   1365.527 + 1361.476) / 6 - (5 + 1.8 + 12.25) / 2 = 672.56; h = 45:
  //   Mu = 117.70e6 in range 3 (limit 2025 x 33.8 x 1750 = 119.78e6): x =
  //   54.711 - sqrt(2993.36 - 2026.16) = 23.611, Z = 23.611 x 80.71 x 1750 =
  //   3 334 920 N: 66.70. Without V6: 1357.038 + 2.876 x 1.49 / 2.49 =
  //   1358.759; (2 x 1359.914 + 1358.759) / 6 - (1.8 + 12.25) / 2 = 672.74:
  //   x = 54.711 - sqrt(2993.36 - 2026.70) = 23.620, Z = 3 336 150 N:
  //   66.72, the larger.
  // Heel (LC 4): 1361.054 + 2.876 / 2.49 = 1362.209; (2 x 1361.054 +
  //   1362.209) / 6 - (5 + 0.18 + 12.25) / 2 = 672.00; N = 1.327072 / 2.49
  //   = 0.53; design M 672.114: x = 23.590, Z = 3 331 850: 66.64 + 0.02 =
  //   66.66. LC 2 without V6 and V5: 1357.038 + 2.876 / 2.49 = 1358.193;
  //   (2 x 1357.038 + 1358.193) / 6 - (0.18 + 12.25) / 2 = 672.50; design
  //   M 672.61: x = 23.613, Z = 3 335 140 N: 66.70 + 0.02 = 66.72, the
  //   largest of the twelve (the surcharge absent 672.56 with N = 0.25:
  //   66.71).
  // Stem: M = 0.000251 x 0.01 / 3 + 0.013969 x 0.005 = 0.00007, N = -0.1225
  //   - 3350 = -3350.12; design M = 3350.12 x (0.45 - 0.245) = 686.77, Mu =
  //   120.19e6 beyond range 3 and no thickening left: the not-met line in
  //   place of its steel (0 - 3350.12 x 0.035 = -117.25).
  // Proposals: stem 117.25, spurs 66.72 and diagonals 58.63: Manuell
  //   waehlen; corner bars 117.25 / 4 = 29.31 x 1.05 = 30.78: o20/10.
  // Price: formwork (1 + 0.49 + 1 + 1.0) x 1.05 = 3.6645 (3.6644998:
  //   3.66), concrete (0.49 x 2 + 0.49 x 0.5) x 1.05 = 1.28625 (1.2862495:
  //   1.29, 128.62); steel 117.254 x 1.19 x 1.57 = 219.066 + 66.723 x 3.18
  //   x 1.57 = 333.123 + 30.779 x 4.37 x 1.57 = 211.173 + 58.627 x 1.972 x
  //   0.785 = 90.756: 854.118 x 1.375 = 1174.41 kg. 73.29 + 128.625 +
  //   1174.410 = 1376.325; / (0.5 - 0.48999983 = 0.01000017) = 137630.13.
  wall_input in = low_wall("3350");
  in.h = "0.50";
  const std::vector<std::string> lines = listing_lines(in);
  EXPECT_EQ(lines_from(lines, geometry_line(h_label, "   0.50"), 7),
            (std::vector<std::string>{
                geometry_line(h_label, "   0.50"), geometry_line(h1_label, "   0.49", true),
                geometry_line(h2_label, "   0.10"), geometry_line(l1_label, "   1.00"),
                geometry_line(d_label, "   0.49", true), geometry_line(l2_label, "   1.00"),
                geometry_line(l_label, "   2.49")}));
  EXPECT_EQ(lines_from(lines, lc_2, 6),
            load_case_block(lc_2, "  0.002", "  0.830", " -1365.53", " -1355.44"));
  EXPECT_EQ(lines_from(lines, "Aufgehende Wand       :         M =      0.00 kNm/m", 16),
            (std::vector<std::string>{
                "Aufgehende Wand       :         M =      0.00 kNm/m",
                " 1 - 1                          N =  -3350.12 kN/m",
                "*** Biegebemessung Schnitt 1-1" + slab_reaches_height, "",
                "Vorderer Sporn        :         M =    672.74 kNm/m",
                " 2 - 2                    erf. as =     66.72 cm2/m", "",
                "Hinterer Sporn        :         M =    672.50 kNm/m",
                " 3 - 3                          N =      0.53 kN/m",
                "                          erf. as =     66.72 cm2/m", "",
                "Vorschlag  vertikale  Bewehrung Manuell waehlen !   fuer die Wand",
                "Vorschlag horizontale Bewehrung Manuell waehlen !   fuer den Sporn",
                "        Empfehlung Schraegeisen Manuell waehlen !   in der Ecke",
                "Eckeisen + Verteiler  Bewehrung o20/10 = 31.4 cm2/m umlaufend", rissesicherung}));
  EXPECT_TRUE(has_line(lines, "     Material    3.66 m2  1.29 m3 1174.41 kg"));
  EXPECT_TRUE(has_line(lines, "1.00 m Laenge     73.29   128.62  1174.41  1376.32  137630.13"));
  EXPECT_EQ(occurrences(folder_.read_file("ergebnis.003"), "nicht erfuellt"), 1);
}

TEST_F(retaining_wall_run, a_zero_heel_is_replaced_by_the_stem_thickness) {
  // L2 = 0 becomes D = 0.30 (marked), then grows like the short heel until
  // LC 1 keeps its middle third; only the L2 line carries the mark.
  use_standard(standard::din_1045_88);
  wall_input in;
  in.l2 = "0";
  write_input(in);
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0);
  const std::string listing = folder_.read_file("ergebnis.003");
  EXPECT_EQ(occurrences(listing, "(korrigierte Eingabe)"), 1);
  EXPECT_NE(listing.find(l2_label), std::string::npos);
}

TEST_F(retaining_wall_run, a_front_cover_above_the_stem_is_cut_to_it_and_marked) {
  // The worked wall with H2 typed 2.80, above H - H1 = 3.00 - 0.40 = 2.60:
  // designed with the soil in front up to the crest, H2 = 2.60 (marked).
  // Its weight on the toe, 0.5 x 2.6 x 18 = 23.4 kN/m in place of 4.5,
  // shifts no eccentricity by more than 18.9 x 0.9 / 127 = 0.13 m (every
  // one stays below zul. E 0.383) and adds friction: nothing is enlarged,
  // so only the H2 line carries the mark.
  wall_input in;
  in.h2 = "2.80";
  const std::vector<std::string> lines = listing_lines(in);
  EXPECT_EQ(lines_from(lines, geometry_line(h_label, "   3.00"), 7),
            (std::vector<std::string>{
                geometry_line(h_label, "   3.00"), geometry_line(h1_label, "   0.40"),
                geometry_line(h2_label, "   2.60", true), geometry_line(l1_label, "   0.50"),
                geometry_line(d_label, "   0.30"), geometry_line(l2_label, "   1.50"),
                geometry_line(l_label, "   2.30")}));
  EXPECT_EQ(occurrences(folder_.read_file("ergebnis.003"), "(korrigierte Eingabe)"), 1);
}

TEST_F(retaining_wall_run, first_run_in_the_sample_folder_shows_no_error_screen) {
  // The sample folder as shipped has no "kv-wst.jpg": there is nothing to
  // delete at the picture copy, and that is no error.
  add_sample_files({"material.dat", "projekt.dat", "preise.dat", "kv_wst.inp"});
  std::filesystem::remove(folder_.path() / "kv-wst.jpg");
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 0) << result.standard_output;
  EXPECT_EQ(folder_.read_file("kv-wst.jpg"), folder_.read_file("kv-wst1.jpg"));
  const std::string listing = folder_.read_file("ergebnis.003");
  EXPECT_NE(listing.find("WINKELSTUETZWAND"), std::string::npos);
  EXPECT_NE(listing.find("RICHTPREIS ORTBETON"), std::string::npos);
  EXPECT_EQ(folder_.read_file("ergebnis.bmp").size(), 249078u);
}

TEST_F(retaining_wall_run, without_a_price_file_every_price_is_zero) {
  // One error screen (53) naming the file, not one per read of it; the
  // quantities stay, the title is empty.
  use_standard(standard::din_1045_88);
  write_input({});
  std::filesystem::remove(folder_.path() / "preise.dat");
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 1);
  EXPECT_NE(screen_words(result.standard_output)
                .find("Die Preisdatei preise.dat fehlt im Programmordner: die Preise werden mit "
                      "0.00 ausgegeben."),
            std::string::npos)
      << result.standard_output;
  const std::vector<std::string> lines = read_lines("ergebnis.003");
  const auto heading = std::find(lines.begin(), lines.end(), "RICHTPREIS ORTBETON Preisdatenbank ");
  ASSERT_NE(heading, lines.end());
  ASSERT_GT(lines.end() - heading, 5);
  EXPECT_EQ(heading[4], "     Material" + worked_wall_quantities);
  EXPECT_EQ(heading[5], "1.00 m Laenge      0.00     0.00     0.00     0.00       0.00");
  EXPECT_EQ(folder_.read_file("ergebnis.bmp").size(), 249078u);
}

TEST_F(retaining_wall_run, a_missing_picture_variant_is_named_and_the_run_goes_on) {
  // The copy of "kv-wst1.jpg" fails: one error screen naming the picture,
  // exit 1; the listing and the sketch follow as usual.
  use_standard(standard::din_1045_88);
  write_input({});
  std::filesystem::remove(folder_.path() / "kv-wst1.jpg");
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 1);
  EXPECT_FALSE(folder_.has_file("kv-wst.jpg"));
  EXPECT_NE(screen_words(result.standard_output)
                .find("Die Ergebnisdatei kv-wst.jpg konnte nicht angelegt werden: die Quelldatei "
                      "kv-wst1.jpg fehlt im Programmordner."),
            std::string::npos)
      << result.standard_output;
  const std::string listing = folder_.read_file("ergebnis.003");
  EXPECT_NE(listing.find("1.00 m Laenge " + worked_wall_prices), std::string::npos);
  EXPECT_EQ(listing.substr(listing.size() - listing_footer.size()), listing_footer);
  EXPECT_EQ(folder_.read_file("ergebnis.bmp").size(), 249078u);
}

// Cover, listing, sketch and system picture: a refusal leaves none of them.
const std::vector<std::string> wall_result_files = {"ergebnis.001", "ergebnis.003", "ergebnis.bmp",
                                                    "kv-wst.jpg"};

struct refused_wall {
  const char* name;
  void (*change)(wall_input&);
  std::vector<std::string> messages;  // on the screen in this order, wherever it broke them
};

void PrintTo(const refused_wall& c, std::ostream* os) { *os << c.name; }

class retaining_wall_refusal : public retaining_wall_run,
                               public ::testing::WithParamInterface<refused_wall> {};

TEST_P(retaining_wall_refusal, removes_old_results_and_ends_early) {
  use_standard(standard::din_1045_88);
  wall_input in;
  GetParam().change(in);
  write_input(in);
  plant_stale_result_files(folder_, wall_result_files);
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_TRUE(words_in_order(result.standard_output, GetParam().messages));
  EXPECT_NE(result.standard_output.find("Die Winkelstuetzwand wird nicht berechnet."),
            std::string::npos);
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 0);
  expect_result_files_gone(folder_, wall_result_files);
}

const std::string negative_spur =
    " - mindestens 0 m: ein negativer Sporn wuerde die Sohle verkuerzen";
const std::string negative_load =
    " - mindestens 0 kN/m2: eine negative Nutzlast wuerde die Wand entlasten (0 ohne Nutzlast)";

// Every message begins with the line of the value it refuses, in line order.
INSTANTIATE_TEST_SUITE_P(
    table, retaining_wall_refusal,
    ::testing::Values(
        refused_wall{"no base slab",
                     [](wall_input& in) { in.h1 = "0"; },
                     {"Zeile 9 (Hoehe Wandfuss H1 [m]): Hoehe Wandfuss H1 = 0 m ist unzulaessig"}},
        refused_wall{"no stem",
                     [](wall_input& in) { in.d = "-0.3"; },
                     {"Zeile 15 (Wanddicke D [m]): Wanddicke D = -0.3 m ist unzulaessig"}},
        refused_wall{"height not above H1",
                     [](wall_input& in) { in.h = "0.4"; },
                     {"Zeile 7 (Gesamthoehe H [m]): Gesamthoehe H = 0.4 m ist unzulaessig: muss "
                      "groesser als H1 = 0.4 m sein."}},
        // Found in the order of the statics (H, phi, gamma), named in the
        // order of the file's lines.
        refused_wall{"height, soil weight and friction in line order",
                     [](wall_input& in) {
                       in.h = "-3";
                       in.gamma = "-18";
                       in.phi = "95";
                     },
                     {"Zeile 7 (Gesamthoehe H [m]): Gesamthoehe H = -3 m ist unzulaessig: muss "
                      "groesser als H1 = 0.4 m sein.",
                      "Zeile 19 (Wichte [kN/m3]): Spezifisches Gewicht = -18 kN/m3 ist "
                      "unzulaessig: es muss groesser als 0 sein.",
                      "Zeile 21 (Reibungswinkel [Grad]): Innerer Reibungswinkel = 95 Grad ist "
                      "unzulaessig: er muss zwischen 0 und 90 Grad liegen."}},
        // A toe and a heel that would shorten the base (to L = -2.7 m, once
        // refused as such): each refused as typed.
        refused_wall{"negative toe and heel",
                     [](wall_input& in) {
                       in.l1 = "-2";
                       in.l2 = "-1";
                     },
                     {"Zeile 13 (Sporn vorn L1 [m]): -2" + negative_spur + " (0 ohne Sporn vorn)",
                      "Zeile 17 (Sporn hinten L2 [m]): -1" + negative_spur + " (0 fuer L2 = D)"}},
        // Each negative value that the corrections and restarts used to
        // design as something else than typed: a base shortened by the toe,
        // a heel lengthened from below 0, a cover listed and designed
        // negative, a live load relieving the wall.
        refused_wall{"negative cover",
                     [](wall_input& in) { in.h2 = "-0.5"; },
                     {"Zeile 11 (Ueberdeckung H2 [m]): -0.5 - mindestens 0 m: eine negative "
                      "Ueberdeckung gibt es nicht (0 ohne Ueberdeckung)"}},
        refused_wall{
            "negative toe",
            [](wall_input& in) { in.l1 = "-0.5"; },
            {"Zeile 13 (Sporn vorn L1 [m]): -0.5" + negative_spur + " (0 ohne Sporn vorn)"}},
        refused_wall{"negative heel",
                     [](wall_input& in) { in.l2 = "-0.1"; },
                     {"Zeile 17 (Sporn hinten L2 [m]): -0.1" + negative_spur + " (0 fuer L2 = D)"}},
        refused_wall{"negative live load behind",
                     [](wall_input& in) { in.p_top = "-5"; },
                     {"Zeile 25 (Nutzlast oben [kN/m2]): -5" + negative_load}},
        refused_wall{"negative live load in front",
                     [](wall_input& in) { in.p_bottom = "-5"; },
                     {"Zeile 27 (Nutzlast unten [kN/m2]): -5" + negative_load}},
        refused_wall{"friction 90",
                     [](wall_input& in) { in.phi = "90"; },
                     {"Zeile 21 (Reibungswinkel [Grad]): Innerer Reibungswinkel = 90 Grad ist "
                      "unzulaessig"}},
        refused_wall{"no soil weight",
                     [](wall_input& in) { in.gamma = "0"; },
                     {"Zeile 19 (Wichte [kN/m3]): Spezifisches Gewicht = 0 kN/m3 ist unzulaessig"}},
        // Guards a Coulomb coefficient outside the range of real soils.
        refused_wall{"wall friction above phi",
                     [](wall_input& in) { in.delta = "45"; },
                     {"Zeile 23 (Wandreibung [Grad]): Wandreibungswinkel = 45 Grad ist "
                      "unzulaessig: Betrag ueber phi = 30 Grad."}},
        refused_wall{"wall friction below -phi",
                     [](wall_input& in) { in.delta = "-40"; },
                     {"Zeile 23 (Wandreibung [Grad]): Wandreibungswinkel = -40 Grad ist "
                      "unzulaessig"}}));

struct cover_at_bound {
  const char* h;
  const char* h1;
  const char* h2;
  const char* listed_h2;  // "####.##" field of the H2 line
  bool marked;            // the H2 line, the only mark of the listing
};

void PrintTo(const cover_at_bound& c, std::ostream* os) {
  *os << c.h << " / " << c.h1 << " / " << c.h2;
}

class front_cover_at_its_bound : public retaining_wall_run,
                                 public ::testing::WithParamInterface<cover_at_bound> {};

TEST_P(front_cover_at_its_bound, is_designed_as_typed_and_marked_only_where_cut) {
  const cover_at_bound& c = GetParam();
  use_standard(standard::din_1045_88);
  wall_input in;
  in.h = c.h;
  in.h1 = c.h1;
  in.h2 = c.h2;
  write_input(in);
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  const std::vector<std::string> geometry = {geometry_line(h_label, std::string("   ") + c.h),
                                             geometry_line(h1_label, std::string("   ") + c.h1),
                                             geometry_line(h2_label, c.listed_h2, c.marked),
                                             geometry_line(l1_label, "   0.50"),
                                             geometry_line(d_label, "   0.30"),
                                             geometry_line(l2_label, "   1.50"),
                                             geometry_line(l_label, "   2.30")};
  EXPECT_EQ(lines_from(read_lines("ergebnis.003"), geometry.front(), geometry.size()), geometry);
  EXPECT_EQ(occurrences(folder_.read_file("ergebnis.003"), "(korrigierte Eingabe)"),
            c.marked ? 1 : 0);
}

// The worked wall (L1 0.50, D 0.30, L2 1.50: L 2.30) with the soil in front
// up to the crest: H2 = H - H1 in the decimals typed is designed as typed,
// unmarked (it was listed "2.20 m (korrigierte Eingabe)", the binary H1 +
// H2 lying above H); a cover of 2.21 is cut to 2.60 - 0.40 = 2.20 and
// marked. Nothing else is enlarged.
INSTANTIATE_TEST_SUITE_P(table, front_cover_at_its_bound,
                         ::testing::Values(cover_at_bound{"2.50", "0.30", "2.20", "   2.20", false},
                                           cover_at_bound{"2.60", "0.40", "2.20", "   2.20", false},
                                           cover_at_bound{"2.60", "0.40", "2.21", "   2.20",
                                                          true}));

struct bound_friction {
  const char* delta;
  const char* listed;  // "######.## Grad"
};

void PrintTo(const bound_friction& c, std::ostream* os) { *os << c.delta; }

class wall_friction_at_the_bound : public retaining_wall_run,
                                   public ::testing::WithParamInterface<bound_friction> {};

TEST_P(wall_friction_at_the_bound, is_designed_after_a_refused_one) {
  // delta = +-phi is the largest wall friction a soil has: designed, also
  // in the folder a refusal has just cleared.
  use_standard(standard::din_1045_88);
  wall_input in;
  in.delta = "31";
  write_input(in);
  ASSERT_EQ(run().exit_status, 2);
  in.delta = GetParam().delta;
  write_input(in);
  const program_run_result result = run();
  // The refusal removed "kv-wst.jpg": nothing to delete, and no error.
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 0);
  const std::vector<std::string> listing = read_lines("ergebnis.003");
  EXPECT_NE(std::find(listing.begin(), listing.end(),
                      std::string("Wandreibungswinkel                : ") + GetParam().listed),
            listing.end());
  EXPECT_TRUE(folder_.has_file("ergebnis.bmp"));
  EXPECT_TRUE(folder_.has_file("kv-wst.jpg"));
}

INSTANTIATE_TEST_SUITE_P(table, wall_friction_at_the_bound,
                         ::testing::Values(bound_friction{"30", "    30.00 Grad"},
                                           bound_friction{"-30", "   -30.00 Grad"}));

TEST_F(retaining_wall_run, missing_input_file_is_refused_before_reading) {
  // Without "kv_wst.inp" every value would be 0: refused with one message,
  // no error screen per read.
  use_standard(standard::din_1045_88);
  plant_stale_result_files(folder_, wall_result_files);
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_NE(result.standard_output.find("Die Eingabedatei kv_wst.inp fehlt im Programmordner."),
            std::string::npos)
      << result.standard_output;
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 0);
  expect_result_files_gone(folder_, wall_result_files);
}

}  // namespace
