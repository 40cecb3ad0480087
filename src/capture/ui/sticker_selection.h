#pragma once

#include <string>

#include "platform/assets/template.h"
#include "platform/base/enum.h"
#include "platform/base/shared.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/show.h"

namespace quorva::capture {

/// The kinds of face sticker.
QUORVA_ENUM(StickerType, HairBand, FacePaint, CheerMessage, Sticker);

/// One sticker that the user can pick: its template, its kind and the package key that names it.
struct FaceTrackingButtonData {
  FaceTrackingButtonData() = default;
  /// A given flag's active state says whether the button starts selected.
  FaceTrackingButtonData(StickerType type, std::string key, AssetRef<Template> stickerObject,
                         Ref<SceneObject> selectFlag = {})
      : stickerObject(std::move(stickerObject)),
        type(type),
        key(std::move(key)),
        isSelect(selectFlag && selectFlag->ActiveSelf()),
        selectFlag(selectFlag) {}

  /// Shows or hides the selected marker, if the button has one.
  void SetSelectFlag(bool shown) {
    isSelect = shown;
    SetShown(selectFlag, shown);
  }

  AssetRef<Template> stickerObject;
  StickerType type = StickerType::HairBand;
  std::string key;  ///< Unique among the buttons.
  int sortNum = 0;
  bool isSelect = false;
  Ref<SceneObject> selectFlag;  ///< May be none.
};

/// What the sticker content offers capture's own sticker widgets: the rule of a pick. Lives on the sticker
/// content's manager object.
class StickerSelection : public Behaviour {
 public:
  /// Creates the button's sticker, replacing those of its kind, or removes it when it is already on the face.
  virtual void OnStickerSelect(const std::string& nodeId, Shared<FaceTrackingButtonData> itemInfo) = 0;

 private:
  QUORVA_DESCRIBE(StickerSelection, Behaviour);
};

}  // namespace quorva::capture
