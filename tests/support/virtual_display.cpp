/*
 * Starts an Xvfb process, points DISPLAY at it, then acts on it through xdotool and reads its
 * pixels from a file in a temporary folder.
 */
#include "tests/support/virtual_display.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "platform/base/error.h"

namespace quorva::test {

VirtualDisplay::VirtualDisplay() {
  int ends[2];
  if (pipe(ends) != 0) Fail("cannot make a pipe");
  const std::string descriptor = std::to_string(ends[1]);
  const std::string screen = fmt::format("{}x{}x24", kWidth, kHeight);
  server_ = fork();
  if (server_ < 0) Fail("cannot start Xvfb");
  if (server_ == 0) {
    // Has the kernel stop the server if the test process dies without running the destructor.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", screen.c_str(), "-fbdir",
           folder_.Path().c_str(), "-nolisten", "tcp", "-noreset", nullptr);
    _exit(1);
  }
  // With this end still open here, a server that dies would leave the read below waiting forever.
  close(ends[1]);

  // The server writes its number, and a line end, once it is ready.
  std::string name = ":";
  for (char letter = 0; read(ends[0], &letter, 1) == 1 && letter != '\n';) name += letter;
  close(ends[0]);
  if (name == ":") Fail("Xvfb did not start");
  setenv("DISPLAY", name.c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
  unsetenv("DISPLAY");
  kill(server_, SIGTERM);
  // Waits for the exit, so the server is gone before `folder_` is removed.
  waitpid(server_, nullptr, 0);
}

void VirtualDisplay::Act(const std::string& arguments) const {
  if (std::system(("xdotool " + arguments).c_str()) != 0) Fail("xdotool {} failed", arguments);
}

unsigned VirtualDisplay::ColorAt(int x, int y) const {
  // The server keeps its pixels, four bytes each, at the end of this file.
  std::ifstream file(folder_ / "Xvfb_screen0", std::ios::binary);
  // Counted back from the end: the last pixel, (799, 1399), gives 4 * (-800 + 799) = -4.
  file.seekg(4 * ((y - kHeight) * kWidth + x), std::ios::end);
  unsigned color = 0;
  file.read(reinterpret_cast<char*>(&color), sizeof color);
  return color & 0xFFFFFF;
}

}  // namespace quorva::test
