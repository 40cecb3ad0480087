/*
 * Computes three white or tinted pictures whose shape lies mostly in their alpha, and returns them
 * as PNG bytes. The face mask measures each pixel against the anatomy's outline through Border and
 * turns the result into a fade with Smooth; the guide and the sparkle need only a formula for each
 * pixel.
 */
#include "samples/video/face_video_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/media/image.h"
#include "samples/face_model/anatomy.h"

namespace quorva::samples {
namespace {

constexpr int kMaskSide = 256;
constexpr double kFade = 0.12;  // Of the face's half width.

std::uint8_t Byte(double value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255)); }

// Eases from 0 to 1 with no slope at either end; `from` must differ from `to`, or the division
// fails.
double Smooth(double from, double to, double x) {
  const double t = std::clamp((x - from) / (to - from), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

/// How far out toward the border a spot lies: 0 at the middle, 1 on the outline.
class Border {
 public:
  Border() {
    for (int degrees = 0; degrees <= 180; ++degrees) outline_.push_back(Outline(degrees));
  }

  // Takes the larger of the sideways and the vertical share. Sideways, it finds the outline's half
  // width at the spot's height, which relies on the points running from the top down to the chin;
  // abs makes one side serve for both.
  double Reach(Spot spot) const {
    const double top = outline_.front().y;
    const double chin = outline_.back().y;
    const double middle = (top + chin) / 2;
    const double vertical = std::abs(spot.y - middle) / ((top - chin) / 2);
    // Above the top or below the chin there is no width to measure, and the vertical share alone
    // is already over 1.
    if (spot.y > top || spot.y < chin) return vertical;
    double half = 0;
    for (std::size_t i = 1; i < outline_.size(); ++i) {
      if (outline_[i].y > spot.y) continue;
      const Spot a = outline_[i - 1];
      const Spot b = outline_[i];
      half = a.x + (b.x - a.x) * (spot.y - a.y) / (b.y - a.y);
      break;
    }
    // Where the outline closes to a point the half width is 0, and the spot counts as on the
    // border.
    const double across = half > 1e-6 ? std::abs(spot.x) / half : 1;
    return std::max(across, vertical);
  }

 private:
  std::vector<Spot> outline_;
};

}  // namespace

Bytes RealFaceMaskPng(bool grown) {
  // The tracked face lays a spot (x, y) in millimetres out at (0.5 + x / 160, (y + 100) / 190).
  const Border border;
  Image mask(kMaskSide, kMaskSide);
  for (int row = 0; row < kMaskSide; ++row) {
    for (int column = 0; column < kMaskSide; ++column) {
      const double u = (column + 0.5) / kMaskSide;
      // Rows count downward and v upward, hence the flip; the half takes the pixel's centre.
      const double v = 1 - (row + 0.5) / kMaskSide;
      const Spot spot{(u - 0.5) * 160, v * 190 - 100};
      const double reach = border.Reach(spot);
      // The fade is half done at a reach of 1.18 when grown and at 0.94 otherwise.
      const double alpha = grown ? 1 - Smooth(1, 1 + 3 * kFade, reach) : 1 - Smooth(1 - kFade, 1, reach);
      mask.At(column, row) = {255, 255, 255, Byte(alpha)};
    }
  }
  return EncodePng(mask);
}

Bytes VideoGuidePng() {
  constexpr int kWidth = 400, kHeight = 520;
  Image guide(kWidth, kHeight, {0, 0, 0, 0});
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const double dx = (x - kWidth / 2.0) / 170;
      const double dy = (y - kHeight / 2.0) / 230;
      // 200, midway between the half axes 170 and 230, turns the share into roughly pixels.
      const double ring = std::abs(std::sqrt(dx * dx + dy * dy) - 1) * 200;
      // A dashed oval: 24 dashes round it.
      const bool dash =
          static_cast<int>(std::floor((std::atan2(dy, dx) + 3.14159265) / (2 * 3.14159265) * 48)) % 2 == 0;
      if (ring < 5 && dash) guide.At(x, y) = {255, 255, 255, Byte(1 - ring / 5)};
    }
  }
  return EncodePng(guide);
}

Bytes VideoSparklePng() {
  constexpr int kSide = 128;
  Image sparkle(kSide, kSide, {0, 0, 0, 0});
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const double dx = std::abs(x - kSide / 2.0 + 0.5) / (kSide / 2.0);
      const double dy = std::abs(y - kSide / 2.0 + 0.5) / (kSide / 2.0);
      // Square roots bend the sides inward, leaving points along the axes: (1, 0) and (0.25, 0.25)
      // both lie on the edge.
      const double star = std::sqrt(dx) + std::sqrt(dy);
      if (star < 1) sparkle.At(x, y) = {255, 244, 200, Byte((1 - star) * 3)};
    }
  }
  return EncodePng(sparkle);
}

}  // namespace quorva::samples
