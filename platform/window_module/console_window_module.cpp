// The window module: the console window on a thread of its own. Only the
// window thread calls freeglut, GLEW and OpenGL; the program's thread only
// changes the screen model (under its lock) and waits for keys. Loaded by
// platform/console_window.cpp when a display is there.

// GLEW comes before the other OpenGL headers.
#include <GL/glew.h>
#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "console_font.h"
#include "console_window_module.h"

namespace {

// The program's side: its screen model, its picture drawing, its key queue.
const console_window_host* host = nullptr;

void post_key(int key) { host->post_key(key); }
void post_close_request() { host->post_close_request(); }

using namespace std::chrono_literals;

// broken: the X connection died or freeglut failed while the window was open.
enum class window_state { idle, starting, open, failed, finished, broken };

struct window_control {
  std::mutex lock;
  std::condition_variable changed;
  window_state state = window_state::idle;
  bool stop_wanted = false;
};

// Never destroyed: the window thread may use it while the process ends.
window_control& control() {
  static window_control* const c = new window_control;
  return *c;
}

void set_state(window_state state) {
  window_control& c = control();
  {
    const std::lock_guard<std::mutex> guard(c.lock);
    c.state = state;
  }
  c.changed.notify_all();
}

bool stop_wanted() {
  window_control& c = control();
  const std::lock_guard<std::mutex> guard(c.lock);
  return c.stop_wanted;
}

[[noreturn]] void block_forever() {
  for (;;) std::this_thread::sleep_for(1h);
}

// After the user closed the window the program ends at its next console
// operation; one that computes on for long is ended here.
void wait_for_program_to_end() {
  window_control& c = control();
  std::unique_lock<std::mutex> guard(c.lock);
  if (!c.changed.wait_for(guard, 5s, [&] { return c.stop_wanted; })) std::_Exit(2);
}

// freeglut cannot go on after one of its errors: the thread reports the
// failure and stays asleep; the program runs headless or ends.
void on_glut_error(const char* /*format*/, va_list /*arguments*/) {
  window_control& c = control();
  bool was_open = false;
  {
    const std::lock_guard<std::mutex> guard(c.lock);
    was_open = c.state == window_state::open;
    c.state = was_open ? window_state::broken : window_state::failed;
  }
  c.changed.notify_all();
  if (was_open) {
    post_close_request();
    wait_for_program_to_end();
  }
  block_forever();
}

void on_glut_warning(const char* /*format*/, va_list /*arguments*/) {}

// The X connection is gone (the window was killed): as a closed window.
int on_x_connection_lost(Display* /*display*/) {
  set_state(window_state::broken);
  post_close_request();
  wait_for_program_to_end();
  block_forever();
}

// freeglut cleans up at exit on whatever thread calls exit; after a broken
// window that cleanup would wait for the X connection forever. Registered
// after freeglut's own handler, so it runs first: the program's files are
// closed and its output flushed by then, and the process ends at once.
void end_before_window_cleanup() {
  window_control& c = control();
  bool broken = false;
  {
    const std::lock_guard<std::mutex> guard(c.lock);
    broken = c.state != window_state::finished;
  }
  if (broken) {
    std::fflush(nullptr);
    std::_Exit(2);
  }
}

// A connection to the display if it offers a double-buffered OpenGL
// visual. The caller keeps it open until freeglut holds its own: an X
// server without clients resets itself, and a connection made during that
// reset is refused (Xvfb with no other client does so every time).
Display* open_display_with_opengl() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return nullptr;
  int error_base = 0;
  int event_base = 0;
  bool usable = glXQueryExtension(display, &error_base, &event_base) != 0;
  if (usable) {
    int attributes[] = {GLX_RGBA, GLX_DOUBLEBUFFER, None};
    XVisualInfo* visual = glXChooseVisual(display, DefaultScreen(display), attributes);
    usable = visual != nullptr;
    if (visual != nullptr) XFree(visual);
  }
  if (usable) return display;
  XCloseDisplay(display);
  return nullptr;
}

// Window thread state.
screen_picture picture;
std::vector<unsigned char> bottom_up;  // the picture as glDrawPixels wants it
unsigned long shown_revision = 0;
bool picture_valid = false;
bool have_window_pos = false;

void take_picture() {
  screen_model& m = host->screen();
  const std::lock_guard<std::mutex> guard(m.lock);
  host->draw_screen_picture(m, picture);
  shown_revision = m.revision;
  picture_valid = true;
}

