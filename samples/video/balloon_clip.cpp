/*
 * Draws a four-second clip whose frames carry their own number, and reads that number back from a
 * picture. Frame paints in layers, the landscape first because it fills every pixel, then the
 * balloon, the digits and the row of cells. Write pairs each picture with the stretch of chime
 * that ChimeFor computes for the same frame. PaintCode and ReadNumber share the cell constants and
 * the order of the bits, so the two must change together.
 */
#include "samples/video/balloon_clip.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <vector>

#include "platform/media/mp4_writer.h"

namespace quorva::samples {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The row of cells: the first always white, so that a reader knows the row is there, then seven bits, highest first.
constexpr int kCells = 8;
constexpr int kCellHeight = 64;
// 720 / 8 = 90 with nothing left over, so the cells fill the whole width. Seven bits reach 127,
// enough for the last frame, 119; a clip of more than 128 frames would need another cell.
constexpr int kCellWidth = BalloonClip::kWidth / kCells;

constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kInk{16, 16, 24, 255};

Pixel Mix(Pixel a, Pixel b, float t) {
  const auto channel = [t](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>(std::lround(x + (y - x) * std::clamp(t, 0.0f, 1.0f)));
  };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), 255};
}

void FillRect(Image& image, int x0, int y0, int width, int height, Pixel color) {
  // Clipping here lets callers draw over the edge: in frame 0 the balloon's string runs down to y
  // 1293, past the last row, 1279.
  for (int y = std::max(y0, 0); y < std::min(y0 + height, image.Height()); ++y) {
    for (int x = std::max(x0, 0); x < std::min(x0 + width, image.Width()); ++x) image.At(x, y) = color;
  }
}

void PaintLandscape(Image& image) {
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      // The two sines keep the horizon between 816 and 904, so neither division below meets a
      // zero, and the flowers, which start at y 926, stay on the grass.
      const float horizon = 860 + 30 * std::sin(x * 0.011f) + 14 * std::sin(x * 0.037f + 1);
      if (y < horizon) {
        image.At(x, y) = Mix({70, 130, 215, 255}, {190, 220, 245, 255}, y / horizon);
      } else {
        const float depth = (y - horizon) / (image.Height() - horizon);
        const bool stripe = static_cast<int>((y - horizon) * (1.2f - depth) + 6 * std::sin(x * 0.02f)) / 18 % 2;
        // A stripe near the bottom can push the blend to 1.08, which Mix clamps.
        image.At(x, y) = Mix({120, 190, 80, 255}, {50, 130, 40, 255}, depth + (stripe ? 0.08f : 0.0f));
      }
    }
  }
  // Flowers, in the same places in every frame.
  for (int i = 0; i < 70; ++i) {
    const int x = (i * 397) % BalloonClip::kWidth;
    const int y = 930 + (i * 211) % 330;
    const Pixel petal = i % 3 == 0 ? Pixel{250, 240, 90, 255} : i % 3 == 1 ? kWhite : Pixel{240, 140, 190, 255};
    FillRect(image, x - 4, y - 4, 9, 9, petal);
    FillRect(image, x - 1, y - 1, 3, 3, {230, 170, 40, 255});
  }
}

void PaintBalloon(Image& image, double seconds) {
  const double cx = BalloonClip::kWidth / 2.0 + 50 * std::sin(seconds * 1.6);
  const double cy = 1010 - 190 * seconds;
  constexpr double kRadiusX = 88;
  constexpr double kRadiusY = 104;
  for (int y = static_cast<int>(cy - kRadiusY) - 2; y <= cy + kRadiusY + 2; ++y) {
    for (int x = static_cast<int>(cx - kRadiusX) - 2; x <= cx + kRadiusX + 2; ++x) {
      if (x < 0 || y < 0 || x >= image.Width() || y >= image.Height()) continue;
      const double dx = (x - cx) / kRadiusX;
      const double dy = (y - cy) / kRadiusY;
      // 1 at the centre, 0 on the outline and negative outside it, which also serves as a little
      // extra light toward the middle.
      const double inside = 1 - (dx * dx + dy * dy);
      if (inside < 0) continue;
      // Negative dx and dy add light, so the upper left is brightest; the centre gets 0.55 + 0.25
      // = 0.8.
      const double light = std::clamp(0.55 + 0.45 * (-0.5 * dx - 0.6 * dy) + 0.25 * inside, 0.0, 1.0);
      image.At(x, y) = Mix({150, 20, 30, 255}, {250, 80, 70, 255}, static_cast<float>(light));
    }
  }
  // The knot reaches from 2 pixels above the balloon's lowest point to 10 below it, just where the
  // string begins.
  FillRect(image, static_cast<int>(cx) - 8, static_cast<int>(cy + kRadiusY) - 2, 16, 12, {150, 20, 30, 255});
  for (int i = 0; i < 170; ++i) {
    const double y = cy + kRadiusY + 10 + i;
    const double x = cx + 6 * std::sin(i * 0.06 + seconds * 3);
    FillRect(image, static_cast<int>(x), static_cast<int>(y), 2, 1, {60, 50, 40, 255});
  }
}

/// Segments a to g of a seven-segment digit.
constexpr std::array<std::uint8_t, 10> kDigitSegments = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};

