#pragma once

#include <vector>

#include "platform/assets/template.h"

namespace quorva::animals {

struct PlacePose {
  Vec3 localPosition;
  Vec3 localEulerAngle;

  QUORVA_DESCRIBE(PlacePose, void, Fields(localPosition, localEulerAngle));
};

/// For authoring: lays out copies of an animal for still pictures.
/// The copies hang under `PlacedParent`, and are kept for the next layout.
class AnimalStickerMaker final : public Component {
 public:
  /// Gives each pose a copy, using first those that are there already.
  void Start_PoseSetting();

 private:
  AssetRef<Template> AnimalPrefab;
  Ref<Transform> PlacedParent;
  float DefaultScale = 1;
  std::vector<PlacePose> PoseList;

  QUORVA_DESCRIBE(AnimalStickerMaker, Component, Fields(AnimalPrefab, PlacedParent, DefaultScale, PoseList),
                  Methods(Start_PoseSetting));
};

}  // namespace quorva::animals
