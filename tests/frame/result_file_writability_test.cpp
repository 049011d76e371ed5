// The check before the design that a run can write its results: stale
// results cleared by the rule of the refusal's removal, every entry that
// cannot take a result named once, and a probe of the folder that leaves
// nothing behind.
#include "result_file_writability.h"

#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "folder_test_support.h"
#include "input_refusal.h"
#include "outside_file.h"
#include "result_file_removal.h"

namespace {

namespace fs = std::filesystem;

using ResultWritability = in_temporary_folder;

const input_refusal_values program_values{
    "kv_test.inp",
    "Das Bauteil wird nicht berechnet.",
    {"ergebnis.001", "ergebnis.003", "kv-bild.jpg"},
    {"ergebnis.bmp"},
    {"tq-dlt.123", "TQ-DLT.bkb", "TQ-DLT.222", "TQ-DLT.erg", "TQ-DLT.shw"}};

// The entries of the current folder, hidden ones (a probe file) included.
std::vector<std::string> folder_entries() {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(".")) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> fault_messages(const input_faults& faults) {
  std::vector<std::string> messages;
  for (const input_fault& fault : faults.found) messages.push_back(fault_text(fault));
  return messages;
}

// Guards against a probe file left behind and stale results kept until the
// design overwrites them (a full disk would refuse a folder that the last
// run's results fill).
TEST_F(ResultWritability, ClearsStaleResultsAndLeavesNothingBehind) {
  for (const char* stale : {"ergebnis.001", "ERGEBNIS.003", "ergebnis.003", "Ergebnis.BMP",
                            "tq-dlt.123", "TQ-DLT.bkb"}) {
    write_bytes(stale, "stale");
  }
  write_bytes("kv_test.inp", "input");
  EXPECT_TRUE(result_writing_faults(program_values).found.empty());
  EXPECT_EQ(folder_entries(), std::vector<std::string>{"kv_test.inp"});
}

// Guards against the probe removing or writing a file whose name it takes.
TEST_F(ResultWritability, AProbeNameAlreadyTakenStaysUntouched) {
  const std::string taken = ".kv-schreibprobe-" + std::to_string(::getpid()) + "-0";
  write_bytes(taken, "not the probe's");
  EXPECT_TRUE(result_writing_faults(program_values).found.empty());
  EXPECT_EQ(folder_entries(), std::vector<std::string>{taken});
  EXPECT_EQ(read_bytes(taken), "not the probe's");
}

// Guards against an entry that cannot take a result passing the check (a
// FIFO blocks the write, a link leads out of the folder), against its being
// named twice, and against the removal of what the check refuses.
TEST_F(ResultWritability, EachEntryThatCannotTakeAResultIsOneFaultAndStays) {
  const outside_file outside;
  struct entry_case {
    const char* what;
    const char* name;  // a result name or one a pattern matches
    void (*make)(const char* name, const outside_file& outside);
    const char* message;
  };
  const entry_case cases[] = {
      {"link", "ergebnis.003",
       [](const char* name, const outside_file& o) { fs::create_symlink(o.path(), name); },
       "Die Ergebnisdatei ergebnis.003 kann nicht geschrieben werden."},
      {"FIFO", "KV-BILD.JPG", [](const char* name, const outside_file&) { ::mkfifo(name, 0644); },
       "Die Ergebnisdatei KV-BILD.JPG kann nicht geschrieben werden."},
      {"folder", "ergebnis.001",
       [](const char* name, const outside_file&) { fs::create_directory(name); },
       "Die Ergebnisdatei ergebnis.001 kann nicht geschrieben werden."},
      // Write-protected: no owner write bit, for root as for any user.
      {"mode-444 file", "ergebnis.003",
       [](const char* name, const outside_file&) {
         std::ofstream(name) << "stale";
         ::chmod(name, 0444);
       },
       "Die Ergebnisdatei ergebnis.003 kann nicht geschrieben werden."},
      // A sketch the run only removes is named as one that cannot be removed.
      {"write-protected sketch of another program", "ergebnis.bmp",
       [](const char* name, const outside_file&) {
         std::ofstream(name) << "stale";
         ::chmod(name, 0444);
       },
       "Die alte Ergebnisdatei ergebnis.bmp kann nicht geloescht werden: sie gehoert nicht zu "
       "diesem Lauf."},
  };
  for (const entry_case& c : cases) {
    SCOPED_TRACE(c.what);
    c.make(c.name, outside);
    EXPECT_EQ(fault_messages(result_writing_faults(program_values)),
              std::vector<std::string>{c.message});
    EXPECT_EQ(folder_entries(), std::vector<std::string>{c.name});
    EXPECT_EQ(outside.content(), "outside");
    fs::remove(c.name);
  }
}

// A pattern stands for every entry it matches: a FIFO among the matches of
// a result pattern is refused. A work file is a name, never a pattern: a
// FIFO or link under it is removed like any work file, never a reason to
// refuse, and a user's file beside it stays.
TEST_F(ResultWritability, APatternStandsForEveryKindOfEntry) {
  ASSERT_EQ(::mkfifo("KV-PLAN.222", 0644), 0);
  const input_refusal_values plans{"kv_test.inp", "", {"kv-plan.*"}};
  EXPECT_EQ(
      fault_messages(result_writing_faults(plans)),
      std::vector<std::string>{"Die Ergebnisdatei KV-PLAN.222 kann nicht geschrieben werden."});
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status("KV-PLAN.222")));
  fs::remove("KV-PLAN.222");

  const outside_file outside;
  ASSERT_EQ(::mkfifo("TQ-DLT.222", 0644), 0);
  fs::create_symlink(outside.path(), "TQ-DLT.erg");
  fs::create_symlink(outside.missing(), "tq-dlt.shw");
  write_bytes("TQ-DLT.txt", "the user's");
  ::chmod("TQ-DLT.txt", 0444);
  EXPECT_TRUE(result_writing_faults(program_values).found.empty());
  EXPECT_EQ(folder_entries(), std::vector<std::string>{"TQ-DLT.txt"});
  EXPECT_EQ(outside.content(), "outside");
  ::chmod("TQ-DLT.txt", 0644);
}

