// Whole runs of the built building program in a temporary program folder,
// headless, with no keys (end of input answers every key wait): the sample
// from "KV_Decke.inp" to the cover file, the listing (the input block, the
// horizontal loads, the member blocks and their price) and the section
// plot; the marks of corrected typed values; and the refusals of input that
// cannot be designed.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "building_test_support.h"
#include "screen_words.h"
#include "stale_result_files.h"

namespace {

// A value centred in 65 columns: 33 - INT(L / 2) blanks before it.
std::string centred(const std::string& value) {
  const std::size_t before = 33 - value.size() / 2;
  return blanks(before) + value + blanks(65 - before - value.size());
}

// The sample "projekt.dat" on the cover: "Neubau Lagerhalle mit B\x81roanbau"
// (31 characters: 18 blanks before), "Hauptstra\xE1e 12, 34567 Musterstadt"
// (33: 17), "Muster Logistik GmbH" (20: 23), the fourth value padded to 66,
// the order number to 20, "Dipl.-Ing. A. Schmidt" (21: 23).
std::string sample_cover() {
  return crlf_lines({std::string(61, '-'),
                     "KV-Statik Tragwerksplanung Beton/Stahl/Holz " + today() + " Seite:",
                     std::string(66, '-'), centred("Neubau Lagerhalle mit B\x81roanbau"),
                     centred("Hauptstra\xE1"
                             "e 12, 34567 Musterstadt"),
                     centred("Muster Logistik GmbH"), std::string(66, '-'),
                     "Ingenieurb\x81ro Beispiel, Tragwerksplanung" + blanks(26),
                     "Auftrags Nr. 2024-017" + blanks(12) + "Position Nr. Pos. 1" + blanks(14),
                     "Buerogebaeude mit Flachdecken" + blanks(37), std::string(66, '-'),
                     centred("Dipl.-Ing. A. Schmidt"), " "});
}

// The input block of the sample, worked by hand:
// - length 4 x 6 = 24 m, width 6 + 6 + 7.5 x 1 = 19.5 m, area 468 m2;
//   height 3.5 + 3 x 2 + 3 = 12.5 m, volume 468 x 12.5 = 5850 m3;
// - columns 0.3 x 0.3 = 0.090, 0.4 x 0.4 = 0.160, walls 3 x 0.25 = 0.750 m2;
// - heads: EG max(4 x 0.1, 5 x 0.22 = 1.1, 4 x 0.22 + 0.4 = 1.28,
//   0.1 x 2 x 7.5 = 1.5) = 1.50; OG the same without the fifth: 1.28; the
//   DG slab has no head (line left out, one filler more);
// - self weights 25 x 0.22 = 5.5 and 25 x 0.20 = 5.0 kN/m2; totals
//   5.5 + 1.5 + 5 + 1.25 = 13.25, 5.5 + 1.5 + 2 + 1.25 = 10.25 and
//   5 + 1.5 + 2 = 8.5 (no partitions on the top floor);
// - wind zone 2, 10 < 12.5 <= 18 m: 0.80 kN/m2, no height factor.
std::vector<std::string> sample_input_block() {
  std::vector<std::string> block = sample_block_top();
  block.insert(block.end(), {
                                "Geschosshoehe der OG H2    3.00 m  Anzahl der Obergeschosse 2 ",
                                "Geschosshoehe im  DG H3    3.00 m",
                                filler,
                                "Gebaeudeabmessungen",
                                "Laenge   24.00 m   Breite   19.50 m   Flaeche    468.00 m2",
                                "Hoehe    12.50 m   Volumen   5850.00 m3",
                                filler,
                                "Eingabedaten FUNDAMENTE *",
                                "Hoehe der Fundamente aussen   0.60 m",
                                "Hoehe der Fundamente innen    0.80 m",
                                "Zul. Bodenpressung DIN 1054 / DIN EN 1997  250.00 kN/m2",
                                filler,
                                "Eingabedaten DECKEN (werden kontrolliert und ggf. korrigiert)*",
                                "Deckenhoehe  H  EG  0.22 m",
                                "Verstaerkung HV EG  0.10 m   Mind. Breite BV EG  1.50 m",
                                "Deckenhoehe  H  OG  0.22 m",
                                "Verstaerkung HV OG  0.10 m   Mind. Breite BV OG  1.28 m",
                                "Deckenhoehe  H  DG  0.20 m",
                                filler,
                                "Eingabedaten Decken LASTEN",
                                "               Eigengewicht      Ausbaulast        Nutzlast",
                                "Decke ueber EG   5.50 kN/m2      1.50 kN/m2      5.00 kN/m2",
                                "Decke ueber OG   5.50 kN/m2      1.50 kN/m2      2.00 kN/m2",
                                "Decke ueber DG   5.00 kN/m2      1.50 kN/m2      2.00 kN/m2",
                                filler,
                                "Eingabedaten zusaetzliche Gebaeude Lasten",
                                "Decke ueber EG horizontale Last    10.00 kN   Moment     0.00 kNm",
                                "Decke ueber OG horizontale Last     0.00 kN   Moment     0.00 kNm",
                                "Decke ueber DG horizontale Last     0.00 kN   Moment     0.00 kNm",
                                filler,
                                "Der globale TRENNWANDZUSCHLAG fuer EG und OG betraegt  1.25 kN/m2",
                                filler,
                                "Zusammenfassung Deckenlasten aus Eingabedaten",
                                "Gesamtlast Decke ueber EG   13.25 kN/m2",
                                "Gesamtlast Decke ueber OG   10.25 kN/m2",
                                "Gesamtlast Decke ueber DG    8.50 kN/m2",
                                filler,
                                "Binnenland WINDLAST q k betraegt  0.80 kN/m2 fuer Windzone 2 ",
                                filler,
                                "Ersatzlasten nach DIN 4149 / DIN EN 1998 fuer ERDBEBENZONE 1 ",
                                filler,
                                filler,
                            });
  return block;
}

TEST_F(building_run, sample_gives_cover_input_block_and_section) {
  folder_.add_sample_file("KV_Decke.inp");
  const program_run_result run = folder_.run("building");
  EXPECT_EQ(run.exit_status, 0) << run.standard_output;
  EXPECT_EQ(folder_.read_file("ergebnis.001"), sample_cover());

  // The opening " " and the input block byte for byte.
  std::vector<std::string> expected = {" "};
  const std::vector<std::string> block = sample_input_block();
  ASSERT_EQ(block.size(), 58u);
  expected.insert(expected.end(), block.begin(), block.end());
  const std::vector<std::string> lines = listing();
  ASSERT_GT(lines.size(), expected.size() + 4);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 59), expected);
  // The footer: the seventh project value (56 characters: 5 blanks before).
  const std::vector<std::string> footer = {
      " ", std::string(66, '-'),
      centred("Ingenieurb\x81ro Beispiel - Musterweg 3 - 34567 Musterstadt"), " "};
  EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()), footer);

  // Step 10 after the slabs and the vertical loads: the earthquake section
  // of zone 1, the horizontal loads and moments, the member blocks and
  // their price. The extra load of
  // 10 kN at EG goes to the five walls over four storeys of 12.5 / 4 =
  // 3.125 m: 0.5 kN a wall and storey, 2.00 kN at the foot and 1.50 kN
  // above EG; moments 0.5 x 3.125 x (4 + 3 + 2 + 1) = 15.63 kNm and
  // 0.5 x 3.125 x 9 = 14.06 kNm.
  const auto at = [&](const std::string& line, long from = 0) {
    return std::find(lines.begin() + from, lines.end(), line) - lines.begin();
  };
  const long vertical = at("UEBERSICHT DER VERTIKALLLASTEN charakteristische Geschosslasten");
  const long quake = at("ERDBEBEN horizontale Ersatzlasten - vereinfachtes Verfahren");
  const long loads = at("UEBERSICHT DER HORIZONTALLASTEN charakteristische Gebaeudelasten");
  const long moments = at("UEBERSICHT DER MOMENTENBELASTUNG charakteristische Gebaeudelasten");
  const long price = at("RICHTPREIS ORTBETON Preisdatenbank Musterpreise Rohbau 2024", moments);
  EXPECT_EQ(quake, vertical + 13);  // after the tables and two lines of three blanks
  EXPECT_LT(quake, loads);
  EXPECT_LT(loads, moments);
  EXPECT_LT(moments, price);
  EXPECT_LT(price, static_cast<long>(lines.size()));
  EXPECT_EQ(lines[quake + 6], "Sd max fuer Bedeutungs-Kat. II           1.00 ");
  EXPECT_EQ(lines[loads + 5], "   Zusaetzliche Lasten       0.00          0.00          1.50  kN");
  EXPECT_EQ(lines[loads + 10], "   Zusaetzliche Lasten       0.00          0.00          2.00  kN");
  EXPECT_EQ(lines[moments + 5],
            "   Zusaetzliche Lasten       0.00          0.00         14.06  kNm");
  EXPECT_EQ(lines[moments + 10],
            "   Zusaetzliche Lasten       0.00          0.00         15.63  kNm");
  // Inner columns, edge columns and walls, EG and OG.
  std::vector<std::string> titles;
  for (const std::string& line : lines) {
    if (line.rfind("SYMMETRISCH BEWEHRTE ", 0) == 0) titles.push_back(line);
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"SYMMETRISCH BEWEHRTE INNEN STUETZE EG BIS 1.OG",
                                              "SYMMETRISCH BEWEHRTE INNEN STUETZE 1.OG BIS DG",
                                              "SYMMETRISCH BEWEHRTE RAND STUETZE EG BIS 1.OG",
                                              "SYMMETRISCH BEWEHRTE RAND STUETZE 1.OG BIS DG",
                                              "SYMMETRISCH BEWEHRTE WAENDE EG BIS 1.OG",
                                              "SYMMETRISCH BEWEHRTE WAENDE 1.OG BIS DG"}));

  // The section across the width (the loads on the length govern), 19.50 m
  // wide and 12.50 m high, saved before the prompt.
  EXPECT_EQ(folder_.read_file("ergebnis.bmp").size(), 286278u);
  EXPECT_NE(run.standard_output.find("19.50m"), std::string::npos);
  EXPECT_NE(run.standard_output.find("12.50m"), std::string::npos);
  EXPECT_NE(run.standard_output.find("G E B A E U D E S C H N I T T"), std::string::npos);
}

