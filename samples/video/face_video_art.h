#pragma once

#include "platform/base/bytes.h"

/// The pictures of the face video's own scene.
namespace quorva::samples {

/// In the tracked face's texture space: opaque over the face, fading out over its last few millimetres; or, for the
/// face grown past its border, opaque to the border and fading out over the grown rings.
Bytes RealFaceMaskPng(bool grown = false);
/// The outline of a face, for the guide that shows while the face is not wholly in view.
Bytes VideoGuidePng();
/// A four-pointed sparkle that shows with the video.
Bytes VideoSparklePng();

}  // namespace quorva::samples
