#pragma once

#include <string>
#include <vector>

#include "core/behaviour/vop_data_property.h"
#include "core/util/transform_pose_data.h"
#include "platform/base/shared.h"

namespace quorva {
class AnimatorController;
class AudioClip;
class Material;
}  // namespace quorva

namespace quorva::volumetric {

/// A piece of stage music under the key that an effect record names.
struct BgmData {
  std::string key;
  AssetRef<AudioClip> cilp;

  QUORVA_DESCRIBE(BgmData, void, Fields(key, cilp));
};

/// A stage that a package brings ("Stage"). Records are shared, so that a performer knows the stage object it made
/// for each one by the record itself.
struct Quorva4D_Stage_VOP {
  AssetRef<Template> stageObj;  ///< Its root carries a `Quorva4D_StageController`.
  std::vector<BgmData> bgmList;

  QUORVA_DESCRIBE(Quorva4D_Stage_VOP, void, Fields(stageObj, bgmList));
};

/// An effect sequence with the stage music and stage animation that go with it ("VFX").
struct Quorva4D_VFX_VOP {
  AssetRef<Template> timeLine;  ///< Its root holds the director of the sequence.
  std::string key;              ///< The `BgmData` key of the music.
  std::string stageAnimationKey;

  QUORVA_DESCRIBE(Quorva4D_VFX_VOP, void, Fields(timeLine, key, stageAnimationKey));
};

/// The performer's own material ("Material").
struct Quorva4D_Material_VOP {
  AssetRef<Material> material;

  QUORVA_DESCRIBE(Quorva4D_Material_VOP, void, Fields(material));
};

/// The performer's own animation controller ("Animation").
struct Quorva4D_Animation_VOP {
  AssetRef<AnimatorController> aniamtor;

  QUORVA_DESCRIBE(Quorva4D_Animation_VOP, void, Fields(aniamtor));
};

/// The scale limits and start scale of a package's performer ("VideoInfo").
struct Quorva4D_VideoInfo_VOP {
  Vec2 ObjectSize{1};  ///< x the smallest, y the largest scale that pinching allows.
  float ObjectDefaultSize = 1;

  QUORVA_DESCRIBE(Quorva4D_VideoInfo_VOP, void, Fields(ObjectSize, ObjectDefaultSize));
};

class Quorva4D_Stage_VOP_Property final : public core::VOPDataProperty<Shared<Quorva4D_Stage_VOP>> {
  QUORVA_DESCRIBE(Quorva4D_Stage_VOP_Property, VOPDataProperty);
};

class Quorva4D_VFX_VOP_Property final : public core::VOPDataProperty<Shared<Quorva4D_VFX_VOP>> {
  QUORVA_DESCRIBE(Quorva4D_VFX_VOP_Property, VOPDataProperty);
};

class Quorva4D_Material_VOP_Property final : public core::VOPDataProperty<Shared<Quorva4D_Material_VOP>> {
  QUORVA_DESCRIBE(Quorva4D_Material_VOP_Property, VOPDataProperty);
};

class Quorva4D_Animation_VOP_Property final : public core::VOPDataProperty<Shared<Quorva4D_Animation_VOP>> {
  QUORVA_DESCRIBE(Quorva4D_Animation_VOP_Property, VOPDataProperty);
};

class Quorva4D_VideoInfoProperty final : public core::VOPDataProperty<Shared<Quorva4D_VideoInfo_VOP>> {
  QUORVA_DESCRIBE(Quorva4D_VideoInfoProperty, VOPDataProperty);
};

/// A performer's pose in the house content ("VideoPose").
class HouseVideoPoseVOPProperty final : public core::VOPDataProperty<core::TransformPoseData> {
  QUORVA_DESCRIBE(HouseVideoPoseVOPProperty, VOPDataProperty);
};

}  // namespace quorva::volumetric
