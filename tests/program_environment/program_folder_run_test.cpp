// Every program run in a fresh copy of the sample program folder: a clean
// run ends with 0 from its first run on, and a data file it cannot read or
// a folder or result file it cannot write is refused by name before the
// design (exit status 2), with no error screen and no result file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "outside_file.h"
#include "program_folder_fixture.h"
#include "small_disk.h"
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

// The text with every run of blanks and line ends as one blank: a message
// as the screen breaks it reads as one line.
std::string words_of(const std::string& text) {
  std::string words;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\n' || c == '\r';
    if (!blank) {
      words += c;
    } else if (!words.empty() && words.back() != ' ') {
      words += ' ';
    }
  }
  return words;
}

bool shows(const program_run_result& run, const std::string& text) {
  return words_of(run.standard_output).find(words_of(text)) != std::string::npos;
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

// A run as the ordinary user in the folder set to `mode`, which is opened
// to every user again after the run.
program_run_result run_in_folder_of_mode(sample_folder& sample, fs::perms mode) {
  sample.folder.run_as_ordinary_user();
  fs::permissions(sample.folder.path(), mode);
  const program_run_result run = sample.run();
  fs::permissions(sample.folder.path(), fs::perms::all);
  return run;
}

// Guards against a folder the user cannot write giving dozens of error
// screens and no result.
TEST(program_folder_runs, a_folder_that_cannot_be_written_is_refused_by_name) {
  for (const suite_program& program : suite_programs) {
    sample_folder sample(program.name);
    const program_run_result run = run_in_folder_of_mode(
        sample, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                    fs::perms::others_read | fs::perms::others_exec);
    expect_refused_naming(sample, run,
                          "In den Programmordner " + sample.folder.path().string() +
                              " kann nicht geschrieben werden.",
                          program.name);
  }
}

// Guards against a folder the user may enter but not list (mode 711) read
// as an empty one: every data file "fehlt", no stale result removed, though
// the exact names could still be opened. Refused at the start, naming the
// folder and the cause.
TEST(program_folder_runs, a_folder_that_cannot_be_listed_is_refused_before_any_data_file) {
  // Entered but not listed by the user the run becomes: as root, the
  // ordinary user (others' bits); else the owner.
  const fs::perms enter_only =
      ::geteuid() == 0 ? fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec
                       : fs::perms::owner_write | fs::perms::owner_exec;
  for (const suite_program& program : suite_programs) {
    sample_folder sample(program.name);
    const program_run_result run = run_in_folder_of_mode(sample, enter_only);
    expect_refused_naming(sample, run,
                          "Der Programmordner " + sample.folder.path().string() +
                              " kann nicht gelesen werden: es besteht keine Leseberechtigung.",
                          program.name);
    EXPECT_FALSE(shows(run, "fehlt")) << program.name << "\n" << run.standard_output;
  }
}

// Guards against a listing that fails for want of a free descriptor (the
// folder lock holds one) reading as an empty folder: 216 error screens, then
// "fehlt" for a file that is there.
TEST(program_folder_runs, a_folder_listing_without_a_free_descriptor_is_refused_by_its_cause) {
  sample_folder sample("ground_slab");
  sample.folder.limit_open_files(4);
  const program_run_result run = sample.run();
  expect_refused_naming(sample, run,
                        "Der Programmordner " + sample.folder.path().string() +
                            " kann nicht gelesen werden: es sind zu viele Dateien geoeffnet.",
                        "ground_slab");
  EXPECT_FALSE(shows(run, "fehlt")) << run.standard_output;
}

std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// Guards against a write-protected listing of an earlier run giving error
// screens, against its staying unnamed on the screen, and against its being
// named twice (as unwritable and as a stale result the refusal left).
TEST(program_folder_runs, a_result_file_that_cannot_be_written_is_refused_and_named) {
  sample_folder sample("ground_slab");
  sample.folder.write_file("ergebnis.003", "stale listing");
  fs::permissions(sample.folder.path() / "ergebnis.003",
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  sample.folder.run_as_ordinary_user();
  const program_run_result run = sample.run();
  EXPECT_EQ(run.exit_status, 2) << run.standard_output;
  EXPECT_EQ(count_of(run.standard_output, "ergebnis.003"), 1U) << run.standard_output;
  EXPECT_TRUE(shows(run, "Die Ergebnisdatei ergebnis.003 kann nicht geschrieben werden."))
      << run.standard_output;
  EXPECT_TRUE(shows(run, "Schreibfehler im Programmordner")) << run.standard_output;
  EXPECT_FALSE(shows(run, "Eingabe-Fehler")) << run.standard_output;
  EXPECT_FALSE(shows_error_screen(run)) << run.standard_output;
  EXPECT_EQ(sample.folder.read_file("ergebnis.003"), "stale listing");
  EXPECT_FALSE(sample.folder.has_file("ergebnis.001"));
  EXPECT_FALSE(sample.folder.has_file("kv-bopla.jpg"));
}

// Guards against the check and the refusal's removal judging another user's
// result file differently: refused by the check, then removed by the
// refusal, so that the next run designs without a word.
TEST(program_folder_runs, another_users_result_file_is_refused_and_left_where_it_is) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs a file of another user";
  sample_folder sample("ground_slab");
  sample.folder.write_file("ergebnis.003", "root's listing");  // mode 644, owned by root
  sample.folder.run_as_ordinary_user();
  for (const char* which : {"first", "second"}) {
    const program_run_result run = sample.run();
    EXPECT_EQ(run.exit_status, 2) << which << "\n" << run.standard_output;
    EXPECT_EQ(count_of(run.standard_output, "ergebnis.003"), 1U) << which << "\n"
                                                                 << run.standard_output;
    EXPECT_TRUE(shows(run, "Die Ergebnisdatei ergebnis.003 kann nicht geschrieben werden."))
        << which << "\n"
        << run.standard_output;
    EXPECT_EQ(sample.folder.read_file("ergebnis.003"), "root's listing") << which;
  }
}

// Guards against a write-protected sketch of another program, which this
// program only removes, staying beside the new listing with status 0 (as
// root) or being named twice: refused for every user, named once.
TEST(program_folder_runs, a_write_protected_sketch_the_run_only_removes_is_refused) {
  sample_folder sample("bearing");
  fs::copy_file(sample.folder.path() / "kv-bp-1.jpg", sample.folder.path() / "ergebnis.bmp");
  fs::permissions(sample.folder.path() / "ergebnis.bmp",
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const program_run_result run = sample.run();
  EXPECT_EQ(run.exit_status, 2) << run.standard_output;
  EXPECT_TRUE(shows(run, "Die alte Ergebnisdatei ergebnis.bmp kann nicht geloescht werden"))
      << run.standard_output;
  EXPECT_EQ(count_of(run.standard_output, "ergebnis.bmp"), 1U) << run.standard_output;
  EXPECT_TRUE(sample.folder.has_file("ergebnis.bmp"));
  EXPECT_FALSE(sample.folder.has_file("ergebnis.003"));
}

enum class entry_kind { folder, fifo, dangling_link };

struct unusable_data_file {
  const char* program;
  const char* name;
  entry_kind kind;
};

// Guards against an entry of a needed file's name that is no readable file
// being called missing, or read with an error screen per line (the roof
// read a folder "material.dat" with 16 screens and designed).
TEST(program_folder_runs, an_entry_of_a_data_files_name_that_is_no_file_cannot_be_read) {
  const unusable_data_file cases[] = {
      {"trapezoid_roof", "material.dat", entry_kind::folder},
      {"trapezoid_roof", "material.dat", entry_kind::fifo},
      {"trapezoid_roof", "material.dat", entry_kind::dangling_link},
      {"ground_slab", "material.dat", entry_kind::folder},
      {"ground_slab", "kv_bopla.inp", entry_kind::fifo},
      {"ground_slab", "projekt.dat", entry_kind::dangling_link},
      {"beam", "HEM.dat", entry_kind::folder},
  };
  for (const unusable_data_file& c : cases) {
    const std::string what =
        std::string(c.program) + " " + c.name + " " + std::to_string(int(c.kind));
    sample_folder sample(c.program);
    const fs::path entry = sample.folder.path() / c.name;
    fs::remove(entry);
    if (c.kind == entry_kind::folder) fs::create_directory(entry);
    if (c.kind == entry_kind::fifo) {
      ASSERT_EQ(::mkfifo(entry.c_str(), 0644), 0) << what;
    }
    if (c.kind == entry_kind::dangling_link) fs::create_symlink("nowhere.dat", entry);
    expect_refused_naming(sample, sample.run(),
                          std::string("Die Datei ") + c.name + " kann nicht gelesen werden.",
                          what.c_str());
  }
}

// The roof uses no material value: with no "material.dat" at all it keeps
// its run with error screens (status 1).
TEST(program_folder_runs, the_roof_without_material_file_still_designs) {
  sample_folder sample("trapezoid_roof");
  fs::remove(sample.folder.path() / "material.dat");
  const program_run_result run = sample.run();
  EXPECT_EQ(run.exit_status, 1) << run.standard_output;
  EXPECT_TRUE(sample.folder.has_file("ergebnis.003"));
}

// Guards against a second entry of a read file's name, differing in case
// only (a file saved on another system), being passed over: the sample's
// wall designed in place of the user's, C 30/37 in place of C 20/25.
TEST(program_folder_runs, two_entries_of_one_read_files_name_are_refused_naming_both) {
  struct doubled_case {
    const char* name;
    const char* second;
  };
  for (const doubled_case c :
       {doubled_case{"kv_wst.inp", "KV_WST.INP"}, doubled_case{"material.dat", "MATERIAL.DAT"},
        doubled_case{"preise.dat", "Preise.dat"}}) {
    sample_folder sample("retaining_wall");
    fs::copy_file(sample.folder.path() / c.name, sample.folder.path() / c.second);
    expect_refused_naming(sample, sample.run(),
                          std::string("Zwei Dateien heissen ") + c.name + ": " + c.name + " und " +
                              c.second + " - eine davon entfernen oder umbenennen",
                          c.name);
  }
}

// Guards against a stale result of another case ("ERGEBNIS.003") staying
// beside the new listing after a design.
TEST(program_folder_runs, every_stale_result_of_a_name_is_removed_before_the_design) {
  sample_folder sample("ground_slab");
  sample.folder.write_file("ERGEBNIS.003", "stale listing");
  sample.folder.write_file("Ergebnis.001", "stale cover");
  const program_run_result run = sample.run();
  EXPECT_EQ(run.exit_status, 0) << run.standard_output;
  std::vector<std::string> results;
  for (const fs::directory_entry& entry : fs::directory_iterator(sample.folder.path())) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("ergebnis", 0) == 0 || name.rfind("ERGEBNIS", 0) == 0 ||
        name.rfind("Ergebnis", 0) == 0) {
      results.push_back(name);
    }
  }
  std::sort(results.begin(), results.end());
  EXPECT_EQ(results, (std::vector<std::string>{"ergebnis.001", "ergebnis.003"}));
}

