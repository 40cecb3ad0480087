#include <functional>

#include "tests/content/sitetour/trail/console/trail_console.h"

namespace quorva {
namespace {

using namespace testing;

/// The performer's blue trousers; nothing else in the room is as blue.
int TrouserPixels(const Image& image) {
  return static_cast<int>(
      std::ranges::count_if(image.Pixels(), [](Pixel p) { return p.b > 170 && p.r < 80 && p.g < 120; }));
}

/// Pixels that differ, in the rows from the top down to `rows` and the columns from `column` on.
int DifferentPixels(const Image& a, const Image& b, int column = 0, int rows = 1 << 20) {
  int count = 0;
  for (int y = 0; y < std::min(rows, a.Height()); ++y) {
    for (int x = column; x < a.Width(); ++x) {
      const Pixel p = a.At(x, y), q = b.At(x, y);
      if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 40) ++count;
    }
  }
  return count;
}
/// Where the sign stands: the upper right.
int SignChange(const Image& a, const Image& b) { return DifferentPixels(a, b, a.Width() / 2, a.Height() * 2 / 5); }

/// The volumetric sign scene on the sample trail, its waits 1 s each.
class TrailSignConsole : public TrailConsole {
 protected:
  /// The first object of exactly that name.
  std::optional<Json> Object(const std::string& name) {
    for (const Json& object : host.Inspect(name)) {
      if (object["name"] == name) return object;
    }
    return std::nullopt;
  }
  bool Present(const std::string& name) { return Object(name).has_value(); }
  double GuideScale() { return Object("Guide").value()["scale"].AsArray()[0].AsDouble(); }

  /// Steps a frame at a time until `done` holds, for at most that many seconds; the frames it took.
  int StepUntil(const std::function<bool()>& done, int seconds, int stride = 1) {
    for (int frames = 0; frames <= seconds * kSecond; frames += stride) {
      if (done()) return frames;
      host.Step(stride);
    }
    ADD_FAILURE() << "it did not happen within " << seconds << " s";
    return -1;
  }
};

TEST_F(TrailSignConsole, TheGuideGrowsInTheSignFadesInThePerformerPlaysAndAllBeginsAgainFrozenByAPause) {
  Enter("trail-sign");
  EXPECT_EQ(TrailCall("onStartContent"), Json::Array{"FNW-4DP"});
  EXPECT_EQ(GuideScale(), 0);

  // A second after the start: two spawn sounds and the sparkles, the guide still hidden.
  int elapsed = StepUntil([&] { return Present("spawn_chime_Sound"); }, 3);
  EXPECT_NEAR(elapsed, kSecond, 3);
  EXPECT_TRUE(Present("spawn_pop_Sound"));
  EXPECT_TRUE(Present("spawn_sparkles_Effect"));
  EXPECT_EQ(GuideScale(), 0);
  // A second later it grows in over half a second, and lands with a sound a second after that.
  EXPECT_NEAR(StepUntil([&] { return GuideScale() > 0; }, 3), kSecond, 3);
  host.Step(kSecond / 2);
  EXPECT_NEAR(GuideScale(), 1, 0.05);
  EXPECT_NEAR(StepUntil([&] { return Present("landing_Sound"); }, 3), kSecond / 2, 3);
  const Image bare = Picture("trail_sign_bare.png");

  // A pause holds the sound, which would be over in under a second.
  Trail("OnPauseContent");
  host.Step(2 * kSecond);
  EXPECT_TRUE(Present("landing_Sound"));
  Trail("OnResumeContent");
  int sinceLanding = StepUntil([&] { return !Present("landing_Sound"); }, 2);  // Of time that ran.
  EXPECT_LT(sinceLanding, kSecond);

  // The sign fades in over 8 s, from a second after the landing; a pause 3 s into it holds it where it is. The
  // sound's end came at a time of its own, so the fade is met 4 s after the landing, not 4 s after the sound.
  host.Step(4 * kSecond - sinceLanding);
  const Image early = Picture("trail_sign_fade3.png");
  Trail("OnPauseContent");
  host.Step(3 * kSecond);
  EXPECT_EQ(DifferentPixels(early, Picture("trail_sign_paused.png")), 0);
  Trail("OnResumeContent");
  host.Step(6 * kSecond);
  sinceLanding = 10 * kSecond;
  const Image whole = Picture("trail_sign_whole.png");
  EXPECT_GT(test::AtFullSize(SignChange(bare, early), bare), 2000);
  EXPECT_GT(SignChange(bare, whole), SignChange(bare, early) * 3 / 2);

  // The performer comes 14 s into the guide's "Intro_End", after its "Intro" of 1.2 s, which began 1 s before the
  // landing: the pauses held the guide's clips too.
  EXPECT_FALSE(Present("4DP_Performer"));
  sinceLanding += StepUntil([&] { return Present("4DP_Performer"); }, 10);
  EXPECT_NEAR(sinceLanding, 14.2 * kSecond, 9);
  host.Step(kSecond);
  const Image video = Picture("trail_sign_video.png");
  EXPECT_GT(test::AtFullSize(TrouserPixels(video), video), 1000);
  Trail("OnPauseContent");
  host.Step(5);  // Frames already decoded still come.
  const Image playing = Picture("trail_sign_video_paused.png");
  host.Step(kSecond);
  EXPECT_EQ(DifferentPixels(playing, Picture("trail_sign_video_still.png")), 0);
  Trail("OnResumeContent");
  host.Step(kSecond / 2);
  EXPECT_GT(test::AtFullSize(DifferentPixels(playing, Picture("trail_sign_video_resumed.png")), playing), 500);

  // At the end of its take the performer fades out and the steps start again from a hidden guide.
  elapsed = StepUntil([&] { return GuideScale() == 0; }, 8);
  EXPECT_GT(elapsed, 2 * kSecond);
  host.Step(kSecond);
  EXPECT_LT(test::AtFullSize(TrouserPixels(Picture("trail_sign_again.png")), playing), 50);
  EXPECT_TRUE(Present("spawn_chime_Sound"));
  // The same performer plays again.
  EXPECT_GT(StepUntil([&] { return test::AtFullSize(TrouserPixels(Picture("trail_sign_replay.png")), playing) > 1000; },
                      20, kSecond),
            14 * kSecond);
  EXPECT_EQ(host.Inspect("4DP_Performer").size(), 2u);  // It and its indicator.
  EXPECT_EQ(host.Quit(), 0);
}

}  // namespace
}  // namespace quorva
