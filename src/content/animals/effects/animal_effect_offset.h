#pragma once

#include "core/behaviour/vop_data_property.h"
#include "core/util/transform_pose_data.h"

namespace quorva::animals {

/// Where the effects of a landing go. Packages may carry it; nothing reads it.
struct AnimalSpawnEffectOffset {
  core::TransformPoseData parentPose;
  core::TransformPoseData underEffPose;

  QUORVA_DESCRIBE(AnimalSpawnEffectOffset, void, Fields(parentPose, underEffPose));
};

class AnimalEffectOffsetProperty final : public core::VOPDataProperty<AnimalSpawnEffectOffset> {
  QUORVA_DESCRIBE(AnimalEffectOffsetProperty, VOPDataProperty);
};

}  // namespace quorva::animals
