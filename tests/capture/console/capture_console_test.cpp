/*
 * Runs the whole player through its console, as a host would, and compares captured photos and
 * videos with a screenshot of the same scene. The fixture brings the player to the bare room and
 * keeps one screenshot, so the scene must stay unchanged for the comparisons to hold. Each test
 * then calls commands, waits for the event that answers them and reads the file whose path the
 * event carries.
 */
#include <gmock/gmock.h>

#include "platform/media/sound.h"
#include "platform/media/video_reader.h"
#include "platform/storage/files.h"
#include "tests/support/console/console_player.h"

namespace quorva::test {
namespace {

using testing::IsEmpty;

/// The whole player, showing the simulated room through the back camera.
class CaptureOverConsole : public testing::Test {
 protected:
  // The order matters: each command is sent only after the event that ends the step before it. The
  // 30 frames at the end let the camera picture appear before the screenshot is taken.
  CaptureOverConsole() {
    player.Wait("OnUnityIsReady");
    player.Call("UnityBaseStreamStart", "develop");
    player.Wait("OnBaseStreamComplete");
    player.Call("ContentUnload", "n");
    player.Wait("OnContentOutStreamComplete");
    player.Step(30);
    screen = player.Screenshot();
  }

  /// The mean difference, in levels, between a picture and the middle of the screen, scaled to the same width.
  double DistanceFromScreen(const Image& picture) const {
    // The picture's width must be a whole multiple of the screen's, and at least equal to it, or
    // the scale becomes 0 and the next line divides by it. A 720x720 photo against 360x640 gives
    // scale 2 and 360 rows, compared with the screen from row 140 on.
    const int scale = picture.Width() / screen.Width();
    const int rows = picture.Height() / scale;
    double sum = 0;
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < screen.Width(); ++x) {
        // Takes the pixel in the middle of each block instead of averaging the block.
        const Pixel a = picture.At(x * scale + scale / 2, y * scale + scale / 2);
        const Pixel b = screen.At(x, y + (screen.Height() - rows) / 2);
        sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
      }
    }
    return sum / (3.0 * rows * screen.Width());
  }

  ConsolePlayer player{{"--screen", "360x640"}};
  Image screen;
};

TEST_F(CaptureOverConsole, APhotoShowsTheRoomInEachModeAndQuality) {
  // A dark screen would match a dark photo, so the comparisons below mean something only if the
  // screen differs clearly from an empty picture.
  ASSERT_GT(DistanceFromScreen(Image(360, 640)), 50) << "the screen is still dark";
  const std::tuple<const char*, const char*, Vec2i> cases[] = {{"SetFullScreen", "Normal", {720, 1280}},
                                                               {"SetSquareScreen", "Normal", {720, 720}},
                                                               {"SetFullScreen", "High", {1080, 1920}},
                                                               {"SetSquareScreen", "High", {1080, 1080}}};
  for (const auto& [mode, quality, size] : cases) {
    player.Call(mode);
    player.Wait("OnEndResolutionChange");
    player.Call("ChangeVideoQuality", quality);
    player.Call("PhotoCapture");
    const Image photo = DecodeImage(ReadFile(player.Wait("OnEndPhotoCapture").at(0).AsString()));
    EXPECT_TRUE(Vec2i(photo.Width(), photo.Height()) == size) << mode << quality;
    EXPECT_LT(DistanceFromScreen(photo), 5) << mode << quality;
  }
  player.Call("DeleteAllMediaFiles");
  player.Wait("OnSuccessDeleteAllMediaFiles");
  EXPECT_THAT(player.Errors(), IsEmpty());
}

TEST_F(CaptureOverConsole, ARecordingShowsTheRoomWithSoundAndOneCutOffByQuittingLeavesNoFile) {
  player.Call("StartRecording", "1");
  player.Wait("OnEndStartRecording");
  // 45 frames are 1.5 s of video.
  player.Step(45);
  player.Call("StopRecording");
  const std::filesystem::path path = player.Wait("OnSuccessStopRecording").at(0).AsString();

  VideoReader video(ReadFile(path));
  EXPECT_NEAR(video.Duration(), 1.5, 0.05);
  int keyFrames = 0;
  while (video.NextFrame()) {
    // Only key frames are compared with the screen; the frames between them are just read past.
    if (!video.IsKeyFrame()) continue;
    ++keyFrames;
    EXPECT_LT(DistanceFromScreen(video.FrameImage()), 5);
  }
  EXPECT_EQ(keyFrames, 2);
  // Fails on a silent sound track as well as on a missing one.
  EXPECT_GT(std::ranges::max(DecodeSound(ReadFile(path)).samples), 0.01f);

  // Empties the folder, so that whatever is in it from here on belongs to the second recording.
  std::filesystem::remove(path);
  player.Call("StartRecording");
  player.Step(40);
  // Shows that the unfinished recording is already on disk, without which the last check would
  // prove nothing.
  EXPECT_FALSE(std::filesystem::is_empty(path.parent_path()));
  EXPECT_THAT(player.Errors(), IsEmpty());
  EXPECT_EQ(player.Quit(), 0);
  EXPECT_TRUE(std::filesystem::is_empty(path.parent_path()));
}

}  // namespace
}  // namespace quorva::test
