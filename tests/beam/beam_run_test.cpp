// Whole runs of the built beam program in a temporary program folder,
// headless, with no keys (end of input answers every key wait): the three
// passes to their end, the final listing, and every refusal.
//
// A run leaves the cover file of pass 111, the system sketch "ergebnis.bmp"
// and a final "ergebnis.003" made of the first line " " and the report of
// pass 111, the price part and the alternatives part with the footer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "beam_run_before_join.h"
#include "beam_test_support.h"
#include "cost_test_support.h"
#include "input_refusal.h"
#include "number_text.h"
#include "program_folder_fixture.h"
#include "screen_words.h"
#include "stale_result_files.h"

namespace {

// A T-beam of three spans (5, 6, 5 m) with a point load in span 2.
beam_input t_beam() {
  beam_input in;
  in.spans = {span_input{.l = "5", .b_og = "1.2", .h_og = "0.16", .h = "0.6"},
              span_input{.l = "6",
                         .b_og = "1.2",
                         .h_og = "0.16",
                         .h = "0.6",
                         .g_point = "10",
                         .q_point = "5",
                         .x_point = "3"},
              span_input{.l = "5", .b_og = "1.2", .h_og = "0.16", .h = "0.6"}};
  return in;
}

std::string expected_cover(const std::string& position, const std::string& title) {
  return crlf_lines({ruler_61, "KV-Statik Tragwerksplanung Beton/Stahl/Holz " + today() + " Seite:",
                     ruler_66, project_line_1, project_line_2, project_line_3, ruler_66,
                     project_line_4, "Auftrags Nr. " + order_number + "Position Nr. " + position,
                     title, ruler_66, project_line_6, " "});
}

// Pass 111's first line and its report, the price part, the alternatives
// part with the footer: one footer, at the end.
const std::string listing_start =
    crlf_lines({" ", "", "", "D U R C H L A U F T R A E G E R      DIN 1045-88"});
const std::string listing_end = crlf_lines({" ", ruler_66, project_line_7, " "});

void expect_report_and_footer(const std::string& listing) {
  EXPECT_EQ(listing.rfind(listing_start, 0), 0u) << listing;
  ASSERT_GE(listing.size(), listing_end.size());
  EXPECT_EQ(listing.substr(listing.size() - listing_end.size()), listing_end);
  EXPECT_EQ(occurrences(listing, project_line_7), 1);
}

// The final listing cut into its parts: the report of pass 111, the price
// part (12 lines from its first " "), the steel and timber parts of the
// alternatives and the footer (4 lines).
struct listing_parts {
  std::vector<std::string> report, prices, steel, timber, footer;
};

listing_parts parts_of(const std::string& listing) {
  const std::vector<std::string> lines = split_crlf_lines(listing);
  listing_parts parts;
  std::size_t price_start = lines.size();
  std::size_t timber_start = lines.size();
  for (std::size_t k = 1; k < lines.size(); ++k) {
    if (lines[k].rfind("RICHTPREIS ORTBETON", 0) == 0 && price_start == lines.size()) {
      price_start = k - 1;
    }
    if (lines[k] == "KALKULATIONSRICHTWERTE HOLZTRAEGER als Alternative" && k >= 3) {
      timber_start = k - 3;
    }
  }
  if (price_start + 12 > timber_start || timber_start + 4 > lines.size()) return parts;
  auto slice = [&lines](std::size_t from, std::size_t to) {
    return std::vector<std::string>(lines.begin() + static_cast<long>(from),
                                    lines.begin() + static_cast<long>(to));
  };
  parts.report = slice(0, price_start);
  parts.prices = slice(price_start, price_start + 12);
  parts.steel = slice(price_start + 12, timber_start);
  parts.timber = slice(timber_start, lines.size() - 4);
  parts.footer = slice(lines.size() - 4, lines.size());
  return parts;
}

// The heads of both alternatives with their basis lines (S 235, NH S13 C30,
// load case H, L/300), and the footer: one footer, at the very end.
void expect_alternatives_heads_and_footer(const listing_parts& parts) {
  ASSERT_GE(parts.steel.size(), 7u);
  EXPECT_EQ(std::vector<std::string>(parts.steel.begin(), parts.steel.begin() + 6),
            (std::vector<std::string>{
                "", "", ruler_66, "KALKULATIONSRICHTWERTE STAHLTRAEGER als Alternative", ruler_66,
                "Lastfall H  Materialguete S235  Durchbiegungsgrenze L/300"}));
  ASSERT_GE(parts.timber.size(), 7u);
  EXPECT_EQ(std::vector<std::string>(parts.timber.begin(), parts.timber.begin() + 6),
            (std::vector<std::string>{
                "", "", ruler_66, "KALKULATIONSRICHTWERTE HOLZTRAEGER als Alternative", ruler_66,
                "Lastfall H   Materialguete NH S13 C30   Durchbiegungsgrenze L/300"}));
  EXPECT_EQ(parts.footer, (std::vector<std::string>{" ", ruler_66, project_line_7, " "}));
}

// The price part of the T-beam (web 0.30 m, spans 5 + 6 + 5 = 16 m, 3
// pieces), DIN 1045-88 B25, with the test prices less the reinforcement
// (formwork 30, concrete 100 per m3; precast piece 500, 50 per t, concrete
// 250 per m3), so that it holds whatever steel the report designs:
//   111: 30 x 24 = 720, 100 x 2.88 = 288; 1008, 63.00 per m
//   222: 30 x 22.08 = 662.40, 259.20; 921.60, 91.4 % -> 91, 57.60 per m
//   333: 30 x 25.92 = 777.60, 316.80; 1094.40, 108.6 % -> 109, 68.40 per m
//   precast: 3 x 500 + 50 x 2.88 x 2.5 + 250 x 2.88 = 1500 + 360 + 720 =
//   2580, 256.0 % -> 256, 161.25 per m.
const std::vector<std::string> t_beam_prices = {
    " ",
    "RICHTPREIS ORTBETON Preisdatenbank Testpreise Balken",
    ruler_66,
    "Querschnitt     Schalung- Beton-   BSt-   Gesamtpreis  %  pro ldfm",
    ruler_66,
    "wie berechnet    720.00   288.00     0.00  1008.00   100    63.00",
    "10% niedriger    662.40   259.20     0.00   921.60    91    57.60",
    "10% hoeher       777.60   316.80     0.00  1094.40   109    68.40",
    " ",
    "RICHTPREIS FERTIGTEILE   3-teilig         Gesamtpreis  %  pro ldfm",
    ruler_66,
    "Fertigteile Material + Montage zusammen    2580.00   256   161.25",
};

const std::vector<std::string> result_files = {"ergebnis.001", "ergebnis.003", "ergebnis.bmp"};
const std::vector<std::string> stale_work_files = {"tq-dlt.123", "TQ-DLT.222", "TQ-DLT.333",
                                                   "TQ-DLT.shw", "TQ-DLT.bkb", "TQ-DLT.bke",
                                                   "TQ-DLT.she", "TQ-DLT.erg", "TQ-DLT.neu"};

class beam_run : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.add_program("beam");
    write("material.dat", material_lines(false));
    write("projekt.dat", project_lines);
    write("preise.dat", price_file_lines("Testpreise Balken", prices_without_reinforcement()));
    for (const char* name : {"hea.dat", "HEB.dat", "HEM.dat"}) folder_.add_sample_file(name);
  }

  void write(const std::string& name, const std::vector<std::string>& lines) {
    folder_.write_file(name, crlf_lines(lines));
  }
  void write_input(const beam_input& in) { write("kv_dlt.inp", beam_input_lines(in)); }

  // Result and work files an earlier run left behind, for a refused run.
  void leave_stale_files() {
    plant_stale_result_files(folder_, result_files);
    plant_stale_result_files(folder_, stale_work_files);
  }

  // The same as an aborted run leaves them: a pass number 333 in
  // "tq-dlt.123" and work files that read as numbers.
  void leave_files_of_an_aborted_run() {
    leave_stale_files();
    write("tq-dlt.123", {" 333 "});
    for (std::size_t k = 1; k < stale_work_files.size(); ++k) {
      write(stale_work_files[k], {" 7 ", " 8 ", " 9 ", "stale"});
    }
  }

  std::vector<std::string> files_named_like(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
      std::string name = entry.path().filename().string();
      std::string folded = name;
      for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (folded.rfind(prefix, 0) == 0) found.push_back(name);
    }
    return found;
  }

  void expect_complete_run(const program_run_result& run) {
    EXPECT_EQ(run.exit_status, 0) << run.standard_error;
    EXPECT_EQ(run.standard_output.find("ACHTUNG"), std::string::npos);
    EXPECT_EQ(folder_.read_file("ergebnis.001"),
              expected_cover("Pos. 4" + blanks(14), "Unterzug Achse B" + blanks(50)));
    expect_report_and_footer(folder_.read_file("ergebnis.003"));
    const listing_parts parts = parts_of(folder_.read_file("ergebnis.003"));
    EXPECT_EQ(parts.prices, t_beam_prices);
    expect_alternatives_heads_and_footer(parts);
    EXPECT_EQ(files_named_like("tq-dlt."), std::vector<std::string>{}) << "no work file left";
    // The sketch: the 620 x 200 area saved, then the one key pause of a run.
    EXPECT_EQ(folder_.read_file("ergebnis.bmp").size(), 125078u);
    EXPECT_EQ(occurrences(run.standard_output, "Weiter durch beliebige Taste"), 1);
    EXPECT_NE(run.standard_output.find("S Y S T E M   D U R C H L A U F T R A E G E R"),
              std::string::npos);
  }

  // The refusal screen under the head naming `files`, with the messages (each
  // broken into its screen rows) in their order; every result and work file
  // gone.
  void expect_refusal(const program_run_result& run, const std::vector<std::string>& messages,
                      const std::string& files = "kv_dlt.inp") {
    EXPECT_EQ(run.exit_status, 2);
    EXPECT_NE(run.standard_output.find("A C H T U N G !  Eingabe-Fehler in " + files + "\n"),
              std::string::npos)
        << run.standard_output;
    std::size_t after = 0;
    for (const std::string& message : messages) {
      for (const std::string& row : screen_message_lines(message)) {
        const std::size_t at = run.standard_output.find("     " + row + "\n", after);
        EXPECT_NE(at, std::string::npos) << row << "\n" << run.standard_output;
        if (at != std::string::npos) after = at + row.size();
      }
    }
    EXPECT_NE(run.standard_output.find("Der Durchlauftraeger wird nicht berechnet."),
              std::string::npos);
    EXPECT_EQ(run.standard_output.find("ACHTUNG ! Fehler"), std::string::npos) << "no error screen";
    expect_result_files_gone(folder_, result_files);
    expect_result_files_gone(folder_, stale_work_files);
    EXPECT_EQ(files_named_like("tq-dlt."), std::vector<std::string>{});
  }

  temporary_program_folder folder_;
};

