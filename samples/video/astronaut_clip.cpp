/*
 * Paints a four-second, 720 by 1280 scene from ellipses and simple formulas and saves it as MP4,
 * PNG or JSON. Frame lays down Space, then the stars, then for each pixel at most one of Suit,
 * VisorInside or Helmet, chosen by the same shape tests from which InForeground builds the matte
 * and the rim picture. FaceSpot is shared too: VisorInside draws the face there and FaceClipJson
 * turns the same path into keys in space. Whatever moves runs through whole cycles of kLoop, while
 * the helmet and the suit take no time argument, so one matte fits every frame.
 */
#include "samples/video/astronaut_clip.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/media/mp4_writer.h"
#include "platform/reflect/json.h"

namespace quorva::samples {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kLoop = static_cast<double>(AstronautClip::kFrameCount) / AstronautClip::kFrameRate;  // Seconds.
// The helmet spans y 285 to 835 and so holds the visor's opening (350 to 730) with its rim (324 to
// 756). Keep the rim inside when changing these, since Frame asks Helmet for a colour only where
// InHelmet holds.
constexpr float kHelmetX = 360, kHelmetY = 560, kHelmetRadius = 275;
constexpr float kRimWidth = 26;  // Pixels of bright rim round the opening.

struct Rgb {
  float r, g, b;
};

Pixel ToPixel(Rgb c) {
  // The clamp comes before the narrowing, because 256 would wrap round to 0 in a byte.
  const auto channel = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))); };
  return {channel(c.r), channel(c.g), channel(c.b), 255};
}

