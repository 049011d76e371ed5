/*
 * Makes a throwaway folder, fills it with programs and data files, and runs a program there as a
 * child process whose output comes back through pipes. The limits and the user chosen beforehand
 * take effect in run(), between fork and exec, so the test process keeps its own limits and
 * rights. The folder is removed with the object, so result files have to be read while it still
 * lives.
 */
#include "program_folder_fixture.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Throws when the file cannot be opened, so a result file that was never written is not mistaken
// for an empty one.
std::string slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

temporary_program_folder::temporary_program_folder()
    : temporary_program_folder(fs::temp_directory_path()) {}

temporary_program_folder::temporary_program_folder(const fs::path& parent) {
  // mkdtemp replaces the six X in place, so the pattern holds the real folder name after the call.
  std::string pattern = (parent / "kv_program_XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  folder_ = pattern;
}

temporary_program_folder::~temporary_program_folder() {
  // With an error code remove_all reports a failure there instead of throwing out of the
  // destructor.
  std::error_code ec;
  fs::remove_all(folder_, ec);
}

void temporary_program_folder::add_program(const std::string& program) {
  fs::copy_file(fs::path(KV_PROGRAM_FOLDER) / program, folder_ / program,
                fs::copy_options::overwrite_existing);
}

void temporary_program_folder::add_sample_file(const std::string& name) {
  fs::copy_file(fs::path(KV_SAMPLE_FILES) / name, folder_ / name,
                fs::copy_options::overwrite_existing);
}

void temporary_program_folder::add_all_sample_files() {
  for (const fs::directory_entry& entry : fs::directory_iterator(KV_SAMPLE_FILES)) {
    if (entry.is_regular_file()) add_sample_file(entry.path().filename().string());
  }
}

void temporary_program_folder::write_file(const std::string& name, const std::string& bytes) {
  // Binary mode and a counted write keep the bytes exact, zero bytes included; an existing file is
  // replaced.
  std::ofstream out(folder_ / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void temporary_program_folder::write_lines(const std::string& name,
                                           const std::initializer_list<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  write_file(name, bytes);
}

bool temporary_program_folder::has_file(const std::string& name) const {
  return fs::is_regular_file(folder_ / name);
}

std::string temporary_program_folder::read_file(const std::string& name) const {
  return slurp(folder_ / name);
}

void temporary_program_folder::run_as_ordinary_user() {
  ordinary_user_ = true;
  // mkdtemp makes the folder for its owner alone; without this the user 65534 could neither enter
  // it nor create files in it.
  std::filesystem::permissions(folder_, std::filesystem::perms::all);
}

program_run_result temporary_program_folder::run(const std::string& program,
                                                 const std::string& input,
                                                 int timeout_seconds) const {
  int in_pipe[2];
  int out_pipe[2];
  int err_pipe[2];
  if (::pipe(in_pipe) != 0 || ::pipe(out_pipe) != 0 || ::pipe(err_pipe) != 0) {
    throw std::runtime_error("pipe failed");
  }
  const std::string exe = (folder_ / program).string();
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    ::dup2(in_pipe[0], 0);
    ::dup2(out_pipe[1], 1);
    ::dup2(err_pipe[1], 2);
    // The child's copy of in_pipe[1] matters most: while it stayed open, the program would itself
    // hold a writer of its input and never see the end of it.
    for (int fd : {in_pipe[0], in_pipe[1], out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]}) {
      ::close(fd);
    }
    // The program starts with its three standard streams only, as from a
    // shell: a descriptor of the test left open would count against a limit.
    ::close_range(3, ~0U, 0);
    ::unsetenv("DISPLAY");
    // The leak check at the end of a sanitizer build needs a descriptor of
    // its own, which a limit of open files may leave none of.
    if (open_file_limit_ >= 0) {
      // Options already set are kept in front: "a=1" becomes "a=1:detect_leaks=0".
      const char* const options = std::getenv("ASAN_OPTIONS");
      ::setenv(
          "ASAN_OPTIONS",
          (options != nullptr ? std::string(options) + ":" : "").append("detect_leaks=0").c_str(),
          1);
    }
    // The program must ignore SIGXFSZ itself, not inherit it ignored.
    ::signal(SIGXFSZ, SIG_DFL);
    // Nor SIGPIPE: a closed reader of its output must not end it.
    ::signal(SIGPIPE, SIG_DFL);
    for (const auto& [resource, value] :
         {std::pair{RLIMIT_FSIZE, file_size_limit_}, std::pair{RLIMIT_AS, address_space_limit_},
          std::pair{RLIMIT_NOFILE, open_file_limit_}}) {
      // Only a negative value means no limit; 0 is a limit and is set.
      if (value < 0) continue;
      rlimit limit{};
      ::getrlimit(resource, &limit);
      // Only the soft limit changes. A value above the hard limit makes setrlimit fail for an
      // ordinary user, and the child then ends with status 127.
      limit.rlim_cur = static_cast<rlim_t>(value);
      if (::setrlimit(resource, &limit) != 0) ::_exit(127);
    }
    if (ordinary_user_ && ::geteuid() == 0) {
      constexpr gid_t nobody = 65534;
      // The order counts: after setuid the process has lost the right to change its groups.
      if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) {
        ::_exit(127);
      }
    }
    // Start somewhere else: the program must find its own folder itself.
    if (::chdir("/") != 0) ::_exit(127);
    ::execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(in_pipe[0]);
  ::close(out_pipe[1]);
  ::close(err_pipe[1]);
  if (output_reader_closed_) {
    ::close(out_pipe[0]);
    // poll skips a negative descriptor, so the entry can stay in its place and index 0 still means
    // standard output.
    out_pipe[0] = -1;
  }
  // Feed the input and close it: end of input counts as a key.
  ::signal(SIGPIPE, SIG_IGN);
  std::size_t written = 0;
  while (written < input.size()) {
    const ssize_t n = ::write(in_pipe[1], input.data() + written, input.size() - written);
    // With SIGPIPE ignored, writing to a program that has stopped reading returns -1 here, and the
    // rest of the input is dropped.
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  ::close(in_pipe[1]);

  program_run_result result;
  // Both streams are polled together, so a program that fills one pipe is not stuck while the test
  // waits on the other.
  std::vector<pollfd> fds = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
  int open_streams = output_reader_closed_ ? 1 : 2;
  const int deadline_ms = timeout_seconds * 1000;
  int waited_ms = 0;
  char buffer[65536];
  while (open_streams > 0 && waited_ms < deadline_ms) {
    const int ready = ::poll(fds.data(), fds.size(), 100);
    if (ready == 0) {
      // Only polls without any event count as waiting: with 60 seconds the loop gives up after 600
      // of them.
      waited_ms += 100;
      continue;
    }
    for (std::size_t i = 0; i < fds.size(); ++i) {
      // A stream closed with nothing left to read may report POLLHUP alone; the read then returns
      // 0 and the stream is counted as closed.
      if (fds[i].fd < 0 || (fds[i].revents & (POLLIN | POLLHUP)) == 0) continue;
      const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
      if (n <= 0) {
        ::close(fds[i].fd);
        fds[i].fd = -1;
        --open_streams;
      } else {
        (i == 0 ? result.standard_output : result.standard_error)
            .append(buffer, static_cast<std::size_t>(n));
      }
    }
  }
  // A stream still open here means the time ran out; the kill lets the waitpid below return.
  if (open_streams > 0) {
    ::kill(child, SIGKILL);
    for (const pollfd& p : fds) {
      if (p.fd >= 0) ::close(p.fd);
    }
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // Exactly one of the two fields tells the end: a run killed for its time gives -1 and signal 9,
  // a failed setup or exec gives 127 and 0.
  result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.end_signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return result;
}

std::string read_sample_file(const std::string& name) {
  return slurp(fs::path(KV_SAMPLE_FILES) / name);
}

// "a\r\nb" gives "a" and "b", "a\r\n" only "a", and an empty text no line at all. A single "\n"
// does not split and stays in its line.
std::vector<std::string> split_crlf_lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(bytes.substr(start));
      break;
    }
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}