TEST_F(beam_run, three_passes_to_the_joined_listing) {
  write_input(t_beam());
  expect_complete_run(folder_.run("beam"));
}

TEST_F(beam_run, files_of_an_aborted_run_change_nothing) {
  // A stale "tq-dlt.123" with 333 and stale work files: the run still starts
  // with pass 111 and comes out as a clean one.
  write_input(t_beam());
  leave_files_of_an_aborted_run();
  expect_complete_run(folder_.run("beam"));
}

TEST_F(beam_run, the_sample_program_folder_runs_to_its_end) {
  for (const char* name : {"kv_dlt.inp", "material.dat", "projekt.dat", "preise.dat"}) {
    folder_.add_sample_file(name);
  }
  const program_run_result run = folder_.run("beam");
  EXPECT_EQ(run.exit_status, 0) << run.standard_error;
  EXPECT_EQ(run.standard_output.find("ACHTUNG"), std::string::npos);
  const std::vector<std::string> listing = split_crlf_lines(folder_.read_file("ergebnis.003"));
  ASSERT_GE(listing.size(), 5u);
  EXPECT_EQ(listing[listing.size() - 3], ruler_66);
  EXPECT_NE(listing[listing.size() - 2].find("Musterweg 3"), std::string::npos);
  // The sample beam gets no minimum-depth hint in the listing of pass 111.
  EXPECT_EQ(folder_.read_file("ergebnis.003").find("Hinweis Feld"), std::string::npos);
  EXPECT_EQ(files_named_like("tq-dlt."), std::vector<std::string>{});
}

