// The beam's work files and its joined listing when they cannot be written
// whole (a file size limit) or when odd entries bear their names: the
// listing is the clean run's byte for byte or gone and named, a lost work
// file is named as a work file, once, as a fault of the folder and never of
// the input, and no work file stays after the run, while every other entry
// of the folder (a user's "TQ-DLT.txt") stays as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "outside_file.h"
#include "program_folder.h"
#include "program_folder_fixture.h"
#include "screen_words.h"

namespace {

namespace fs = std::filesystem;

// How often `text` stands on the screen's words.
long times_shown(const std::string& words, const std::string& text) {
  long count = 0;
  for (std::size_t at = words.find(text); at != std::string::npos; at = words.find(text, at + 1)) {
    ++count;
  }
  return count;
}

// The nine names the beam writes its work files under.
const char* const work_file_names[] = {"tq-dlt.123", "TQ-DLT.shw", "TQ-DLT.bkb",
                                       "TQ-DLT.222", "TQ-DLT.333", "TQ-DLT.bke",
                                       "TQ-DLT.she", "TQ-DLT.erg", "TQ-DLT.neu"};

// Entries of the user's beside the work files, with their contents: no run
// may touch them.
const std::pair<const char*, const char*> neighbours[] = {
    {"TQ-DLT.txt", "notes"}, {"tq-dlt.inp.bak", "old input"}, {"TQ-DLT.xyz", "other"}};

// The entries a run left in the folder under a work file's name (any case).
std::string work_entries_left(const fs::path& folder) {
  std::string left;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    for (const char* work : work_file_names) {
      if (same_name_ignoring_case(name, work)) left += name + " ";
    }
  }
  return left;
}

