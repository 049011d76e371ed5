// Every program run in a fresh copy of the sample program folder while its
// result files cannot all be written whole: under a file size limit, on a
// small disk that fills during the design, and with the source of its
// system picture missing. A result file is whole or named: each result of
// the run is either left byte for byte as a run without the fault writes
// it, or gone and named on exactly one error screen; the run ends 0 only
// when every result is whole, 1 otherwise, and no screen asks the user to
// check the input.
//
// "Whole" is judged against a run of the same folder without the fault (the
// digits of the listings are checked by each program's own tests).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "program_folder_fixture.h"
#include "screen_words.h"
#include "small_disk.h"
#include "whole_run.h"

namespace {

namespace fs = std::filesystem;

// The beam joins its listing from work files of its own: its size limits are
// run by its own tests of that join, its full disk below.
const char* const suite_programs[] = {
    "frame_skeleton", "trapezoid_roof", "ground_slab", "staircase",     "girder",   "bearing",
    "retaining_wall", "corbel",         "canopy",      "contact_plate", "building",
};

// How often the screen names `name` as a result file with a fault.
long times_named(const std::string& words, const std::string& name) {
  const std::string text = "Die Ergebnisdatei " + name + " konnte nicht";
  long count = 0;
  for (std::size_t at = words.find(text); at != std::string::npos; at = words.find(text, at + 1)) {
    ++count;
  }
  return count;
}

long error_screens(const std::string& screen) {
  long count = 0;
  for (std::size_t at = screen.find("ACHTUNG ! Fehler"); at != std::string::npos;
       at = screen.find("ACHTUNG ! Fehler", at + 1)) {
    ++count;
  }
  return count;
}

// Each result whole or gone and named once, nothing else written, no input
// fault, and the exit status that says which.
void expect_whole_or_named(const fs::path& folder, const char* program, const whole_run& whole,
                           const program_run_result& run, const std::string& what) {
  const std::string words = screen_words(run.standard_output);
  bool all_whole = true;
  for (const auto& [name, bytes] : whole.results) {
    const long named = times_named(words, name);
    if (fs::is_regular_file(fs::symlink_status(folder / name))) {
      EXPECT_EQ(file_bytes(folder / name) == bytes, true) << what << ": " << name << " left cut";
      EXPECT_EQ(named, 0) << what << ": whole " << name << " named";
    } else {
      all_whole = false;
      EXPECT_EQ(named, 1) << what << ": " << name << " gone, named " << named << " times\n"
                          << run.standard_output;
    }
  }
  for (const auto& [name, bytes] : regular_files(folder, program)) {
    const auto earlier = whole.before.find(name);
    const bool untouched = earlier != whole.before.end() && earlier->second == bytes;
    EXPECT_TRUE(untouched || whole.results.count(name) == 1) << what << ": " << name << " left";
  }
  EXPECT_LE(error_screens(run.standard_output), static_cast<long>(whole.results.size())) << what;
  EXPECT_EQ(run.exit_status, all_whole ? 0 : 1) << what << "\n" << run.standard_output;
  EXPECT_EQ(words.find("Eingabedaten"), std::string::npos) << what << "\n" << run.standard_output;
  EXPECT_EQ(words.find("Eingabe-Fehler"), std::string::npos) << what;
}

class result_files_under_faults : public ::testing::TestWithParam<const char*> {};

TEST_P(result_files_under_faults, a_file_size_limit_leaves_each_result_whole_or_named) {
  // Guards against a cut listing, sketch, picture or hand-over file left
  // under its name, a screen per failed line, and a clean exit with a lost
  // picture. The limits: nothing fits, half the smallest result, half the
  // largest, and the largest but its last byte. Standard output goes into a
  // pipe, which the limit does not cut.
  const char* program = GetParam();
  const whole_run whole = run_without_faults(program);
  std::set<long> sizes;
  for (const auto& [name, bytes] : whole.results) sizes.insert(static_cast<long>(bytes.size()));
  const long smallest = *sizes.begin();
  const long largest = *sizes.rbegin();
  for (const long limit : std::set<long>{0, smallest / 2, largest / 2, largest - 1}) {
    temporary_program_folder folder;
    folder.add_program(program);
    folder.add_all_sample_files();
    folder.limit_file_size(limit);
    const program_run_result run = folder.run(program);
    expect_whole_or_named(folder.path(), program, whole, run,
                          std::string(program) + " at " + std::to_string(limit) + " bytes");
  }
}

INSTANTIATE_TEST_SUITE_P(every_program, result_files_under_faults,
                         ::testing::ValuesIn(suite_programs));

struct picture_program {
  const char* program;
  const char* picture;        // the copy's target
  const char* source_prefix;  // every source picture of the program begins so
};

const picture_program picture_programs[] = {
    {"ground_slab", "kv-bopla.jpg", "kv-bp-"},  {"trapezoid_roof", "kv-trape.jpg", "kv-tr"},
    {"corbel", "kv-konso.jpg", "kv-kons"},      {"canopy", "kv-vorda.jpg", "kv-vord"},
    {"retaining_wall", "kv-wst.jpg", "kv-wst"}, {"girder", "kv-kipps.jpg", "kv-kipp"},
    {"bearing", "kv-lager.jpg", "kv-lage"},
};

TEST(picture_copy_run, a_missing_source_picture_is_named_and_ends_with_1) {
  // Guards against a lost picture with exit 0 and a word on standard error
  // only. The listing stays: only the picture is lost.
  for (const picture_program& p : picture_programs) {
    temporary_program_folder folder;
    folder.add_program(p.program);
    folder.add_all_sample_files();
    folder.write_file(p.picture, "stale picture");
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
      if (entry.path().filename().string().rfind(p.source_prefix, 0) == 0) fs::remove(entry);
    }
    const program_run_result run = folder.run(p.program);
    const std::string words = screen_words(run.standard_output);
    EXPECT_EQ(run.exit_status, 1) << p.program << "\n" << run.standard_output;
    EXPECT_EQ(times_named(words, p.picture), 1) << p.program << "\n" << run.standard_output;
    EXPECT_NE(words.find("die Quelldatei " + std::string(p.source_prefix)), std::string::npos)
        << p.program << "\n"
        << run.standard_output;
    EXPECT_NE(words.find("fehlt im Programmordner."), std::string::npos) << p.program;
    EXPECT_EQ(error_screens(run.standard_output), 1) << p.program;
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder.path() / p.picture))) << p.program;
    EXPECT_TRUE(folder.has_file("ergebnis.003")) << p.program;
    EXPECT_EQ(words.find("Eingabedaten"), std::string::npos) << p.program;
  }
}

