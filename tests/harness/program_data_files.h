// The data files that end-to-end tests put into a program folder: the
// project file "projekt.dat", the material file "material.dat" and the
// price file "preise.dat", each as the bytes of the file (lines ended with
// CR LF). The report frame reads them the same way for every program.
#pragma once

#include <string>
#include <vector>

#include "listing_test_support.h"

// One value of the project file: the line in "projekt.dat" and the field
// the cover or the listing footer makes of it.
struct project_value {
  std::string entered;
  std::string printed;
};

// The seven values of a project, in the order of the file.
struct test_project {
  project_value site;    // printed centred in 65 columns: 33 - INT(L / 2) blanks before
  project_value street;  // centred
  project_value town;    // centred
  project_value client;  // printed padded to 66 columns
  project_value order;   // printed padded to 20 columns
  project_value part;    // centred
  project_value author;  // centred, in the listing footer
};

// The warehouse project most run tests use, its fields counted by hand.
inline const test_project warehouse_project = {
    .site = {"Neubau Lagerhalle", blanks(25) + "Neubau Lagerhalle" + blanks(23)},
    .street = {"Musterweg 1", blanks(28) + "Musterweg 1" + blanks(26)},
    .town = {"12345 Musterstadt", blanks(25) + "12345 Musterstadt" + blanks(23)},
    .client = {"Bauherr: Muster GmbH", "Bauherr: Muster GmbH" + blanks(46)},
    .order = {"2024-017", "2024-017" + blanks(12)},
    .part = {"Statische Berechnung", blanks(23) + "Statische Berechnung" + blanks(22)},
    .author = {"Ingenieurbuero Beispiel", blanks(22) + "Ingenieurbuero Beispiel" + blanks(20)},
};

// The warehouse project's client, part and author for a building on
// another site under another order number.
inline test_project project_at(const project_value& site, const project_value& order) {
  test_project project = warehouse_project;
  project.site = site;
  project.order = order;
  return project;
}

// "projekt.dat": a title line, then each value after its label line.
inline std::string project_file(const test_project& project) {
  return crlf_lines({"KV-Statik Projektdatei", "Bauvorhaben", project.site.entered, "Strasse",
                     project.street.entered, "Ort", project.town.entered, "Bauherr",
                     project.client.entered, "Auftrag", project.order.entered, "Bauteil",
                     project.part.entered, "Verfasser", project.author.entered});
}

// The 13 lines of the cover "ergebnis.001": the frame head with the date,
// the project, the order and position numbers, the title and the part.
inline std::string cover_file(const test_project& project, const std::string& position_field,
                              const std::string& title_line, const std::string& date = today()) {
  return crlf_lines({ruler_61, "KV-Statik Tragwerksplanung Beton/Stahl/Holz " + date + " Seite:",
                     ruler_66, project.site.printed, project.street.printed, project.town.printed,
                     ruler_66, project.client.printed,
                     "Auftrags Nr. " + project.order.printed + "Position Nr. " + position_field,
                     title_line, ruler_66, project.part.printed, " "});
}

enum class standard { din_1045_88, din_1045_1 };

// The choice in "material.dat": the standard, then the keys of the grades
// of DIN 1045-88 (concrete B, reinforcing steel), of DIN 1045-1 (concrete
// C, reinforcing steel), of structural steel and of timber.
struct material_choice {
  standard norm = standard::din_1045_88;
  std::string concrete_b = "25";
  std::string rebar_b = "500";
  std::string concrete_c = "20";
  std::string rebar_c = "503";
  std::string structural_steel = "235";
  std::string timber = "113";
};

inline std::string material_file(const material_choice& m) {
  return crlf_lines({"KV-Statik Materialdatei", "Normauswahl",
                     m.norm == standard::din_1045_88 ? "DIN 1045-88" : "DIN 1045-1", "Beton B",
                     m.concrete_b, "Betonstahl", m.rebar_b, "Beton C", m.concrete_c, "Betonstahl",
                     m.rebar_c, "Baustahl", m.structural_steel, "Holz", m.timber});
}

// "preise.dat" of round test prices: P_k on line 3 + 2k + g (g: group
// openers up to k). P1 = P2 = 1, concrete P3 = 100 per m3, formwork P4 =
// 20 per m2, reinforcement P31 = 1000 per t, every other price 0. With
// `grade_surcharges` also P9 (B55) = 20 per m3 and P32 (DIN 1045-88
// reinforcing steel) = 200 per t.
inline std::string price_file(bool grade_surcharges = false) {
  std::vector<std::string> lines = {"KV-Statik Preisdatei", "Stand 2024", "Testpreise Ortbeton"};
  for (int k = 1; k <= 94; ++k) {
    for (const int opener : {2, 5, 31, 38, 42, 68, 75, 80}) {
      if (k == opener) lines.push_back("Gruppe");
    }
    // GCC 12: a character before a text, not a literal (cmake/gcc12_work_arounds.md).
    lines.push_back('P' + std::to_string(k));
    const char* value = "0";
    if (k == 1 || k == 2) value = "1";
    if (k == 3) value = "100";
    if (k == 4) value = "20";
    if (k == 31) value = "1000";
    if (grade_surcharges && k == 9) value = "20";
    if (grade_surcharges && k == 32) value = "200";
    lines.push_back(value);
  }
  return crlf_lines(lines);
}