void on_display() {
  if (!picture_valid) take_picture();
  const int window_width = glutGet(GLUT_WINDOW_WIDTH);
  const int window_height = glutGet(GLUT_WINDOW_HEIGHT);
  glViewport(0, 0, window_width, window_height);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  // glDrawPixels starts with the bottom row.
  const auto row_bytes = static_cast<long>(picture.width) * 4;
  bottom_up.resize(picture.rgba.size());
  for (long y = 0; y < picture.height; ++y) {
    const auto from = picture.rgba.begin() + y * row_bytes;
    std::copy(from, from + row_bytes, bottom_up.begin() + (picture.height - 1 - y) * row_bytes);
  }
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  if (have_window_pos) {
    glWindowPos2i(0, 0);
  } else {
    glRasterPos2f(-1.0f, -1.0f);
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelZoom(static_cast<float>(window_width) / static_cast<float>(picture.width),
              static_cast<float>(window_height) / static_cast<float>(picture.height));
  glDrawPixels(picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
  glutSwapBuffers();
}

void on_reshape(int /*width*/, int /*height*/) { glutPostRedisplay(); }

// Keys arrive as Latin-1 bytes; the program sees code page 437.
int code_page_byte(unsigned char key) {
  if (key < 0x80) return key;
  for (int byte = 0x80; byte < 0x100; ++byte) {
    if (host->cp437_to_unicode[byte] == key) return byte;
  }
  return key;
}

void on_key(unsigned char key, int /*x*/, int /*y*/) { post_key(code_page_byte(key)); }

void on_special_key(int key, int /*x*/, int /*y*/) {
  // freeglut reports the modifier keys (Shift, Ctrl, Alt, Super) and Num
  // Lock as keys of their own; they are no key presses for the program.
  if (key == 0x006D || (key >= 0x0070 && key <= 0x0077)) return;
  post_key(0);  // a key of two bytes: the first byte is 0
}

constexpr unsigned int tick_milliseconds = 20;

void on_tick(int /*value*/) {
  if (stop_wanted()) {
    glutLeaveMainLoop();
    return;
  }
  bool changed = false;
  {
    screen_model& m = host->screen();
    const std::lock_guard<std::mutex> guard(m.lock);
    changed = m.revision != shown_revision;
  }
  if (changed) {
    const int old_width = picture.width;
    const int old_height = picture.height;
    take_picture();
    if (picture.width != old_width || picture.height != old_height) {
      glutReshapeWindow(picture.width, picture.height);
    }
    glutPostRedisplay();
  }
  glutTimerFunc(tick_milliseconds, on_tick, 0);
}

void run_window() {
  Display* probe = open_display_with_opengl();
  if (probe == nullptr) {
    set_state(window_state::failed);
    return;
  }
  glutInitErrorFunc(on_glut_error);
  glutInitWarningFunc(on_glut_warning);
  int argc = 1;
  char program_name[] = "kv";
  char* argv[] = {program_name, nullptr};
  glutInit(&argc, argv);
  XCloseDisplay(probe);  // freeglut has its own connection now
  std::atexit(end_before_window_cleanup);
  XSetIOErrorHandler(on_x_connection_lost);
  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
  glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE);
  // Room for the largest picture, the text screen of 50 rows of 16 pixels,
  // before the first: the drawing under the model's lock never allocates.
  picture.rgba.reserve(
      static_cast<std::size_t>(screen_model::columns * glyph_width * 50 * glyph_height) * 4);
  take_picture();
  glutInitWindowPosition(0, 0);
  glutInitWindowSize(picture.width, picture.height);
  glutCreateWindow("Untitled");
  have_window_pos = glewInit() == GLEW_OK && GLEW_VERSION_1_4;
  glutDisplayFunc(on_display);
  glutReshapeFunc(on_reshape);
  glutKeyboardFunc(on_key);
  glutSpecialFunc(on_special_key);
  glutTimerFunc(tick_milliseconds, on_tick, 0);
  set_state(window_state::open);

  glutMainLoop();  // returns when the window is closed or the program ends

  if (!stop_wanted()) {
    // The user closed the window.
    set_state(window_state::finished);
    post_close_request();
    wait_for_program_to_end();
    return;
  }
  set_state(window_state::finished);
}

bool open_console_window() {
  window_control& c = control();
  {
    const std::lock_guard<std::mutex> guard(c.lock);
    if (c.state != window_state::idle) return c.state == window_state::open;
    c.state = window_state::starting;
  }
  std::thread(run_window).detach();
  std::unique_lock<std::mutex> guard(c.lock);
  const bool decided = c.changed.wait_for(guard, 15s, [&] {
    return c.state == window_state::open || c.state == window_state::failed;
  });
  if (!decided) c.stop_wanted = true;  // a window that opens late closes at once
  return decided && c.state == window_state::open;
}

void close_console_window() {
  window_control& c = control();
  std::unique_lock<std::mutex> guard(c.lock);
  c.stop_wanted = true;
  c.changed.notify_all();
  if (c.state == window_state::open) {
    c.changed.wait_for(guard, 3s, [&] { return c.state == window_state::finished; });
  }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) bool kv_console_window_entry(
    const console_window_host* program, console_window_operations* operations) {
  if (program == nullptr || operations == nullptr ||
      program->interface_version != console_window_interface_version) {
    return false;
  }
  host = program;
  operations->open = open_console_window;
  operations->close = close_console_window;
  return true;
}
