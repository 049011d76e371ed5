// Every program run in a fresh copy of the sample program folder: a clean
// run ends with 0 from its first run on, and a data file it cannot read or
// a folder or result file it cannot write is refused by name before the
// design (exit status 2), with no error screen and no result file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "program_folder_fixture.h"
#include "stale_result_files.h"

namespace {

namespace fs = std::filesystem;

struct suite_program {
  const char* name;
  bool prices;   // reads "preise.dat" for a cost estimate
  bool picture;  // copies a system picture onto its fixed name
};

const suite_program suite_programs[] = {
    {"frame_skeleton", false, false}, {"trapezoid_roof", false, true},
    {"ground_slab", true, true},      {"staircase", true, false},
    {"girder", false, true},          {"bearing", false, true},
    {"retaining_wall", true, true},   {"corbel", false, true},
    {"canopy", true, true},           {"beam", true, false},
    {"contact_plate", false, false},  {"building", true, false},
};

const char* const cover_and_listing[] = {"ergebnis.001", "ergebnis.003"};

bool shows_error_screen(const program_run_result& run) {
  return run.standard_output.find("ACHTUNG ! Fehler") != std::string::npos;
}

bool shows(const program_run_result& run, const std::string& text) {
  return run.standard_output.find(text) != std::string::npos;
}

// A fresh copy of the sample program folder with one program in it.
struct sample_folder {
  explicit sample_folder(const char* program) : program_(program) {
    folder.add_program(program);
    folder.add_all_sample_files();
  }
  program_run_result run() const { return folder.run(program_); }

  temporary_program_folder folder;

 private:
  std::string program_;
};

// A refusal by name: exit status 2, the name on the screen, no error
// screen, and no cover or listing left.
void expect_refused_naming(const sample_folder& sample, const program_run_result& run,
                           const std::string& message, const char* program) {
  EXPECT_EQ(run.exit_status, 2) << program << "\n" << run.standard_output;
  EXPECT_TRUE(shows(run, message)) << program << "\n" << run.standard_output;
  EXPECT_FALSE(shows_error_screen(run)) << program << "\n" << run.standard_output;
  for (const char* name : cover_and_listing) {
    EXPECT_FALSE(sample.folder.has_file(name)) << program << ": " << name;
  }
}

// Guards against the delete of a picture no earlier run left showing an
// error screen on every first run.
TEST(program_folder_runs, a_clean_first_and_second_run_end_with_0) {
  for (const suite_program& program : suite_programs) {
    if (!program.picture) continue;
    const sample_folder sample(program.name);
    for (const char* which : {"first", "second"}) {
      const program_run_result run = sample.run();
      EXPECT_EQ(run.exit_status, 0) << program.name << ", " << which << " run";
      EXPECT_FALSE(shows_error_screen(run)) << program.name << ", " << which << " run\n"
                                            << run.standard_output;
    }
  }
}

// Guards against an unreadable project file giving a screen per read and a
// cover without the project.
TEST(program_folder_runs, an_unreadable_project_file_is_refused_by_name) {
  for (const suite_program& program : suite_programs) {
    sample_folder sample(program.name);
    plant_stale_result_files(sample.folder, {"ergebnis.001", "ergebnis.003"});
    sample.folder.run_as_ordinary_user();
    fs::permissions(sample.folder.path() / "projekt.dat", fs::perms::none);
    expect_refused_naming(sample, sample.run(), "Die Datei projekt.dat kann nicht gelesen werden.",
                          program.name);
  }
}

// Guards against an unreadable price file giving some 200 error screens and
// prices of 0.00 in the cost estimate.
TEST(program_folder_runs, an_unreadable_price_file_is_refused_by_name) {
  for (const suite_program& program : suite_programs) {
    if (!program.prices) continue;
    sample_folder sample(program.name);
    sample.folder.run_as_ordinary_user();
    fs::permissions(sample.folder.path() / "preise.dat", fs::perms::none);
    expect_refused_naming(sample, sample.run(), "Die Datei preise.dat kann nicht gelesen werden.",
                          program.name);
  }
  // A folder in the file's place is no price file either.
  sample_folder sample("ground_slab");
  fs::remove(sample.folder.path() / "preise.dat");
  fs::create_directory(sample.folder.path() / "preise.dat");
  expect_refused_naming(sample, sample.run(), "Die Datei preise.dat kann nicht gelesen werden.",
                        "ground_slab");
}

// Guards against a price line that is no number turning into a price of 0:
// line 10, the in-situ concrete base price of 98.00, typed "abc".
TEST(program_folder_runs, a_price_line_that_is_no_number_is_refused_on_its_line) {
  sample_folder sample("ground_slab");
  std::string prices = sample.folder.read_file("preise.dat");
  const std::string typed = "Ortbeton Grundpreis je m3\r\n98.00\r\n";
  ASSERT_NE(prices.find(typed), std::string::npos);
  prices.replace(prices.find(typed), typed.size(), "Ortbeton Grundpreis je m3\r\nabc\r\n");
  sample.folder.write_file("preise.dat", prices);
  const program_run_result run = sample.run();
  expect_refused_naming(sample, run, "Zeile 10 (Ortbeton Grundpreis je m3): \"abc\"",
                        "ground_slab");
  EXPECT_TRUE(shows(run, "Eingabe-Fehler in preise.dat")) << run.standard_output;
}

// Guards against a folder the user cannot write giving dozens of error
// screens and no result.
TEST(program_folder_runs, a_folder_that_cannot_be_written_is_refused_by_name) {
  for (const suite_program& program : suite_programs) {
    sample_folder sample(program.name);
    sample.folder.run_as_ordinary_user();
    fs::permissions(sample.folder.path(), fs::perms::owner_all | fs::perms::group_read |
                                              fs::perms::group_exec | fs::perms::others_read |
                                              fs::perms::others_exec);
    const program_run_result run = sample.run();
    fs::permissions(sample.folder.path(), fs::perms::all);
    expect_refused_naming(sample, run,
                          "In den Programmordner " + sample.folder.path().string() +
                              " kann nicht geschrieben werden.",
                          program.name);
  }
}

// Guards against a write-protected listing of an earlier run giving error
// screens, and against its staying unnamed on the screen.
TEST(program_folder_runs, a_result_file_that_cannot_be_written_is_refused_and_named) {
  sample_folder sample("ground_slab");
  sample.folder.write_file("ergebnis.003", "stale listing");
  fs::permissions(sample.folder.path() / "ergebnis.003",
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  sample.folder.run_as_ordinary_user();
  const program_run_result run = sample.run();
  EXPECT_EQ(run.exit_status, 2) << run.standard_output;
  EXPECT_TRUE(shows(run, "Die Ergebnisdatei ergebnis.003 kann nicht geschrieben werden."))
      << run.standard_output;
  EXPECT_TRUE(shows(run, "Die alte Ergebnisdatei ergebnis.003 kann nicht geloescht werden"))
      << run.standard_output;
  EXPECT_FALSE(shows_error_screen(run)) << run.standard_output;
  EXPECT_EQ(sample.folder.read_file("ergebnis.003"), "stale listing");
  EXPECT_FALSE(sample.folder.has_file("ergebnis.001"));
  EXPECT_FALSE(sample.folder.has_file("kv-bopla.jpg"));
}

}  // namespace