TEST_F(beam_run, a_missing_price_file_prices_everything_at_0) {
  // One error screen naming the file (not one for the opening and one for
  // each of the 199 reads), an empty title, every cost 0.00, every share 0
  // but the fixed 100 of the beam as entered.
  write_input(t_beam());
  std::filesystem::remove(folder_.path() / "preise.dat");
  const program_run_result run = folder_.run("beam");
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(occurrences(run.standard_output, "ACHTUNG ! Fehler"), 1);
  EXPECT_NE(run.standard_output.find("Die Preisdatei preise.dat fehlt"), std::string::npos)
      << run.standard_output;
  const listing_parts parts = parts_of(folder_.read_file("ergebnis.003"));
  EXPECT_EQ(parts.prices, (std::vector<std::string>{
                              " ",
                              "RICHTPREIS ORTBETON Preisdatenbank ",
                              ruler_66,
                              "Querschnitt     Schalung- Beton-   BSt-   Gesamtpreis  %  pro ldfm",
                              ruler_66,
                              "wie berechnet      0.00     0.00     0.00     0.00   100     0.00",
                              "10% niedriger      0.00     0.00     0.00     0.00     0     0.00",
                              "10% hoeher         0.00     0.00     0.00     0.00     0     0.00",
                              " ",
                              "RICHTPREIS FERTIGTEILE   3-teilig         Gesamtpreis  %  pro ldfm",
                              ruler_66,
                              "Fertigteile Material + Montage zusammen       0.00     0     0.00",
                          }));
  expect_alternatives_heads_and_footer(parts);
  // The price rows of the alternatives, where they are printed.
  for (const std::vector<std::string>* part : {&parts.steel, &parts.timber}) {
    for (const std::string& line : *part) {
      if (line.find("Material + Montage zusammen") == std::string::npos) continue;
      EXPECT_EQ(line.substr(41), "     0.00     0     0.00") << line;
    }
  }
  EXPECT_EQ(files_named_like("tq-dlt."), std::vector<std::string>{});
}

TEST_F(beam_run, a_steel_table_that_cannot_be_read_is_refused_before_the_first_pass) {
  // Without its rows a family would drop out of every girder count, and the
  // steel part would blame the load ("kein ausreichendes Profil"): the
  // table is named at once instead, with no error screen and no listing.
  struct table_case {
    const char* table;
    void (*spoil)(const std::filesystem::path&);
    const char* message;
  };
  const std::vector<table_case> cases = {
      {"HEM.dat", [](const std::filesystem::path& p) { std::filesystem::remove(p); },
       "Die Profiltabelle HEM.dat fehlt im Programmordner."},
      {"hea.dat",
       [](const std::filesystem::path& p) {
         std::filesystem::permissions(p, std::filesystem::perms::none);
       },
       "Die Datei hea.dat kann nicht gelesen werden."},
  };
  folder_.run_as_ordinary_user();
  write_input(t_beam());
  for (const table_case& c : cases) {
    SCOPED_TRACE(c.table);
    for (const char* name : {"hea.dat", "HEB.dat", "HEM.dat"}) {
      std::filesystem::remove(folder_.path() / name);
      folder_.add_sample_file(name);
    }
    c.spoil(folder_.path() / c.table);
    leave_stale_files();
    const program_run_result run = folder_.run("beam");
    expect_refusal(run, {c.message}, c.table);
    EXPECT_EQ(run.standard_output.find("nicht erfuellt"), std::string::npos);
  }
}

TEST_F(beam_run, a_byte_26_inside_a_steel_table_is_refused_by_name_and_line) {
  // Guards a sizing from a partial table: with the reading of "hea.dat" cut
  // after "160, 3" on line 4, 21 screens "Fehler 62" came and the steel
  // alternative was sized from its first three rows (the sample beam: 5
  // girders HEA 140 in place of 1 girder HEA 220).
  write_input(t_beam());
  std::string hea = folder_.read_file("hea.dat");
  std::size_t line_4 = 0;
  for (int line = 1; line < 4; ++line) line_4 = hea.find("\r\n", line_4) + 2;
  ASSERT_EQ(hea.compare(line_4, 6, "160, 3"), 0);
  hea.insert(line_4 + 6, "\x1a");
  folder_.write_file("hea.dat", hea);
  leave_stale_files();
  expect_refusal(folder_.run("beam"),
                 {"Profiltabelle hea.dat, Zeile 4: Dateiende-Zeichen (Strg-Z) nach \"160, 3\" - "
                  "die Datei endet hier"},
                 "hea.dat");
}

