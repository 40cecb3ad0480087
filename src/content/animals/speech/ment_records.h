#pragma once

#include <string>
#include <vector>

#include "core/behaviour/vop_data_property.h"

/// What animals say. A "ment" is one line. `AnimalMentController` keeps a copy of the node's record.
namespace quorva::animals {

struct MotionMentData {
  std::string motionName;
  std::vector<std::string> mentIds;  ///< Ids of global texts.

  QUORVA_DESCRIBE(MotionMentData, void, Fields(motionName, mentIds));
};

struct AnimalMentProperty {
  std::string headBoneName;  ///< A piece of the bone's name; empty means "head", in any case.
  Vec3 mentUIOffset;         ///< Of the bubble from that bone, along the pet's axes and at its scale.
  std::vector<MotionMentData> motionMentDatas;

  QUORVA_DESCRIBE(AnimalMentProperty, void, Fields(headBoneName, mentUIOffset, motionMentDatas));
};

/// Tagged "AnimalMent".
class AnimalMentVOPProperty final : public core::VOPDataProperty<AnimalMentProperty> {
  QUORVA_DESCRIBE(AnimalMentVOPProperty, VOPDataProperty);
};

/// The lines of one language. Nothing reads it.
struct GlobalMiniAnimalMent {
  std::string language;
  int MotionCount = 0;
  std::vector<int> MotionByMentIndex;
  std::vector<std::string> Ment;

  QUORVA_DESCRIBE(GlobalMiniAnimalMent, void, Fields(language, MotionCount, MotionByMentIndex, Ment));
};

}  // namespace quorva::animals
