// Support for the beam program's tests: the lines of "kv_dlt.inp", the
// material and project files of the test folders, and the project lines the
// cover and the footer show.
#pragma once

#include <string>
#include <vector>

#include "cost_test_support.h"
#include "folder_test_support.h"
#include "listing_test_support.h"
#include "program_folder_fixture.h"

// One span of "kv_dlt.inp", every value as the front end writes it.
struct span_input {
  std::string l = "6";
  std::string b_og = "0";
  std::string h_og = "0";
  std::string b = "0.3";
  std::string h = "0.5";
  std::string g_add = "0";
  std::string q_add = "0";
  std::string g_point = "0";
  std::string q_point = "0";
  std::string x_point = "0";
};

struct beam_input {
  std::vector<span_input> spans;
  std::string span_count;  // empty: the number of spans above
  std::string start = "1";
  std::string end = "1";
  std::string a = "5";
  std::string f = "1.25";
  std::string g1 = "5";
  std::string g2 = "1.5";
  std::string q1 = "2";
  std::string q2 = "1";
};

// The head (five lines), nine label/value pairs, ten pairs per span.
inline std::vector<std::string> beam_input_lines(const beam_input& in) {
  std::vector<std::string> lines = {"KV-Statik Eingabe Durchlauftraeger", "Position:", "Pos. 4",
                                    "Titel:", "Unterzug Achse B"};
  auto pair = [&lines](const std::string& label, const std::string& value) {
    lines.push_back(label);
    lines.push_back(value);
  };
  pair("Anzahl der Felder",
       in.span_count.empty() ? std::to_string(in.spans.size()) : in.span_count);
  pair("Lager Anfang", in.start);
  pair("Lager Ende", in.end);
  pair("Achsmass a [m]", in.a);
  pair("Faktor Durchlaufwirkung", in.f);
  pair("g1 [kN/m2]", in.g1);
  pair("g2 [kN/m2]", in.g2);
  pair("q1 [kN/m2]", in.q1);
  pair("q2 [kN/m2]", in.q2);
  for (const span_input& s : in.spans) {
    pair("L [m]", s.l);
    pair("B OG [m]", s.b_og);
    pair("H OG [m]", s.h_og);
    pair("B [m]", s.b);
    pair("H [m]", s.h);
    pair("g [kN/m]", s.g_add);
    pair("q [kN/m]", s.q_add);
    pair("G [kN]", s.g_point);
    pair("Q [kN]", s.q_point);
    pair("x [m]", s.x_point);
  }
  return lines;
}

// "material.dat" for DIN 1045-88 (B25, steel key rebar_b) or DIN 1045-1
// (C 30/37, steel key rebar_c).
inline std::vector<std::string> material_lines(bool din_1045_1, const std::string& rebar_b = "500",
                                               const std::string& rebar_c = "503") {
  return {"KV-Statik Materialdatei",
          "Normauswahl",
          din_1045_1 ? "DIN 1045-1" : "DIN 1045-88",
          "Beton B",
          "25",
          "Betonstahl",
          rebar_b,
          "Beton C",
          "30",
          "Betonstahl",
          rebar_c,
          "Baustahl",
          "235",
          "Holz",
          "113"};
}

inline const std::vector<std::string> project_lines = {"KV-Statik Projektdatei",
                                                       "Bauvorhaben",
                                                       "Neubau Buerohaus",
                                                       "Strasse",
                                                       "Am Markt 5",
                                                       "Ort",
                                                       "54321 Beispielstadt",
                                                       "Bauherr",
                                                       "Bauherr: Beispiel AG",
                                                       "Auftrag",
                                                       "2024-042",
                                                       "Bauteil",
                                                       "Tragwerksplanung",
                                                       "Verfasser",
                                                       "Buero fuer Statik"};

// The values centred in 65 columns: 33 - INT(L / 2) blanks before a value of
// L characters, the rest after it; line 4 padded to 66, the order number to
// 20 columns.
inline const std::string project_line_1 = blanks(25) + "Neubau Buerohaus" + blanks(24);
inline const std::string project_line_2 = blanks(28) + "Am Markt 5" + blanks(27);
inline const std::string project_line_3 = blanks(24) + "54321 Beispielstadt" + blanks(22);
inline const std::string project_line_4 = "Bauherr: Beispiel AG" + blanks(46);
inline const std::string order_number = "2024-042" + blanks(12);
inline const std::string project_line_6 = blanks(25) + "Tragwerksplanung" + blanks(24);
inline const std::string project_line_7 = blanks(25) + "Buero fuer Statik" + blanks(23);

// A test folder with the material and project files, "kv_dlt.inp" and the
// three steel tables that pass 111 requires in the folder (synthetic: the
// passes do not read them).
class beam_in_temporary_folder : public in_temporary_folder {
 protected:
  static void write_beam_files(const beam_input& in, bool din_1045_1 = false) {
    write_lines("material.dat", material_lines(din_1045_1));
    write_lines("projekt.dat", project_lines);
    write_lines("kv_dlt.inp", beam_input_lines(in));
    for (const char* table : {"hea.dat", "HEB.dat", "HEM.dat"}) {
      write_bytes(table, synthetic_wide_flange_table(5, 1000));
    }
  }
};