TEST_F(building_run, zone_minus_1_and_no_partition_load_run) {
  // Zone -1: no earthquake lines (two fillers more); a partition load of 0
  // (the least) adds nothing: EG 5.5 + 1.5 + 5 + 0 = 12.00. The sample's DG
  // head line is left out, so from line 36 on line k of the block stands at
  // k - 1 (after the opening " ").
  building_input_texts texts = sample_input_texts();
  set_input(texts, at_quake_zone, "-1");
  set_input(texts, at_partition_load, "0");
  write_input(texts);
  const program_run_result run = folder_.run("building");
  EXPECT_EQ(run.exit_status, 0) << run.standard_output;
  const std::vector<std::string> lines = listing();
  ASSERT_GT(lines.size(), 1u + 58u);
  EXPECT_EQ(lines[47], "Der globale TRENNWANDZUSCHLAG fuer EG und OG betraegt  0.00 kN/m2");
  EXPECT_EQ(lines[50], "Gesamtlast Decke ueber EG   12.00 kN/m2");
  EXPECT_EQ(lines[54], "Binnenland WINDLAST q k betraegt  0.80 kN/m2 fuer Windzone 2 ");
  for (std::size_t i = 55; i <= 58; ++i) EXPECT_EQ(lines[i], filler) << i;
  // The heading of the slab over EG follows the block, then its strip
  // tables.
  EXPECT_EQ(lines[59], "DECKE UEBER EG: PUNKTGESTUETZE PILZ- / FLACHDECKE ");
  EXPECT_EQ(lines[60], std::string(67, '='));
  EXPECT_EQ(lines[62], "DURCHLAUFTRAEGER STREIFEN IN Y RICHTUNG");
  EXPECT_EQ(std::count(lines.begin(), lines.end(),
                       "ERDBEBEN horizontale Ersatzlasten - vereinfachtes Verfahren"),
            0);
}