Rgb Mix(Rgb a, Rgb b, float t) {
  // Space passes a t below 0 near the top, where its sine takes off up to 0.15; without the clamp
  // the colour would run past `a`.
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Scaled(Rgb c, float k) { return {c.r * k, c.g * k, c.b * k}; }

/// Inside an ellipse: below 1.
float Ellipse(float x, float y, float cx, float cy, float rx, float ry) {
  // Dividing by the half axes gives a squared distance: 0 at the centre, 1 on the outline, and
  // 0.82 at about 0.906 of the way out.
  const float dx = (x - cx) / rx;
  const float dy = (y - cy) / ry;
  return dx * dx + dy * dy;
}

bool InOpening(float x, float y) {
  return Ellipse(x, y, AstronautClip::kVisorX, AstronautClip::kVisorY, AstronautClip::kVisorHalfWidth,
                 AstronautClip::kVisorHalfHeight) < 1;
}

bool InHelmet(float x, float y) { return Ellipse(x, y, kHelmetX, kHelmetY, kHelmetRadius, kHelmetRadius) < 1; }

/// The suit's torso and shoulders, below the helmet.
bool InSuit(float x, float y) {
  // The visor's opening ends at y 730, so this cut keeps the suit clear of it. That is why Frame
  // can test the suit before the opening, and InForeground can add all of the suit, without
  // covering the face.
  if (y < 760) return false;
  // The half width grows by a quarter pixel a row, from 250 at y 760 to 310 at y 1000, and then
  // stays. Down to y 900 the ellipse rounds off the shoulders as well.
  const float half = 250 + std::min(60.0f, (y - 760) * 0.25f);
  const float shoulder = Ellipse(x, y, 360, 900, 330, 170);
  return std::abs(x - 360) < half && (y > 900 || shoulder < 1);
}

/// What stands in front of the face: the helmet round the opening, and the suit.
bool InForeground(float x, float y) { return (InHelmet(x, y) && !InOpening(x, y)) || InSuit(x, y); }

Rgb Space(float x, float y, double seconds) {
  Rgb sky = Mix({8, 10, 34}, {40, 16, 62}, y / AstronautClip::kHeight + 0.15f * std::sin(x * 0.004f));
  // A ringed planet drifting low on the left, once across its own width through the loop.
  const float px = 150 - 40 * static_cast<float>(std::sin(2 * kPi * seconds / kLoop));
  const float planet = Ellipse(x, y, px, 1120, 120, 120);
  if (planet < 1) {
    const float light = std::clamp(1.1f - (x - px + 60) / 240.0f - (y - 1060) / 300.0f, 0.3f, 1.0f);
    // Within the planet y is above 1000, so the quotient is never negative. Bands are 22 pixels
    // tall: y 1010 gives 0, a light band, and y 1030 gives 1, a dark one.
    const bool band = static_cast<int>((y - 1000) / 22) % 2 == 0;
    sky = Scaled(band ? Rgb{235, 150, 70} : Rgb{210, 110, 60}, light);
  }
  const float ring = Ellipse(x, y, px, 1120, 210, 42);
  // Above the planet's centre line the ring shows only outside the disc, as if passing behind it;
  // below y 1120 it is drawn over the disc. The value is squared, so 0.82 puts the inner edge
  // about 190 pixels out of 210.
  if (ring > 0.82f && ring < 1 && (planet > 1 || y > 1120)) sky = {230, 200, 150};
  return sky;
}

/// Stars in three layers, each of which drifts a whole number of screen widths through the loop.
void PaintStars(Image& image, double seconds) {
  for (int layer = 0; layer < 3; ++layer) {
    // At the loop's end the shift is one, two or three whole widths, which fmod takes back to x0,
    // so no star jumps. After one second layer 1 has moved 2 * 720 / 4 = 360 pixels.
    const double shift = (layer + 1) * AstronautClip::kWidth * seconds / kLoop;
    for (int i = 0; i < 90; ++i) {
      // Places follow from the indices alone, so a star keeps its row and starting column from
      // frame to frame. The largest product below, 914249 * 31, fits in a 32-bit int; check that
      // again before adding stars or raising the factors.
      const int seed = i * 7919 + layer * 104729;
      const double x0 = (seed * 13) % AstronautClip::kWidth;
      const double y = (seed * 31) % AstronautClip::kHeight;
      const int x = static_cast<int>(std::fmod(x0 + shift, AstronautClip::kWidth));
      // One, two or three whole cycles a loop, so the brightness also meets itself at the end. It
      // swings between 0.2 and 1, and the added i keeps the stars out of step.
      const float twinkle = 0.6f + 0.4f * static_cast<float>(std::sin(2 * kPi * (seconds / kLoop * (i % 3 + 1)) + i));
      const int size = layer == 2 && i % 4 == 0 ? 2 : 1;
      const Pixel star = ToPixel(Scaled({255, 250, 230}, twinkle * (0.5f + 0.25f * layer)));
      // Size 1 covers offset 0 alone, a single pixel; size 2 covers -1 to 1, a 3 by 3 square.
      for (int dy = -size + 1; dy < size; ++dy) {
        for (int dx = -size + 1; dx < size; ++dx) {
          const int sx = x + dx;
          const int sy = static_cast<int>(y) + dy;
          if (sx >= 0 && sy >= 0 && sx < image.Width() && sy < image.Height()) image.At(sx, sy) = star;
        }
      }
    }
  }
}

Rgb Helmet(float x, float y) {
  const float opening = Ellipse(x, y, AstronautClip::kVisorX, AstronautClip::kVisorY, AstronautClip::kVisorHalfWidth,
                                AstronautClip::kVisorHalfHeight);
  const float rimEdge =
      Ellipse(x, y, AstronautClip::kVisorX, AstronautClip::kVisorY, AstronautClip::kVisorHalfWidth + kRimWidth,
              AstronautClip::kVisorHalfHeight + kRimWidth);
  const float light = std::clamp(1.05f - (x - kHelmetX + 120) / 700.0f - (y - kHelmetY + 150) / 900.0f, 0.55f, 1.0f);
  // Frame gives the opening itself to VisorInside, so of this wider ellipse only the band round
  // the opening gets here.
  if (rimEdge < 1) return Scaled({196, 200, 212}, light);  // The metal rim.
  (void)opening;
  // A light on each side of the helmet.
  if (Ellipse(x, y, 118, 470, 16, 16) < 1 || Ellipse(x, y, 602, 470, 16, 16) < 1) return {255, 90, 70};
  return Scaled({246, 246, 250}, light);
}

Rgb Suit(float x, float y) {
  const float light = std::clamp(1.0f - std::abs(x - 330) / 500.0f, 0.6f, 1.0f);
  if (x > 290 && x < 430 && y > 930 && y < 1040) {
    // The chest panel with three buttons.
    for (int i = 0; i < 3; ++i) {
      if (Ellipse(x, y, 320 + 40.0f * i, 985, 12, 12) < 1)
        return i == 0 ? Rgb{230, 60, 60} : i == 1 ? Rgb{60, 200, 90} : Rgb{60, 120, 230};
    }
    return {70, 80, 100};
  }
  if (std::abs(y - 830) < 14) return {235, 120, 40};  // The collar ring.
  return Scaled({238, 238, 242}, light);
}

Rgb VisorInside(float x, float y, double seconds) {
  Rgb inside = Mix({26, 30, 48}, {12, 14, 26}, (y - AstronautClip::kVisorY + 200) / 400.0f);
  const Vec2 face = AstronautClip::FaceSpot(seconds);
  const Color skin = AstronautClip::SkinColor();
  const Rgb tone{skin.r * 255, skin.g * 255, skin.b * 255};
  if (Ellipse(x, y, face.x, face.y, 125, 165) < 1) {
    // Only the right half darkens, to 0.75 at the edge 125 pixels out; the max keeps the left half
    // from growing brighter than the skin.
    inside = Scaled(tone, 1.0f - std::max(0.0f, (x - face.x) / 500.0f));
    for (const float side : {-1.0f, 1.0f}) {
      if (Ellipse(x, y, face.x + side * 52, face.y - 30, 16, 10) < 1) inside = {40, 30, 30};
    }
    if (Ellipse(x, y, face.x, face.y + 85, 46, 12) < 1) inside = {170, 80, 80};
  }
  return inside;
}

}  // namespace

