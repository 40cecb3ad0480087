#pragma once

#include <sys/types.h>

#include <string>

#include "tests/support/temp_folder.h"

namespace quorva::test {

/// An X server of its own, 800 x 1400, that this process's DISPLAY names for as long as it lives.
class VirtualDisplay final {
 public:
  /// Throws if the server does not start.
  VirtualDisplay();
  ~VirtualDisplay();

  /// Acts as the user, by the arguments of xdotool: "mousemove 10 20 click 1". Throws on failure.
  void Act(const std::string& arguments) const;

  /// What is shown at that place, from the top left, as 0xRRGGBB.
  unsigned ColorAt(int x, int y) const;

  static constexpr int kWidth = 800;
  static constexpr int kHeight = 1400;

 private:
  TempFolder folder_;
  pid_t server_ = 0;
};

}  // namespace quorva::test