TEST_F(beam_run, the_work_files_carry_the_three_passes_to_the_join) {
  // The work files just before the join, beside "ergebnis.003" of pass 111.
  // The record of the three passes, worked by hand for the T-beam (web
  // 0.30 m, spans 5 + 6 + 5 = 16 m; the flange does not count):
  //   pass 111, h 0.60: concrete 0.30 x 0.60 x 16 = 2.88 m3,
  //                     formwork (2 x 0.60 + 0.30) x 16 = 24 m2
  //   pass 222, h 0.54: 0.162 x 16 = 2.592 m3, 1.38 x 16 = 22.08 m2
  //   pass 333, h 0.66: 0.198 x 16 = 3.168 m3, 1.62 x 16 = 25.92 m2
  //   precast pieces: 3 spans, no cantilever = 3; the span count 3 last.
  // The steel of each pass is the mass its own listing states.
  write_input(t_beam());
  const beam_run_before_join held = run_beam_held_before_join(folder_);
  EXPECT_EQ(held.run.exit_status, 0) << held.run.standard_output;
  const std::string& listing_111 = held.file("ergebnis.003");
  EXPECT_EQ(listing_111.rfind(listing_start, 0), 0u);
  EXPECT_EQ(listing_111.find(project_line_7), std::string::npos) << "no footer in a pass listing";
  std::vector<std::string> bkb = split_crlf_lines(held.file("TQ-DLT.bkb"));
  ASSERT_EQ(bkb.size(), 13u);
  const std::vector<std::pair<std::size_t, const char*>> steel = {
      {3, "ergebnis.003"}, {6, "TQ-DLT.222"}, {9, "TQ-DLT.333"}};
  for (const auto& [field, listing] : steel) {
    EXPECT_NE(held.file(listing).find(" Gesamtmenge ca. " +
                                      using_text("######", std::stof(bkb[field])) + " kg"),
              std::string::npos)
        << listing;
    bkb[field] = "steel";
  }
  EXPECT_EQ(bkb,
            (std::vector<std::string>{" 3 ", " 16 ", " 2.88 ", "steel", " 24 ", " 2.592 ", "steel",
                                      " 22.08 ", " 3.168 ", "steel", " 25.92 ", " 3 ", " 1008 "}));
  // "TQ-DLT.shw": the governing support moment and span moment of the
  // listing of pass 111 (its bem.MS and max.MF columns), the 6 m middle
  // span, which carries the point load and the largest span steel, and the
  // largest shear, which stands in a shear column of the support tables
  // (DIN 1045-88: factor 1), on the left of a support with its minus.
  const std::vector<std::string> shw = split_crlf_lines(held.file("TQ-DLT.shw"));
  ASSERT_EQ(shw.size(), 9u);
  EXPECT_NE(listing_111.find(using_text("######.##", -std::stof(shw[0]))), std::string::npos);
  EXPECT_NE(listing_111.find("                  2" + blanks(1) +
                             using_text("######.##", std::stof(shw[1]))),
            std::string::npos);
  EXPECT_EQ(shw[2], " 6 ");
  const float v_gov = std::stof(shw[3]);
  EXPECT_GT(v_gov, 0);
  EXPECT_TRUE(listing_111.find(using_text("######.##", v_gov)) != std::string::npos ||
              listing_111.find(using_text("######.##", -v_gov)) != std::string::npos);
  EXPECT_EQ(shw[4], " 16 ");
  // The girders: the 6 m middle span also has the largest moment, M x L and
  // length, so its moment and length stand again.
  EXPECT_EQ(std::vector<std::string>(shw.begin() + 5, shw.end()),
            (std::vector<std::string>{shw[1], shw[1], " 6 ", " 6 "}));
  EXPECT_EQ(held.file("tq-dlt.123"), " 333 \r\n");
  EXPECT_EQ(split_crlf_lines(held.file("TQ-DLT.bke")), t_beam_prices);
  expect_alternatives_heads_and_footer(
      parts_of(crlf_lines(t_beam_prices) + held.file("TQ-DLT.she")));
  EXPECT_EQ(files_named_like("tq-dlt."), std::vector<std::string>{}) << "removed after the join";
}

TEST_F(beam_run, a_folder_under_a_work_file_name_is_refused_before_the_design) {
  // Guards against the whole design running into a folder that takes no
  // work file (the joined listing, the pass number), two screens naming the
  // same file, and what the folder holds being touched: refused under the
  // head of a write fault before the design, no result left, exit status 2.
  for (const char* name : {"TQ-DLT.erg", "tq-dlt.123"}) {
    SCOPED_TRACE(name);
    write_input(t_beam());
    plant_stale_result_files(folder_, result_files);
    const std::filesystem::path work_folder = folder_.path() / name;
    std::filesystem::create_directory(work_folder);
    folder_.write_file(std::string(name) + "/inside", "kept");
    const program_run_result run = folder_.run("beam");
    EXPECT_EQ(run.exit_status, 2);
    EXPECT_TRUE(words_in_order(run.standard_output,
                               {"Schreibfehler im Programmordner",
                                "Die Arbeitsdatei " + std::string(name) +
                                    " kann nicht geschrieben werden: unter ihrem Namen steht ein "
                                    "Ordner.",
                                "Der Durchlauftraeger wird nicht berechnet."}));
    EXPECT_EQ(run.standard_output.find("ACHTUNG ! Fehler"), std::string::npos) << "no error screen";
    EXPECT_EQ(run.standard_output.find("Eingabe-Fehler"), std::string::npos);
    expect_result_files_gone(folder_, result_files);
    EXPECT_EQ(files_named_like("tq-dlt."), std::vector<std::string>{name});
    EXPECT_EQ(folder_.read_file(std::string(name) + "/inside"), "kept");
    std::filesystem::remove_all(work_folder);
  }
}

// The 10 % shallower variant of a T-beam whose flange is as deep as the
// reduced section is not designed. One span of 1 m, web 0.20 m, flange
// 0.50 m wide, no transverse load, DIN 1045-88 and the test prices without
// reinforcement (formwork 30 per m2, concrete 100 per m3; the flange does
// not count in either quantity), so that every row is worked by hand:
//   H 0.07 m:  formwork (2 x 0.07 + 0.2) x 30 = 10.20, concrete 0.014 x 100
//              = 1.40; 11.60, 11.60 per m; x 1.1 = 0.077 m: 0.354 x 30 =
//              10.62, 1.54; 12.16, 104.8 % -> 105;
//   H 0.50 m:  1.2 x 30 = 36.00, 10.00; 46.00; x 0.9 = 0.45 m: 1.1 x 30 =
//              33.00, 9.00; 42.00, 91.3 % -> 91; x 1.1 = 0.55 m: 39.00,
//              11.00; 50.00, 108.7 % -> 109;
//   precast, one piece: 500 + 50 x 2.5 x V + 250 x V: V 0.014: 505.25,
//              4355.6 % -> 4356; V 0.1: 537.50, 1168.5 % -> 1168.
// No minimum-depth hint: 1 / 30 + 0.03 = 0.0633 m is below 1.1 H in every
// pass (0.0693 m at H 0.063 m).
beam_input flanged_single_span(const std::string& h, const std::string& h_og) {
  beam_input in;
  in.a = "0";
  in.spans = {span_input{.l = "1.0", .b_og = "0.5", .h_og = h_og, .b = "0.2", .h = h}};
  return in;
}