void PaintDigit(Image& image, int digit, int left, int top) {
  constexpr int w = 40;
  constexpr int h = 72;
  constexpr int t = 8;
  const std::uint8_t segments = kDigitSegments[digit];
  // Bit i of the digit's entry lights rects[i], so the order here must stay that of the table:
  // top, upper right, lower right, bottom, lower left, upper left, middle.
  const std::array<std::array<int, 4>, 7> rects = {{{left, top, w, t},
                                                    {left + w - t, top, t, h / 2},
                                                    {left + w - t, top + h / 2, t, h / 2},
                                                    {left, top + h - t, w, t},
                                                    {left, top + h / 2, t, h / 2},
                                                    {left, top, t, h / 2},
                                                    {left, top + (h - t) / 2, w, t}}};
  for (int i = 0; i < 7; ++i) {
    if (segments >> i & 1) FillRect(image, rects[i][0], rects[i][1], rects[i][2], rects[i][3], kWhite);
  }
}

void PaintNumber(Image& image, int number) {
  const int top = BalloonClip::kHeight - 112;
  FillRect(image, 16, top - 16, 3 * 56 + 24, 104, kInk);
  // Leading zeros are kept, so frame 7 reads 007; the digits start at x 32, 88 and 144.
  for (int place = 0, divisor = 100; place < 3; ++place, divisor /= 10) {
    PaintDigit(image, number / divisor % 10, 32 + place * 56, top);
  }
}

void PaintCode(Image& image, int number) {
  for (int cell = 0; cell < kCells; ++cell) {
    // Cell 1 takes bit 6 and cell 7 takes bit 0. For 5, binary 0000101, cells 0, 5 and 7 are
    // white.
    const bool white = cell == 0 || (number >> (kCells - 1 - cell) & 1);
    FillRect(image, cell * kCellWidth, 0, kCellWidth, kCellHeight, white ? kWhite : kInk);
  }
}

/// A bell: a few partials that fade at their own rates, struck at the start of every second, one step higher each.
std::vector<float> ChimeFor(int frame) {
  constexpr int kRate = 48000;
  // 48000 / 30 = 1600 exactly, so the frames' stretches of sound join with no sample missing or
  // doubled.
  constexpr int kPerFrame = kRate / BalloonClip::kFrameRate;
  constexpr std::array<double, 4> kNotes = {1046.5, 1318.5, 1568.0, 2093.0};
  std::vector<float> samples(2 * kPerFrame);
  for (int i = 0; i < kPerFrame; ++i) {
    // Time counts from the start of the clip, not of the frame, so the waves run on smoothly from
    // one call to the next. Frame 30 begins at 30 * 1600 / 48000 = 1 s, which strikes the second
    // note.
    const double time = static_cast<double>(frame * kPerFrame + i) / kRate;
    const int strike = static_cast<int>(time);
    const double since = time - strike;
    const double f = kNotes[strike % kNotes.size()];
    const double ring = 0.30 * std::exp(-3.0 * since) * std::sin(2 * kPi * f * since) +
                        0.12 * std::exp(-5.0 * since) * std::sin(2 * kPi * f * 2.76 * since) +
                        0.06 * std::exp(-8.0 * since) * std::sin(2 * kPi * f * 5.4 * since);
    // The bell swells to full over its first 2.5 ms, 120 samples, instead of starting abruptly.
    const double attack = std::min(1.0, since * 400);
    // Left and right alternate in the buffer, the right a little quieter. The partials add up to
    // at most 0.48, well within the range of -1 to 1.
    samples[2 * i] = static_cast<float>(ring * attack);
    samples[2 * i + 1] = static_cast<float>(ring * attack * 0.9);
  }
  return samples;
}

}  // namespace

Image BalloonClip::Frame(int number) {
  Image image(kWidth, kHeight);
  PaintLandscape(image);
  PaintBalloon(image, static_cast<double>(number) / kFrameRate);
  PaintNumber(image, number);
  PaintCode(image, number);
  return image;
}

void BalloonClip::Write(const std::filesystem::path& file) {
  using std::chrono::nanoseconds;
  Mp4Writer writer(file,
                   {.width = kWidth, .height = kHeight, .frameRate = kFrameRate, .keyFrameInterval = kKeyFrameInterval},
                   Mp4Writer::WhenBehind::Wait);
  // Pictures and sound side by side, as a recorder commits them, so that the file interleaves the two.
  for (int i = 0; i < kFrameCount; ++i) {
    // Picture and sound share one time, taken afresh from i so that rounding does not build up.
    const nanoseconds time(std::int64_t{1'000'000'000} * i / kFrameRate);
    writer.CommitFrame(Frame(i), time);
    writer.CommitSamples(ChimeFor(i), time);
  }
  writer.Finish();
}

int BalloonClip::ReadNumber(const std::function<Pixel(float across, float down)>& at) {
  const auto isWhite = [&](int cell) {
    // Samples the middle of the cell, farthest from edges that scaling or compression blurs; down
    // is 32 / 1280 = 0.025 for every cell.
    const Pixel pixel = at((cell + 0.5f) / kCells, 0.5f * kCellHeight / kHeight);
    // The threshold, 384, lies between kInk's sum of 56 and white's 765, which leaves room for
    // colours that shift in encoding.
    return pixel.r + pixel.g + pixel.b > 3 * 128;
  };
  if (!isWhite(0)) return -1;
  int number = 0;
  // Highest bit first: for 5 the number runs 0, 0, 0, 0, 1, 2, 5.
  for (int cell = 1; cell < kCells; ++cell) number = number * 2 + isWhite(cell);
  return number;
}

}  // namespace quorva::samples