TEST_F(building_run, footings_price_and_summary_close_the_listing) {
  // The sample: footing blocks of the inner columns (4 x 3 fields), edge
  // columns and walls, the footing
  // price, then the summary repeating the input: 24 x 19.5 = 468 m2,
  // 12.5 m high, 5850 m3, 250 kN/m2 as entered; the cost estimate closes
  // with its key figures before the footer.
  folder_.add_sample_file("KV_Decke.inp");
  const program_run_result run = folder_.run("building");
  EXPECT_EQ(run.exit_status, 0) << run.standard_output;
  const std::vector<std::string> lines = listing();
  const auto at = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) - lines.begin();
  };
  const long edge = at("EINZELFUNDAMENT UNTER RAND STUETZEN");
  const long wall = at("EINZELFUNDAMENT UNTER WAENDE");
  const long price = at("Querschnitt     Schalung-  Beton-  BSt- Gesamtpreis je 1 Fundament");
  const long summary = at("GEBAEUDEMODELL  MIT  FLACHDECKEN   E R G E B N I S S E");
  const long cost = at("RICHWERT KALKULATION ROHBAU TRAGWERK");
  const long inner = at("EINZELFUNDAMENT UNTER INNEN STUETZEN");
  EXPECT_LT(at("Querschnitt     Schalung-  Beton-  BSt-  Gesamtpreis je 1m Stuetze"), inner);
  EXPECT_LT(inner, edge);
  EXPECT_LT(edge, wall);
  EXPECT_LT(wall, price);
  EXPECT_EQ(summary, price + 6);  // the price block's last lines, then "   "
  EXPECT_LT(summary, cost);
  ASSERT_LT(cost, static_cast<long>(lines.size()));
  EXPECT_EQ(lines[summary + 22], "Laenge   24.00 m   Breite   19.50 m   Flaeche    468.00 m2");
  EXPECT_EQ(lines[summary + 23], "Hoehe    12.50 m   Volumen   5850.00 m3");
  EXPECT_EQ(lines[summary + 26], "Zul. Bodenpressung DIN 1054 / DIN EN 1997  250.00 kN/m2");
  EXPECT_EQ(lines[lines.size() - 6].rfind("Kenndaten BSt   ", 0), 0u);
  EXPECT_EQ(lines[lines.size() - 5], filler);
  const std::string sample_image = folder_.read_file("ergebnis.bmp");

  // Soil pressure 0: no footing block, a price block of zeros, the summary
  // without footings and the closing line; no footing in the picture.
  building_input_texts texts = sample_input_texts();
  set_input(texts, at_soil_pressure, "0");
  write_input(texts);
  const program_run_result bare = folder_.run("building");
  EXPECT_EQ(bare.exit_status, 0) << bare.standard_output;
  const std::vector<std::string> bare_lines = listing();
  EXPECT_EQ(std::count_if(bare_lines.begin(), bare_lines.end(),
                          [](const std::string& l) { return l.rfind("EINZELFUNDAMENT", 0) == 0; }),
            0);
  EXPECT_NE(std::find(bare_lines.begin(), bare_lines.end(),
                      "je Funda i.M.     0.00        0.00        0.00         0.00 Euro"),
            bare_lines.end());
  EXPECT_EQ(bare_lines[bare_lines.size() - 5], "Richtpreis OHNE Fundamentierung!");
  const std::string bare_image = folder_.read_file("ergebnis.bmp");
  EXPECT_EQ(bare_image.size(), 286278u);
  EXPECT_NE(bare_image, sample_image) << "the footings are drawn";
}