enum class source_kind { missing, folder, fifo, dangling_link, unreadable_file, link_to_picture };

TEST(picture_copy_run, a_source_picture_is_read_like_a_data_file) {
  // Guards against a folder, FIFO or dangling link under the source's name
  // called missing, and a picture installed as a link called unreadable:
  // only a name with no entry is missing, and a link is read through. The
  // sample ground slab copies kv-bp-2.jpg onto kv-bopla.jpg.
  struct source_case {
    const char* what;
    source_kind kind;
    const char* says;  // after "die Quelldatei kv-bp-2.jpg"; none: copied
  };
  const source_case cases[] = {
      {"missing", source_kind::missing, "fehlt im Programmordner."},
      {"folder", source_kind::folder, "kann nicht gelesen werden."},
      {"FIFO", source_kind::fifo, "kann nicht gelesen werden."},
      {"dangling link", source_kind::dangling_link, "kann nicht gelesen werden."},
      {"file without read permission", source_kind::unreadable_file, "kann nicht gelesen werden."},
      {"link to a readable picture", source_kind::link_to_picture, nullptr},
  };
  for (const source_case& c : cases) {
    temporary_program_folder folder;
    folder.add_program("ground_slab");
    folder.add_all_sample_files();
    folder.run_as_ordinary_user();
    const fs::path source = folder.path() / "kv-bp-2.jpg";
    if (c.kind != source_kind::unreadable_file) fs::remove(source);
    switch (c.kind) {
      case source_kind::missing:
        break;
      case source_kind::folder:
        fs::create_directory(source);
        break;
      case source_kind::fifo:
        ASSERT_EQ(::mkfifo(source.c_str(), 0644), 0);
        break;
      case source_kind::dangling_link:
        fs::create_symlink("nowhere.jpg", source);
        break;
      case source_kind::unreadable_file:
        fs::permissions(source, fs::perms::none);
        break;
      case source_kind::link_to_picture:
        fs::create_directory(folder.path() / "bilder");
        folder.write_file("bilder/kv-bp-2.jpg", read_sample_file("kv-bp-2.jpg"));
        fs::create_symlink("bilder/kv-bp-2.jpg", source);
        break;
    }
    const program_run_result run = folder.run("ground_slab");
    const std::string words = screen_words(run.standard_output);
    EXPECT_TRUE(folder.has_file("ergebnis.003")) << c.what;
    if (c.says == nullptr) {
      EXPECT_EQ(run.exit_status, 0) << c.what << "\n" << run.standard_output;
      EXPECT_EQ(folder.read_file("kv-bopla.jpg"), read_sample_file("kv-bp-2.jpg")) << c.what;
      continue;
    }
    EXPECT_EQ(run.exit_status, 1) << c.what << "\n" << run.standard_output;
    EXPECT_NE(words.find("Die Ergebnisdatei kv-bopla.jpg konnte nicht angelegt werden: die "
                         "Quelldatei kv-bp-2.jpg " +
                         std::string(c.says)),
              std::string::npos)
        << c.what << "\n"
        << run.standard_output;
    EXPECT_EQ(error_screens(run.standard_output), 1) << c.what;
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder.path() / "kv-bopla.jpg"))) << c.what;
  }
}

