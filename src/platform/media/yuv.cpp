#include "platform/media/yuv.h"

namespace quorva {
namespace {

// The weights of red and blue in luma; green has the rest.
constexpr double kRed = 0.2126;
constexpr double kBlue = 0.0722;
constexpr double kGreen = 1 - kRed - kBlue;
// The limited range: luma from 16 to 235, chroma 128 plus or minus 112.
constexpr double kLumaScale = 219.0 / 255;
constexpr double kChromaScale = 224.0 / 255;

/// Luma weights are counted in 1/256, so that its sums fit in 16 bits, which vector code takes eight at a time. Chroma
/// weights are counted in 1/1024 and taken from the sum of four pixels.
constexpr int kLumaShift = 8;
constexpr int kChromaShift = 12;

constexpr int Weight(double weight, int shift) {
  const double scaled = weight * (1 << shift);
  return static_cast<int>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
}

struct Weights {
  int r, g, b;
};

constexpr Weights kLuma{Weight(kRed * kLumaScale, kLumaShift), Weight(kGreen* kLumaScale, kLumaShift),
                        Weight(kBlue* kLumaScale, kLumaShift)};
constexpr int kChromaWeightShift = kChromaShift - 2;
// Chroma is a difference from luma, so that the weights of each sum to nothing: a grey has none. The largest weight
// takes the rounding.
constexpr int kBlueFromRed = Weight(-kRed / (2 * (1 - kBlue)) * kChromaScale, kChromaWeightShift);
constexpr int kBlueFromGreen = Weight(-kGreen / (2 * (1 - kBlue)) * kChromaScale, kChromaWeightShift);
constexpr Weights kBlueDifference{kBlueFromRed, kBlueFromGreen, -kBlueFromRed - kBlueFromGreen};
constexpr int kRedFromGreen = Weight(-kGreen / (2 * (1 - kRed)) * kChromaScale, kChromaWeightShift);
constexpr int kRedFromBlue = Weight(-kBlue / (2 * (1 - kRed)) * kChromaScale, kChromaWeightShift);
constexpr Weights kRedDifference{-kRedFromGreen - kRedFromBlue, kRedFromGreen, kRedFromBlue};

static_assert(255 * (kLuma.r + kLuma.g + kLuma.b) + (17 << kLumaShift) < 1 << 16);
constexpr int kLumaOffset = (16 << kLumaShift) + (1 << (kLumaShift - 1));
constexpr int kChromaOffset = (128 << kChromaShift) + (1 << (kChromaShift - 1));

const Pixel* RowAt(const PixelRows& rows, int row) {
  return reinterpret_cast<const Pixel*>(reinterpret_cast<const std::uint8_t*>(rows.top) + row * rows.stride);
}

// Plain loops over whole rows, which the compiler turns into vector code.
void ConvertLuma(const Pixel* __restrict pixels, std::uint8_t* __restrict luma, int width) {
  for (int x = 0; x < width; ++x) {
    const auto sum =
        static_cast<std::uint16_t>(kLuma.r * pixels[x].r + kLuma.g * pixels[x].g + kLuma.b * pixels[x].b + kLumaOffset);
    luma[x] = static_cast<std::uint8_t>(sum >> kLumaShift);
  }
}

void ConvertChroma(const Pixel* __restrict upper, const Pixel* __restrict lower, std::uint8_t* __restrict u,
                   std::uint8_t* __restrict v, int width) {
  for (int x = 0; x < width / 2; ++x) {
    const int r = upper[2 * x].r + upper[2 * x + 1].r + lower[2 * x].r + lower[2 * x + 1].r;
    const int g = upper[2 * x].g + upper[2 * x + 1].g + lower[2 * x].g + lower[2 * x + 1].g;
    const int b = upper[2 * x].b + upper[2 * x + 1].b + lower[2 * x].b + lower[2 * x + 1].b;
    u[x] = static_cast<std::uint8_t>(
        (kBlueDifference.r * r + kBlueDifference.g * g + kBlueDifference.b * b + kChromaOffset) >> kChromaShift);
    v[x] = static_cast<std::uint8_t>(
        (kRedDifference.r * r + kRedDifference.g * g + kRedDifference.b * b + kChromaOffset) >> kChromaShift);
  }
}

}  // namespace

void ConvertToYuv420(const PixelRows& rows, const YuvPlanes& planes) {
  for (int row = 0; row < rows.height; row += 2) {
    const Pixel* const upper = RowAt(rows, row);
    const Pixel* const lower = RowAt(rows, row + 1);
    std::uint8_t* const luma = planes.y.data + static_cast<std::ptrdiff_t>(row) * planes.y.stride;
    ConvertLuma(upper, luma, rows.width);
    ConvertLuma(lower, luma + planes.y.stride, rows.width);
    const std::ptrdiff_t half = row / 2;
    ConvertChroma(upper, lower, planes.u.data + half * planes.u.stride, planes.v.data + half * planes.v.stride,
                  rows.width);
  }
}

}  // namespace quorva
