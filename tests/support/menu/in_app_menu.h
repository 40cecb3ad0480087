#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/player.h"
#include "platform/base/screen.h"
#include "platform/ui/text.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace quorva::test {

/// The whole player on its in-app menu, without a window, at a phone's size, driven by touches as a user drives it.
/// The menu's levels are "Kinds", "OneDepth", "TwoDepth" and "ThreeDepth"; each holds its buttons under "Buttons".
class InAppMenu : public testing::Test {
 protected:
  ~InAppMenu() override;

  /// Returns when the menu is listed and the loading screen has gone. The dots per inch are the phone's by default.
  /// The player runs in lockstep with its background work until the fixture goes.
  void Start(int width, int height, float dpi = Screen::kDefaultDpi);

  void Run(int frames);
  /// Runs frames until the condition holds; fails after that much of the player's time.
  void RunUntil(const std::function<bool()>& condition, std::string_view what = "it", double seconds = 60);

  /// The first text of the scene that reads so; null if there is none.
  static Ref<Text> Label(std::string_view text);
  /// The labels of a level's buttons, in their order; none while the level is hidden.
  static std::vector<std::string> Titles(std::string_view level);
  /// The button of that label on a level; null if there is none.
  static Ref<SceneObject> ButtonOf(std::string_view level, std::string_view title);

  /// A tap on the middle of an interface element, with a few frames before and after.
  void Press(Ref<SceneThing> element);
  /// Waits for the popup with that message and closes it with its button.
  void Confirm(std::string_view message);

  /// Saves the screen as NAME.png in the folder "menu" of the working folder.
  void Picture(const std::string& name);

  LogCapture log;
  TempFolder data;
  std::optional<app::Player> player;
};

}  // namespace quorva::test
