#pragma once

#include <string>
#include <vector>

#include "platform/reflect/codec.h"

namespace quorva {

QUORVA_ENUM(Interpolation, Step, Linear, Cubic);

/// A value of up to four numbers at a time, in seconds. Authored as [time, number, ...].
struct CurveKey {
  float time = 0;
  Vec4 value;
  Vec4 inTangent;  ///< Slopes for `Cubic`. Those of authored keys are level, so the value eases from key to key.
  Vec4 outTangent;
};

QUORVA_DECLARE_CODEC(CurveKey);

/// The keys of one property of one object: {"path": "Arm", "property": "localScale", "keys": [[0, 1, 1, 1], ...]}.
///
/// Without a `component`, the property is one of
///   "localPosition", "localScale", "localRotation" (x, y, z, w), "localEulerAngles", "active",
///   "blendShape.Smile" (0 to 100), "materialFloat._Alpha", "materialColor._Color".
/// With one, it is a described field of that class: a flag, number, vector or colour. It is set through the
/// described method "Set" + its name, if there is one. A flag is on from 0.5.
struct AnimationCurve {
  /// Constant before the first key and after the last.
  Vec4 Evaluate(float time) const;

  std::string path;  ///< From the animator's object; empty for that object.
  std::string component;
  std::string property;
  Interpolation interpolation = Interpolation::Linear;
  std::vector<CurveKey> keys;  ///< At least one, in order of time.

 private:
  void AfterLoad();

  QUORVA_DESCRIBE(AnimationCurve, void, Fields(path, component, property, interpolation, keys));
};

}  // namespace quorva
