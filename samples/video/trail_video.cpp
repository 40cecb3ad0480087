/*
 * Renders a three-second sunrise and returns it as the bytes of an MP4. Frame computes a picture
 * from its number alone; TrailVideoMp4 feeds all 90 to a writer on a temporary file, reads that
 * file back and removes it.
 */
#include "samples/video/trail_video.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>

#include "platform/media/image.h"
#include "platform/media/mp4_writer.h"
#include "platform/storage/files.h"

namespace quorva::samples {
namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 640;
constexpr int kFrameRate = 30;
constexpr int kFrameCount = 90;

// There is no clamp, so t must stay within 0 to 1, as all the shares in Frame do.
std::uint8_t Mix(double a, double b, double t) { return static_cast<std::uint8_t>(std::lround(a + (b - a) * t)); }

Image Frame(int number) {
  // Dividing by 89 rather than 90 lets the last frame reach t = 1, where the sun stands at (252,
  // 160).
  const double t = number / static_cast<double>(kFrameCount - 1);
  const double sunX = kWidth * (0.3 + 0.4 * t);
  const double sunY = kHeight * (0.55 - 0.3 * t);
  Image image(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const double crest =
          kHeight * (0.6 - 0.12 * std::exp(-std::pow((x - kWidth * 0.55) / 90.0, 2)) + 0.02 * std::sin(x * 0.05));
      const double sky = y / static_cast<double>(kHeight);
      Pixel pixel{Mix(60, 250, t * (1 - sky)), Mix(70, 190, t * (1 - sky)), Mix(120, 150, sky), 255};
      if (std::hypot(x - sunX, y - sunY) < 28) pixel = {255, 236, 170, 255};
      // Painted after the sun, so the ridge hides it: at first the sun's centre, (108, 352), lies
      // just below the crest there, at about y 346.
      if (y > crest) pixel = {Mix(25, 45, t), Mix(50, 95, t), Mix(35, 50, t), 255};
      // Every other block of 9 columns rises 10 pixels above the crest, which gives the wall its
      // battlements.
      const bool wall = y > crest - 10 && y <= crest && (x / 9) % 2 == 0 && x > kWidth * 0.2 && x < kWidth * 0.85;
      if (wall) pixel = {Mix(120, 190, t), Mix(112, 178, t), Mix(100, 160, t), 255};
      image.At(x, y) = pixel;
    }
  }
  return image;
}

}  // namespace

Bytes TrailVideoMp4() {
  // The writer needs a file; one of this process's own, so that builds side by side do not meet.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("quorva_trail_video_" + std::to_string(::getpid()) + ".mp4");
  {
    // The inner scope ends the writer's life before the file is read and removed.
    Mp4Writer writer(file, {.width = kWidth, .height = kHeight, .frameRate = kFrameRate, .keyFrameInterval = 1},
                     Mp4Writer::WhenBehind::Wait);
    for (int i = 0; i < kFrameCount; ++i) {
      writer.CommitFrame(Frame(i), std::chrono::nanoseconds(std::int64_t{1'000'000'000} * i / kFrameRate));
    }
    writer.Finish();
  }
  Bytes bytes = ReadFile(file);
  std::filesystem::remove(file);
  return bytes;
}

}  // namespace quorva::samples
