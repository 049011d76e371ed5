/*
 * Starts a program as a child process and returns at once, so a test can watch it, signal it or
 * start another run beside it. Its output goes to files in a temporary folder, so nobody has to
 * drain a pipe while it runs. finish() is called once: it reaps the child and clears its process
 * number, which leaves the destructor to kill and reap only a run that was not finished.
 */
#include "program_run_in_background.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as empty, which wait_for_key_wait() takes as not waiting yet.
std::string slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

program_run_in_background::program_run_in_background(const temporary_program_folder& folder,
                                                     const std::string& program, bool hold_input,
                                                     const std::vector<int>& ignored) {
  std::string pattern = (fs::temp_directory_path() / "kv_output_XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  output_folder_ = pattern;
  int in_pipe[2];
  if (::pipe(in_pipe) != 0) throw std::runtime_error("pipe failed");
  const std::string exe = (folder.path() / program).string();
  const std::string out = (output_folder_ / "stdout").string();
  const std::string err = (output_folder_ / "stderr").string();
  child_ = ::fork();
  if (child_ < 0) throw std::runtime_error("fork failed");
  if (child_ == 0) {
    const int out_fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err_fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out_fd < 0 || err_fd < 0) ::_exit(127);
    ::dup2(in_pipe[0], 0);
    ::dup2(out_fd, 1);
    ::dup2(err_fd, 2);
    // The writing end must go too, or the program would keep its own input open and never reach
    // its end.
    for (int fd : {in_pipe[0], in_pipe[1], out_fd, err_fd}) ::close(fd);
    ::unsetenv("DISPLAY");
    // An ignored signal stays ignored across exec, so the defaults are set here whatever the test
    // process inherited.
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) {
      ::signal(signal_number, SIG_DFL);
    }
    // Comes after the defaults, since a signal such as SIGINT can be in both lists.
    for (const int signal_number : ignored) ::signal(signal_number, SIG_IGN);
    // No core file of a SIGQUIT in the program folder.
    const rlimit no_core{0, 0};
    ::setrlimit(RLIMIT_CORE, &no_core);
    if (::chdir("/") != 0) ::_exit(127);
    ::execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(in_pipe[0]);
  input_ = in_pipe[1];
  if (!hold_input) {
    ::close(input_);
    input_ = -1;
  }
}

program_run_in_background::~program_run_in_background() {
  if (child_ > 0) {
    ::kill(child_, SIGKILL);
    ::waitpid(child_, nullptr, 0);
  }
  if (input_ >= 0) ::close(input_);
  std::error_code ec;
  fs::remove_all(output_folder_, ec);
}

bool program_run_in_background::wait_for_key_wait(int timeout_seconds) const {
  // The kernel shows the system call a process waits in: "0 0x0 ..." is a
  // read (call 0 on x86-64) of file descriptor 0.
  const fs::path call = "/proc/" + std::to_string(child_) + "/syscall";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    siginfo_t ended{};
    // WNOWAIT leaves an ended child to be reaped later. While it still runs, waitid returns 0 and
    // si_pid stays 0.
    if (::waitid(P_PID, static_cast<id_t>(child_), &ended, WEXITED | WNOHANG | WNOWAIT) != 0 ||
        ended.si_pid != 0) {
      return false;  // ended, its status kept for finish()
    }
    // Searching backwards from position 0 tests the start of the text only.
    if (slurp(call).rfind("0 0x0 ", 0) == 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

void program_run_in_background::send_signal(int signal_number) const {
  // The guard matters: kill with -1 would signal every process the test may reach.
  if (child_ > 0) ::kill(child_, signal_number);
}

program_run_result program_run_in_background::finish(int timeout_seconds) {
  // Closed before the wait, so a program held at a key wait gets the end of input and can go on.
  if (input_ >= 0) {
    ::close(input_);
    input_ = -1;
  }
  program_run_result result;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_seconds);
  int status = 0;
  while (::waitpid(child_, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      ::kill(child_, SIGKILL);
      ::waitpid(child_, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Once reaped, the number may be given to another process, so it must not be signalled again.
  child_ = -1;
  result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.end_signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  // Read after the child has ended, when the files hold all it wrote.
  result.standard_output = slurp(output_folder_ / "stdout");
  result.standard_error = slurp(output_folder_ / "stderr");
  return result;
}
