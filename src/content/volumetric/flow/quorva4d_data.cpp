/*
 * Sorts a node's package objects by tag into maps under their own key, and remembers which video
 * and stage the next content start should select. A null object or an unknown tag changes nothing.
 */
#include "content/volumetric/flow/quorva4d_data.h"

namespace quorva::volumetric {

void Quorva4D_Data::InitContentData() {
  d_VideoPaths.clear();
  d_VideoInfos.clear();
  d_Stages.clear();
  d_VFXs.clear();
  VideoVOP = nullptr;
  StageVOP = nullptr;
}

void Quorva4D_Data::ConvertVOP(const AssetRef<core::IVOPDataProperty>& vop) {
  if (!vop) return;
  const std::string& key = vop->QELdata;
  const std::string& tag = vop->VOPTag;
  const Value payload = vop->VOPData();
  if (tag == VIDEO_VOP_TAG) {
    // A key that is already stored keeps its first path and does not move the selection.
    if (d_VideoPaths.try_emplace(key, payload.Or<std::string>()).second) VideoVOP = vop;
  } else if (tag == VFX_VOP_TAG) {
    d_VFXs.try_emplace(key, payload.Or<Shared<Quorva4D_VFX_VOP>>());
  } else if (tag == STAGE_VOP_TAG) {
    if (d_Stages.try_emplace(key, payload.Or<Shared<Quorva4D_Stage_VOP>>()).second) StageVOP = vop;
  } else if (tag == VIDEOINFO_VOP_TAG) {
    d_VideoInfos.try_emplace(key, payload.Or<Shared<Quorva4D_VideoInfo_VOP>>());
  }
}

}  // namespace quorva::volumetric
