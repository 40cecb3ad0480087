#pragma once

#include "platform/base/enum.h"

namespace quorva {

/// Render queues: lower ones are drawn first. Up to `kLastOpaqueQueue` the nearest goes first, above it the farthest.
constexpr int kOpaqueQueue = 2000;
constexpr int kLastOpaqueQueue = 2500;
constexpr int kTransparentQueue = 3000;

QUORVA_ENUM(BlendMode, Opaque, Alpha, Premultiplied, Additive, Multiply);

/// Which faces are left out. A front face runs clockwise.
QUORVA_ENUM(CullMode, Off, Front, Back);

QUORVA_ENUM(DepthTest, Less, LessEqual, Equal, Greater, Always);

/// How a pass's fragments meet the target.
struct RenderState {
  BlendMode blend = BlendMode::Opaque;
  CullMode cull = CullMode::Back;
  DepthTest depthTest = DepthTest::LessEqual;
  bool depthWrite = true;
  bool colorWrite = true;
};

}  // namespace quorva