Color AstronautClip::SkinColor() { return {0.85f, 0.64f, 0.52f, 1}; }

Vec2 AstronautClip::FaceSpot(double seconds) {
  // The height swings twice for each swing sideways, which draws a figure of eight: (360, 546) at
  // 0 s, about (367, 554) at 0.5 s, (370, 546) at 1 s and the middle again at 2 s.
  const double phase = 2 * kPi * seconds / kLoop;
  return {static_cast<float>(kVisorX + 10 * std::sin(phase)),
          static_cast<float>(kVisorY + 6 + 8 * std::sin(2 * phase))};
}

Image AstronautClip::Frame(int number) {
  const double seconds = static_cast<double>(number) / kFrameRate;
  Image image(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x)
      image.At(x, y) = ToPixel(Space(static_cast<float>(x), static_cast<float>(y), seconds));
  }
  // Stars are painted without regard to the shapes, so they must follow the sky, which fills every
  // pixel, and precede the loop that covers them with the astronaut.
  PaintStars(image, seconds);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const auto fx = static_cast<float>(x);
      const auto fy = static_cast<float>(y);
      // Suit and helmet overlap between y 760 and 835, and there the helmet wins.
      if (InSuit(fx, fy) && !InHelmet(fx, fy)) {
        image.At(x, y) = ToPixel(Suit(fx, fy));
      } else if (InOpening(fx, fy)) {
        image.At(x, y) = ToPixel(VisorInside(fx, fy, seconds));
      } else if (InHelmet(fx, fy)) {
        image.At(x, y) = ToPixel(Helmet(fx, fy));
      }
    }
  }
  return image;
}

