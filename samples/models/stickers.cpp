/*
 * Makes face stickers as GLB models and two kinds of PNG picture. The models are put together from
 * ellipsoids and turned profiles; the hats are placed through one shared pose, so moving that pose
 * moves them together, and -z is the front. The pictures are painted pixel by pixel: a signed
 * distance to the outline becomes an edge coverage, `Blend` lays each colour over what is there,
 * and text goes on last so that it stays on top.
 */
#include "samples/models/stickers.h"

#include "platform/media/image.h"
#include "platform/ui/font.h"
#include "samples/models/paint.h"

namespace quorva::samples {
namespace {

constexpr int kRound = 28;  // Segments around a turned or round shape.

Finish Plain(const char* name, unsigned hex, float roughness = 0.6f) {
  return {.name = name, .color = Rgb(hex), .roughness = roughness};
}

Surface Ball(Vec3 centre, Vec3 radii, Vec3 degrees = {}) { return Globe({centre, Euler(degrees)}, radii, kRound); }

/// A surface turned about the y axis of `pose`: each profile point is (radius, height).
Surface Turned(const Pose& pose, const std::vector<Vec2>& profile) {
  Surface turned;
  const int rows = static_cast<int>(profile.size());
  for (int row = 0; row < rows; ++row) {
    // The slope is taken between the two neighbours, or from the end point itself at either end,
    // so shading runs smoothly over the bends.
    const Vec2 along = profile[std::min(row + 1, rows - 1)] - profile[std::max(row - 1, 0)];
    for (int segment = 0; segment <= kRound; ++segment) {
      const float around = 2 * kPi * segment / kRound;
      const Vec3 out(std::cos(around), 0, std::sin(around));
      // The slope turned by a quarter: an upright wall gives a normal straight out, and a wall
      // that narrows upward gives one tilted up.
      const Vec3 normal = Normalized(out * along.y - kUp * along.x);
      // v counts profile points, not height, so each stretch between two points gets an equal
      // share of the texture.
      const Vec2 uv(static_cast<float>(segment) / kRound, static_cast<float>(row) / (rows - 1));
      turned.vertices.push_back({pose * (out * profile[row].x + kUp * profile[row].y), pose.rotation * normal, uv});
      // The last row and the repeated seam column add vertices but begin no cell.
      if (row == rows - 1 || segment == kRound) continue;
      const auto at = [&](int r, int s) { return static_cast<unsigned>(r * (kRound + 1) + s); };
      turned.triangles.emplace_back(at(row, segment), at(row + 1, segment), at(row, segment + 1));
      turned.triangles.emplace_back(at(row, segment + 1), at(row + 1, segment), at(row + 1, segment + 1));
    }
  }
  return turned;
}

/// Where a hat rests: on the top of the head, a little behind the forehead's top, leaning back.
const Pose kCrownOfHead{{0, -0.012f, 0.045f}, Euler(-14, 0, 0)};

// Lays `color` over the pixel with plain, not premultiplied, alpha. `alpha` must be within 0 to 1,
// and the colour's own alpha is not used.
void Blend(Pixel& pixel, Color color, float alpha) {
  const Color32 c = Color32::From(color);
  const float under = pixel.a / 255.0f;
  const float out = alpha + under * (1 - alpha);
  const auto mix = [&](std::uint8_t below, std::uint8_t over) {
    if (out <= 0) return std::uint8_t{0};
    // Dividing by `out` keeps soft edges clean: white at 0.5 over an empty pixel stays 255 with
    // alpha 128, not a grey. Over opaque black it gives 128. The check above avoids dividing by 0
    // when both are clear.
    return static_cast<std::uint8_t>(std::lround((over * alpha + below * under * (1 - alpha)) / out));
  };
  pixel = {mix(pixel.r, c.r), mix(pixel.g, c.g), mix(pixel.b, c.b), static_cast<std::uint8_t>(std::lround(255 * out))};
}

// Adds up the same advances that `SetText` moves its pen by, which is what makes the centring come
// out right.
float TextWidth(const std::u32string& text, int pixelSize) {
  Font& font = Font::Get(FontStyle::Bold);
  float width = 0;
  for (const char32_t character : text) width += font.Advance(character) * pixelSize;
  return width;
}

/// Sets `text` into the image, rows counted from the top, its baseline at `baseline` and centred on `centreX`.
void SetText(Image& image, const std::u32string& text, int pixelSize, int centreX, int baseline, Color color) {
  Font& font = Font::Get(FontStyle::Bold);
  float pen = centreX - TextWidth(text, pixelSize) / 2;
  for (const char32_t character : text) {
    const Coverage glyph = font.Draw(character, pixelSize);
    for (int y = 0; y < glyph.size.y; ++y) {
      for (int x = 0; x < glyph.size.x; ++x) {
        // The pen is cut to a whole pixel for each glyph but keeps its fraction, so rounding does
        // not pile up along the line.
        const int px = static_cast<int>(pen) + glyph.offset.x + x;
        // Glyph rows count upward from the baseline and image rows downward, hence the minus: with
        // a baseline of 349, a row 10 above it lands on 339.
        const int py = baseline - (glyph.offset.y + y);
        // Text that is too wide is cut off at the edge; it is neither wrapped nor shrunk.
        if (px < 0 || py < 0 || px >= image.Width() || py >= image.Height()) continue;
        Blend(image.At(px, py), color, glyph.texels[y * glyph.size.x + x] / 255.0f);
      }
    }
    pen += font.Advance(character) * pixelSize;
  }
}

/// Distance outside a rounded box (negative inside), in pixels.
float RoundedBox(Vec2 point, Vec2 centre, Vec2 half, float radius) {
  // Folds the box into one quarter and shrinks it by the radius. For centre 64, half 60 and radius
  // 22, the point (126, 64) gives q = (24, -38) and a distance of 24 - 22 = 2. The radius must not
  // exceed the smaller half.
  const Vec2 q = glm::abs(point - centre) - half + radius;
  return Length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

}  // namespace

Bytes BunnyEarsGlb() {
  Model model{.meshName = "BunnyEars"};
  const Finish fur = Plain("Fur", 0xfbfbf8, 0.95f);
  const Finish inner = Plain("Inner", 0xf6a6c1, 0.8f);
  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 degrees(-8, 0, side * -14);
    // Turns the offset from the base as well as the ball itself, so the ear leans about its root
    // and not about its middle.
    const Quat lean = Euler(degrees);
    const Vec3 base(side * 0.032f, 0.0f, 0.02f);
    model.Add(fur, Ball(base + lean * Vec3(0, 0.07f, 0), {0.02f, 0.072f, 0.011f}, degrees));
    // Thinner than the fur but set forward, it shows about 0.002 m in front of it.
    model.Add(inner, Ball(base + lean * Vec3(0, 0.07f, -0.008f), {0.011f, 0.058f, 0.005f}, degrees));
  }
  model.Add(Plain("Band", 0xf06292, 0.5f), Ball({0, 0.004f, 0.02f}, {0.07f, 0.008f, 0.03f}));
  return WriteGlb(model);
}

Bytes CurlyMoustacheGlb() {
  Model model{.meshName = "CurlyMoustache"};
  const Finish hair = Plain("Hair", 0x3b2414, 0.9f);
  for (const float side : {-1.0f, 1.0f}) {
    model.Add(hair, Ball({side * 0.016f, 0.004f, -0.008f}, {0.019f, 0.007f, 0.006f}, {0, 0, side * 12}));
    // The end winds up and back in on itself.
    for (int step = 0; step < 14; ++step) {
      // From 0 to 288 degrees, starting at the bottom of the curl and going outward first. `side`
      // mirrors the path.
      const float turn = step / 13.0f * 1.6f * kPi;
      // Shrinks from 0.011 to 0.0045 m, which makes a spiral; the balls below shrink faster, from
      // 0.0042 to about 0.0015 m, so the tip tapers.
      const float radius = 0.011f * (1 - step / 22.0f);
      const Vec3 centre(side * (0.036f + 0.002f * step / 13.0f), 0.012f, -0.006f);
      const Vec3 at = centre + Vec3(side * std::sin(turn) * radius, -std::cos(turn) * radius, 0);
      model.Add(hair, Ball(at, Vec3(0.0042f * (1 - step / 20.0f))));
    }
  }
  return WriteGlb(model);
}

Bytes BeardGlb() {
  Model model{.meshName = "Beard"};
  const Finish hair = Plain("Hair", 0x6b3f1f, 0.95f);
  // Round the jaw below the lower lip, ending in a point under the chin.
  model.Add(hair, Ball({0, -0.002f, 0.014f}, {0.054f, 0.034f, 0.03f}));
  // Reaches down to y = -0.052, where the jaw's ball ends at -0.036.
  model.Add(hair, Ball({0, -0.03f, 0.006f}, {0.026f, 0.022f, 0.02f}));
  for (const float side : {-1.0f, 1.0f}) {
    model.Add(hair, Ball({side * 0.058f, 0.042f, 0.038f}, {0.01f, 0.036f, 0.022f}, {0, 0, side * 10}));
  }
  return WriteGlb(model);
}

Bytes HeartBowTieGlb() {
  Model model{.meshName = "HeartBowTie"};
  // Under the chin, in front of the neck.
  const Vec3 knot(0, -0.118f, -0.075f);
  const Finish silk = Plain("Silk", 0xe0245e, 0.45f);
  for (const float side : {-1.0f, 1.0f}) {
    // A heart on its side: two lobes away from the knot and a point at it.
    for (const float lobe : {-1.0f, 1.0f}) {
      // The product of the two signs fans the lobes apart and mirrors them both across and up and
      // down; with `side` alone the lower ones would tilt the wrong way.
      model.Add(silk,
                Ball(knot + Vec3(side * 0.03f, lobe * 0.011f, 0), {0.017f, 0.014f, 0.008f}, {0, 0, side * lobe * 25}));
    }
    // Runs from the knot to between the lobes and closes the gap there.
    model.Add(silk, Ball(knot + Vec3(side * 0.016f, 0, 0), {0.016f, 0.012f, 0.007f}));
  }
  model.Add(Plain("Knot", 0xa3123f, 0.5f), Ball(knot + Vec3(0, 0, -0.004f), {0.009f, 0.011f, 0.009f}));
  return WriteGlb(model);
}

Bytes CrownGlb() {
  Model model{.meshName = "Crown"};
  const Finish gold = Plain("Gold", 0xf2c230, 0.3f);
  model.Add(gold, Turned(kCrownOfHead, {{0.06f, 0}, {0.061f, 0.01f}, {0.062f, 0.03f}, {0.06f, 0.035f}}));
  for (int point = 0; point < 8; ++point) {
    const float around = 2 * kPi * point / 8;
    const Vec3 out(std::cos(around), 0, std::sin(around));
    // The pose moves a ball's centre but does not turn the ball, so the hat's 14 degrees are given
    // again here. The spike's foot, at 0.026, sits below the rim at 0.035 and leaves no gap.
    model.Add(gold,
              Ball(kCrownOfHead * (out * 0.06f + kUp * 0.048f), {0.01f, 0.022f, 0.01f}, {-14, -around * 180 / kPi, 0}));
    model.Add(gold, Ball(kCrownOfHead * (out * 0.06f + kUp * 0.072f), Vec3(0.006f)));
    model.Add(Plain("Jewel", 0xd0112b, 0.2f), Ball(kCrownOfHead * (out * 0.063f + kUp * 0.017f), Vec3(0.0065f)));
  }
  return WriteGlb(model);
}

Bytes ChefHatGlb() {
  Model model{.meshName = "ChefHat"};
  const Finish cloth = Plain("Cloth", 0xfdfdfd, 0.95f);
  model.Add(cloth, Turned(kCrownOfHead, {{0.06f, 0}, {0.062f, 0.02f}, {0.064f, 0.055f}, {0.06f, 0.06f}}));
  for (int puff = 0; puff < 6; ++puff) {
    const float around = 2 * kPi * puff / 6;
    const Vec3 out(std::cos(around), 0, std::sin(around));
    // The puffs are 0.045 m from their neighbours and 0.038 m in radius, so they merge into one
    // mass; the larger ball below fills the middle and tops it.
    model.Add(cloth, Ball(kCrownOfHead * (out * 0.045f + kUp * 0.085f), Vec3(0.038f)));
  }
  model.Add(cloth, Ball(kCrownOfHead * (kUp * 0.1f), Vec3(0.045f)));
  // Kept at least 0.0005 m wider than the cloth beneath it, so that the two surfaces do not
  // flicker through each other.
  model.Add(Plain("Band", 0xd9dde3, 0.9f),
            Turned(kCrownOfHead, {{0.0625f, 0.004f}, {0.064f, 0.01f}, {0.064f, 0.016f}, {0.0625f, 0.02f}}));
  return WriteGlb(model);
}

Bytes PirateHatGlb() {
  Model model{.meshName = "PirateHat"};
  const Finish felt = Plain("Felt", 0x1c1c1f, 0.9f);
  model.Add(felt, Ball(kCrownOfHead * Vec3(0, 0.03f, 0), {0.062f, 0.045f, 0.056f}, {-14, 0, 0}));
  // The brim turned up in front, wide to both sides.
  model.Add(felt, Ball(kCrownOfHead * Vec3(0, 0.045f, -0.05f), {0.11f, 0.05f, 0.012f}, {-24, 0, 0}));
  model.Add(Plain("Trim", 0xd4a52a, 0.4f),
            Ball(kCrownOfHead * Vec3(0, 0.09f, -0.063f), {0.1f, 0.006f, 0.006f}, {-24, 0, 0}));
  const Finish bone = Plain("Bone", 0xf4f1e8, 0.7f);
  model.Add(bone, Ball(kCrownOfHead * Vec3(0, 0.055f, -0.066f), {0.013f, 0.014f, 0.005f}, {-24, 0, 0}));
  for (const float side : {-1.0f, 1.0f}) {
    // Both bones share one centre below the skull and tilt opposite ways, which crosses them.
    model.Add(bone, Ball(kCrownOfHead * Vec3(0, 0.035f, -0.068f), {0.022f, 0.0035f, 0.003f}, {-24, 0, side * 35}));
  }
  return WriteGlb(model);
}

Bytes WizardHatGlb() {
  Model model{.meshName = "WizardHat"};
  const auto starry = [](Vec2 uv) {
    // Seven stars round and five up. The count round must be whole, or the pattern would break at
    // the seam.
    const Vec2 cell = glm::fract(uv * Vec2(7, 5)) - 0.5f;
    const float angle = std::atan2(cell.x, cell.y);
    // Shrinks the distance along five directions: the points reach 0.48 of a cell and the notches
    // between them 0.16. Staying below 0.5 keeps a star within its cell.
    const float star = Length(cell) * (1.2f + 0.6f * std::cos(5 * angle)) / 1.8f;
    return star < 0.16f ? Rgb(0xffd84a) : Rgb(0x2d3fb5);
  };
  model.Add({.name = "Cone", .roughness = 0.85f, .png = PaintPng(256, starry)},
            Turned(kCrownOfHead, {{0.062f, 0}, {0.05f, 0.05f}, {0.032f, 0.11f}, {0.014f, 0.17f}, {0, 0.2f}}));
  // The profile runs in to radius 0, so the brim also closes the cone from below.
  model.Add(Plain("Brim", 0x23308f, 0.85f),
            Turned(kCrownOfHead, {{0.11f, -0.002f}, {0.112f, 0.002f}, {0.06f, 0.006f}, {0.0f, 0.004f}}));
  return WriteGlb(model);
}

Bytes SpeechBubblePng(const std::u32string& first, const std::u32string& second, unsigned rim) {
  constexpr int kSide = 512;
  Image image(kSide, kSide);
  // Below the face, clear of the hats, with its tail up toward the mouth. The picture is a square as wide as the screen
  // about its middle, so the bubble lies over the neck and the shirt's top: low enough to leave the chin free, and high
  // enough to clear the rows of a host's menu over the lower third of the screen.
  const Vec2 centre(256, 359);
  const Vec2 half(236, 60);
  const float tailTop = 262;
  // Sinks the tail 8 pixels into the bubble: 7 for the rim and 1 for its soft edge, so the white
  // runs through with no line between them.
  const float tailFoot = centre.y - half.y + 8;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const Vec2 point(x + 0.5f, y + 0.5f);
      float outside = RoundedBox(point, centre, half, 36);
      if (point.y > tailTop && point.y < tailFoot) {
        // 1 at the tip and 0 at the foot. Halfway, at y = 284.5, the tail is centred on x = 315
        // and 13 pixels wide to each side.
        const float t = (tailFoot - point.y) / (tailFoot - tailTop);
        // The smaller distance joins the two shapes. This one is measured along the row, which is
        // near enough for a rim.
        outside = std::min(outside, std::abs(point.x - (330 - 30 * t)) - 26 * (1 - t));
      }
      // Full up to the outline and fading to nothing one pixel beyond it.
      if (outside < 1) Blend(image.At(x, y), Rgb(rim), Clamp01(1 - outside));
      // Painted over the rim, which leaves 7 pixels of it showing. Near the tip the tail is too
      // narrow for any white, so it is all rim colour.
      if (outside < -7) Blend(image.At(x, y), Color::White(), Clamp01(-7 - outside));
    }
  }
  const Color ink = Rgb(0x222222);
  SetText(image, first, 38, 256, 349, ink);
  SetText(image, second, 38, 256, 397, ink);
  return EncodePng(image);
}

Bytes StickerThumbnailPng(const std::u32string& label, unsigned tile) {
  constexpr int kSide = 128;
  Image image(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Half a pixel is added to measure at the pixel's middle; the box leaves a margin of 4
      // pixels.
      const float outside = RoundedBox({x + 0.5f, y + 0.5f}, Vec2(64), Vec2(60), 22);
      if (outside < 1) Blend(image.At(x, y), Rgb(tile), Clamp01(1 - outside));
    }
  }
  SetText(image, label, 26, 64, 74, Color::White());
  return EncodePng(image);
}

}  // namespace quorva::samples
