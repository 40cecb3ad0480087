#pragma once

#include <functional>

#include "samples/models/model.h"
#include "samples/models/polygonize.h"

namespace quorva::samples {

/// From 0xRRGGBB.
Color Rgb(unsigned hex);

/// A square PNG file with the colour that `colorAt` gives for each texture coordinate.
Bytes PaintPng(int side, const std::function<Color(Vec2)>& colorAt);
/// The same, `width` by `height` pixels; the texture coordinates run from 0 to 1 along both sides.
Bytes PaintPng(int width, int height, const std::function<Color(Vec2)>& colorAt);

/// A coat of one colour with markings of two more, each wherever the body lies inside a solid.
///
/// The texture coordinates are the distances to those solids, and the texture is a palette that changes colour at
/// distance zero. So edges are smooth on a coarse mesh, nothing needs unwrapping, and vertex colours stay free.
struct Coat {
  Finish ToFinish() const;
  Surface Paint(Surface surface) const;

  Color base;
  Color light;
  Color dark;
  Field lightMarkings;
  Field darkMarkings;  ///< Cover the light ones.
  float edge = 0;      ///< The width of a marking's soft edge, in metres.
};

}  // namespace quorva::samples