std::vector<std::string> single_span_prices(const std::string& p1, const std::string& p2,
                                            const std::string& p3, const std::string& precast) {
  return {" ",
          "RICHTPREIS ORTBETON Preisdatenbank Testpreise Balken",
          ruler_66,
          "Querschnitt     Schalung- Beton-   BSt-   Gesamtpreis  %  pro ldfm",
          ruler_66,
          "wie berechnet " + p1,
          "10% niedriger " + p2,
          "10% hoeher    " + p3,
          " ",
          "RICHTPREIS FERTIGTEILE   1-teilig         Gesamtpreis  %  pro ldfm",
          ruler_66,
          "Fertigteile Material + Montage zusammen  " + precast};
}

const std::string flange_at_depth_row = " -> Obergurt so hoch wie reduzierter Querschnitt !";

TEST_F(beam_run, a_flange_as_deep_as_the_shallower_section_leaves_that_variant_undesigned) {
  // Guards the shallower variant designed as a T-section with no web below
  // its flange (H OG 0.069 m against 0.9 x 0.07 = 0.063 m): its pass
  // listing stops after the head with a not-met line and designs no steel,
  // its record carries the steel mass -1 (not designed), and its price row
  // names the cause alone. The work files just before the join.
  write_input(flanged_single_span("0.07", "0.069"));
  const beam_run_before_join held = run_beam_held_before_join(folder_);
  EXPECT_EQ(held.run.exit_status, 0);
  EXPECT_EQ(split_crlf_lines(held.file("TQ-DLT.bke")),
            single_span_prices(
                "    10.20     1.40     0.00    11.60   100    11.60", flange_at_depth_row,
                "    10.62     1.54     0.00    12.16   105    12.16", "   505.25  4356   505.25"));
  const std::string& shallower = held.file("TQ-DLT.222");
  const std::vector<std::string> lines = split_crlf_lines(shallower);
  ASSERT_GE(lines.size(), 3u);
  // The head shows the cause: the flange of 0.069 m over a depth of 0.063 m.
  EXPECT_NE(shallower.find("                  1   0.500    0.069    0.200    0.063   0.315\r\n"),
            std::string::npos);
  EXPECT_EQ(
      std::vector<std::string>(lines.end() - 3, lines.end()),
      (std::vector<std::string>{
          ruler_66, "*** Bemessung nicht erfuellt: Feld 1 Obergurt so hoch wie H ***", ruler_66}));
  for (const char* designed : {"STUETZMOMENTE", "Buegel", "erf.as", "Gesamtmenge"}) {
    EXPECT_EQ(shallower.find(designed), std::string::npos) << designed;
  }
  EXPECT_NE(held.file("TQ-DLT.333").find("Buegel o"), std::string::npos);
  const std::vector<std::string> bkb = split_crlf_lines(held.file("TQ-DLT.bkb"));
  ASSERT_EQ(bkb.size(), 13u);
  EXPECT_EQ(bkb[6], "-1 ");
}

TEST_F(beam_run, the_shallower_variant_is_designed_while_its_flange_is_shallower) {
  // Guards the limit of the undesigned variant: 0.9 x 0.5 m is 0.45 m as a
  // 32-bit value, equal to a flange of 0.45 m (not designed); a flange of
  // 0.449 m leaves a web below it, and the variant is priced as before.
  const std::string p1 = "    36.00    10.00     0.00    46.00   100    46.00";
  const std::string p3 = "    39.00    11.00     0.00    50.00   109    50.00";
  const std::string precast = "   537.50  1168   537.50";
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"0.45", flange_at_depth_row},
      {"0.449", "    33.00     9.00     0.00    42.00    91    42.00"},
  };
  for (const auto& [h_og, p2] : cases) {
    SCOPED_TRACE(h_og);
    write_input(flanged_single_span("0.5", h_og));
    const program_run_result run = folder_.run("beam");
    EXPECT_EQ(run.exit_status, 0) << run.standard_output;
    EXPECT_EQ(parts_of(folder_.read_file("ergebnis.003")).prices,
              single_span_prices(p1, p2, p3, precast));
  }
}

struct refusal_case {
  const char* what;
  beam_input input;
  std::vector<std::string> message;
};

beam_input with(beam_input in, void (*change)(beam_input&)) {
  change(in);
  return in;
}

beam_input two_spans() {
  beam_input in;
  in.spans = {span_input{.l = "5"}, span_input{.l = "6"}};
  return in;
}

