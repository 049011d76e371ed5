// Whole runs of the building program: the sample against its reviewed
// listing and cover byte for byte, with the key values of the slabs and the
// vertical loads worked by hand, a slab that no depth carries, and a building of one storey.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "building_test_support.h"

namespace {

std::string golden_file(const std::string& name) {
  std::ifstream in(std::string(KV_BUILDING_GOLDEN) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The reviewed cover of the sample run with the date of today in place of
// its "TT.MM.JJJJ".
std::string golden_cover() {
  std::string cover = golden_file("sample_cover.001");
  const std::size_t date = cover.find("TT.MM.JJJJ");
  if (date != std::string::npos) cover.replace(date, 10, today());
  return cover;
}

TEST_F(building_run, sample_listing_byte_for_byte) {
  folder_.add_sample_file("KV_Decke.inp");
  const program_run_result run = folder_.run("building");
  EXPECT_EQ(run.exit_status, 0) << run.standard_output;
  // The whole listing and the cover byte for byte against the reviewed
  // ones; the key values of the slabs and vertical loads are worked by hand
  // below, those of the horizontal loads, members, footings and the
  // summary in building_whole_run_test.cpp.
  const std::string golden = golden_file("sample_listing.003");
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(folder_.read_file("ergebnis.003"), golden);
  EXPECT_EQ(folder_.read_file("ergebnis.001"), golden_cover());

  const std::vector<std::string> lines = listing();
  const std::string eg_heading = "DECKE UEBER EG: PUNKTGESTUETZE PILZ- / FLACHDECKE ";
  const std::size_t eg = line_index(lines, eg_heading, line_index(lines, eg_heading) + 1);
  ASSERT_LT(eg, lines.size());

  // The slab over EG at its final depth of 29 cm, worked by hand:
  // - load 1.5 + 5 + 1.25 + 0.29 x 25 = 15.00 kN/m2; strips g = 7.25 +
  //   1.5 = 8.75, q = 5 + 1.25 = 6.25 kN/m.
  // - Y strip 6.0 / 7.5 / 6.0 m, live on spans 1 and 2 (w = 15, 15, 8.75):
  //   27 M2 + 7.5 M3 = -(15 x 6^3 + 15 x 7.5^3) / 4 = -2392.03,
  //   7.5 M2 + 27 M3 = -(15 x 7.5^3 + 8.75 x 6^3) / 4 = -2054.53, so
  //   M2 = -73.097 kNm (x 1.42 = -103.80 in the table), M3 = -55.789;
  //   reaction R2 = 15 x 3 + 73.097 / 6 + 15 x 3.75 + (73.097 - 55.789)
  //   / 7.5 = 115.74 kN; Ms = 0.9 x 73.097 - 115.74 / 8 x 0.175 = 63.255
  //   (Md 89.82).
  // - X strip 4 x 6.0 m, live on spans 1 and 3: every support equation has
  //   -(15 + 8.75) x 6^3 / 4 = -1282.5, so M2 = M4 = -45.804, M3 =
  //   -30.536; span 1: V = 45 - 45.804 / 6 = 37.366 kN at x = 37.366 / 15
  //   = 2.49 m, Mf = 37.366^2 / 30 = 46.54 kNm (Md 66.09).
  EXPECT_EQ(lines[eg + 2], "Deckendicke                  h =   29 cm    (korrigierte Eingabe)");
  EXPECT_EQ(lines[eg + 3], "Erhoehung der Deckendicke wegen Durchstanznachweis Wandscheiben.");
  EXPECT_EQ(lines[eg + 6], "Gesamt Deckenlast             15.00 KN/m2");
  EXPECT_EQ(line_after(lines, "DURCHLAUFTRAEGER STREIFEN IN Y RICHTUNG", 15),
            "                  2    -52.09   -103.80     89.82");
  EXPECT_EQ(line_after(lines, "DURCHLAUFTRAEGER STREIFEN IN X RICHTUNG", 23),
            "                  1     66.09      2.49     28.12");
  EXPECT_EQ(lines[eg + 13], "Abs max Md Stuetze Y / X     89.82 kNm    Mk Y / X     63.26 kNm");
  EXPECT_EQ(lines[eg + 14], "Abs max Md Feld    Y / X     66.09 kNm    Mk Y / X     46.54 kNm");

  // Design moments (x 1.42 in the blocks): span max(1.25 x 46.54 =
  // 58.175, 0.5 x 63.255) = 58.175 -> 82.61, the column strip's field
  // value; over the supports max(2.1 x 63.255 = 132.84, 1.25 x 46.54) ->
  // 188.63; beside them 1.4 x 63.255 = 88.557 -> 125.75.
  // The span steel for 1.75 x 58.175 kNm on d = 24 cm (beta_R 2171.4
  // N/cm2, triangular block): x = 4.67 cm, Z = 2171.4 x 1.852 x 100 x
  // 4.67^2 / 19.33 = 453.7 kN, As = 453.7 / 50 = 9.07 cm2/m; Q 188 +
  // o12/15 (1.88 + 7.54 = 9.42; o10/15 gives only 7.12).
  EXPECT_EQ(line_after(lines, "Max. BIEGEBEWEHRUNG in jedem FELD durchlaufend", 12, eg),
            "Belastung   :    vorh. Md   =    82.61  KNm");
  EXPECT_EQ(line_after(lines, "Max. BIEGEBEWEHRUNG in jedem FELD durchlaufend", 19, eg),
            "Zugzone   : erf. AS 2 =   9.1 cm2/m ");
  EXPECT_EQ(line_after(lines, "Max. BIEGEBEWEHRUNG in jedem FELD durchlaufend", 21, eg),
            "Vorschlag: oben Matte Q 188 A  unten Matte Q 188 A + o12/15");
  EXPECT_EQ(line_after(lines, "Max. STUETZBEWEHRUNG ueber alle AUFLAGER (auch ueber Randstuetzen)",
                       12, eg),
            "Belastung   :    vorh. Md   =   188.63  KNm");
  EXPECT_EQ(line_after(lines, "Anschliessende STUETZBEWEHRUNG rechts + links neben allen Auflagern",
                       11, eg),
            "Belastung   :    vorh. Md   =   125.75  KNm");

  // Column loads: mean span count floor((4 + 3) / 2 + 0.5) = 4, factor
  // 1.15; 4 and 3 spans, so the edge factor 0.85; inner 15 x 7.5 x 6 x
  // 1.15 = 776.25 kN; edge with the largest Y spacing, 15 x (7.5 + 0.3) /
  // 2 x 6 x 0.85 = 298.35 kN (the end-face columns stand between the 6.0
  // and 7.5 m bays).
  EXPECT_NE(
      line_index(lines, "INNENSTUETZEN 40 / 40 cm + Pilzkopf  Vk =   776.25 kN Auflagerlast", eg),
      lines.size());
  EXPECT_NE(
      line_index(lines, "RANDSTUETZEN 30 / 30 cm + Pilzkopf  Vk =   298.35 kN Auflagerlast", eg),
      lines.size());

  // Why 29 cm: the wall end, 3.00 m > 5 x 0.25 taken as 1.25 m, carries
  // Vd = 1.42 x 776.25 = 1102.28 kN; D = 29, d = 29 - 5 = 24 cm, u1 = 2 x
  // 125 + 2 x 25 + 14.3 x 24 = 643.2 cm, v Ed = 1.35 x 1102.28 / (6.432 x
  // 0.24) = 963.98 kN/m2. With A s2 = 17.46 cm2/m over the supports (x
  // 1.05), rho = 1.05 x 17.46 / 100 / sqrt(24 x 23) = 0.0078, kappa = 1 +
  // sqrt(200 / 240) = 1.9129: v Rdc = 0.12 x 1.9129 x (100 x 0.0078 x
  // 30)^(1/3) x 1000 = 656.52 kN/m2, and 963.98 stays below 1.4 x 1.05 x
  // 656.52 = 965.08: the check passes with reinforcement.
  const std::size_t wall =
      line_index(lines, "WANDSCHEIBEN angesetzt 25 / 125 cm  Vk =   776.25 kN Auflagerlast", eg);
  ASSERT_LT(wall, lines.size());
  EXPECT_EQ(lines[wall + 7], "Belastung   :   vorh. Vd         =  1102.28  KN");
  EXPECT_EQ(lines[wall + 9], "Einwirkende Querkraft      v Ed  =   963.98 KN/m2");
  EXPECT_EQ(lines[wall + 10], "Querkrafttragfaehigkeit    v Rdc =   656.52 KN/m2");

  // The punching rows of the inner column (D = 39 with the head, d = 34
  // cm, A sw 8.21 cm2), each row's area carried by two legs of the first
  // row's o8 (pi x 0.8^2 / 4 = 0.502655 cm2):
  // - row 2, 11.49 cm2 on p = (0.2 + 0.425) x 2 pi = 3.9270 m: n =
  //   INT(11.49 / 0.502655 x 0.5) + 1 = 12, s = 0.327 -> 0.32 (2.5 d = 0.85
  //   and 0.5 m do not cap), n = INT(12.27) + 1 = 13;
  // - row 3, 8.21 cm2 on p = (0.2 + 0.68) x 2 pi = 5.5292 m: n = INT(8.17)
  //   + 1 = 9, s = 0.614 -> 0.61, n = INT(9.06) + 1 = 10;
  // - steel (24 + 13 + 10) x 8 / 1000 x 0.39 x 4 x 78.5 = 46.04 kg.
  const std::size_t inner_column =
      line_index(lines, "INNENSTUETZEN 40 / 40 cm + Pilzkopf  Vk =   776.25 kN Auflagerlast", eg);
  ASSERT_LT(inner_column + 25, lines.size());
  EXPECT_EQ(lines[inner_column + 19], " bei    43 cm vom Stuetzenanschnitt mit    11.49 cm2");
  EXPECT_EQ(lines[inner_column + 20], " Vorschlag 13 Stueck 2-schnittige Buegel o8 alle 32 cm");
  EXPECT_EQ(lines[inner_column + 22], " bei    68 cm vom Stuetzenanschnitt mit     8.21 cm2");
  EXPECT_EQ(lines[inner_column + 23], " Vorschlag 10 Stueck 2-schnittige Buegel o8 alle 61 cm");
  EXPECT_EQ(lines[inner_column + 25], "Benoetigt werden ca.   46.04 kg BSt fuer Schubbuegel.");

  // Collapse reinforcement: 776.25 x 1.15 / 50 x 0.25 = 4.46 cm2, INT(40 /
  // 25 + 1) = 2 bars each way, sqrt(2.23 x 4 / pi) x 10 = 16.9 mm -> o20.
  EXPECT_EQ(
      line_after(lines, "KOLLAPSBEWEHRUNG  liegt unten auf allen Innen- und Rand- Stuetzen", 2, eg),
      "Kollapsbewehrung auf Anschnitte verteilt erf =     4.46 cm2");
  EXPECT_EQ(
      line_after(lines, "KOLLAPSBEWEHRUNG  liegt unten auf allen Innen- und Rand- Stuetzen", 3, eg),
      "Vorschlag # in Y-Richtung 2 o20 und in X-Richtung 2 o20");

  // Price per m2: formwork (1 + (2 x 24 + 2 x 19.5) x 0.29 / 468 + 15 x
  // (1.5^2 + 150 x 4 / 100 x 0.1) / 468) x 1.05 = 1.2025 m2 at 36.50 =
  // 43.89; concrete (0.29 + 15 x 1.5^2 x 0.1 / 468) x 1.05 = 0.3121 m3 at
  // 98 + 13 (C 30/37) = 34.64; steel: the meshes 42.55 kg/m2 (the field
  // bars 9.08 x 1.57 x 0.75 = 10.69, the support bars (17.46 + 14.04) x
  // 1.57 x 0.375 = 18.55, Q 424 top and bottom 13.31), the heads 15 x
  // 0.225 x 42.55 / 0.29 / 468 = 1.058 and the punching stirrups of 20
  // supports, (46.04 + 0 + 2 x 89.60) / 3 x 20 / 468 = 3.209, together x
  // 1.1 x 1.25 = 64.37 kg at 1.215 = 78.21; together 156.74.
  const std::size_t price =
      line_index(lines, "RICHTPREIS ORTBETON Preisdatenbank Musterpreise Rohbau 2024", eg);
  ASSERT_LT(price + 5, lines.size());
  EXPECT_EQ(lines[price + 4], "       Material    1.20 m2    0.31 m3   64.37 kg");
  EXPECT_EQ(lines[price + 5], "1.00 m2 Flaeche   43.89      34.64      78.21      156.74 Euro");

  // One normal force: live load of an inner column at the foot of EG.
  // OG slab (22 cm, kept): q = 2 + 1.25 = 3.25, 3.25 x 51.75 = 168.19 kN
  // per floor, two floors with alpha n = 1; DG slab (raised to 22 cm, no
  // partitions): 2 x 51.75 = 103.5; EG: 6.25 x 51.75 = 323.44. Upper
  // floors 336.375 + 103.5 = 439.88, at the foot of EG 763.31 kN.
  // An edge column carries 3.9 x 6 x 0.85 = 19.89 m2 of each slab: upper
  // floors 3.25 x 19.89 x 2 + 2 x 19.89 = 169.07, at the foot of EG +
  // 6.25 x 19.89 = 293.38 kN.
  const std::size_t loads =
      line_index(lines, "UEBERSICHT DER VERTIKALLLASTEN charakteristische Geschosslasten", eg);
  ASSERT_LT(loads + 9, lines.size());
  EXPECT_EQ(lines[loads + 4], "            Nutzlasten     169.07        439.88        439.88  kN");
  EXPECT_EQ(lines[loads + 9], "            Nutzlasten     293.38        763.31        763.31  kN");
}

TEST_F(building_run, a_slab_no_depth_carries_stops_at_its_bound_and_the_run_goes_on) {
  // 1000 kN/m2 on the slab over EG: the walls' punching fails at every
  // depth; the depth stops 200 cm above the start (22 -> 222 cm).
  building_input_texts texts = sample_input_texts();
  set_input(texts, at_live_eg, "1000");
  write_input(texts);
  const program_run_result run = folder_.run("building");
  EXPECT_EQ(run.exit_status, 0) << run.standard_output;
  const std::vector<std::string> lines = listing();
  const std::size_t depth =
      line_index(lines, "Deckendicke                  h =  222 cm    (korrigierte Eingabe)");
  ASSERT_LT(depth + 2, lines.size());
  EXPECT_EQ(lines[depth + 2],
            "*** Nachweise der Decke nicht erfuellt: Deckendicke um 200 cm erhoeht ***");
  EXPECT_NE(line_index(lines, "STATISCHES SYSTEM", depth), lines.size());
}

TEST_F(building_run, a_ground_floor_building_has_one_slab_and_one_load_block) {
  // No upper floors, no top floor: both headings with "keine vorhanden",
  // the vertical loads of the ground floor alone.
  building_input_texts texts = sample_input_texts();
  set_input(texts, at_og_count, "0");
  set_input(texts, at_storey_h_dg, "0");
  write_input(texts);
  const program_run_result run = folder_.run("building");
  EXPECT_EQ(run.exit_status, 0) << run.standard_output;
  const std::vector<std::string> lines = listing();
  const std::size_t og = line_index(lines, "DECKEN UEBER OG: PUNKTGESTUETZE PILZ- / FLACHDECKE ");
  ASSERT_LT(og + 8, lines.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<long>(og) - 3,
                                     lines.begin() + static_cast<long>(og) + 8),
            (std::vector<std::string>{
                "", "", "", "DECKEN UEBER OG: PUNKTGESTUETZE PILZ- / FLACHDECKE ",
                std::string(67, '='), "                 --> keine vorhanden", "", "", "",
                "DECKE UEBER DG: PUNKTGESTUETZE PILZ- / FLACHDECKE ", std::string(67, '=')}));
  EXPECT_EQ(lines[og + 8], "                --> keine vorhanden");
  const std::size_t loads =
      line_index(lines, "UEBERSICHT DER VERTIKALLLASTEN charakteristische Geschosslasten", og);
  ASSERT_LT(loads + 6, lines.size());
  EXPECT_EQ(lines[loads + 2], "Im EG                   Randstuetzen  Innenstuetzen  Wandscheiben");
  EXPECT_EQ(lines[loads + 6], "   ");  // the earthquake section follows
}

}  // namespace
