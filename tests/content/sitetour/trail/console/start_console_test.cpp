#include <fmt/ranges.h>

#include "tests/content/sitetour/trail/console/trail_console.h"

namespace quorva {
namespace {

using namespace testing;

/// A trail call as `name(arguments)`: a list by its length, a path by its file name.
std::string Brief(const Json& call) {
  std::vector<std::string> arguments;
  for (const Json& argument : call["args"].AsArray()) {
    if (argument.IsArray()) {
      arguments.push_back(std::to_string(argument.AsArray().size()));
    } else if (argument.IsString()) {
      const std::string& text = argument.AsString();
      arguments.push_back(text.substr(text.find_last_of('/') + 1));
    } else {
      arguments.push_back(argument.Dump());
    }
  }
  return fmt::format("{}({})", call["callback"].AsString(), fmt::join(arguments, ","));
}

// A walk down the trail, one content after another, as the host's screens enter them: what each tells the trail's
// host class while it starts. The content's own start comes first (its tutorial pictures in the host's language, when
// it has any, then "onStartContent"), and only then the intro's end and the content's own first calls; a content that
// lands an intro character first tells of the intro's end later. What the camera finds is no part of a start: a
// content still open while the next one downloads may find its place then, so tracking calls are left out.
TEST_F(TrailConsole, EachContentTellsTheHostItStartedBeforeItsIntroEnds) {
  const struct {
    const char* node;
    std::vector<std::string> calls;
  } kWalk[] = {
      {"trail", {"setTutorialTexture(2,true)", "setStampOnImage(2)", "setStampOffImage(2)", "setNativeUISounds(2)"}},
      {"trail-nar", {"onStartContent(FNW-NAR)", "onIntroComplete(FNW-NAR,)"}},
      {"trail-vid", {"onStartContent(FNW-VID)", "onIntroComplete(FNW-VID,ridge_dawn.mp4)"}},
      {"trail-sign", {"onStartContent(FNW-4DP)"}},
      {"trail-ufo",
       {"setTutorialTexture(2,false)", "onStartContent(FNW-UFO)", "onIntroComplete(FNW-UFO,)",
        "onOpenContentTutorial(FNW-UFO)"}},
      {"trail-dog", {"setTutorialTexture(2,false)", "onStartContent(FNW-DOG)", "onIntroComplete(FNW-DOG,)"}},
      {"trail-ani", {"onStartContent(FNW-ANI)", "onIntroComplete(FNW-ANI,)"}},
      {"trail-hel", {"onStartContent(FNW-HEL)", "onIntroComplete(FNW-HEL,)"}},
      {"trail-frm", {"onStartContent(FNW-FRM)", "onIntroComplete(FNW-FRM,)"}},
      {"trail-sef", {"onStartContent(FNW-SEF)", "onIntroComplete(FNW-SEF,)"}},
  };
  for (const auto& [node, calls] : kWalk) {
    Enter(node);  // Up to the shell's "OnNodeEventSuccess", which follows the start.
    std::vector<std::string> started;
    for (const Json& call : host.TakeCallbackLines()) {
      const std::string& callback = call["callback"].AsString();
      if (call["class"] == "com.tolmek.brontal.fenlow.BugakInterfaceBridge" && callback != "<init>" &&
          !callback.starts_with("onImageTracking")) {
        started.push_back(Brief(call));
      }
    }
    EXPECT_THAT(started, ElementsAreArray(calls)) << node;
  }
  EXPECT_EQ(host.Quit(), 0);
}

}  // namespace
}  // namespace quorva