TEST_F(building_run, whole_counts_typed_with_a_point_are_whole) {
  // Two spacings of 6 m and two upper floors, typed "2.0": length 12 m,
  // area 12 x 19.5 = 234 m2, height 3.5 + 3 x 2 + 3 = 12.5 m, volume
  // 234 x 12.5 = 2925 m3; nothing is marked.
  building_input_texts texts = sample_input_texts();
  set_input(texts, at_axis_count, "2.0");
  set_input(texts, at_og_count, "2.0");
  write_input(texts);
  const program_run_result run = folder_.run("building");
  EXPECT_EQ(run.exit_status, 0) << run.standard_output;
  const std::vector<std::string> lines = listing();
  ASSERT_GT(lines.size(), 59u);
  EXPECT_EQ(lines[6], "Allgemeiner Achsabstand   A1   6.00 m  Anzahl Achsen        2 ");
  EXPECT_EQ(lines[17], "Geschosshoehe der OG H2    3.00 m  Anzahl der Obergeschosse 2 ");
  EXPECT_EQ(lines[21], "Laenge   12.00 m   Breite   19.50 m   Flaeche    234.00 m2");
  EXPECT_EQ(lines[22], "Hoehe    12.50 m   Volumen   2925.00 m3");
}

TEST_F(building_run, soil_pressure_50_designs_the_footings_for_50) {
  // The least allowable pressure: listed unmarked, the column footings
  // sized to at most 50 kN/m2 and the walls' to 50 x 1.2 = 60 (earthquake
  // zone 1).
  building_input_texts texts = sample_input_texts();
  set_input(texts, at_soil_pressure, "50");
  write_input(texts);
  const program_run_result run = folder_.run("building");
  EXPECT_EQ(run.exit_status, 0) << run.standard_output;
  const std::vector<std::string> lines = listing();
  ASSERT_GT(lines.size(), 59u);
  EXPECT_EQ(lines[27], "Zul. Bodenpressung DIN 1054 / DIN EN 1997   50.00 kN/m2");
  const struct {
    const char* title;
    const char* allowable;
  } footings[] = {{"EINZELFUNDAMENT UNTER INNEN STUETZEN", "    50.00"},
                  {"EINZELFUNDAMENT UNTER RAND STUETZEN", "    50.00"},
                  {"EINZELFUNDAMENT UNTER WAENDE", "    60.00"}};
  for (const auto& footing : footings) {
    const std::size_t at = line_index(lines, footing.title);
    ASSERT_LT(at, lines.size()) << footing.title;
    std::size_t check = at;
    while (check < lines.size() && lines[check].rfind("Sohlpressung k =", 0) != 0) ++check;
    ASSERT_LT(check, lines.size()) << footing.title;
    const std::string& line = lines[check];
    EXPECT_EQ(line.substr(line.find("zul. =")),
              std::string("zul. =") + footing.allowable + " kN/m2")
        << footing.title;
    EXPECT_LE(number_at(line, 16), number_at(line, line.find("zul. =") + 6)) << line;
  }
}

