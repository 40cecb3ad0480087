#pragma once

#include <string>
#include <vector>

#include "content/face/stickers/face_tracking_manager.h"
#include "core/behaviour/quorva_ar_vop_behavior.h"

namespace quorva::content::face {

/// Turns each object of a sticker node into a button of the manager's table, and picks the node's sticker (the last
/// object converted) when the node starts. When the content's objects go, every sticker is removed; the buttons stay,
/// so that a node picked again is a second pick of its sticker.
class LoadFaceTrackingButtonData : public core::QuorvaARVOPBehavior {
 public:
  using StickerAction = Callback<void(const AssetRef<Template>&)>;

  /// Hands the template of each button with the key to the action; nothing without one.
  virtual void DownLoadSticker(const std::string& id, const StickerAction& action);
  /// Picks the key's sticker; true, and nothing else, when there is no button for the key.
  virtual bool ButtonSelectAction(const std::string& key, const std::string& nodeId);

  OrderedMap<std::string, Shared<FaceTrackingButtonData>>& faceTrackingButtonDataDic() const {
    return faceTrackingManager->faceTrackingButtonDataDic;
  }

  Ref<FaceTrackingManager> faceTrackingManager;

 protected:
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  void ContentStart(const std::string& nodeType, const std::string& nodeId, const std::string& metaInfo) override;
  void ARObjectDestory(const std::string& nodeId) override;

  virtual void AddSticker(const std::string& nodeId, const AssetRef<core::IVOPDataProperty>& vop);
  /// Whether the table holds a button for the key whose template is still loaded. One whose template was freed with
  /// its package is taken out, so that the object's new conversion replaces it.
  bool HasLiveButton(const std::string& key);

  std::string selectedARMaskKey;

 private:
  QUORVA_DESCRIBE(LoadFaceTrackingButtonData, QuorvaARVOPBehavior, Fields(faceTrackingManager));
};

/// The previous-life content's loader: its buttons keep the objects' order, the dialogue objects are collected, and a
/// "PVL-RND" node starts the roulette instead of a pick.
class LoadFaceTrackingButtonData_PreviousLife final : public LoadFaceTrackingButtonData {
 public:
  static bool IsRandomSelect() { return isRandomSelect; }
  void DownLoadSticker(const std::string& id, const StickerAction& action) override;

  /// In order-number order once a node has started; never emptied while the content runs.
  std::vector<AssetRef<PreviousLifeDialoguePropertyData>> previousLifeDialogueProperties;

 protected:
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  void ContentStart(const std::string& nodeType, const std::string& nodeId, const std::string& metaInfo) override;

 private:
  static inline bool isRandomSelect = false;

  QUORVA_DESCRIBE(LoadFaceTrackingButtonData_PreviousLife, LoadFaceTrackingButtonData);
};

}  // namespace quorva::content::face