// The user's entries beside the work files, the first write-protected.
void plant_neighbours(const fs::path& folder) {
  for (const auto& [name, content] : neighbours) {
    std::ofstream(folder / name, std::ios::binary) << content;
  }
  fs::permissions(folder / neighbours[0].first,
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

void expect_neighbours_kept(const temporary_program_folder& folder) {
  for (const auto& [name, content] : neighbours) {
    EXPECT_EQ(folder.has_file(name) ? folder.read_file(name) : "(gone)", content) << name;
  }
  EXPECT_EQ(fs::status(folder.path() / neighbours[0].first).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

// The sample beam in a fresh copy of the program folder.
struct sample_beam {
  temporary_program_folder folder;
  sample_beam() {
    folder.add_program("beam");
    folder.add_all_sample_files();
  }
};

std::string clean_listing() {
  static const std::string listing = [] {
    sample_beam clean;
    const program_run_result run = clean.folder.run("beam");
    EXPECT_EQ(run.exit_status, 0) << run.standard_output;
    return clean.folder.read_file("ergebnis.003");
  }();
  return listing;
}

TEST(beam_work_files_run, a_file_size_limit_leaves_the_listing_whole_or_named) {
  // Guards against a disk fault named as an input fault of tq-dlt.123, a
  // listing of the first pass only that reads like a finished one, a screen
  // per failed line and work files left behind. The limits: nothing fits;
  // the pass number (" 222 " CR LF, 7 bytes) but not the 80 bytes of the
  // governing values; the carried values but not the first listing; the
  // first listing (6,024 bytes) but not the joined one; the joined listing
  // but its last byte.
  const std::string whole = clean_listing();
  ASSERT_GT(whole.size(), 6024u);
  const long whole_size = static_cast<long>(whole.size());
  for (const long limit : {0L, 7L, 100L, 1000L, 6024L, 7000L, whole_size - 1}) {
    SCOPED_TRACE("limit " + std::to_string(limit));
    sample_beam sample;
    sample.folder.limit_file_size(limit);
    const program_run_result run = sample.folder.run("beam");
    const std::string words = screen_words(run.standard_output);
    EXPECT_NE(run.exit_status, 0) << run.standard_output;
    EXPECT_EQ(words.find("Eingabe-Fehler"), std::string::npos) << run.standard_output;
    EXPECT_EQ(words.find("Eingabedaten"), std::string::npos) << run.standard_output;
    EXPECT_EQ(work_entries_left(sample.folder.path()), "");
    if (sample.folder.has_file("ergebnis.003")) {
      EXPECT_EQ(sample.folder.read_file("ergebnis.003"), whole);
    } else {
      EXPECT_EQ(times_shown(words, "Die Ergebnisdatei ergebnis.003 konnte nicht"), 1)
          << run.standard_output;
    }
    for (const char* file : {"ergebnis.001", "ergebnis.003", "ergebnis.bmp"}) {
      EXPECT_LE(times_shown(words, "Die Ergebnisdatei " + std::string(file) + " konnte nicht"), 1)
          << file << "\n"
          << run.standard_output;
    }
    // A work file is named as one, once: where the stop names it, no
    // screen before it does.
    for (const char* file : work_file_names) {
      EXPECT_EQ(times_shown(words, "Die Ergebnisdatei " + std::string(file)), 0)
          << file << "\n"
          << run.standard_output;
      EXPECT_LE(times_shown(words, "Die Arbeitsdatei " + std::string(file) + " konnte nicht"), 1)
          << file << "\n"
          << run.standard_output;
    }
  }
}

TEST(beam_work_files_run, a_lost_pass_number_stops_the_run_as_a_fault_of_the_folder) {
  // Nothing can be written: the restart cannot read the pass number back.
  // The screen names the work files and the cause under the head of a write
  // fault, and the run ends early without its results.
  sample_beam sample;
  sample.folder.limit_file_size(0);
  const program_run_result run = sample.folder.run("beam");
  EXPECT_EQ(run.exit_status, 2);
  EXPECT_EQ(times_shown(screen_words(run.standard_output), "tq-dlt.123"), 1) << run.standard_output;
  EXPECT_TRUE(words_in_order(
      run.standard_output,
      {"Schreibfehler im Programmordner",
       "Die Arbeitsdatei tq-dlt.123 konnte nicht ganz geschrieben werden: die Grenze fuer die "
       "Dateigroesse ist erreicht.",
       "Die Berechnung wird abgebrochen.", "Der Durchlauftraeger wird nicht berechnet."}));
  for (const char* result : {"ergebnis.001", "ergebnis.003", "ergebnis.bmp"}) {
    EXPECT_FALSE(sample.folder.has_file(result)) << result;
  }
  EXPECT_EQ(work_entries_left(sample.folder.path()), "");
}

TEST(beam_work_files_run, odd_entries_of_work_file_names_leave_the_clean_listing) {
  // Guards against a link "TQ-DLT.erg" making the listing a copy of a file
  // outside the folder, a dangling link giving a first-pass listing, and a
  // FIFO giving a screen per write.
  const outside_file outside;
  sample_beam sample;
  fs::create_symlink(outside.path(), sample.folder.path() / "TQ-DLT.erg");
  fs::create_symlink(outside.missing(), sample.folder.path() / "TQ-DLT.she");
  ASSERT_EQ(::mkfifo((sample.folder.path() / "TQ-DLT.222").c_str(), 0644), 0);
  const program_run_result run = sample.folder.run("beam");
  EXPECT_EQ(run.exit_status, 0) << run.standard_output;
  EXPECT_EQ(sample.folder.read_file("ergebnis.003"), clean_listing());
  EXPECT_EQ(outside.content(), "outside");
  EXPECT_FALSE(fs::exists(outside.missing()));
  EXPECT_EQ(work_entries_left(sample.folder.path()), "");
}

TEST(beam_work_files_run, stale_entries_of_the_work_names_go_and_the_users_files_beside_stay) {
  // Guards against a pattern "TQ-DLT.*" deleting the user's files beside the
  // work files (a write-protected "TQ-DLT.txt", "tq-dlt.inp.bak"), in a
  // designed run as in a refused one, and against a stale work entry of any
  // kind left, followed or opened: a file, a link (its target untouched), a
  // FIFO (opened, it would block the run).
  const outside_file outside;
  struct entry_kind {
    const char* what;
    void (*make)(const fs::path& entry, const outside_file& outside);
  };
  const entry_kind kinds[] = {
      {"file", [](const fs::path& e, const outside_file&) { std::ofstream(e) << "stale"; }},
      {"link", [](const fs::path& e, const outside_file& o) { fs::create_symlink(o.path(), e); }},
      {"FIFO", [](const fs::path& e, const outside_file&) { ::mkfifo(e.c_str(), 0644); }},
  };
  for (const bool refused : {false, true}) {
    for (const entry_kind& kind : kinds) {
      SCOPED_TRACE(std::string(kind.what) + (refused ? ", refused run" : ", designed run"));
      sample_beam sample;
      plant_neighbours(sample.folder.path());
      for (const char* work : work_file_names) kind.make(sample.folder.path() / work, outside);
      // A value line holding text refuses the input before the design.
      if (refused) sample.folder.write_file("kv_dlt.inp", "text\r\n");
      const program_run_result run = sample.folder.run("beam");
      EXPECT_EQ(run.exit_status, refused ? 2 : 0) << run.standard_output;
      if (!refused) {
        EXPECT_EQ(sample.folder.read_file("ergebnis.003"), clean_listing());
      } else {
        EXPECT_NE(run.standard_output.find("Eingabe-Fehler"), std::string::npos);
      }
      EXPECT_EQ(work_entries_left(sample.folder.path()), "");
      expect_neighbours_kept(sample.folder);
      EXPECT_EQ(outside.content(), "outside");
    }
  }
}

}  // namespace