Image AstronautClip::Matte() {
  Image matte(kWidth, kHeight, {0, 0, 0, 255});
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (InForeground(static_cast<float>(x), static_cast<float>(y))) matte.At(x, y) = {255, 255, 255, 255};
    }
  }
  return matte;
}

Bytes AstronautClip::RimPng() {
  // Any frame would serve, as the colours of the helmet and the suit do not depend on time.
  const Image scene = Frame(0);
  Image rim(kWidth, kHeight, {0, 0, 0, 0});
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (InForeground(static_cast<float>(x), static_cast<float>(y))) rim.At(x, y) = scene.At(x, y);
    }
  }
  return EncodePng(rim);
}

void AstronautClip::Write(const std::filesystem::path& file) {
  Mp4Writer writer(file, {.width = kWidth, .height = kHeight, .frameRate = kFrameRate, .keyFrameInterval = 1},
                   Mp4Writer::WhenBehind::Wait);
  for (int i = 0; i < kFrameCount; ++i) {
    // Multiplying before dividing keeps the rounding below a nanosecond instead of adding it up:
    // frame 1 is at 33333333 ns and frame 3 at exactly 100000000. The product needs 64 bits from
    // the third frame on.
    writer.CommitFrame(Frame(i), std::chrono::nanoseconds(std::int64_t{1'000'000'000} * i / kFrameRate));
  }
  writer.Finish();
}

void AstronautClip::WriteSideBySide(const std::filesystem::path& file) {
  const Image matte = Matte();
  Mp4Writer writer(file, {.width = 2 * kWidth, .height = kHeight, .frameRate = kFrameRate, .keyFrameInterval = 1},
                   Mp4Writer::WhenBehind::Wait);
  for (int i = 0; i < kFrameCount; ++i) {
    const Image scene = Frame(i);
    Image both(2 * kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
      std::ranges::copy(scene.Row(y), both.Row(y).begin());
      std::ranges::copy(matte.Row(y), both.Row(y).begin() + kWidth);
    }
    writer.CommitFrame(std::move(both), std::chrono::nanoseconds(std::int64_t{1'000'000'000} * i / kFrameRate));
  }
  writer.Finish();
}

std::string AstronautClip::FaceClipJson() {
  // The filming camera sits at the origin and looks along +z; a pixel's offset from the centre of the frame is
  // f tan(angle), with f the distance at which one pixel spans one unit.
  const double f = kHeight / 2.0 / std::tan(kFieldOfView / 2 * kPi / 180);
  Json::Array positions;
  Json::Array angles;
  constexpr int kKeys = 24;
  // There are 25 keys for 24 steps: the last, at 4 s, repeats the pose of the first, so that the
  // clip closes.
  for (int k = 0; k <= kKeys; ++k) {
    const double t = kLoop * k / kKeys;
    const Vec2 spot = FaceSpot(t);
    const double phase = 2 * kPi * t / kLoop;
    // Each key is its time followed by x, y and z. With f about 1108.5, the spot (370, 546) at 1 s
    // becomes x = 10 * 0.5 / 1108.5, about 0.0045, and y = 94 * 0.5 / 1108.5, about 0.042. The y
    // difference is turned round because pixels count downward.
    positions.push_back(Json::Array{t, (spot.x - kWidth / 2.0) * kFaceDepth / f,
                                    (kHeight / 2.0 - spot.y) * kFaceDepth / f, kFaceDepth});
    angles.push_back(Json::Array{t, 3 * std::sin(2 * phase), 8 * std::sin(phase + 1), 5 * std::sin(phase)});
  }
  const Json clip = Json::Object(
      {{"$type", "AnimationClip"},
       {"curves", Json::Array{Json::Object({{"path", ""}, {"property", "localPosition"}, {"keys", positions}}),
                              Json::Object({{"path", ""}, {"property", "localEulerAngles"}, {"keys", angles}})}}});
  return clip.Dump(1);
}

}  // namespace quorva::samples
