/*
 * Opens real windows on a virtual display, drives them with synthetic input and checks what the
 * display shows and which events come back. Presenting and polling happen inside the stepping
 * loop, because resizes and input arrive only over several frames.
 */
#include "platform/render/window.h"

#include "tests/platform/render/render_fixture.h"
#include "tests/support/virtual_display.h"

namespace quorva::test {
namespace {

using Windows = RenderTest;

TEST_F(Windows, ShowTheScreenUprightAndReportTheUser) {
  const auto quad = Quad({}, Color::White());
  quad->SharedMaterial()->SetMainTexture(MakeAsset<Texture2D>(Corners()));
  Step();  // What was made in the first context must be made again in the window's.

  const VirtualDisplay display;
  {
    // The inner scope closes the window before the fixture's own screen is drawn to again below.
    Window window("Test", 200, 200);
    std::vector<std::string> seen;
    const auto runUntil = [&](const std::function<bool()>& condition) {
      // Notes presses only, not releases, in the order in which they are polled.
      return StepUntil([&] {
        window.Present();
        for (const WindowEvent& event : window.PollEvents()) {
          if (const auto* key = std::get_if<window_event::Key>(&event); key && key->down) seen.push_back(key->name);
          if (const auto* button = std::get_if<window_event::MouseButton>(&event); button && button->down) {
            seen.push_back(fmt::format("{} at {}", button->button, ToString(button->position)));
          }
        }
        return condition();
      });
    };

    display.Act("search --sync --name Test windowmove 0 0 windowsize 400 300 windowfocus");
    // At 300 pixels of height a unit is 150 pixels, so the quad spans x 125 to 275 and y 75 to 225
    // from the top left. (160, 110) lies in its red quarter and (240, 190) in its white one, which
    // also shows that the picture is upright.
    ASSERT_TRUE(runUntil([&] { return Screen::Width() == 400 && display.ColorAt(160, 110) == 0xFF0000; }));
    EXPECT_TRUE(runUntil([&] { return display.ColorAt(240, 190) == 0xFFFFFF; }));

    display.Act("mousemove 30 20 click 3 key Escape Shift_L");
    ASSERT_TRUE(runUntil([&] { return seen.size() >= 3; }));
    // The display counts y from the top and the screen from the bottom, at pixel centres: 300 - 20
    // - 0.5 is 279.5. The display's button 3 is reported as 1.
    EXPECT_THAT(seen, testing::ElementsAre("1 at (30.5, 279.5)", "Escape", "LeftShift"));
  }
  Screen::SetSize(kSide, kSide);
  // The unit quad fills half of the 2-unit view, hence the fraction.
  ExpectCorners(Draw(), 0.5f);
}

TEST_F(Windows, KeepTheDisplayAwakeOnlyWhileTheScreenMustNotSleep) {
  const VirtualDisplay display;
  Window window("Test", 100, 100);
  for (const SleepTimeout timeout : {SleepTimeout::NeverSleep, SleepTimeout::SystemSetting}) {
    Screen::SetSleepTimeout(timeout);
    // Polling comes before the check so that the window can take up the new timeout.
    window.PollEvents();
    EXPECT_EQ(window.KeepsDisplayAwake(), timeout == SleepTimeout::NeverSleep);
  }
}

TEST_F(Windows, CannotOpenWithoutADisplay) {
  // Either variable can name a display, one for X11 and the other for Wayland, so both must go.
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  EXPECT_FALSE(Window::DisplayAvailable());
  EXPECT_THROW(Window("Test", 100, 100), Error);
}

}  // namespace
}  // namespace quorva::test