TEST_F(building_run, corrected_typed_values_are_marked_in_the_input_block) {
  // The sample with an inner column Sx of 0.10 (0.15), an inner footing
  // height of 0.10 (0.15), a top storey of 0.5 m (1 m), a finish load of
  // -1.5 (1.5) over EG and a moment of -20 kNm (20) at DG: each line that
  // prints one is marked. The middle count is left out: the A3 spacing
  // gets its one, unmarked. Worked by hand: inner column 0.15 x 0.4 =
  // 0.060 m2; height 3.5 + 3 x 2 + 1 = 10.5 m, volume 468 x 10.5 = 4914
  // m3; the heads, loads and wind pressure of the sample (10 < 10.5 <= 18
  // m: 0.80; the OG head 4 x 0.22 + 0.40 = 1.28 as before).
  building_input_texts texts = sample_input_texts();
  set_input(texts, at_mid_axis_count, "");
  set_input(texts, at_col_inner_sx, "0.10");
  set_input(texts, at_storey_h_dg, "0.5");
  set_input(texts, at_found_h_inner, "0.10");
  set_input(texts, at_finish_eg, "-1.5");
  set_input(texts, at_mload_dg, "-20");
  write_input(texts);
  const program_run_result run = folder_.run("building");
  EXPECT_EQ(run.exit_status, 0) << run.standard_output;
  const std::string mark = "    (korrigierte Eingabe)";
  std::vector<std::string> expected = {" "};
  const std::vector<std::string> block = sample_input_block();
  expected.insert(expected.end(), block.begin(), block.end());
  expected[12] = "Innen Stuetzen  Sx 2  0.15 m  Sy 2  0.40 m  Flaeche 2  0.060 m2" + mark;
  expected[18] = "Geschosshoehe im  DG H3    1.00 m" + mark;
  expected[22] = "Hoehe    10.50 m   Volumen   4914.00 m3";
  expected[26] = "Hoehe der Fundamente innen    0.15 m" + mark;
  expected[38] = "Decke ueber EG   5.50 kN/m2      1.50 kN/m2      5.00 kN/m2" + mark;
  expected[45] = "Decke ueber DG horizontale Last     0.00 kN   Moment    20.00 kNm" + mark;
  const std::vector<std::string> lines = listing();
  ASSERT_GT(lines.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 59), expected);
}