// Guards against a folder under a work file's name running the whole
// design into a write fault: it is refused before, and what it holds stays.
TEST_F(ResultWritability, AFolderUnderAWorkFileNameIsAFaultAndStays) {
  fs::create_directory("TQ-DLT.ERG");
  write_bytes("TQ-DLT.ERG/inside", "kept");
  write_bytes("TQ-DLT.bkb", "stale");
  EXPECT_EQ(fault_messages(result_writing_faults(program_values)),
            std::vector<std::string>{"Die Arbeitsdatei TQ-DLT.ERG kann nicht geschrieben "
                                     "werden: unter ihrem Namen steht ein Ordner."});
  EXPECT_EQ(folder_entries(), std::vector<std::string>{"TQ-DLT.ERG"});
  EXPECT_EQ(read_bytes("TQ-DLT.ERG/inside"), "kept");
}

// Guards against a file size limit refusing the run: the writes meet it and
// name their files. The probe's byte is the first to meet it.
TEST_F(ResultWritability, AFileSizeLimitIsNoFaultOfTheCheck) {
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  const auto previous_signal = ::signal(SIGXFSZ, SIG_IGN);
  rlimit limit = before;
  limit.rlim_cur = 0;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  const input_faults faults = result_writing_faults(program_values);
  ::setrlimit(RLIMIT_FSIZE, &before);
  ::signal(SIGXFSZ, previous_signal);
  EXPECT_TRUE(faults.found.empty());
  EXPECT_TRUE(folder_entries().empty());
}

// Guards against a full disk passing the check (an empty probe file needs
// no data block) and the design running into a write error per line.
TEST_F(ResultWritability, AFullDiskIsRefusedNamingTheFolderAndTheCause) {
  const fs::path disk = fs::current_path() / "disk";
  fs::create_directory(disk);
  if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "no tmpfs may be mounted here";
  }
  fs::current_path(disk);
  const auto fill = [](const char* name) {
    std::ofstream out(name, std::ios::binary);
    const std::string block(4096, 'x');
    while (out.write(block.data(), block.size())) {
    }
  };
  // The last run's listing, then the rest of the disk filled: the listing's
  // blocks, freed before the probe, take this run's results.
  std::ofstream("ergebnis.003", std::ios::binary) << std::string(8192, 's');
  fill("fill.dat");
  const input_faults with_stale_listing = result_writing_faults(program_values);
  // Full with nothing of the last run's to free.
  fill("fill-2.dat");
  const input_faults full = result_writing_faults(program_values);
  const std::vector<std::string> left = folder_entries();
  fs::current_path(disk.parent_path());
  ::umount(disk.c_str());

  EXPECT_TRUE(with_stale_listing.found.empty());
  EXPECT_EQ(fault_messages(full),
            std::vector<std::string>{"In den Programmordner " + disk.string() +
                                     " kann nicht geschrieben werden: der Datentraeger ist voll."});
  EXPECT_EQ(left, (std::vector<std::string>{"fill-2.dat", "fill.dat"}));
}

}  // namespace
