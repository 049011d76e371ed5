// Fixtures of the contact-plate tests: "kv_konta.inp" and a load hand-over
// file, as lines without their CR LF.
#pragma once

#include <array>
#include <string>
#include <vector>

// What a refusal removes: cover, listing, CAD hand-over file, and a sketch
// "ergebnis.bmp" that another program left.
inline const std::vector<std::string> refused_run_files = {"ergebnis.001", "ergebnis.003",
                                                           "ergebnis.bmp", "kv_konta.aus"};

// The label lines of the 18 pairs of "kv_konta.inp".
inline const std::array<std::string, 18> input_labels = {"Eingabeart:",
                                                         "Querschnittsbreite [mm]:",
                                                         "Querschnittshoehe [mm]:",
                                                         "Moment M [kNm]:",
                                                         "Querkraft V [kN]:",
                                                         "Horizontalkraft H [kN]:",
                                                         "Ausmitte e [mm]:",
                                                         "Lastabstand a [mm]:",
                                                         "Plattenhoehe [mm]:",
                                                         "Plattenbreite [mm]:",
                                                         "Plattendicke [mm]:",
                                                         "Bolzendurchmesser [mm]:",
                                                         "Bolzen je Reihe:",
                                                         "Bolzenreihen:",
                                                         "Bolzenlaenge [mm]:",
                                                         "Ueberstand f [mm]:",
                                                         "Bolzenende:",
                                                         "Automatische Bemessung:"};

// The 41 lines: the head with position "Pos. 7" and `title`, then each
// label followed by its value line of `values` (18 lines in file order).
inline std::vector<std::string> input_file_lines(const std::array<std::string, 18>& values,
                                                 const std::string& title) {
  std::vector<std::string> lines = {"KV-Statik Eingabe Kontaktplatte", "Position:", "Pos. 7",
                                    "Titel:", title};
  for (std::size_t pair = 0; pair < values.size(); ++pair) {
    lines.push_back(input_labels[pair]);
    lines.push_back(values[pair]);
  }
  return lines;
}

// The last message of every refusal of a hand-over file's content.
inline const std::string handover_source_line =
    "Die Lastdateien schreibt das Vordachprogramm aus kv_vorda.inp: die Eingabe dort aendern und "
    "das Vordachprogramm erneut rechnen lassen.";

// 47 + 20 = 67 characters.
inline const std::string handover_title =
    "Weiterleitungslasten Vordachberechnung zu Pos: Pos. 8              ";

// A load hand-over file in the form the canopy writes (a number with a
// blank before and after it), with a distinct value on each line so that a
// line read into the wrong value shows.
inline std::vector<std::string> handover_lines(int system_type) {
  return {
      handover_title,
      // GCC 12: a character before a text, not a literal (cmake/gcc12_work_arounds.md).
      ' ' + std::to_string(system_type) + ' ',  //  2 system type
      " 300 ",                                  //  3 section width
      " 400 ",                                  //  4 section depth
      " 12.5 ",                                 //  5 moment
      " 15 ",                                   //  6 shear
      " 2.03125 ",                              //  7 horizontal force
      " .8125 ",                                //  8 eccentricity
      " 3 ",                                    //  9 load distance
      " 200 ",                                  // 10 plate height
      " 150 ",                                  // 11 plate width
      " 12 ",                                   // 12 stud diameter
      " 2 ",                                    // 13 studs per row
      " 4 ",                                    // 14 stud rows
      " 290 ",                                  // 15 stud length
      " 6 ",                                    // 16 projection
      " 14 ",                                   // 17 plate thickness
      "w",                                      // 18 stud end
      " 1 ",                                    // 19 automatic dimensioning
  };
}

// A load hand-over file as the canopy writes it for a precast section of
// 300 x 400 mm: the loads given, no eccentricity or load distance, the
// start plate 200 x 150 x 12 mm (width 300 - 100 limited to 150, height
// 1.5 x 150 limited to 200), 2 x 2 angled studs of 12 mm, 400 - 100 =
// 300 mm long, automatic dimensioning on.
inline std::vector<std::string> canopy_handover_lines(int system_type, const std::string& moment,
                                                      const std::string& shear,
                                                      const std::string& horizontal) {
  return {handover_title,
          // GCC 12: a character before a text, not a literal (cmake/gcc12_work_arounds.md).
          ' ' + std::to_string(system_type) + ' ', " 300 ", " 400 ", " " + moment + " ",
          " " + shear + " ", " " + horizontal + " ", " 0 ", " 0 ", " 200 ", " 150 ", " 12 ", " 2 ",
          " 2 ", " 300 ", " 0 ", " 12 ", "w", " 1 "};
}

// "kv_konta.aus" of the sample's design (worked by hand in the CAD run
// test): plate 200 x 150 x 15, 6.4 kg, 2 x 2 angled studs of 16 mm, 425 mm.
inline std::vector<std::string> sample_cad_lines() {
  return {
      "Ergebnisdatei KV-Kontaktplatte Weiterverarbeitung in CAD zu Pos.:",
      "Pos. 7              ",
      "DIN 1045-1 / DIN EN 1992 -> Beton -> Betonstahl -> Profilstahl ",
      " 30 ",
      " 500 ",
      " 235 ",
      "Platten - Hoehe - Breite - Dicke (mm) - Gewicht (kg)",
      " 200 ",
      " 150 ",
      " 15 ",
      " 6.4 ",
      "Bolzen - Durchmesser (mm)               ",
      " 16 ",
      "Bolzen - Reihen untereinander           (Stueck) ",
      " 2 ",
      "Bolzen - Anzahl pro Reihe nebeneinander (Stueck) ",
      " 2 ",
      "Bolzen - Laenge (mm)  ",
      " 425 ",
      "Bolzen - Ende ist abgewinkelt  111 = Schlaufe  112 = gerades Ende",
      " 111 ",
      "Randabstand der Bolzen zur Kontaktplatte        (mm)",
      " 32 ",
      "Achsabstand der Bolzen vertikal untereinander   (mm)",
      " 136 ",
      "Achsabstand der Bolzen horizontal nebeneinander (mm)",
      " 86 ",
      "Kehlnaehte (mm)",
      " 4 ",
      "Bolzen durchbohren beidseitig schweissen  111 = ja  112 = nein",
      " 112 ",
  };
}