// Each message begins with the line of the value it refuses (the labels of
// beam_input_lines: lines 7, 9, 11 the count and the supports; span i's
// values from line 25 + 20 (i - 1), two lines apart: L 25, B OG 27, H OG 29,
// B 31, H 33, ..., x 43); a message about two lines stands on the first and
// names the other.
const std::vector<refusal_case> refusal_cases = {
    {"no span",
     with(two_spans(), [](beam_input& in) { in.span_count = "0"; }),
     {"Zeile 7 (Anzahl der Felder): Anzahl der Felder 0 ist unzulaessig: erlaubt ist eine "
      "ganze Zahl von 1 bis 10."}},
    {"eleven spans",
     with(two_spans(), [](beam_input& in) { in.span_count = "11"; }),
     {"Zeile 7 (Anzahl der Felder): Anzahl der Felder 11 ist unzulaessig: erlaubt ist eine "
      "ganze Zahl von 1 bis 10."}},
    // 2.5 lies between 1 and 10: the bound says whole number.
    {"a broken count",
     with(two_spans(), [](beam_input& in) { in.span_count = "2.5"; }),
     {"Zeile 7 (Anzahl der Felder): Anzahl der Felder 2.5 ist unzulaessig: erlaubt ist eine "
      "ganze Zahl von 1 bis 10."}},
    {"start code 3",
     with(two_spans(), [](beam_input& in) { in.start = "3"; }),
     {"Zeile 9 (Lager Anfang): Lager am Traegeranfang 3 ist unzulaessig: erlaubt sind 0, 1 und "
      "2."}},
    {"end code -1",
     with(two_spans(), [](beam_input& in) { in.end = "-1"; }),
     {"Zeile 11 (Lager Ende): Lager am Traegerende -1 ist unzulaessig: erlaubt sind 0, 1 und "
      "2."}},
    {"zero length",
     with(two_spans(), [](beam_input& in) { in.spans[1].l = "0"; }),
     {"Zeile 45 (L [m]): Feld 2: Stuetzweite L = 0 m ist unzulaessig: muss groesser als 0 "
      "sein."}},
    {"zero web",
     with(two_spans(), [](beam_input& in) { in.spans[0].b = "0"; }),
     {"Zeile 31 (B [m]): Feld 1: Stegbreite B = 0 m ist unzulaessig: muss groesser als 0 sein."}},
    {"depth 0.06 m",
     with(two_spans(), [](beam_input& in) { in.spans[0].h = "0.06"; }),
     {"Zeile 33 (H [m]): Feld 1: Hoehe H = 0.06 m ist unzulaessig: muss groesser als 0.06 m "
      "sein."}},
    {"flange as deep as the beam",
     with(two_spans(), [](beam_input& in) { in.spans[0].b_og = "1.2", in.spans[0].h_og = "0.5"; }),
     {"Zeile 29 (H OG [m]): Feld 1: H OG = 0.5 m ist unzulaessig: muss 0 bis unter H = 0.5 m "
      "(Zeile 33) sein."}},
    {"negative flange depth",
     with(two_spans(), [](beam_input& in) { in.spans[1].b_og = "1.2", in.spans[1].h_og = "-0.1"; }),
     {"Zeile 49 (H OG [m]): Feld 2: H OG = -0.1 m ist unzulaessig: muss 0 bis unter H = 0.5 m "
      "(Zeile 53) sein."}},
    // 0 is a plain top; a negative width would be listed and priced as one.
    {"negative flange width",
     with(two_spans(),
          [](beam_input& in) { in.spans[1].b_og = "-1.2", in.spans[1].h_og = "0.16"; }),
     {"Zeile 47 (B OG [m]): Feld 2: B OG = -1.2 m ist unzulaessig: darf nicht negativ sein (0 "
      "ohne Obergurt)."}},
    // Without a flange width the flange depth is listed all the same: it
    // is judged as with a flange, and a negative width does not hide it.
    {"negative flange depth without a flange",
     with(two_spans(), [](beam_input& in) { in.spans[0].h_og = "-0.16"; }),
     {"Zeile 29 (H OG [m]): Feld 1: H OG = -0.16 m ist unzulaessig: muss 0 bis unter H = 0.5 m "
      "(Zeile 33) sein."}},
    // 0.5 against H 0.5 by their decimals; 0.51 above it.
    {"flange depth at the depth without a flange",
     with(two_spans(), [](beam_input& in) { in.spans[1].h_og = "0.5"; }),
     {"Zeile 49 (H OG [m]): Feld 2: H OG = 0.5 m ist unzulaessig: muss 0 bis unter H = 0.5 m "
      "(Zeile 53) sein."}},
    {"flange depth above the depth without a flange",
     with(two_spans(), [](beam_input& in) { in.spans[1].h_og = "0.51"; }),
     {"Zeile 49 (H OG [m]): Feld 2: H OG = 0.51 m ist unzulaessig: muss 0 bis unter H = 0.5 m "
      "(Zeile 53) sein."}},
    {"negative flange width and depth",
     with(two_spans(),
          [](beam_input& in) { in.spans[1].b_og = "-1.2", in.spans[1].h_og = "-0.16"; }),
     {"Zeile 47 (B OG [m]): Feld 2: B OG = -1.2 m ist unzulaessig: darf nicht negativ sein (0 "
      "ohne Obergurt).",
      "Zeile 49 (H OG [m]): Feld 2: H OG = -0.16 m ist unzulaessig: muss 0 bis unter H = 0.5 m "
      "(Zeile 53) sein."}},
    // A depth not above 0 bounds no flange: its own message alone, and a
    // negative flange depth by its sign.
    {"negative depth under a flange",
     with(two_spans(),
          [](beam_input& in) {
            in.spans[0].b_og = "1.2", in.spans[0].h_og = "0.16", in.spans[0].h = "-0.5";
          }),
     {"Zeile 33 (H [m]): Feld 1: Hoehe H = -0.5 m ist unzulaessig: muss groesser als 0.06 m "
      "sein."}},
    {"zero depth and a negative flange depth",
     with(two_spans(), [](beam_input& in) { in.spans[0].h_og = "-0.16", in.spans[0].h = "0"; }),
     {"Zeile 29 (H OG [m]): Feld 1: H OG = -0.16 m ist unzulaessig: darf nicht negativ sein.",
      "Zeile 33 (H [m]): Feld 1: Hoehe H = 0 m ist unzulaessig: muss groesser als 0.06 m "
      "sein."}},
    // A length not above 0 bounds no point load: its own message alone, and
    // a position before the span by its sign.
    {"negative length under a point load",
     with(two_spans(),
          [](beam_input& in) {
            in.spans[0].l = "-6", in.spans[0].g_point = "10", in.spans[0].x_point = "1.0";
          }),
     {"Zeile 25 (L [m]): Feld 1: Stuetzweite L = -6 m ist unzulaessig: muss groesser als 0 "
      "sein."}},
    {"zero length and a point load before it",
     with(two_spans(),
          [](beam_input& in) {
            in.spans[1].l = "0", in.spans[1].q_point = "5", in.spans[1].x_point = "-1";
          }),
     {"Zeile 45 (L [m]): Feld 2: Stuetzweite L = 0 m ist unzulaessig: muss groesser als 0 "
      "sein.",
      "Zeile 63 (x [m]): Feld 2: Einzellast bei x = -1 m ist unzulaessig: erlaubt ab 0 m (linkes "
      "Auflager)."}},
    {"point load beyond the span",
     with(two_spans(),
          [](beam_input& in) { in.spans[1].g_point = "10", in.spans[1].x_point = "6.5"; }),
     {"Zeile 45 (L [m]): Feld 2: Einzellast bei x = 6.5 m (Zeile 63) ist unzulaessig: erlaubt 0 "
      "bis L = 6 m."}},
    {"point load before the span",
     with(two_spans(),
          [](beam_input& in) { in.spans[0].q_point = "5", in.spans[0].x_point = "-1"; }),
     {"Zeile 43 (x [m]): Feld 1: Einzellast bei x = -1 m ist unzulaessig: erlaubt 0 bis L = 5 "
      "m."}},
    {"all faults in one refusal",
     with(two_spans(),
          [](beam_input& in) { in.end = "4", in.spans[0].l = "-5", in.spans[1].h = "0"; }),
     {"Zeile 11 (Lager Ende): Lager am Traegerende 4 ist unzulaessig: erlaubt sind 0, 1 und 2.",
      "Zeile 25 (L [m]): Feld 1: Stuetzweite L = -5 m ist unzulaessig: muss groesser als 0 "
      "sein.",
      "Zeile 53 (H [m]): Feld 2: Hoehe H = 0 m ist unzulaessig: muss groesser als 0.06 m "
      "sein."}},
    // The flange depth (line 29) is judged after the depth (line 33), and
    // listed before it.
    {"in line order",
     with(two_spans(),
          [](beam_input& in) {
            in.spans[0].b_og = "1.2", in.spans[0].h_og = "0.16", in.spans[0].h = "0.05";
          }),
     {"Zeile 29 (H OG [m]): Feld 1: H OG = 0.16 m ist unzulaessig: muss 0 bis unter H = 0.05 m "
      "(Zeile 33) sein.",
      "Zeile 33 (H [m]): Feld 1: Hoehe H = 0.05 m ist unzulaessig: muss groesser als 0.06 m "
      "sein."}},
    {"a cantilever without a fixed end",
     [] {
       beam_input in;
       in.spans = {span_input{.l = "3"}};
       in.start = "0";
       return in;
     }(),
     {"Zeile 9 (Lager Anfang): Das System ist verschieblich: ein Kragarm braucht am anderen "
      "Traegerende eine Einspannung (Lager am Traegerende in Zeile 11)."}},
    {"loads beyond every number",
     with(two_spans(), [](beam_input& in) { in.g1 = "3E38"; }),
     {"Das System aus kv_dlt.inp ist nicht berechenbar: die Lasten ergeben keine endlichen "
      "Schnittgroessen."}},
};