// The result files a refusal removes: cover, listing and section plot.
const std::vector<std::string> building_result_files = {"ergebnis.001", "ergebnis.003",
                                                        "ergebnis.bmp"};

struct refusal_case {
  const char* name;
  input_position at;  // 0: no input file at all
  const char* value;
  const char* message;
};

void PrintTo(const refusal_case& c, std::ostream* os) { *os << c.name; }

class building_refusal : public building_run, public ::testing::WithParamInterface<refusal_case> {};

TEST_P(building_refusal, ends_early_and_leaves_no_result_file) {
  const refusal_case& c = GetParam();
  // Result files of an earlier run: none may pass for this one.
  plant_stale_result_files(folder_, building_result_files);
  if (c.at != 0) {
    building_input_texts texts = sample_input_texts();
    set_input(texts, c.at, c.value);
    write_input(texts);
  }
  const program_run_result run = folder_.run("building");
  EXPECT_EQ(run.exit_status, 2);
  EXPECT_TRUE(
      words_in_order(run.standard_output, {"A C H T U N G ! Eingabe-Fehler in KV_Decke.inp",
                                           c.message, "Das Gebaeude wird nicht berechnet."}));
  expect_result_files_gone(folder_, building_result_files);
}

INSTANTIATE_TEST_SUITE_P(
    table, building_refusal,
    ::testing::Values(
        refusal_case{"missing_input_file", static_cast<input_position>(0), "",
                     "Die Eingabedatei KV_Decke.inp fehlt im Programmordner."},
        refusal_case{"axis_count_5000", at_axis_count, "5000",
                     "Zeile 9 (Wert 2): Anzahl Achsen 5000 ist unzulaessig: hoechstens 1000."},
        refusal_case{"og_count_1001", at_og_count, "1001",
                     "Zeile 33 (Wert 14): Anzahl der Obergeschosse 1001 ist unzulaessig: "
                     "hoechstens 1000."},
        refusal_case{"quake_zone_4", at_quake_zone, "4",
                     "Zeile 83 (Wert 39): ERDBEBENZONE 4 ist unzulaessig"},
        refusal_case{"wind_zone_5", at_wind_zone, "5",
                     "Zeile 81 (Wert 38): Windzone 5 ist unzulaessig: erlaubt ist eine ganze "
                     "Zahl von 1 bis 4."},
        // A negative partition load would lower the slab load over EG from
        // 13.25 to 5.5 + 1.5 + 5 - 2.5 = 10.75 kN/m2.
        refusal_case{"partition_minus_2_5", at_partition_load, "-2.5",
                     "Zeile 79 (Wert 37): -2.5 - mindestens 0 kN/m2: ein negativer Zuschlag "
                     "minderte die Deckenlasten"},
        // A spacing near the 32-bit limit raises the start depth beyond
        // any stiffness: the strip refused on the first line it comes from.
        refusal_case{"axis_a1_3e38", at_axis_a1, "3E38",
                     "Zeile 7 (Wert 1): Der Deckenstreifen in Y-Richtung ist nicht berechenbar: "
                     "Feld 1 hat keine positive Biegesteifigkeit (mit den Werten der Zeilen 11, "
                     "13 und 43)."},
        refusal_case{"mistyped_value_line", at_axis_a1, "6,0",
                     "Zeile 7 (Wert 1): \"6,0\" ist keine Zahl"},
        refusal_case{"axis_count_2_5", at_axis_count, "2.5",
                     "Zeile 9 (Wert 2): 2.5 - eine Anzahl ist eine ganze Zahl"},
        refusal_case{"mid_axis_count_1_5", at_mid_axis_count, "1.5",
                     "Zeile 15 (Wert 5): 1.5 - eine Anzahl ist eine ganze Zahl"},
        refusal_case{"og_count_2_5", at_og_count, "2.5",
                     "Zeile 33 (Wert 14): 2.5 - eine Anzahl ist eine ganze Zahl"},
        // The sample's two upper floors without their height.
        refusal_case{"og_height_0", at_storey_h_og, "0",
                     "Zeile 31 (Wert 13): 0 - mit Obergeschossen (Zeile 33: 2) muss H2 groesser "
                     "als 0 m sein: ohne Hoehe entfielen die Obergeschosse"},
        refusal_case{"soil_30", at_soil_pressure, "30",
                     "Zeile 41 (Wert 18): 30 - unter 50 kN/m2 bemisst das Programm keine "
                     "Einzelfundamente"}));

