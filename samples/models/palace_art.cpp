/*
 * Paints small pictures without any image assets, by computing the colour of each pixel from its
 * texture coordinate. Each public function hands PaintPng a lambda that starts from a background
 * and lays shapes over it, so later lines cover earlier ones. Shapes come either as soft coverage
 * from 0 to 1, made from a distance by Inside and blended by Over, or as plain comparisons with
 * hard edges. Coordinates have y = 0 at the bottom, and shapes that must look round in a wide
 * picture first correct for its proportions.
 */
#include "samples/models/palace_art.h"

#include "samples/models/paint.h"

namespace quorva::samples {
namespace {

/// 1 well inside a shape whose signed distance is `d`, 0 well outside, over an edge `soft` wide.
float Inside(float d, float soft) { return Clamp01(0.5f - d / soft); }

float Disc(Vec2 uv, Vec2 centre, Vec2 radii, float soft = 0.01f) {
  const Vec2 d = (uv - centre) / radii;
  // The distance is counted in radii, so the softness is divided by the radius as well. With
  // radius 0.06 and soft 0.01 the edge fades from 0.05 to 0.07 along x; along y it scales with the
  // other radius.
  return Inside(Length(d) - 1, 2 * soft / radii.x);
}

Color Over(Color below, Color above, float amount) { return Lerp(below, above, amount); }

/// A hipped roof's silhouette over red pillars, `width` across at `x`, standing on `ground`.
Color Hall(Color sky, Vec2 uv, float x, float ground, float width) {
  // Folding the picture at x makes the hall symmetrical, and dividing by width lets the limits
  // below hold at any size.
  const float dx = std::abs(uv.x - x) / width;
  Color c = sky;
  if (dx < 0.42f && uv.y > ground && uv.y < ground + 0.2f * width) {
    // A pillar starts at each tenth of the width and takes up 0.035 of it. The one at the centre
    // is twice as wide, because the fold mirrors it.
    const bool pillar = std::fmod(dx * 10, 1.0f) < 0.35f;
    c = pillar ? Rgb(0xb8262a) : Rgb(0x8a3a2a);
  }
  const float eave = ground + 0.2f * width;
  if (dx < 0.5f && uv.y >= eave && uv.y < eave + 0.05f * width) c = Rgb(0x2e8b75);
  // The roof's upper edge falls in a straight line from 0.18 widths at the centre. It would reach
  // zero at dx = 0.71, so the cut at 0.62 leaves blunt ends.
  const float roofTop = eave + 0.05f * width + 0.18f * width * (1 - dx * 1.4f);
  if (dx < 0.62f && uv.y >= eave + 0.05f * width && uv.y < roofTop) c = Rgb(0x5d6169);
  return c;
}

Color Sky(Vec2 uv, Color top, Color bottom) { return Lerp(bottom, top, uv.y); }

}  // namespace

Bytes PalaceBannerPng(int variant) {
  const Color tops[] = {Rgb(0x6fa8dc), Rgb(0xf6b26b), Rgb(0x3d4f7c), Rgb(0x93c47d)};
  // The skies repeat after four variants. A negative variant would index outside the array.
  const Color top = tops[variant % 4];
  return PaintPng(256, 128, [&](Vec2 uv) {
    Color c = Sky(uv, top, Rgb(0xfff2cc));
    // Halving y makes up for the 2:1 picture, so the sun is round. It moves left by 0.15 for each
    // variant, from 0.8 to 0.35 over the first four.
    c = Over(c, Rgb(0xfff7d6), Disc({uv.x, uv.y * 0.5f}, {0.8f - 0.15f * variant, 0.38f}, Vec2(0.06f)));
    c = Hall(c, uv, 0.35f + 0.1f * (variant % 3), 0.22f, 0.55f);
    if (uv.y < 0.22f) c = Lerp(Rgb(0xc9b99a), Rgb(0xe6dcc3), uv.y / 0.22f);
    return c;
  });
}

Bytes PalaceVideoThumbnailPng(int variant) {
  return PaintPng(256, 144, [&](Vec2 uv) {
    Color c = Sky(uv, variant == 0 ? Rgb(0x1c2541) : Rgb(0x7d5ba6), Rgb(0xe07a5f));
    c = Hall(c, uv, 0.5f, 0.18f, 0.7f);
    if (uv.y < 0.18f) c = Rgb(0x3a3a3a);
    // A play mark in the middle.
    const Vec2 p = (uv - Vec2(0.5f, 0.5f)) * Vec2(256.0f / 144.0f, 1);
    // p has x stretched by 16:9, so equal lengths in it are equal on the screen and this is a true
    // circle.
    if (Length(p) < 0.16f) c = Over(c, Color::White(), 0.75f);
    // A triangle pointing right: its half-height shrinks from 0.078 at the left side to 0 at p.x =
    // 0.08.
    if (p.x > -0.05f && p.x < 0.08f && std::abs(p.y) < (0.08f - p.x) * 0.6f) c = Rgb(0xe63946);
    return c;
  });
}

Bytes PalacePhotoPng(int zone, int shot) {
  const Color tops[] = {Rgb(0x9fc5e8), Rgb(0xffd966), Rgb(0xb4a7d6)};
  return PaintPng(192, [&](Vec2 uv) {
    Color c = Sky(uv, tops[shot % 3], Color::White());
    // Zone 0 has the pond in front of the hall; any other zone gets a tree and gravel. The tree
    // goes in before the hall, which covers it where they overlap.
    if (zone == 0) {
      c = Hall(c, uv, 0.5f, 0.3f, 0.9f);
      if (uv.y < 0.3f) c = Lerp(Rgb(0x4c8fbf), Rgb(0x9fd3f0), uv.y / 0.3f);  // the pond
    } else {
      c = Over(c, Rgb(0x2f5d34), Disc(uv, {0.25f + 0.2f * shot, 0.5f}, {0.16f, 0.22f}));
      c = Hall(c, uv, 0.6f, 0.25f, 0.5f);
      if (uv.y < 0.25f) c = Rgb(0xd9cfb8);
    }
    // A little figure posing.
    const Vec2 at(0.3f + 0.2f * shot, 0.24f);
    // The figure comes last so that it stands in front. Its body ends 0.18 above `at`, exactly
    // where the head begins.
    c = Over(c, Rgb(0x34495e), Disc(uv, at + Vec2(0, 0.1f), {0.03f, 0.08f}));
    c = Over(c, Rgb(0xf1c27d), Disc(uv, at + Vec2(0, 0.21f), Vec2(0.03f)));
    return c;
  });
}

Bytes MagpiePng() {
  return PaintPng(192, [](Vec2 uv) {
    Color c = Sky(uv, Rgb(0xd0e4f5), Rgb(0xf7f3e8));
    // The branch follows y = 0.3 - 0.2 * (x - 0.5), sloping from 0.4 at the left to 0.2 at the
    // right.
    c = Over(c, Rgb(0x6b4a30), Inside(std::abs(uv.y - 0.3f + 0.2f * (uv.x - 0.5f)) - 0.008f, 0.008f));  // a branch
    c = Over(c, Rgb(0x101820), Disc(uv, {0.5f, 0.48f}, {0.2f, 0.12f}));                                 // body
    c = Over(c, Color::White(), Disc(uv, {0.52f, 0.45f}, {0.1f, 0.06f}));                               // white belly
    c = Over(c, Rgb(0x1d3557), Disc(uv, {0.28f, 0.52f}, {0.16f, 0.035f}));                              // tail
    c = Over(c, Rgb(0x101820), Disc(uv, {0.7f, 0.58f}, Vec2(0.07f)));                                   // head
    c = Over(c, Rgb(0x3a3a3a), Disc(uv, {0.79f, 0.57f}, {0.04f, 0.012f}));                              // beak
    c = Over(c, Color::White(), Disc(uv, {0.72f, 0.6f}, Vec2(0.012f)));                                 // eye
    return c;
  });
}

Bytes PictogramPng(int kind) {
  // On a round plate: 0 toilets, 1 information, 2 café, 3 lockers, 4 first aid.
  const Color plates[] = {Rgb(0x2f6fc4), Rgb(0x2e8b75), Rgb(0x8a5a2b), Rgb(0x6b6f78), Rgb(0xd8433c)};
  return PaintPng(96, [&](Vec2 uv) {
    const Vec2 p = uv - Vec2(0.5f);
    Color c = Color::Clear();
    c = Over(c, Color::White(), Disc(uv, Vec2(0.5f), Vec2(0.48f)));
    // Slightly smaller than the white disc under it, which leaves a white rim 0.05 wide.
    c = Over(c, plates[kind % 5], Disc(uv, Vec2(0.5f), Vec2(0.43f)));
    // The white coverage of the symbol. Taking the larger of two coverages joins shapes without
    // brightening where they overlap.
    float mark = 0;
    switch (kind % 5) {
      case 0:
        mark = std::max(Disc(uv, {0.36f, 0.68f}, Vec2(0.06f)), Disc(uv, {0.64f, 0.68f}, Vec2(0.06f)));
        mark = std::max(mark, Disc(uv, {0.36f, 0.42f}, {0.06f, 0.16f}));
        mark = std::max(mark, Disc(uv, {0.64f, 0.42f}, {0.1f, 0.16f}));
        break;
      case 1:
        mark = std::max(Disc(uv, {0.5f, 0.72f}, Vec2(0.06f)), Disc(uv, {0.5f, 0.42f}, {0.05f, 0.17f}));
        break;
      case 2:
        mark = std::max(Disc(uv, {0.46f, 0.42f}, {0.17f, 0.14f}), Disc(uv, {0.66f, 0.45f}, Vec2(0.06f)));
        mark = std::max(mark, Disc(uv, {0.46f, 0.26f}, {0.22f, 0.03f}));
        break;
      case 3:
        // Two locker doors, parted by a slit 0.03 wide where the plate shows through.
        mark = std::abs(p.x) < 0.18f && std::abs(p.y) < 0.2f && std::abs(p.x) > 0.015f ? 1.0f : 0.0f;
        break;
      default:
        mark = (std::abs(p.x) < 0.06f && std::abs(p.y) < 0.22f) || (std::abs(p.y) < 0.06f && std::abs(p.x) < 0.22f)
                   ? 1.0f
                   : 0.0f;
    }
    return Over(c, Color::White(), mark);
  });
}

Bytes PinPng(unsigned fill, unsigned rim) {
  return PaintPng(96, [&](Vec2 uv) {
    // A map pin: a round head over a point.
    const Vec2 p = uv - Vec2(0.5f, 0.62f);
    const float head = Length(p) - 0.3f;
    // Below the head's centre the pin narrows in a straight line, from a half-width of 0.3 at y =
    // 0.62, equal to the head's radius, to 0 at 0.06. Above the centre, 1 counts as far outside,
    // which leaves the shape to the head.
    const float tip = uv.y < 0.62f ? std::abs(uv.x - 0.5f) - 0.3f * (uv.y - 0.06f) / 0.56f : 1.0f;
    // The smaller of two distances is the union of the two shapes.
    const float inside = std::min(head, tip);
    Color c = Color::Clear();
    c = Over(c, Rgb(rim), Inside(inside, 0.02f));
    // Adding 0.05 to the distance shrinks the shape, and the band left uncovered is the rim.
    c = Over(c, Rgb(fill), Inside(inside + 0.05f, 0.02f));
    c = Over(c, Color::White(), Inside(Length(p) - 0.1f, 0.02f));
    return c;
  });
}

Bytes TabPng(unsigned fill, bool selected) {
  return PaintPng(160, 64, [&](Vec2 uv) {
    // A rounded lozenge; the selected one is filled, the other outlined.
    const Vec2 p = (uv - Vec2(0.5f)) * Vec2(2.5f, 1);
    // What remains of p beyond a middle line from -0.75 to 0.75. Its length is the distance to
    // that line, so a fixed distance traces straight sides with round ends.
    const Vec2 q = glm::max(glm::abs(p) - Vec2(0.75f, 0), Vec2(0));
    const float d = Length(q) - 0.46f;
    const float shape = Inside(d, 0.04f);
    // Just the alpha fades at the edge, while the colour stays the same.
    if (selected) return Rgb(fill).WithAlpha(shape);
    // The distance is zero at d = 0 and d = -0.06, so the outline lies wholly within the lozenge's
    // border.
    const float ring = Inside(std::abs(d + 0.03f) - 0.03f, 0.04f);
    return Over(Color::White().WithAlpha(shape * 0.92f), Rgb(fill), ring);
  });
}

}  // namespace quorva::samples
