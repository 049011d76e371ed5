/*
 * Delivers keys to the program from either standard input or a queue that the window fills. A flag
 * under the queue's lock selects the source at each call of next_key. Posting a key or a close
 * request wakes the waiting reader, and a close request takes precedence over keys still queued.
 */
#include "key_input.h"

#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>

#include "console_display.h"

namespace {

struct key_queue {
  std::mutex lock;
  std::condition_variable changed;
  std::deque<int> keys;
  bool window_keys = false;
  bool closed = false;
};

// Never destroyed: the window thread may post keys while the process ends.
key_queue& queue() {
  static key_queue* const q = new key_queue;
  return *q;
}

int read_standard_input_key() {
  std::fflush(stdout);  // the prompt must be visible before the wait
  unsigned char byte = 0;
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, &byte, 1);
    // The byte is unsigned, so values from 128 to 255 come back positive.
    if (got == 1) return byte;
    if (got < 0 && errno == EINTR) continue;
    return end_of_input_key;  // end of input (or an unreadable input)
  }
}

}  // namespace

int next_key() {
  key_queue& q = queue();
  std::unique_lock<std::mutex> guard(q.lock);
  if (!q.window_keys) {
    // Released before the blocking read, which could otherwise stall other users of the queue
    // indefinitely.
    guard.unlock();
    return read_standard_input_key();
  }
  // The condition is checked before sleeping, so a key posted earlier is not missed.
  q.changed.wait(guard, [&] { return !q.keys.empty() || q.closed; });
  if (q.closed) {
    // end_if_window_closed takes this same lock through close_requested; holding it here would
    // deadlock.
    guard.unlock();
    end_if_window_closed();  // does not return
    return end_of_input_key;
  }
  const int key = q.keys.front();
  q.keys.pop_front();
  return key;
}

void discard_pending_keys() {
  key_queue& q = queue();
  const std::lock_guard<std::mutex> guard(q.lock);
  q.keys.clear();
}

void use_window_keys(bool on) {
  key_queue& q = queue();
  const std::lock_guard<std::mutex> guard(q.lock);
  q.window_keys = on;
}

void post_key(int key) {
  key_queue& q = queue();
  {
    const std::lock_guard<std::mutex> guard(q.lock);
    q.keys.push_back(key);
  }
  q.changed.notify_all();
}

void post_close_request() {
  key_queue& q = queue();
  {
    const std::lock_guard<std::mutex> guard(q.lock);
    q.closed = true;
  }
  q.changed.notify_all();
}

bool close_requested() {
  key_queue& q = queue();
  const std::lock_guard<std::mutex> guard(q.lock);
  return q.closed;
}
