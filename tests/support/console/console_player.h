#pragma once

#include <string>
#include <vector>

#include "platform/math/vector.h"
#include "platform/media/image.h"
#include "platform/reflect/json.h"
#include "tests/support/console/process.h"

namespace quorva::test {

/// The path of the `quorva` that this build made.
std::string PlayerProgram();

/// The options of a phone with a quarter of the default screen's pixels (720 × 1280 at 320 dots per inch): half its
/// width, height and density, so the same layout in density-independent units, a quarter of the pixels to draw. For a
/// case whose checks look at flows, objects and proportions rather than at the full-size picture.
inline const std::vector<std::string> kQuarterScreen = {"--screen", "360x640", "--dpi", "160"};

/// A count of pixels in that picture, scaled to the default screen's size: a check written for a full-size picture
/// keeps its figure on a smaller one.
int AtFullSize(int pixels, const Image& picture);

/// Plays the host of a real, headless `quorva` process, with a seed and a data folder of its own.
/// A command that fails throws, with the end of the player's log.
class ConsolePlayer final {
 public:
  explicit ConsolePlayer(std::vector<std::string> options = {});

  /// Sends a line and returns the reply, whether it is "ok" or not.
  Json Try(const std::string& line);
  Json Send(Json::Members command);

  void Call(const std::string& method, const std::string& argument = "") {
    Send({{"call", method}, {"arg", argument}});
  }
  void Step(int frames) { Send({{"step", frames}}); }

  /// Returns the arguments of the latest callback of that name.
  Json::Array Wait(const std::string& callback, double seconds = 120);

  /// One finger for each position; none lifts all.
  void Touch(const std::vector<Vec2>& fingers);
  Image Screenshot();
  Json::Array Inspect(const std::string& namePiece) { return Send({{"inspect", namePiece}})["objects"].AsArray(); }
  /// The middle on the screen of the first interface element whose name contains the text, where a finger would
  /// tap it.
  Vec2 ScreenCentre(const std::string& namePiece);

  /// The callbacks since this or `TakeCallbackLines` was last called, each as `Name(argument,argument)`.
  std::vector<std::string> TakeCallbacks();
  /// The same, as they were printed.
  std::vector<Json> TakeCallbackLines();

  /// The log's error lines so far.
  std::vector<std::string> Errors() const;

  /// Ends the input, and returns the exit status.
  int Quit() { return process.Finish(); }

  TempFolder data;
  Process process;
  std::vector<Json> callbacks;  ///< All so far, as they were printed.

 private:
  std::size_t taken_ = 0;
};

}  // namespace quorva::test
