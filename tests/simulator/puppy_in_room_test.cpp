/*
 * Plays a whole scene, an animated puppy with captions, on the simulated phone and judges it by
 * its pixels. Both tests load the scene and step until a plane is found; one compares the screen
 * with the bare camera picture, the other with what a real window shows on a virtual display.
 */
#include "platform/base/screen.h"
#include "platform/device/frame.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/window.h"
#include "tests/simulator/puppy_scene/puppy_scene.h"
#include "tests/support/near.h"
#include "tests/support/phone/phone_test.h"
#include "tests/support/pixels/pixels.h"
#include "tests/support/virtual_display.h"

namespace quorva::test {
namespace {

class PuppyInRoom : public PhoneTest {
 protected:
  PuppyInRoom() { Graphics::SetDrawsFrames(true); }

  Vec2 OnScreen(std::string_view name) { return Vec2(Camera::Main()->WorldToScreenPoint(Get(name)->Position())); }
};

TEST_F(PuppyInRoom, WalksOnTheFloorUnderItsCaptions) {
  LoadPuppyScene(resourceFolder);
  StepUntilPlane();
  // The puppy stands on the floor, so a ray through its origin must meet the plane at that very
  // point.
  EXPECT_THAT(Frame::Raycast(OnScreen("Puppy")).value().pose.position, Near(Get("Puppy")->Position(), 1e-3f));

  const Picture screen = Picture::OfScreen();
  const Picture room(Frame::CameraTexture().As<RenderTexture>());
  EXPECT_THAT(screen.At(OnScreen("chest")), testing::Not(Near(room.At(OnScreen("chest")), 20)));
  EXPECT_EQ(screen.At(100, 100), room.At(100, 100));
  // The room has white pixels of its own, so only those that the scene adds are counted.
  EXPECT_GT(screen.Count(kWhite, 1) - room.Count(kWhite, 1), 2000);
  EXPECT_GT(screen.Count({255, 255, 0, 255}, 1), 2000);

  const Image before = Graphics::Screenshot();
  Step(5);
  EXPECT_FALSE(Graphics::Screenshot() == before);
}

TEST_F(PuppyInRoom, LooksTheSameInAWindow) {
  const VirtualDisplay display;
  Window window("Puppy", Screen::kDefaultWidth, Screen::kDefaultHeight);
  display.Act("search --sync --name Puppy windowmove 0 0");
  LoadPuppyScene(resourceFolder);
  StepUntilPlane();
  // Stops the animation, so that the frame on the display and the one compared with it show the
  // same pose.
  Time::SetScale(0);

  const auto shows = [&](Vec2i point) {
    const Pixel drawn = Picture::OfScreen().At(point.x, point.y);
    // The display counts rows from the top and the picture from the bottom. The colour is packed
    // as red, green, blue from the high byte down.
    return display.ColorAt(point.x, Screen::Height() - 1 - point.y) == unsigned(drawn.r << 16 | drawn.g << 8 | drawn.b);
  };
  // A presented frame may take a while to reach the display, so this goes on until all three
  // points agree.
  EXPECT_TRUE(StepUntil([&] {
    window.PollEvents();
    window.Present();
    return shows(OnScreen("chest")) && shows({100, 100}) && shows({600, 1200});
  }));
  EXPECT_GT(Picture::OfScreen().Count({255, 255, 0, 255}, 1), 2000);
}

}  // namespace
}  // namespace quorva::test
