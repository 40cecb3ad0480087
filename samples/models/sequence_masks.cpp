/*
 * Makes the animal masks: face textures, ear and nose models, and a speech bubble with text. A
 * face is a function from texture coordinate to colour, worked out in millimetres through
 * `FaceSpot` and handed to `PaintPng`. Ears and noses are ellipsoids from `Ball` with finishes
 * from `Plain`, gathered in a `Model` and written as GLB. The bubble is drawn pixel by pixel
 * through `Blend`. A new animal needs a case in each of the switches, which otherwise fall through
 * to an empty or zero result or a model without parts.
 */
#include "samples/models/sequence_masks.h"

#include "platform/media/image.h"
#include "platform/ui/font.h"
#include "samples/models/model.h"
#include "samples/models/paint.h"

namespace quorva::samples {
namespace {

/// From a texture coordinate of the tracked face to its spot in millimetres: the eyes lie at (±32, 28), the tip of the
/// nose near (0, 0), the mouth near (0, -32).
Vec2 FaceSpot(Vec2 uv) { return {(uv.x - 0.5f) * 160, uv.y * 190 - 100}; }

/// Below 1 inside an ellipse of those half axes, turned by `degrees`.
float Ellipse(Vec2 point, Vec2 centre, Vec2 halfAxes, float degrees = 0) {
  const float angle = degrees * kDegToRad;
  const Vec2 d = point - centre;
  // Turns the offset back by the angle, into the ellipse's own axes. The result is a ratio, not a
  // length: half way to the rim gives 0.5 in any direction.
  const Vec2 turned(d.x * std::cos(angle) + d.y * std::sin(angle), -d.x * std::sin(angle) + d.y * std::cos(angle));
  return Length(turned / halfAxes);
}

/// Soft at the rim, so that the paint does not end in a hard line on the skin.
Color Faded(Color color, float alpha, float inside) { return color.WithAlpha(alpha * Clamp01((1 - inside) * 6)); }

// The first match wins, so small features on top are tested before the larger ones they lie on,
// and the fur comes last.
Color PuppyFace(Vec2 uv) {
  const Vec2 spot = FaceSpot(uv);
  const float face = Ellipse(spot, {0, -5}, {72, 92});
  if (face >= 1) return Color::Clear();
  if (Ellipse(spot, {0, -4}, {9, 6}) < 1) return Rgb(0x1c1410);                     // The nose's tip, a shiny black.
  // The ellipse spans y from -58 to -26; the cut at -36 leaves its lower part, with a straight
  // upper edge.
  if (Ellipse(spot, {0, -42}, {12, 16}) < 1 && spot.y < -36) return Rgb(0xef6f8f);  // The tongue below the lip.
  if (Ellipse(spot, {-34, 30}, {24, 20}, 15) < 1) return Rgb(0x5b3a22).WithAlpha(0.92f);  // A patch round one eye.
  if (Ellipse(spot, {0, -18}, {30, 22}) < 1) return Rgb(0xfff3e2).WithAlpha(0.85f);       // The muzzle.
  // Full strength up to about 0.83 of the way to the rim, then fading: at 0.9 the alpha is 0.6 *
  // 0.72, about 0.43.
  return Faded(Rgb(0xc88a50), 0.72f, face);
}

Color PandaFace(Vec2 uv) {
  const Vec2 spot = FaceSpot(uv);
  // Folding x means each eye shape is written once, for positive x, and appears mirrored on the
  // other side, tilt included.
  const Vec2 side(std::abs(spot.x), spot.y);
  const float face = Ellipse(spot, {0, -5}, {74, 94});
  if (face >= 1) return Color::Clear();
  // Must come before the dark patch, which surrounds this opening and would cover it.
  if (Ellipse(side, {32, 28}, {11, 7}) < 1) return Color::Clear();  // The user's own eyes.
  if (Ellipse(side, {33, 25}, {22, 17}, -28) < 1) return Rgb(0x16161a).WithAlpha(0.95f);
  if (Ellipse(spot, {0, -3}, {11, 7}) < 1) return Rgb(0x16161a);
  return Faded(Rgb(0xfbfbf8), 0.8f, face);
}

Color TigerFace(Vec2 uv) {
  const Vec2 spot = FaceSpot(uv);
  const Vec2 side(std::abs(spot.x), spot.y);
  const float face = Ellipse(spot, {0, -5}, {74, 94});
  if (face >= 1) return Color::Clear();
  if (Ellipse(side, {32, 28}, {11, 7}) < 1) return Color::Clear();
  if (Ellipse(spot, {0, -3}, {10, 7}) < 1) return Rgb(0xe37c8c);
  // Three stripes on the forehead and three on each cheek, narrowing toward their ends.
  const float forehead = std::abs(std::fmod(spot.x + 100, 22.0f) - 11);
  // The half width grows with height, from nothing at y = 48 to 3.5 mm at 68.
  if (spot.y > 50 && forehead < 3.5f * Clamp01((spot.y - 48) / 20)) return Rgb(0x1b1411);
  for (const float y : {-10.0f, 2.0f, 14.0f}) {
    // Each stripe rises by a quarter of the way it runs outward and thins to nothing at x = 76.
    // The one for y = 2 is centred on y = 7 at x = 64, with a half width of 1.68.
    if (side.x > 44 && std::abs(side.y - y - (side.x - 44) * 0.25f) < 2.8f * Clamp01((76 - side.x) / 20)) {
      return Rgb(0x1b1411);
    }
  }
  // The first ellipse reaches past the middle, to x = -6, so its two mirrored halves join into one
  // muzzle.
  if (Ellipse(side, {14, -20}, {20, 16}) < 1 || Ellipse(side, {30, 40}, {16, 6}) < 1) return Rgb(0xfff8ee);
  return Faded(Rgb(0xf08a24), 0.82f, face);
}

Surface Ball(Vec3 centre, Vec3 radii, Vec3 degrees = {}) { return Globe({centre, Euler(degrees)}, radii, 20); }

Finish Plain(const char* name, unsigned hex, float roughness = 0.7f) {
  return {.name = name, .color = Rgb(hex), .roughness = roughness};
}

// Mixes by `alpha` alone; the colour's own alpha is not used. The pixel keeps the larger of the
// two opacities, so the soft edge of a letter does not make holes in the bubble.
void Blend(Pixel& pixel, Color color, float alpha) {
  const Color32 c = Color32::From(color);
  const auto mix = [&](std::uint8_t under, std::uint8_t over) {
    return static_cast<std::uint8_t>(std::lround(under + (over - under) * alpha));
  };
  pixel = {mix(pixel.r, c.r), mix(pixel.g, c.g), mix(pixel.b, c.b),
           static_cast<std::uint8_t>(std::max<int>(pixel.a, std::lround(255 * alpha)))};
}

std::string NameOf(SequenceAnimal animal) {
  switch (animal) {
    case SequenceAnimal::Puppy:
      return "Puppy";
    case SequenceAnimal::Panda:
      return "Panda";
    case SequenceAnimal::Tiger:
      return "Tiger";
  }
  return "";
}

unsigned InkOf(SequenceAnimal animal) {
  switch (animal) {
    case SequenceAnimal::Puppy:
      return 0x8a4b1c;
    case SequenceAnimal::Panda:
      return 0x1f2a30;
    case SequenceAnimal::Tiger:
      return 0xd9560b;
  }
  return 0;
}

}  // namespace

Bytes AnimalFacePng(SequenceAnimal animal) {
  switch (animal) {
    case SequenceAnimal::Puppy:
      return PaintPng(512, PuppyFace);
    case SequenceAnimal::Panda:
      return PaintPng(512, PandaFace);
    case SequenceAnimal::Tiger:
      return PaintPng(512, TigerFace);
  }
  return {};
}

Bytes AnimalEarGlb(SequenceAnimal animal, bool left) {
  // Here the left is toward +x, the reverse of `Sided` for skeletons. Multiplying x and the turns
  // about y and z by it mirrors the ear.
  const float side = left ? 1.0f : -1.0f;
  Model model{.meshName = NameOf(animal) + (left ? "LeftEarMesh" : "RightEarMesh")};
  switch (animal) {
    case SequenceAnimal::Puppy:
      // Long and soft, hanging from the top of the head down past the temple.
      model.Add(Plain("Fur", 0x7a4a26, 0.95f),
                Ball({side * 0.05f, -0.03f, 0.03f}, {0.022f, 0.055f, 0.012f}, {0, side * 20, side * 18}));
      break;
    case SequenceAnimal::Panda:
      model.Add(Plain("Fur", 0x141416, 0.95f), Ball({side * 0.03f, 0.03f, 0.03f}, {0.028f, 0.026f, 0.012f}));
      break;
    case SequenceAnimal::Tiger:
      model.Add(Plain("Fur", 0xf08a24, 0.9f),
                Ball({side * 0.03f, 0.03f, 0.03f}, {0.026f, 0.024f, 0.01f}, {0, 0, side * -15}));
      // The fur's front lies at z = 0.02 and this ellipsoid reaches 0.015, so it shows on the side
      // toward -z.
      model.Add(Plain("Inner", 0xfff3e4, 0.9f),
                Ball({side * 0.03f, 0.027f, 0.019f}, {0.015f, 0.013f, 0.004f}, {0, 0, side * -15}));
      // A little deeper than the fur, 0.011 against 0.01, so that the dark tip encloses it.
      model.Add(Plain("Rim", 0x1b1411, 0.9f),
                Ball({side * 0.032f, 0.05f, 0.03f}, {0.02f, 0.007f, 0.011f}, {0, 0, side * -15}));
      break;
  }
  return WriteGlb(model);
}

Bytes AnimalNoseGlb(SequenceAnimal animal) {
  Model model{.meshName = NameOf(animal) + "NoseMesh"};
  switch (animal) {
    case SequenceAnimal::Puppy:
      model.Add(Plain("Nose", 0x18110d, 0.25f), Ball({0, 0.002f, -0.008f}, {0.016f, 0.011f, 0.011f}));
      break;
    case SequenceAnimal::Panda:
      model.Add(Plain("Nose", 0x121214, 0.3f), Ball({0, 0.002f, -0.007f}, {0.013f, 0.009f, 0.009f}));
      break;
    case SequenceAnimal::Tiger: {
      model.Add(Plain("Nose", 0xe37c8c, 0.4f), Ball({0, 0.002f, -0.007f}, {0.012f, 0.008f, 0.008f}));
      const Finish whisker = Plain("Whisker", 0xf7f3ea, 0.5f);
      for (const float side : {-1.0f, 1.0f}) {
        for (const float tilt : {-10.0f, 2.0f, 14.0f}) {
          const Quat turn = Euler(0, 0, side * tilt);
          const Vec3 start(side * 0.024f, -0.012f, 0.002f);
          // The offset to the middle turns with the whisker, so it swings about its root and not
          // about its centre. Its half length is 0.001 more than that offset, which makes it begin
          // just behind `start`.
          model.Add(whisker,
                    Ball(start + turn * Vec3(side * 0.045f, 0, 0), {0.046f, 0.0011f, 0.0011f}, {0, 0, side * tilt}));
        }
      }
      break;
    }
  }
  return WriteGlb(model);
}

Bytes SpeechBubblePng(const std::u32string& text, SequenceAnimal animal) {
  constexpr int kWidth = 512;
  constexpr int kHeight = 512;
  Image image(kWidth, kHeight);
  // An ellipse with a tail toward the lower right, where the face is; a dark rim of 6 pixels.
  const auto inside = [](Vec2 p) {
    const float body = Ellipse(p, {256, 220}, {238, 168});
    // A wedge from under the bubble's right half down to a point at (440, 490).
    const float down = (p.y - 340) / 150;
    // The wedge is 100 pixels wide at the top, 50 half way down and 0 at the point. Its top lies
    // within the ellipse, so no gap opens between them.
    const bool inTail = down > 0 && down < 1 && p.x > 300 + 140 * down && p.x < 400 + 40 * down;
    return body < 1 || inTail;
  };
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Vec2 p(x + 0.5f, y + 0.5f);
      if (!inside(p)) continue;
      // A pixel belongs to the rim if a step of 6 pixels in one of four directions leaves the
      // bubble. Testing body and tail together draws no line where they meet.
      const bool rim =
          !inside(p + Vec2(6, 0)) || !inside(p - Vec2(6, 0)) || !inside(p + Vec2(0, 6)) || !inside(p - Vec2(0, 6));
      Blend(image.At(x, y), rim ? Rgb(0x2b2b33) : Rgb(0xffffff), 1);
    }
  }
  Font& font = Font::Get(FontStyle::Bold);
  float ems = 0;
  for (const char32_t character : text) ems += font.Advance(character);
  // As large as fits 380 pixels of the bubble's width.
  const int pixelSize = std::min(96, static_cast<int>(380 / std::max(ems, 1.0f)));
  const float width = ems * pixelSize;
  float pen = 256 - width / 2;
  // Rows count downward, so this puts the baseline below the bubble's middle to centre the
  // letters: 33 pixels at size 96.
  const int baseline = 220 + pixelSize * 35 / 100;
  for (const char32_t character : text) {
    const Coverage glyph = font.Draw(character, pixelSize);
    for (int y = 0; y < glyph.size.y; ++y) {
      for (int x = 0; x < glyph.size.x; ++x) {
        const int px = static_cast<int>(pen) + glyph.offset.x + x;
        // Glyph rows count upward from the baseline and image rows downward, hence the
        // subtraction.
        const int py = baseline - (glyph.offset.y + y);
        // Parts of a glyph beyond the image are dropped, which keeps `At` within its range.
        if (px < 0 || py < 0 || px >= kWidth || py >= kHeight) continue;
        Blend(image.At(px, py), Rgb(InkOf(animal)), glyph.texels[y * glyph.size.x + x] / 255.0f);
      }
    }
    // The pen keeps its fraction and is cut to whole pixels only when drawing, so rounding does
    // not add up along the text.
    pen += font.Advance(character) * pixelSize;
  }
  return EncodePng(image);
}

}  // namespace quorva::samples
