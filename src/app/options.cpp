/*
 * Turns the command line into `Options` that are checked and complete. The parser fills in the
 * fields and rejects unknown options, and the checks after it cover ranges and the forms of
 * addresses. What depends on other things than the option itself, namely the display and the kind
 * of host, is settled last. A request for help returns early, with nothing but its text set.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include "app/window_keys.h"
#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/render/window.h"

namespace quorva::app {
namespace {

constexpr int kSmallestSide = 16;
constexpr int kLargestSide = 8192;

void ReadScreenSize(const std::string& text, Options& options) {
  const std::vector<std::string> sides = Split(text, "x");
  const auto side = [&](std::size_t index) {
    // A wrong number of parts or a side that is no number becomes 0, which the range test then
    // refuses with the same message. So "720x1280" passes, while "720" and "720x9000" fail.
    const int pixels = sides.size() == 2 ? ParseNumber<int>(sides[index]).value_or(0) : 0;
    if (pixels < kSmallestSide || pixels > kLargestSide) {
      Fail("--screen: \"{}\" is not WxH with sides from {} to {}", text, kSmallestSide, kLargestSide);
    }
    return pixels;
  };
  options.width = side(0);
  options.height = side(1);
}

void CheckRange(std::string_view option, float value, float min, float max) {
  // Written as a negation so that NaN, for which every comparison is false, fails too.
  if (!(value >= min && value <= max)) Fail("{}: {} is not between {} and {}", option, value, min, max);
}

}  // namespace

Options ParseOptions(std::vector<std::string> arguments) {
  Options options;
  std::string host = "menu";
  CLI::App parser("Quorva, an augmented-reality content player.", "quorva");
  parser.add_option("--host", host, "Who drives the player: the in-app menu, or JSON lines on standard input")
      ->check(CLI::IsMember({"menu", "console"}));
  parser.add_flag("--headless", options.headless, "Open no window; with the menu, run a scripted tour");
  parser.add_option("--data", options.data, "The folder of persistent data, with the cache inside")->type_name("DIR");
  parser.add_option("--cloud", options.cloud, "The content cloud (default: the samples, served on loopback)")
      ->type_name("URL");
  parser
      .add_option("--positioning", options.positioning,
                  "The positioning service (default: the sample server, served on loopback)")
      ->type_name("HOST:PORT");
  parser
      .add_option_function<std::string>(
          "--screen", [&](const std::string& text) { ReadScreenSize(text, options); },
          "The screen's size in pixels (default: 720x1280)")
      ->type_name("WxH");
  parser.add_option("--dpi", options.dpi, "The screen's dots per inch (default: 320)")->type_name("N");
  parser
      .add_option("--frame-time", options.frameTime,
                  "The length of every frame (default: measured; 1/30 on the console)")
      ->type_name("SECONDS");
  parser.add_option("--seed", options.seed, "Makes random choices repeat")->type_name("N");
  parser.add_option("--device", options.device, "The simulated phone and room; see docs/device-file.md")
      ->type_name("FILE");
  parser.add_flag("--verbose", options.verbose,
                  "Show every line of the log on standard error (default: only warnings and errors)");

  parser.footer("\nIn the window:\n" + KeysHelp());

  try {
    // This overload of CLI11's `parse` takes the arguments last first, hence the reverse
    // iterators. Only the call for help is caught; other parse errors go on to the caller.
    parser.parse(std::vector(arguments.rbegin(), arguments.rend()));
  } catch (const CLI::CallForHelp&) {
    return {.help = parser.help()};
  }
  CheckRange("--dpi", options.dpi, 1, 10'000);
  if (options.frameTime) CheckRange("--frame-time", *options.frameTime, 0.0001f, 10);
  if (!options.cloud.empty() && !options.cloud.starts_with("http://") && !options.cloud.starts_with("https://")) {
    Fail("--cloud: the address must begin with http:// or https://");
  }
  if (!options.positioning.empty()) {
    // The last colon divides host from port, so a host may hold colons itself: "[::1]:5000" gives
    // the port 5000.
    const std::size_t colon = options.positioning.rfind(':');
    if (colon == std::string::npos || colon == 0 || !ParseNumber<int>(options.positioning.substr(colon + 1))) {
      Fail("--positioning: \"{}\" is not HOST:PORT", options.positioning);
    }
  }
  // Adds to the flag and never clears it: `--headless` holds even where there is a display.
  options.headless |= !Window::DisplayAvailable();
  if (host == "console") {
    options.host = HostKind::Console;
    // A given `--frame-time` wins. Otherwise the console gets a fixed step, so that 30 frames are
    // one second of the player's time however long they take to run.
    options.frameTime = options.frameTime.value_or(kScriptedFrameTime);
  }
  return options;
}

}  // namespace quorva::app
