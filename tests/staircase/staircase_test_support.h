// Support for the staircase program's unit tests: an empty current folder
// of its own per test with the recording error handler, the listing lines
// a writer produced on result_channel, and the worked flight of the sample.
#pragma once

#include <string>
#include <vector>

#include "folder_test_support.h"
#include "listing_test_support.h"
#include "staircase_values.h"

using staircase_in_temporary_folder = in_temporary_folder;

// The sample flight as read: L 3.40, H 2.80, n 16, d 0.16, every tread and
// riser open, landings 0.20 m, corbels open, finish 1.0, soffit 0.5 and
// live load 3.5 kN/m2.
inline staircase_values sample_flight() {
  staircase_values s;
  s.stair_length = 3.4F;
  s.stair_height = 2.8F;
  s.riser_count = 16;
  s.stair_thickness = 0.16F;
  s.landing_height_bottom = 0.2F;
  s.landing_height_top = 0.2F;
  s.stair_finish_load = 1.0F;
  s.stair_soffit_load = 0.5F;
  s.stair_live_load = 3.5F;
  return s;
}

// The 40 lines of the flight block of the sample flight, from "TREPPENLAUF"
// on, with the values worked out in flight_loads_test: A = E = G = 0.2000,
// B = D = F = 0.1750, corbels 0.200 high (the landing) and 0.150 long (the
// default), weight 22.6426 -> 22.64 and 22.6426 / 25 = 0.9057 -> 0.91 m3/m,
// load 11.66, A 19.82 = 13.87 + 5.95, M 16.848 -> 16.85.
inline std::vector<std::string> sample_flight_block() {
  return {
      "TREPPENLAUF",
      "===========",
      "          Gesamt Laenge           3.400 m",
      "          Gesamt Hoehe            2.800 m",
      "     Anzahl der Steigungen       16   ",
      " ",
      " ",
      " ",
      " ",
      ruler_66,
      "Unten erste  Auftritts-  Laenge  A  0.2000 m   Hoehe  B  0.1750 m",
      "Allgemeine   Auftritts-  Laenge  E  0.2000 m   Hoehe  D  0.1750 m",
      "Oben letzte  Auftritts-  Laenge  G  0.2000 m   Hoehe  F  0.1750 m",
      ruler_66,
      "             Podesthoehe  Unten  1  0.200 m     Oben  4  0.200 m",
      "             Konsolhoehe  Unten  2  0.200 m     Oben  5  0.200 m",
      "             Konsollaenge Unten  3  0.150 m     Oben  6  0.150 m",
      ruler_66,
      " ",
      " ",
      " ",
      "STATIK und BEMESSUNG   (mind. R90 wird erreicht)",
      "====================",
      "Treppendicke d            0.160 m ",
      "Treppengewicht           22.64  KN fuer 1.00 m Breite=  0.91 m3/m",
      "Statische Treppenlaenge   3.40  m",
      " ",
      " ",
      "Belastung",
      "---------",
      "Treppenbelag         1.00 KN/m2",
      "Unterdecke/Putz      0.50 KN/m2",
      "Nutzlast             3.50 KN/m2",
      " ",
      " ",
      "Bemessung und Schnittgroessen   alles 1-fache Lasten",
      "-----------------------------",
      "Treppenlast         11.66 KN/m2",
      "Auflager Av = Bv    19.82 KN/m = Ag  13.87 KN/m + Aq   5.95 KN/m",
      "Biegemoment M       16.85 KNm/m",
  };
}

// The block with the one line that starts with `label` replaced.
inline std::vector<std::string> with_line(std::vector<std::string> block, const std::string& label,
                                          const std::string& line) {
  for (std::string& l : block) {
    if (l.rfind(label, 0) == 0) l = line;
  }
  return block;
}

// The ten lines of the mesh proposal: the proposal line, its underline, a
// blank line, the kink hint or two blank lines, five blank lines.
inline std::vector<std::string> mesh_proposal_block(const std::string& proposal_line,
                                                    bool kink_hint = false) {
  std::vector<std::string> lines = {proposal_line, std::string(11, ' ') + std::string(48, '='),
                                    " "};
  if (kink_hint) {
    lines.push_back("--> Untere Bewehrung in den Knicken rahmenartig von unten");
    lines.push_back("    nach oben fuehren und Eckeisen beilegen!");
  } else {
    lines.insert(lines.end(), 2, " ");
  }
  lines.insert(lines.end(), 5, " ");
  return lines;
}
