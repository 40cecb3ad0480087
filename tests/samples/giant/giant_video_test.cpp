#include "samples/giant/giant_video.h"

#include <gmock/gmock.h>

#include "platform/media/sound.h"
#include "platform/media/video_reader.h"
#include "platform/reflect/json.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "samples/models/sample_models.h"
#include "tests/support/temp_folder.h"

namespace quorva::samples {
namespace {

using namespace testing;

#ifndef QUORVA_SANITIZE
/// The video in the giant cat's package, as the sample generator published it for the sample cloud.
std::filesystem::path PackagedVideo() {
  const std::filesystem::path product = InstallationPath() / "samples/products/giant_cat";
  const Json record = Json::Parse(ReadTextFile(product / "product.json"));
  for (const Json& file : record["qelList"].AsArray().at(0)["vopList"].AsArray()) {
    if (file["vopFileName"].AsString() == "cat_motions.mp4") return product / "files" / file["fileSeq"].AsString();
  }
  Fail("the giant cat's package holds no cat_motions.mp4");
}
#endif

/// The video, once for all the tests here. The optimised build's sample generator writes it into the giant cat's
/// package with the same call and the same code, so the tests there read that. The sanitized trees copy those
/// samples, so there the video is written here: the one run of its writer under the sanitizers.
class GiantCatVideoTest : public Test {
 protected:
  static void SetUpTestSuite() {
#ifdef QUORVA_SANITIZE
    static const test::TempFolder folder;
    file_ = folder.Path() / "cat.mp4";
    GiantCatVideo::Write(file_, ASSET_FOLDER);
#else
    file_ = PackagedVideo();
#endif
  }