TEST_F(beam_run, meaningless_input_is_refused_before_any_result_file) {
  for (const refusal_case& c : refusal_cases) {
    SCOPED_TRACE(c.what);
    write_input(c.input);
    leave_stale_files();
    expect_refusal(folder_.run("beam"), c.message);
  }
}

TEST_F(beam_run, faulty_lines_and_files_are_refused_together_before_any_result_file) {
  struct faulty_case {
    const char* what;
    beam_input input;
    const char* steel_key;
    bool hem_table;
    std::string files;
    std::vector<std::string> rows;
  };
  const std::vector<faulty_case> cases = {
      {"a decimal comma",
       with(t_beam(), [](beam_input& in) { in.spans[1].l = "6,0"; }),
       "235",
       true,
       "kv_dlt.inp",
       {"Zeile 45 (L [m]): \"6,0\" ist keine Zahl - Dezimalpunkt verwenden, nur die Zahl in die "
        "Zeile"}},
      {"a mistyped span count hides no faulty line after it",
       with(t_beam(), [](beam_input& in) { in.span_count = "3,0", in.spans[0].l = "5,00"; }),
       "235",
       true,
       "kv_dlt.inp",
       {"Zeile 7 (Anzahl der Felder): \"3,0\" ist keine Zahl - Dezimalpunkt verwenden, nur die "
        "Zahl in die Zeile",
        "Zeile 25 (L [m]): \"5,00\" ist keine Zahl - Dezimalpunkt verwenden, nur die Zahl in "
        "die Zeile"}},
      {"two input lines, a material key and a table, in file and line order",
       with(t_beam(), [](beam_input& in) { in.g1 = "fuenf", in.spans[1].l = "6,0"; }),
       "240",
       false,
       "kv_dlt.inp, material.dat und HEM.dat",
       {"kv_dlt.inp, Zeile 17 (g1 [kN/m2]): \"fuenf\" ist keine Zahl - nur die Zahl in die Zeile",
        "kv_dlt.inp, Zeile 45 (L [m]): \"6,0\" ist keine Zahl - Dezimalpunkt verwenden, nur die "
        "Zahl in die Zeile",
        "material.dat, Zeile 13 (Baustahl): Schluessel 240 gibt es nicht - zulaessig sind 235, "
        "355.",
        "Die Profiltabelle HEM.dat fehlt im Programmordner."}},
  };
  for (const faulty_case& c : cases) {
    SCOPED_TRACE(c.what);
    write_input(c.input);
    std::vector<std::string> materials = material_lines(false);
    materials[12] = c.steel_key;
    write("material.dat", materials);
    if (c.hem_table) {
      folder_.add_sample_file("HEM.dat");
    } else {
      std::filesystem::remove(folder_.path() / "HEM.dat");
    }
    leave_stale_files();
    expect_refusal(folder_.run("beam"), c.rows, c.files);
  }
}

TEST_F(beam_run, the_neighbours_of_the_bounds_are_designed) {
  const std::vector<std::pair<const char*, beam_input>> accepted = {
      {"depth 0.061 m", with(two_spans(), [](beam_input& in) { in.spans[0].h = "0.061"; })},
      {"point load at x = L",
       with(two_spans(),
            [](beam_input& in) { in.spans[1].q_point = "5", in.spans[1].x_point = "6"; })},
      {"flange depth 0",
       with(two_spans(), [](beam_input& in) { in.spans[0].b_og = "1.2", in.spans[0].h_og = "0"; })},
      // -0 is no negative value: a plain top, as with 0.
      {"flange width typed -0",
       with(two_spans(),
            [](beam_input& in) { in.spans[0].b_og = "-0", in.spans[0].h_og = "0.16"; })},
      {"a cantilever fixed at its other end",
       [] {
         beam_input in;
         in.spans = {span_input{.l = "3"}};
         in.start = "0";
         in.end = "2";
         return in;
       }()},
  };
  for (const auto& [what, input] : accepted) {
    SCOPED_TRACE(what);
    write_input(input);
    const program_run_result run = folder_.run("beam");
    EXPECT_EQ(run.exit_status, 0) << run.standard_output;
    expect_report_and_footer(folder_.read_file("ergebnis.003"));
  }
}