TEST_F(building_run, a_middle_count_is_quoted_as_typed_with_what_the_grid_rule_makes_of_it) {
  // Without A2 two middle spacings become the outer ones: 1003 typed
  // leaves 1001, above the 1000 allowed. The message quotes the 1003 typed
  // on line 15 and the A2 of line 11 that made it 1001.
  plant_stale_result_files(folder_, building_result_files);
  folder_.add_sample_file("KV_Decke.inp");
  const std::string sample = folder_.read_file("KV_Decke.inp");
  folder_.write_file("KV_Decke.inp", with_line(with_line(sample, 11, "0"), 15, "1003"));
  const program_run_result run = folder_.run("building");
  EXPECT_EQ(run.exit_status, 2);
  EXPECT_TRUE(words_in_order(
      run.standard_output,
      {"A C H T U N G ! Eingabe-Fehler in KV_Decke.inp",
       "Zeile 15 (Anzahl Mittel Achsen A3): Anzahl Mittel Achsen 1003 (mit A2 = 0 (Zeile 11): "
       "1001) ist unzulaessig: hoechstens 1000.",
       "Das Gebaeude wird nicht berechnet."}));
  expect_result_files_gone(folder_, building_result_files);
}

TEST_F(building_run, faulty_lines_of_the_input_and_the_material_file_are_named_in_one_run) {
  plant_stale_result_files(folder_, building_result_files);
  building_input_texts texts = sample_input_texts();
  set_input(texts, at_axis_count, "4,0");  // line 9
  set_input(texts, at_live_eg, "5 kN");    // line 57
  write_input(texts);
  set_material_value(folder_, "30", "33");  // fck without a row, line 9
  const program_run_result run = folder_.run("building");
  EXPECT_EQ(run.exit_status, 2);
  // The input file's faults first, each file's in line order.
  EXPECT_TRUE(words_in_order(
      run.standard_output,
      {"A C H T U N G ! Eingabe-Fehler in KV_Decke.inp und material.dat",
       "KV_Decke.inp, Zeile 9 (Wert 2): \"4,0\" ist keine Zahl - Dezimalpunkt verwenden, nur die "
       "Zahl in die Zeile",
       "KV_Decke.inp, Zeile 57 (Wert 26): \"5 kN\" ist keine Zahl",
       "material.dat, Zeile 9 (Betonfestigkeitsklasse DIN 1045-1, fck...): "
       "Schluessel 33 gibt es nicht",
       "Das Gebaeude wird nicht berechnet."}));
  expect_result_files_gone(folder_, building_result_files);
}

}  // namespace
