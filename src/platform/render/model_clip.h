#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/assets/asset.h"

namespace quorva {

/// The keys of one property of one object of a model, already in our left-handed space.
struct ModelChannel {
  enum class Property {
    Position,    ///< Local; three numbers a value.
    Rotation,    ///< Local; x, y, z, w.
    Scale,       ///< Local; three numbers.
    BlendShape,  ///< One number, 0 to 100, for the `SkinnedMeshRenderer` on that object.
  };
  enum class Interpolation { Step, Linear, Cubic };

  std::string path;  ///< From the model's root, as in "Hips/Spine/Head".
  Property property = Property::Position;
  std::string blendShape;  ///< The shape's name.
  Interpolation interpolation = Interpolation::Linear;

  std::vector<float> times;   ///< Seconds; never empty, never falling.
  std::vector<float> values;  ///< One value for each time.
  /// Slopes for each second, laid out as `values`; only for `Cubic`.
  std::vector<float> inTangents;
  std::vector<float> outTangents;
};

/// One animation of a model.
struct ModelClip {
  std::string name;
  float length = 0;  ///< Seconds.
  std::vector<ModelChannel> channels;
};

/// How animation, which lies above rendering, makes its own asset of a model's clip. That asset becomes the part of the
/// model that bears the clip's name ("pet.glb#Walk"). Without a factory, clips are left out.
void SetModelClipFactory(std::function<AssetRef<Asset>(ModelClip)> factory);

}  // namespace quorva
