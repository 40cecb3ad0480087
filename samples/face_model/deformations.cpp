#include "samples/face_model/deformations.h"

#include <array>
#include <cmath>

namespace quorva::samples {
namespace {

using face::BlendShapeEnum;
using Move = glm::dvec3;  // To the left, up, backward.

double Fade(double distance, double reach) { return 1 - glm::smoothstep(0.0, reach, distance); }

double AlongEye(Spot spot) { return (spot.x - kEye.x) / kEyeHalfWidth; }

// The shares below say how much a spot belongs to a moving part. They jump across the eye and the mouth, which open.

double UpperLidShare(Spot spot) {
  const double u = AlongEye(spot);
  return spot.y > kEye.y ? Arch(u) * Fade(spot.y - UpperLid(u).y, 10) : 0;
}

double LowerLidShare(Spot spot) {
  const double u = AlongEye(spot);
  return spot.y < kEye.y ? Arch(u) * Fade(LowerLid(u).y - spot.y, 14) : 0;
}

double LipShare(Spot spot, int side) {
  const double height = side * (spot.y - kMouthY);
  return height > 0 ? std::sqrt(Arch(spot.x / kMouthHalfWidth)) * Fade(height, 26) : 0;
}

double JawShare(Spot spot) {
  const double below = kMouthY - spot.y;
  const double parted = std::sqrt(Arch(spot.x / kMouthHalfWidth));
  const double pull = glm::mix(1.0, parted, Fade(std::abs(below), 12 + 0.5 * std::abs(spot.x)));
  return 0.5 + 0.5 * glm::sign(below) * pull;
}

/// The shapes that have no twin and those of the left side. Others give no move.
Move LeftOrCentral(BlendShapeEnum shape, Spot spot) {
  const Spot half{std::abs(spot.x), spot.y};
  const double upperLid = UpperLidShare(spot), lowerLid = LowerLidShare(spot), lids = upperLid + lowerLid;
  const double upperLip = LipShare(spot, 1), lowerLip = LipShare(spot, -1), jaw = JawShare(spot);
  const double mouth = Bump(spot, {0, kMouthY}, {42, 22});
  const double corner = Bump(spot, {kMouthHalfWidth, kMouthY}, {19, 20});
  const double left = glm::smoothstep(-14.0, 14.0, spot.x);
  const double fromMouth = spot.y - kMouthY;
  const double lipEdge = Fade(std::abs(fromMouth) - 4, 22) * glm::min(std::abs(fromMouth) / 8, 1.0);

  switch (shape) {
    using enum BlendShapeEnum;
    case browDown_L:
      return Move(-3, -7, -1) * Bump(spot, {26, 48}, {24, 11});
    case browInnerUp:
      return Move(0, 10, 0) * Bump(half, {11, 50}, {18, 15});
    case browOuterUp_L:
      return Move(0, 10, 0) * Bump(spot, {48, 51}, {17, 14});
    case cheekPuff:
      return Move(7 * spot.x / 42, 0, -7) * Bump(half, {42, -32}, {18, 20});
    case cheekSquint_L:
      return Move(0, 4, -2) * Bump(spot, {40, 6}, {18, 13});
    case eyeBlink_L:
      return Move(0, 0.2 - kUpperLidHeight - kLowerLidDepth, -1) * upperLid;
    case eyeLookDown_L:
      return Move(0, -2.5 * upperLid - lowerLid, 0);
    case eyeLookIn_L:
      return Move(-1.5 * lids, 0, 0);
    case eyeLookOut_L:
      return Move(1.5 * lids, 0, 0);
    case eyeLookUp_L:
      return Move(0, 2 * upperLid + lowerLid, 0);
    case eyeSquint_L:
      return Move(-1.5 * lowerLid, 4.5 * lowerLid - upperLid, 0);
    case eyeWide_L:
      return Move(0, 4 * upperLid - 2 * lowerLid, 0);
    case jawForward:
      return Move(0, 0, -8) * jaw;
    case jawLeft:
      return Move(9, 0.03 * spot.x - 1.5, 0) * jaw;
    case jawOpen:
      return Move(0, -22, 9) * jaw;
    case mouthClose:
      return Move(0, 14 * lowerLip - 6 * upperLip, 0);  // Shuts the lips over an open jaw.
    case mouthDimple_L:
      return Move(3, 0, 4) * corner;
    case mouthFrown_L:
      return Move(1, -8, 1) * corner;
    case mouthFunnel:
      return Move(-0.2 * spot.x, 0, -6) * mouth + Move(0, 5 * (upperLip - lowerLip), 0);
    case mouthLeft:
      return Move(10, 2 * left, 0) * mouth;
    case mouthLowerDown_L:
      return Move(1, -8, -1) * lowerLip * left;
    case mouthPress_L:
      return Move(1, -0.3 * fromMouth, 1) * mouth * left;
    case mouthPucker:
      return Move(-0.45 * spot.x, 0, -9) * mouth;
    case mouthRollLower:
      return Move(0, 6 * lipEdge, 5) * lowerLip;
    case mouthRollUpper:
      return Move(0, -5 * lipEdge, 5) * upperLip;
    case mouthShrugLower:
      return Move(0, 6, -3) * Bump(spot, {0, kMouthY - 14}, {32, 26});
    case mouthShrugUpper:
      return Move(0, 5, -3) * upperLip * Arch(spot.x / kMouthHalfWidth);
    case mouthSmile_L:
      return Move(8, 10, 5) * corner + Move(0, 2, -3) * Bump(spot, {42, -12}, {18, 16});
    case mouthStretch_L:
      return Move(9, -1, 3) * corner;
    case mouthUpperUp_L:
      return Move(1, 7, -1) * upperLip * left;
    case noseSneer_L:
      return Move(1, 7, 0) * Bump(spot, {16, -10}, {13, 16}) + Move(0, -2, 0) * Bump(spot, {13, 42}, {10, 10});
    default:
      return {};
  }
}

/// The left twin of a shape of the right side; any other shape is its own.
BlendShapeEnum LeftTwin(BlendShapeEnum shape) {
  if (shape == BlendShapeEnum::jawRight) return BlendShapeEnum::jawLeft;
  if (shape == BlendShapeEnum::mouthRight) return BlendShapeEnum::mouthLeft;
  const int index = static_cast<int>(shape);
  return face::kBlendShapeNames[index].ends_with("_R") ? static_cast<BlendShapeEnum>(index - 1) : shape;
}

}  // namespace

glm::dvec3 Expression(BlendShapeEnum shape, Spot spot) {
  const BlendShapeEnum twin = LeftTwin(shape);
  return twin == shape ? LeftOrCentral(shape, spot) : Move(-1, 1, 1) * LeftOrCentral(twin, Mirrored(spot));
}

glm::dvec3 Identity(int axis, glm::dvec3 point) {
  const Spot half{std::abs(point.x), point.y};
  const std::array<Move, kIdentityAxes> moves = {
      Move(0.08 * point.x, 0, 0),                                       // A wider head.
      Move(0, 0.08 * point.y, 0),                                       // A longer head.
      Move(0, 0, 0.1 * point.z),                                        // A deeper head.
      Move(0, -2, -5) * Bump(half, {0, -8}, {14, 20}),                  // A larger nose.
      Move(0.12 * point.x, 0, 0) * Bump(half, {55, -60}, {30, 30}),     // A squarer jaw.
      Move(0.1 * point.x, 0, 0) * Bump(half, kEye, {26, 18}),           // Eyes further apart.
      Move(0.15 * point.x, 0, 0) * Bump(half, {0, kMouthY}, {40, 18}),  // A wider mouth.
      Move(0, 0, -5) * Bump(half, {44, -18}, {20, 22}),                 // Fuller cheeks.
      Move(0, 4, 0) * Bump(half, {32, 50}, {34, 12}),                   // Higher brows.
  };
  return moves.at(axis);
}

}  // namespace quorva::samples