  static inline std::filesystem::path file_;
};

TEST_F(GiantCatVideoTest, HoldsTheSevenMotionsAsThePackageMarksThem) {
  const std::vector<float> marks = GiantCatVideo::Marks();
  ASSERT_EQ(marks.size(), 7u);
  const Json record = Json::Parse(ReadTextFile(std::filesystem::path(PACKAGE_FOLDER) / "giant_cat/cat_frame.vop.json"));
  std::vector<float> authored;
  for (const Json& mark : record["m_VOPData"]["m_MotionFrame"].AsArray()) authored.push_back(mark.AsFloat());
  EXPECT_EQ(authored, marks) << "the package's marks are the video's segments";

  VideoReader video(ReadFile(file_));
  EXPECT_EQ(video.CodecName(), "h264");
  EXPECT_EQ(video.Width(), 2 * GiantCatVideo::kPictureWidth);
  EXPECT_EQ(video.Height(), GiantCatVideo::kHeight);
  EXPECT_NEAR(video.Duration(), marks.back() / GiantCatVideo::kFrameRate, 0.05);

  int frames = 0, sinceKey = 0, longestRun = 0, outside = 0, firstOutside = -1;
  const int width = GiantCatVideo::kPictureWidth;
  while (video.NextFrame()) {
    ++frames;
    // No motion reaches the seam or the top: the matte there is nothing in every frame.
    const Image frame = video.FrameImage();
    for (int y = 0; y < frame.Height(); ++y) {
      for (const int x : {width, width + 1, 2 * width - 2, 2 * width - 1}) outside += frame.At(x, y).g > 24;
    }
    for (int x = width; x < 2 * width; ++x) outside += frame.At(x, 0).g > 24;
    if (outside > 0 && firstOutside < 0) firstOutside = frames - 1;
    sinceKey = video.IsKeyFrame() ? 0 : sinceKey + 1;
    longestRun = std::max(longestRun, sinceKey);
  }
  EXPECT_EQ(frames, static_cast<int>(marks.back()));
  EXPECT_EQ(outside, 0) << "matte pixels at the picture's edges, first in frame " << firstOutside;
  EXPECT_LT(longestRun, GiantCatVideo::kFrameRate / 2) << "a seek never decodes more than half a second";
}

/// The picture at a frame, as a viewer composes it: colour from the left, alpha from the grey of the right.
struct Composed {
  Image colour;
  std::vector<int> alpha;
  int At(int x, int y) const { return alpha[y * colour.Width() + x]; }
};

Composed FrameAt(const std::filesystem::path& file, int number) {
  VideoReader video(ReadFile(file));
  for (int i = 0; i <= number; ++i) video.NextFrame();
  const Image frame = video.FrameImage();
  const int width = frame.Width() / 2;
  Composed picture{Image(width, frame.Height()), {}};
  for (int y = 0; y < frame.Height(); ++y) {
    for (int x = 0; x < width; ++x) {
      Pixel colour = frame.At(x, y);
      colour.a = frame.At(width + x, y).g;
      picture.colour.At(x, y) = colour;
      picture.alpha.push_back(colour.a);
    }
  }
  WriteFile(std::filesystem::path(PICTURE_FOLDER) / fmt::format("cat_frame_{}.png", number), EncodePng(picture.colour));
  WriteFile(std::filesystem::path(PICTURE_FOLDER) / fmt::format("cat_encoded_{}.png", number), EncodePng(frame));
  return picture;
}

TEST_F(GiantCatVideoTest, ItsMatteCutsAnOrangeCatCleanlyOutOfNothing) {
  const int idle = static_cast<int>(GiantCatVideo::Marks()[0]) + 20;
  const Composed picture = FrameAt(file_, idle);
  const int width = picture.colour.Width(), height = picture.colour.Height();

  int opaque = 0, orange = 0, fringe = 0, edge = 0;
  for (int y = 1; y < height - 1; ++y) {
    for (int x = 1; x < width - 1; ++x) {
      const Pixel p = picture.colour.At(x, y);
      if (picture.At(x, y) > 240) {
        ++opaque;
        orange += p.r > 170 && p.r > p.g + 40 && p.g > p.b;
      }
      // Just outside the outline, where filtering blends in the neighbours, the colour must be the cat's and not
      // the black of nothing.
      const bool inside = picture.At(x - 1, y) > 128 || picture.At(x + 1, y) > 128 || picture.At(x, y - 1) > 128 ||
                          picture.At(x, y + 1) > 128;
      if (picture.At(x, y) < 128 && inside) {
        ++edge;
        fringe += p.r + p.g + p.b < 150;
      }
    }
  }
  EXPECT_GT(opaque, width * height / 12) << "the cat fills a good part of the picture";
  EXPECT_GT(orange, opaque / 3) << "and it is orange";
  EXPECT_GT(edge, 0);
  EXPECT_LT(fringe, edge / 20) << "its soft edge carries no dark fringe";

  for (int y = 0; y < height; ++y) {
    for (const int x : {0, 1, width - 2, width - 1})
      ASSERT_LT(picture.At(x, y), 16) << "at the seam, " << x << ", " << y;
  }
  const int bottom = static_cast<int>(height * (1 - GiantCatVideo::kFloor));
  int standing = 0;
  for (int x = 0; x < width; ++x) standing += picture.At(x, bottom - 3) > 200;
  EXPECT_GT(standing, 0) << "its paws stand on the floor line";
  for (int x = 0; x < width; ++x) ASSERT_LT(picture.At(x, bottom + 4), 40) << "and nothing is below it, at " << x;
}

TEST_F(GiantCatVideoTest, ItMeowsInTheMeowMotion) {
  const Sound sound = DecodeSound(ReadFile(file_));
  const std::vector<float> marks = GiantCatVideo::Marks();
  const auto loudness = [&](float fromFrame, float toFrame) {
    const auto from =
        static_cast<std::size_t>(fromFrame / GiantCatVideo::kFrameRate * sound.sampleRate) * sound.channelCount;
    const auto to =
        static_cast<std::size_t>(toFrame / GiantCatVideo::kFrameRate * sound.sampleRate) * sound.channelCount;
    double sum = 0;
    for (std::size_t i = from; i < to && i < sound.samples.size(); ++i) sum += sound.samples[i] * sound.samples[i];
    return std::sqrt(sum / static_cast<double>(to - from));
  };
  EXPECT_GT(loudness(marks[1], marks[2]), 4 * loudness(marks[2], marks[3])) << "the meow, against the licking";
  EXPECT_GT(loudness(marks[0], marks[1]), 2 * loudness(marks[4], marks[5])) << "the purr of the idle motion";
}

}  // namespace
}  // namespace quorva::samples
