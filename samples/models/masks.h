#pragma once

#include "platform/base/bytes.h"
#include "platform/math/color.h"

/// Face masks, cut from the surface of the face that the simulated phone tracks and lifted a few millimetres off it.
/// They stand in the frame that a mask wears on a head: the origin behind the nose, facing +z, in metres.
namespace quorva::samples {

struct MaskColors {
  Color fur;
  Color cheeks;
};

/// The face, on the object "Body": one skinned mesh whose blend shapes carry the facial engine's names and move it as
/// those expressions move the face. Painted as a fox with a snout, a black nose, amber eyes and white cheeks.
Bytes MaskGlb(const MaskColors& colors, bool snout);

/// Two fox ears that stand on the top of the head, on the object "Ears".
Bytes FoxEarsGlb(Color fur);

/// Three whiskers on each side of the snout, on the object "Whiskers".
Bytes WhiskersGlb();

/// A soft disc, pink in the middle, for the blush on the cheeks; and a paw-print frame for a corner of the screen.
Bytes BlushPng();
Bytes PawFramePng();
Bytes BubblePng();

}  // namespace quorva::samples
