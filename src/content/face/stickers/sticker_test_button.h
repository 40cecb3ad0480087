#pragma once

#include <string>

#include "content/face/controller/quorva_ar_face_mask_manager.h"
#include "core/behaviour/quorva_ar_vop_behavior.h"

namespace quorva::content::face {

/// For trying masks without a host: one button under `listContent` for each mask object that a node brings, which
/// selects that mask by the face-mask manager's rule.
/// The buttons are copies under `listContent`, and go with it.
class StickerTestButton final : public core::QuorvaARVOPBehavior {
 private:
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;

  std::string ARMaskVOPTag = "ARMaskVOP";
  Ref<SceneObject> buttonTemplate;
  Ref<Transform> listContent;
  Ref<QuorvaARFaceMaskManager> maskManager;

  QUORVA_DESCRIBE(StickerTestButton, QuorvaARVOPBehavior,
                  Fields(ARMaskVOPTag, buttonTemplate, listContent, maskManager));
};

}  // namespace quorva::content::face
