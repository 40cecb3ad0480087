/*
 * Fixes the numbering of the blend shapes, with a count and a table of names that follow from it.
 * The weights, the names and the fitter's choice of model rows are all indexed by these values, so
 * inserting or reordering an entry shifts them together.
 */
#pragma once

#include <array>
#include <string_view>

namespace quorva::face {

/// A blend shape, and its index in every weight vector. The engine uses those before `Max`.
enum class BlendShapeEnum {
  browDown_L,
  browDown_R,
  browInnerUp,
  browOuterUp_L,
  browOuterUp_R,
  cheekPuff,
  cheekSquint_L,
  cheekSquint_R,
  eyeBlink_L,
  eyeBlink_R,
  eyeLookDown_L,
  eyeLookDown_R,
  eyeLookIn_L,
  eyeLookIn_R,
  eyeLookOut_L,
  eyeLookOut_R,
  eyeLookUp_L,
  eyeLookUp_R,
  eyeSquint_L,
  eyeSquint_R,
  eyeWide_L,
  eyeWide_R,
  jawForward,
  jawLeft,
  jawOpen,
  jawRight,
  mouthClose,
  mouthDimple_L,
  mouthDimple_R,
  mouthFrown_L,
  mouthFrown_R,
  mouthFunnel,
  mouthLeft,
  mouthLowerDown_L,
  mouthLowerDown_R,
  mouthPress_L,
  mouthPress_R,
  mouthPucker,
  mouthRight,
  mouthRollLower,
  mouthRollUpper,
  mouthShrugLower,
  mouthShrugUpper,
  mouthSmile_L,
  mouthSmile_R,
  mouthStretch_L,
  mouthStretch_R,
  mouthUpperUp_L,
  mouthUpperUp_R,
  noseSneer_L,
  noseSneer_R,
  // Equals the number of shapes before it, 51, so a new weighted shape goes above this line.
  Max,
  // From here on the values are 52 to 54, past the end of a weight array;
  // `BlendWeight::operator[]` throws for them.
  extraMouthClose,
  extraMouthUp,
  extraJawOpen
};

inline constexpr int kBlendShapeCount = static_cast<int>(BlendShapeEnum::Max);

// Must keep the enum's order: `eyeBlink_L` is 8, and so is its place here. The compiler rejects a
// surplus name, but a forgotten one would leave an empty view at the end.
inline constexpr std::array<std::string_view, kBlendShapeCount> kBlendShapeNames = {
    "browDown_L",      "browDown_R",    "browInnerUp",  "browOuterUp_L",    "browOuterUp_R",    "cheekPuff",
    "cheekSquint_L",   "cheekSquint_R", "eyeBlink_L",   "eyeBlink_R",       "eyeLookDown_L",    "eyeLookDown_R",
    "eyeLookIn_L",     "eyeLookIn_R",   "eyeLookOut_L", "eyeLookOut_R",     "eyeLookUp_L",      "eyeLookUp_R",
    "eyeSquint_L",     "eyeSquint_R",   "eyeWide_L",    "eyeWide_R",        "jawForward",       "jawLeft",
    "jawOpen",         "jawRight",      "mouthClose",   "mouthDimple_L",    "mouthDimple_R",    "mouthFrown_L",
    "mouthFrown_R",    "mouthFunnel",   "mouthLeft",    "mouthLowerDown_L", "mouthLowerDown_R", "mouthPress_L",
    "mouthPress_R",    "mouthPucker",   "mouthRight",   "mouthRollLower",   "mouthRollUpper",   "mouthShrugLower",
    "mouthShrugUpper", "mouthSmile_L",  "mouthSmile_R", "mouthStretch_L",   "mouthStretch_R",   "mouthUpperUp_L",
    "mouthUpperUp_R",  "noseSneer_L",   "noseSneer_R"};

}  // namespace quorva::face
