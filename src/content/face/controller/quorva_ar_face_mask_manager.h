#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/face/controller/face_mask_records.h"
#include "core/behaviour/quorva_ar_vop_behavior.h"

namespace quorva::content::face {

/// Turns each mask object of a node into a hidden instance under the mask parent, keeps them by object name, and shows
/// at most one of each category. The owner of `C_FACMSK`.
///
/// The mask parent is deactivated when this wakes, and nothing here activates it again: authored as the face
/// controller's face attachment, the masks show exactly while a face is tracked.
/// The instances are children of the mask parent, and are destroyed at once when the content's objects go.
class QuorvaARFaceMaskManager final : public core::QuorvaARVOPBehavior {
 public:
  /// Shows the mask, hiding the shown one of its category; selecting the shown mask again hides it.
  void ARMaskSelect(const std::string& nodeId, const std::string& maskKey);
  /// Hides every mask and forgets every selection.
  void DisableAllMask();
  std::vector<ARFaceMaskVOPData> GetSelectedARMaskList(Arguments args = {}) const;

  Ref<Transform> arMaskParent;

 private:
  void Awake() override;
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  void ContentStart(const std::string& nodeType, const std::string& nodeId, const std::string& metaInfo) override;
  void ARObjectDestory(const std::string& nodeId) override;

  /// The aquarium's goggles: a mask of the category "WaterGlass", announced only as a created mask.
  void AquaFaceConvert(const core::IVOPDataProperty& vop);
  void ARFaceMaskEnable(Arguments args);
  void MultipleARFaceMaskEnable(Arguments args);

  std::map<std::string, ARFaceMaskVOPData> d_FaceMaskData;
  std::map<std::string, std::string> d_SelectedFaceMaskCategory;
  std::string selectedVOPKey;

  QUORVA_DESCRIBE(QuorvaARFaceMaskManager, QuorvaARVOPBehavior, Fields(arMaskParent),
                  Methods(ARMaskSelect, DisableAllMask));
};

}  // namespace quorva::content::face
