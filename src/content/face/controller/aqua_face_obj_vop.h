#pragma once

#include "core/behaviour/vop_data_property.h"

namespace quorva::content::face {

/// The aquarium's goggles, tagged "AquaFace": worn like a mask of the category "WaterGlass". The template's root
/// carries a `FaceContentRegion` whose first child is the goggles' pivot.
struct AquaFaceObjVOP {
  AssetRef<Template> waterGlasses;

  QUORVA_DESCRIBE(AquaFaceObjVOP, void, Fields(waterGlasses));
};

class AquaFaceObjVOPProperty final : public core::VOPDataProperty<AquaFaceObjVOP> {
  QUORVA_DESCRIBE(AquaFaceObjVOPProperty, VOPDataProperty);
};

}  // namespace quorva::content::face
