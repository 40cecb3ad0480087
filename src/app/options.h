#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/screen.h"

namespace quorva::app {

/// Who plays the host application.
enum class HostKind {
  Menu,     ///< The in-app menu.
  Console,  ///< The process at the other end of standard input and output.
  Java,     ///< The virtual machine that has loaded libquorva.so.
};

/// The length of a frame under a script, unless one is given.
constexpr float kScriptedFrameTime = 1.0f / 30;

struct Options {
  HostKind host = HostKind::Menu;
  bool headless = false;         ///< Also where there is no display.
  std::filesystem::path data;    ///< Empty: the user's data folder.
  std::string cloud;             ///< Empty: the sample cloud, served in-process.
  std::string positioning;       ///< HOST:PORT; empty: the sample positioning server, served in-process.
  std::filesystem::path device;  ///< Empty: the default phone and room.
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  float dpi = Screen::kDefaultDpi;
  std::optional<float> frameTime;  ///< Seconds; without it, frames are measured.
  std::optional<std::uint64_t> seed;
  bool verbose = false;  ///< Standard error shows every line of the log, not only warnings and errors.

  /// If not empty, this text was asked for and nothing is to run.
  std::string help;
};

/// The arguments without the program's name. Throws one line on a bad one.
Options ParseOptions(std::vector<std::string> arguments);

}  // namespace quorva::app
