// Every program in a copy of the sample program folder without a data file
// it goes on without ("preise.dat", "projekt.dat"): the file is named once,
// on one error screen at the end of a run that designs (exit status 1), and
// the run prints what it printed before: the listing of a price file of
// zeros, the cover of a project file whose every value is the standard line
// of "material.dat". A run that is refused names the file as a note on the
// refusal and shows no error screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "listing_test_support.h"
#include "program_data_files.h"
#include "program_folder_fixture.h"
#include "screen_words.h"

namespace {

namespace fs = std::filesystem;

struct suite_program {
  const char* name;
  const char* input;
  bool prices;  // reads "preise.dat" for a cost estimate
};

const suite_program suite_programs[] = {
    {"frame_skeleton", "kv_skel.inp", false}, {"trapezoid_roof", "kv_trape.inp", false},
    {"ground_slab", "kv_bopla.inp", true},    {"staircase", "kv_trepp.inp", true},
    {"girder", "kv_kipps.inp", false},        {"bearing", "kv_lager.inp", false},
    {"retaining_wall", "kv_wst.inp", true},   {"corbel", "kv_Konso.inp", false},
    {"canopy", "kv_vorda.inp", true},         {"beam", "kv_dlt.inp", true},
    {"contact_plate", "kv_konta.inp", false}, {"building", "KV_Decke.inp", true},
};

const std::string prices_missing =
    "Die Preisdatei preise.dat fehlt im Programmordner: die Preise werden mit 0.00 ausgegeben.";
const std::string project_missing =
    "Die Projektdatei projekt.dat fehlt im Programmordner: Deckblatt und Fusszeilen zeigen die "
    "Normzeile aus material.dat.";

const char* const cover_and_listing[] = {"ergebnis.001", "ergebnis.003"};

int error_screens(const program_run_result& run) {
  return occurrences(run.standard_output, "ACHTUNG ! Fehler");
}

bool shows(const program_run_result& run, const std::string& text) {
  return screen_words(run.standard_output).find(text) != std::string::npos;
}

// The sample folder with one program; `change` alters it before the run.
template <typename Change>
program_run_result run_in_sample(temporary_program_folder& folder, const suite_program& program,
                                 Change&& change) {
  folder.add_program(program.name);
  folder.add_all_sample_files();
  change(folder);
  return folder.run(program.name);
}

bool is_number_line(const std::string& line) {
  return !line.empty() && line.find_first_not_of("0123456789.-") == std::string::npos;
}

// The sample price file with an empty title and every number 0: what a run
// without the file reads.
std::string zero_price_file() {
  std::vector<std::string> lines = split_crlf_lines(read_sample_file("preise.dat"));
  lines.at(2).clear();
  for (std::string& line : lines) {
    // GCC 12: a one-letter text assigned as a character (cmake/gcc12_work_arounds.md).
    if (is_number_line(line)) line = '0';
  }
  return crlf_lines(lines);
}

// A project file whose seven values are the standard line (line 3) of the
// sample "material.dat": what a run without the file prints.
std::string standard_line_project_file() {
  const std::string standard_line = split_crlf_lines(read_sample_file("material.dat")).at(2);
  const project_value value{standard_line, ""};
  return project_file({value, value, value, value, value, value, value});
}

void remove_file(temporary_program_folder& folder, const char* name) {
  ASSERT_TRUE(fs::remove(folder.path() / name)) << name;
}

// Guards against 200 error screens, none naming the file (53 for the open,
// 52 "FALSCHER DATEINAME" for each read), and against a listing that changes.
TEST(missing_data_file_runs, a_missing_price_file_is_named_once_and_priced_at_zero) {
  for (const suite_program& program : suite_programs) {
    if (!program.prices) continue;
    temporary_program_folder missing;
    const program_run_result without = run_in_sample(
        missing, program, [](temporary_program_folder& f) { remove_file(f, "preise.dat"); });
    EXPECT_EQ(without.exit_status, 1) << program.name;
    EXPECT_EQ(error_screens(without), 1) << program.name << "\n" << without.standard_output;
    EXPECT_TRUE(shows(without, "ACHTUNG ! Fehler 53")) << program.name;
    EXPECT_TRUE(shows(without, prices_missing)) << program.name << "\n" << without.standard_output;

    temporary_program_folder zeros;
    const program_run_result with_zeros = run_in_sample(
        zeros, program,
        [](temporary_program_folder& f) { f.write_file("preise.dat", zero_price_file()); });
    EXPECT_EQ(with_zeros.exit_status, 0) << program.name << "\n" << with_zeros.standard_output;
    for (const char* name : cover_and_listing) {
      EXPECT_EQ(missing.read_file(name), zeros.read_file(name)) << program.name << ": " << name;
    }
  }
}

// Guards against 16 error screens per read of the project file (80 in the
// beam, which reads it five times), none naming the file.
TEST(missing_data_file_runs, a_missing_project_file_is_named_once_and_shows_the_standard_line) {
  for (const suite_program& program : suite_programs) {
    temporary_program_folder missing;
    const program_run_result without = run_in_sample(
        missing, program, [](temporary_program_folder& f) { remove_file(f, "projekt.dat"); });
    EXPECT_EQ(without.exit_status, 1) << program.name;
    EXPECT_EQ(error_screens(without), 1) << program.name << "\n" << without.standard_output;
    EXPECT_TRUE(shows(without, project_missing)) << program.name << "\n" << without.standard_output;

    temporary_program_folder standard_line;
    const program_run_result with_standard_line =
        run_in_sample(standard_line, program, [](temporary_program_folder& f) {
          f.write_file("projekt.dat", standard_line_project_file());
        });
    EXPECT_EQ(with_standard_line.exit_status, 0) << program.name;
    for (const char* name : cover_and_listing) {
      EXPECT_EQ(missing.read_file(name), standard_line.read_file(name))
          << program.name << ": " << name;
    }
  }
}

// Guards against a program copied without its data files showing 216 error
// screens before its refusal of the missing "material.dat": refused at once,
// naming each missing file once, the two it could do without as notes.
TEST(missing_data_file_runs, a_folder_with_only_the_program_and_its_input_is_refused_once) {
  for (const suite_program& program : suite_programs) {
    // The roof uses no material value: it designs without "material.dat".
    if (std::string(program.name) == "trapezoid_roof") continue;
    temporary_program_folder folder;
    folder.add_program(program.name);
    folder.add_sample_file(program.input);
    const program_run_result run = folder.run(program.name);
    EXPECT_EQ(run.exit_status, 2) << program.name;
    EXPECT_EQ(error_screens(run), 0) << program.name << "\n" << run.standard_output;
    const std::string words = screen_words(run.standard_output);
    EXPECT_TRUE(words_in_order(run.standard_output,
                               {"Die Materialdatei material.dat fehlt im Programmordner.",
                                "Hinweis: Die Projektdatei projekt.dat fehlt im Programmordner:"}))
        << program.name;
    EXPECT_EQ(occurrences(words, "projekt.dat"), 1) << program.name << "\n" << words;
    if (program.prices) {
      EXPECT_TRUE(shows(run, "Hinweis: " + prices_missing)) << program.name << "\n" << words;
      EXPECT_EQ(occurrences(words, "preise.dat"), 1) << program.name << "\n" << words;
    } else {
      EXPECT_EQ(occurrences(words, "preise.dat"), 0) << program.name << "\n" << words;
    }
  }
}

}  // namespace