class full_disk_run : public ::testing::TestWithParam<const char*> {};

TEST_P(full_disk_run, a_disk_that_fills_during_the_design_names_each_file_once) {
  // Guards against a screen per failed write on a full disk (1,905 for the
  // building) and a cut listing left under its name. Each run gets a fresh
  // disk with one, two and four pages left after its folder was set up; one
  // page holds the cover, so the listing meets the full disk.
  const char* program = GetParam();
  const whole_run whole = run_without_faults(program);
  temporary_program_folder measure;
  measure.add_program(program);
  long needed = static_cast<long>(fs::file_size(measure.path() / program));
  for (const auto& [name, bytes] : whole.before) needed += static_cast<long>(bytes.size()) + 4096;
  for (const long pages : {1L, 2L, 4L}) {
    const small_disk disk(needed + (1L << 20));
    if (!disk.mounted()) GTEST_SKIP() << "mounting a tmpfs is not permitted here";
    temporary_program_folder folder(disk.path());
    folder.add_program(program);
    folder.add_all_sample_files();
    disk.leave_free(pages * 4096);
    const program_run_result run = folder.run(program);
    const std::string what =
        std::string(program) + " with " + std::to_string(pages) + " pages free";
    expect_whole_or_named(folder.path(), program, whole, run, what);
    if (pages == 1) {
      EXPECT_EQ(run.exit_status, 1) << what;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(every_program, full_disk_run, ::testing::ValuesIn(suite_programs));

TEST(full_disk_beam_run, a_disk_that_fills_during_the_passes_leaves_a_whole_listing_or_none) {
  // Guards against the beam's listing of the first pass alone passing for a
  // finished one, its work files left behind, and a lost work file reported
  // as an input fault. A work file the later passes read back stops the run
  // (exit 2) under the write-fault head; any other lost file ends it with 1.
  const whole_run whole = run_without_faults("beam");
  temporary_program_folder measure;
  measure.add_program("beam");
  long needed = static_cast<long>(fs::file_size(measure.path() / "beam"));
  for (const auto& [name, bytes] : whole.before) needed += static_cast<long>(bytes.size()) + 4096;
  for (const long pages : {1L, 2L, 3L, 4L, 6L}) {
    const small_disk disk(needed + (1L << 20));
    if (!disk.mounted()) GTEST_SKIP() << "mounting a tmpfs is not permitted here";
    temporary_program_folder folder(disk.path());
    folder.add_program("beam");
    folder.add_all_sample_files();
    disk.leave_free(pages * 4096);
    const program_run_result run = folder.run("beam");
    const std::string what = "beam with " + std::to_string(pages) + " pages free";
    const std::string words = screen_words(run.standard_output);
    EXPECT_NE(run.exit_status, 0) << what << "\n" << run.standard_output;
    EXPECT_EQ(words.find("Eingabe-Fehler"), std::string::npos) << what;
    EXPECT_EQ(words.find("Eingabedaten"), std::string::npos) << what;
    if (folder.has_file("ergebnis.003")) {
      EXPECT_EQ(folder.read_file("ergebnis.003") == whole.results.at("ergebnis.003"), true) << what;
    }
    if (run.exit_status == 2) {
      EXPECT_NE(words.find("Schreibfehler im Programmordner"), std::string::npos) << what;
    } else {
      EXPECT_EQ(run.exit_status, 1) << what;
      for (const auto& [name, bytes] : whole.results) {
        if (!folder.has_file(name)) {
          EXPECT_EQ(times_named(words, name), 1) << what << ": " << name;
        }
      }
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
      const std::string name = entry.path().filename().string();
      EXPECT_NE(name.rfind("TQ-DLT", 0), 0u) << what << ": " << name << " left";
      EXPECT_NE(name.rfind("tq-dlt", 0), 0u) << what << ": " << name << " left";
    }
  }
}

// The sample contact plate switched to reading the canopy's hand-over files.
std::string contact_plate_input_in_handover_mode() {
  std::vector<std::string> lines = split_crlf_lines(read_sample_file("kv_konta.inp"));
  lines.at(6) = "1";  // line 7: the loads come from the canopy
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

TEST(canopy_contact_plate_chain,
     a_canopy_on_a_full_disk_leaves_no_file_the_contact_plate_designs_from) {
  // Guards against hand-over files cut to 0 bytes by a full disk, which the
  // contact plate read as loads of 0 after 19 error screens: each file is
  // whole or gone, and the contact plate refuses a missing one by name.
  const whole_run whole = run_without_faults("canopy");
  for (const long pages : {1L, 2L, 3L, 4L, 6L}) {
    const small_disk disk(64L << 20);
    if (!disk.mounted()) GTEST_SKIP() << "mounting a tmpfs is not permitted here";
    temporary_program_folder folder(disk.path());
    folder.add_program("canopy");
    folder.add_program("contact_plate");
    folder.add_all_sample_files();
    folder.write_file("kv_konta.inp", contact_plate_input_in_handover_mode());
    disk.leave_free(pages * 4096);
    const std::string what = "canopy with " + std::to_string(pages) + " pages free";
    const program_run_result canopy = folder.run("canopy");
    EXPECT_NE(canopy.exit_status, 0) << what << canopy.standard_output;
    bool all_handed_over = true;
    for (const char* name : {"KP2max.wll", "KP2min.wll", "KP1max.wll"}) {
      if (!folder.has_file(name)) {
        all_handed_over = false;
        continue;
      }
      EXPECT_EQ(folder.read_file(name) == whole.results.at(name), true) << what << ": " << name;
    }
    const program_run_result plate = folder.run("contact_plate");
    if (all_handed_over) {
      // Whole files: the contact plate designs from them, meeting the full
      // disk with its own results.
      EXPECT_NE(plate.exit_status, 0) << what << plate.standard_output;
      continue;
    }
    EXPECT_EQ(plate.exit_status, 2) << what << plate.standard_output;
    EXPECT_EQ(error_screens(plate.standard_output), 0) << what << plate.standard_output;
    EXPECT_FALSE(folder.has_file("kv_konta.aus")) << what;
    EXPECT_NE(screen_words(plate.standard_output).find("im Programmordner."), std::string::npos)
        << what << plate.standard_output;
  }
}

}  // namespace
