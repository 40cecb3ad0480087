/*
 * Links the content's life cycle to the face over the bus, in two separate paths: one runs each
 * frame and feeds regions to the face controller, the other runs when a node starts.
 */
#include "content/face/controller/quorva_ar_face_bridge.h"

#include "content/face/controller/face_channels.h"
#include "content/face/controller/face_mask_records.h"

namespace quorva::content::face {
namespace {

using Bus = core::MessageCustomer_Base;

}  // namespace

void QuorvaARFaceBridge::Start() { Bus::ImmediateSendEventMessage(C_FAC::Req_SetARFaceController); }

void QuorvaARFaceBridge::FaceTrackingFrame() {
  if (!Bus::SendUniqueEventMessage<bool>(C_FAC::Req_U_IsFaceTracking)) return;
  FaceTrackingUpdate();
}

void QuorvaARFaceBridge::FaceTrackingUpdate() {
  // The list is asked for anew in each frame, so no record is kept here after the masks are
  // destroyed.
  const auto masks = Bus::SendUniqueEventMessage<std::vector<ARFaceMaskVOPData>>(C_FACMSK::Req_U_GetSelectedARMaskList);
  for (const ARFaceMaskVOPData& mask : masks) {
    if (mask.FaceMaskRegion) Bus::SendEventMessage(C_FAC::Req_UpdateFaceMskRegions, mask.FaceMaskRegion);
  }
}

void QuorvaARFaceBridge::ContentStart(const std::string& nodeType, const std::string& nodeId, const std::string&) {
  // Any type but "FAC-RND" ends as a mask request. The node id goes second, where the mask manager
  // reads it.
  const C_FACMSK request = nodeType == "FAC-RND" ? C_FACMSK::Req_RandomEventStart : C_FACMSK::Req_ARFaceMaskEnable;
  Bus::SendEventMessage(request, nodeType, nodeId);
}

}  // namespace quorva::content::face
