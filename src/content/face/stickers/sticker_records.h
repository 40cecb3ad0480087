#pragma once

#include <string>

#include "capture/ui/sticker_selection.h"
#include "content/face/dialogue/previous_life_dialogue_property.h"
#include "core/behaviour/vop_data_property.h"
#include "platform/render/texture.h"

namespace quorva::content::face {

using capture::FaceTrackingButtonData;
using capture::StickerType;

/// The payload of a sticker object: the sticker's template and its kind.
struct StickerProperty {
  StickerType stickerType = StickerType::HairBand;
  AssetRef<Template> stickerObject;  ///< Its root carries an `IFaceTrackingRegion`.
  std::string id;

  QUORVA_DESCRIBE(StickerProperty, void, Fields(stickerType, stickerObject, id));
};

class StickerPropertyData final : public core::VOPDataProperty<StickerProperty> {
  QUORVA_DESCRIBE(StickerPropertyData, VOPDataProperty);
};

QUORVA_ENUM(PreviousLifeStickerType, Sticker);

/// The payload of a previous-life object: one of the roulette's stickers, in its place in the order.
struct PreviousLifeProperty {
  int orderNum = 0;
  AssetRef<Template> stickerObject;
  PreviousLifeStickerType stickerTypeInfo = PreviousLifeStickerType::Sticker;  ///< Read by nothing.
  StickerType newStickerTypeInfo = StickerType::Sticker;
  std::string id;

  QUORVA_DESCRIBE(PreviousLifeProperty, void, Fields(orderNum, stickerObject, stickerTypeInfo, newStickerTypeInfo, id));
};

/// A previous-life object of a package. Unloading it releases the template with the meshes, materials and textures
/// that only it holds; shaders and built-in meshes, which the whole player shares, stay.
class PreviousLifePropertyData final : public core::VOPDataProperty<PreviousLifeProperty> {
 public:
  void TextureClear() override;

 private:
  QUORVA_DESCRIBE(PreviousLifePropertyData, VOPDataProperty);
};

/// A sticker's picture for a list.
struct FaceTrackingThumbnailProperty {
  AssetRef<Texture> texture;
  std::string id;

  QUORVA_DESCRIBE(FaceTrackingThumbnailProperty, void, Fields(texture, id));
};

class FaceTrackingThumbPropertyData final : public core::VOPDataProperty<FaceTrackingThumbnailProperty> {
  QUORVA_DESCRIBE(FaceTrackingThumbPropertyData, VOPDataProperty);
};

/// A previous life with its dialogue.
struct PreviousLifeVOPdata {
  bool DataCheck() const { return data && DialogueData; }

  Shared<PreviousLifeProperty> data;
  Shared<PreviousLifeDialogueProperty> DialogueData;
};

}  // namespace quorva::content::face
