// Launch time as the player sees it: starts a command on the X display and watches the
// screen, printing when it first changes (the game's first frame presented) and when it
// changes after that, in seconds from the launch. Then it ends the command.
//
//   first_pixels [--changes N] [--timeout S] -- command [args...]
// Run under xvfb-run; bench/launch/first_frame.sh wraps the usual launches.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Every 8th pixel of every 8th row: a frame that changes anything visible changes these.
std::vector<unsigned long> sample(Display* display, Window root, int width, int height) {
  std::vector<unsigned long> out;
  XImage* image =
      XGetImage(display, root, 0, 0, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
  if (!image) return out;
  for (int y = 0; y < height; y += 8)
    for (int x = 0; x < width; x += 8) out.push_back(XGetPixel(image, x, y));
  XDestroyImage(image);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  int changes = 1;
  double timeout = 10.0;
  int first = 1;
  for (; first < argc; ++first) {
    if (!std::strcmp(argv[first], "--")) {
      ++first;
      break;
    }
    if (!std::strcmp(argv[first], "--changes") && first + 1 < argc)
      changes = std::atoi(argv[++first]);
    else if (!std::strcmp(argv[first], "--timeout") && first + 1 < argc)
      timeout = std::atof(argv[++first]);
  }
  if (first >= argc) {
    std::fprintf(stderr, "usage: first_pixels [--changes N] [--timeout S] -- command...\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "first_pixels: no X display\n");
    return 2;
  }
  const Window root = DefaultRootWindow(display);
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, root, &attributes);
  std::vector<unsigned long> last = sample(display, root, attributes.width, attributes.height);

  const auto start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[first], argv + first);
    std::perror("first_pixels: exec");
    _exit(127);
  }
  int seen = 0;
  while (seen < changes) {
    const double t = std::chrono::duration<double>(Clock::now() - start).count();
    if (t > timeout) break;
    std::vector<unsigned long> now = sample(display, root, attributes.width, attributes.height);
    if (!now.empty() && now != last) {
      ++seen;
      std::printf("screen change %d at %.3f s\n", seen, t);
      std::fflush(stdout);
      last = std::move(now);
    }
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) {
      std::printf("the command ended at %.3f s\n", t);
      XCloseDisplay(display);
      return seen ? 0 : 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  XCloseDisplay(display);
  return seen ? 0 : 1;
}