// Guards against a project file that ends early giving an error screen per
// missing line and a cover without its lines: refused by name, like a price
// file that ends early.
TEST(program_folder_runs, a_project_file_that_ends_early_is_refused_by_name) {
  struct cut_case {
    std::size_t lines_kept;
    const char* message;
  };
  for (const cut_case c : {cut_case{7, "Zeile 8 fehlt: die Datei endet nach Zeile 7."},
                           cut_case{14, "Zeile 15 fehlt: die Datei endet nach Zeile 14."}}) {
    sample_folder sample("girder");
    const std::vector<std::string> lines = split_crlf_lines(sample.folder.read_file("projekt.dat"));
    ASSERT_EQ(lines.size(), 15U);
    std::string cut;
    for (std::size_t n = 0; n < c.lines_kept; ++n) cut += lines[n] + "\r\n";
    sample.folder.write_file("projekt.dat", cut);
    const program_run_result run = sample.run();
    expect_refused_naming(sample, run, c.message, "girder");
    EXPECT_TRUE(shows(run, "projekt.dat")) << run.standard_output;
  }
}

// Guards against the beam's work files as a FIFO or link: 360 error screens
// on a FIFO, a listing of the first pass only, or a listing that is a copy
// of a file outside the folder. Every entry of a work file's name is
// removed before the design, and the run designs as in a clean folder.
TEST(program_folder_runs, beam_work_files_of_any_kind_are_removed_before_the_design) {
  sample_folder clean("beam");
  const program_run_result clean_run = clean.run();
  ASSERT_EQ(clean_run.exit_status, 0) << clean_run.standard_output;

  sample_folder sample("beam");
  const outside_file outside;
  ASSERT_EQ(::mkfifo((sample.folder.path() / "TQ-DLT.222").c_str(), 0644), 0);
  fs::create_symlink(outside.missing(), sample.folder.path() / "TQ-DLT.erg");
  fs::create_symlink(outside.path(), sample.folder.path() / "TQ-DLT.shw");
  fs::create_symlink(outside.path(), sample.folder.path() / "tq-dlt.123");
  const program_run_result run = sample.run();
  EXPECT_EQ(run.exit_status, 0) << run.standard_output;
  EXPECT_FALSE(shows_error_screen(run)) << run.standard_output;
  EXPECT_EQ(sample.folder.read_file("ergebnis.003"), clean.folder.read_file("ergebnis.003"));
  EXPECT_EQ(outside.content(), "outside");
  EXPECT_FALSE(fs::exists(outside.missing()));
}

// Guards against a full disk passing the check before the design (an empty
// probe file needs no data block) and the design showing an error screen
// per write: refused before the design, naming the folder and the cause.
TEST(program_folder_runs, a_disk_full_at_the_start_is_refused_before_the_design) {
  const small_disk disk(256L << 20);
  if (!disk.mounted()) GTEST_SKIP() << "no tmpfs may be mounted here";
  temporary_program_folder folder(disk.path());
  folder.add_program("ground_slab");
  folder.add_all_sample_files();
  disk.leave_free(0);
  const program_run_result run = folder.run("ground_slab");
  EXPECT_EQ(run.exit_status, 2) << run.standard_output;
  EXPECT_TRUE(shows(run, "In den Programmordner " + folder.path().string() +
                             " kann nicht geschrieben werden: der Datentraeger ist voll."))
      << run.standard_output;
  EXPECT_TRUE(shows(run, "Schreibfehler im Programmordner " + folder.path().string()))
      << run.standard_output;
  EXPECT_FALSE(shows_error_screen(run)) << run.standard_output;
  for (const char* name : cover_and_listing) EXPECT_FALSE(folder.has_file(name)) << name;
}

}  // namespace