// The transverse system hands the beam a f (g1 + g2) and a f (q1 + q2): a
// negative spacing, factor or area load would turn those line loads round,
// so each is refused on its line (lines 13 to 23).
TEST_F(beam_run, a_negative_transverse_value_is_refused_on_its_line) {
  const std::vector<refusal_case> cases = {
      {"spacing a",
       with(two_spans(), [](beam_input& in) { in.a = "-2"; }),
       {"Zeile 13 (Achsmass a [m]): -2 - mindestens 0 m: ein negativer Achsabstand kehrte die "
        "Lasten aus dem Quersystem um"}},
      {"factor f",
       with(two_spans(), [](beam_input& in) { in.f = "-1.1"; }),
       {"Zeile 15 (Faktor Durchlaufwirkung): -1.1 - mindestens 0: ein negativer Faktor kehrte "
        "die Lasten aus dem Quersystem um"}},
      {"dead load g1",
       with(two_spans(), [](beam_input& in) { in.g1 = "-4.5"; }),
       {"Zeile 17 (g1 [kN/m2]): -4.5 - mindestens 0 kN/m2: eine negative Flaechenlast kehrte "
        "die Lasten aus dem Quersystem um"}},
      {"finishes g2",
       with(two_spans(), [](beam_input& in) { in.g2 = "-1.5"; }),
       {"Zeile 19 (g2 [kN/m2]): -1.5 - mindestens 0 kN/m2: eine negative Flaechenlast kehrte "
        "die Lasten aus dem Quersystem um"}},
      {"live load q1",
       with(two_spans(), [](beam_input& in) { in.q1 = "-2"; }),
       {"Zeile 21 (q1 [kN/m2]): -2 - mindestens 0 kN/m2: eine negative Flaechenlast kehrte "
        "die Lasten aus dem Quersystem um"}},
      {"partitions q2, the smallest negative step typed",
       with(two_spans(), [](beam_input& in) { in.q2 = "-0.01"; }),
       {"Zeile 23 (q2 [kN/m2]): -0.01 - mindestens 0 kN/m2: eine negative Flaechenlast kehrte "
        "die Lasten aus dem Quersystem um"}},
      {"two negatives (their product would be positive) and a span fault, in line order",
       with(two_spans(),
            [](beam_input& in) {
              in.start = "5", in.a = "-2", in.g1 = "-4.5", in.spans[1].l = "0";
            }),
       {"Zeile 9 (Lager Anfang): Lager am Traegeranfang 5 ist unzulaessig: erlaubt sind 0, 1 und "
        "2.",
        "Zeile 13 (Achsmass a [m]): -2 - mindestens 0 m: ein negativer Achsabstand kehrte die "
        "Lasten aus dem Quersystem um",
        "Zeile 17 (g1 [kN/m2]): -4.5 - mindestens 0 kN/m2: eine negative Flaechenlast kehrte "
        "die Lasten aus dem Quersystem um",
        "Zeile 45 (L [m]): Feld 2: Stuetzweite L = 0 m ist unzulaessig: muss groesser als 0 "
        "sein."}},
  };
  for (const refusal_case& c : cases) {
    SCOPED_TRACE(c.what);
    write_input(c.input);
    leave_stale_files();
    expect_refusal(folder_.run("beam"), c.message);
  }
}

// 0 keeps its meaning (no transverse system), and the span's own line and
// point loads keep their sign: a negative one acts upward and is designed.
TEST_F(beam_run, a_transverse_value_of_0_and_upward_span_loads_are_designed) {
  struct designed_case {
    const char* what;
    beam_input input;
    std::string dead, live;  // the line loads the transverse system hands over (kN/m)
  };
  const std::vector<designed_case> cases = {
      // a f = 5 x 1.25 = 6.25: 6.25 x (5 + 1.5) = 40.625 -> 40.63, 6.25 x (2 + 1) = 18.75.
      {"upward span loads",
       with(two_spans(),
            [](beam_input& in) {
              in.spans[0].g_add = "-2", in.spans[1].q_point = "-5", in.spans[1].x_point = "3";
            }),
       "  40.63", "  18.75"},
      // a = 0: no transverse system, 0 x 1.25 x ... = 0.
      {"no spacing", with(two_spans(), [](beam_input& in) { in.a = "0"; }), "   0.00", "   0.00"},
      // -0 is no negative value: it is 0.
      {"a spacing typed -0", with(two_spans(), [](beam_input& in) { in.a = "-0"; }), "   0.00",
       "   0.00"},
      // 6.25 x (0 + 1.5) = 9.375 -> 9.38; 6.25 x (0 + 1) = 6.25.
      {"no dead and live load of the slab",
       with(two_spans(), [](beam_input& in) { in.g1 = "0", in.q1 = "0"; }), "   9.38", "   6.25"},
  };
  for (const designed_case& c : cases) {
    SCOPED_TRACE(c.what);
    write_input(c.input);
    const program_run_result run = folder_.run("beam");
    EXPECT_EQ(run.exit_status, 0) << run.standard_output;
    const std::vector<std::string> lines = split_crlf_lines(folder_.read_file("ergebnis.003"));
    EXPECT_TRUE(
        has_line(lines, "Auf den DLT wirken staendige Lasten aus Quersystem " + c.dead + " KN/m"));
    EXPECT_TRUE(
        has_line(lines, "Auf den DLT wirken Nutzlasten aus Quersystem       " + c.live + " KN/m"));
  }
}

TEST_F(beam_run, a_missing_input_file_is_refused_at_once) {
  leave_stale_files();
  expect_refusal(folder_.run("beam"), {"Die Eingabedatei kv_dlt.inp fehlt im Programmordner."});
}

}  // namespace
