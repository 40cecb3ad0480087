#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/math/geometry.h"
#include "platform/reflect/describe.h"

/// The records by which a package says how its objects are shown. Each comes as JSON text.
namespace quorva::ar {

struct SpawnPoseData {
  std::string targetName;
  float previewDistance = 0;  ///< Metres before the camera.
  float previewScale = 0;
  float maxDistance = 0;  ///< The camera's distance at which an object lands with `maxScale`.
  float maxScale = 0;
  float minScale = 0;
  Vec3 anchorOffsetPos;
  Vec3 anchorOffsetAngles;
  Vec3 customScale;  ///< If it is not zero, this and the offsets are the pose on the anchor.

  QUORVA_DESCRIBE(SpawnPoseData, void,
                  Fields(targetName, previewDistance, previewScale, maxDistance, maxScale, minScale, anchorOffsetPos,
                         anchorOffsetAngles, customScale));
};

/// The text tagged "SpawnPoseInfo".
struct SpawnPoseDataJson {
  std::optional<std::vector<SpawnPoseData>> spawnPoseDatas;

  QUORVA_DESCRIBE(SpawnPoseDataJson, void, Fields(spawnPoseDatas));
};

/// The pose of one descendant of an effect.
struct EffectPoseData {
  std::string targetName;
  Vec3 localPosition;
  Vec3 localRotation;
  Vec3 localScale;

  QUORVA_DESCRIBE(EffectPoseData, void, Fields(targetName, localPosition, localRotation, localScale));
};

struct AnimalEffectPoseData {
  std::string animalName;
  std::vector<EffectPoseData> poseDatas;

  QUORVA_DESCRIBE(AnimalEffectPoseData, void, Fields(animalName, poseDatas));
};

/// The text tagged "AnimalEffectPoseData".
struct AnimalEffectDataInfo {
  std::optional<std::vector<AnimalEffectPoseData>> animalPoseDatas;

  QUORVA_DESCRIBE(AnimalEffectDataInfo, void, Fields(animalPoseDatas));
};

/// The entry under an object's name, or else under the part of that before the first "_". Null without one.
template <class Record>
const Record* FindByObjectName(const OrderedMap<std::string, Record>& table, std::string_view name) {
  const Record* const exact = table.Find(name);
  return exact ? exact : table.Find(name.substr(0, name.find('_')));
}

}  // namespace quorva::ar
