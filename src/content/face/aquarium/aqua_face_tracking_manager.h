#pragma once

#include "content/face/controller/quorva_ar_face_bridge.h"

namespace quorva::aquarium {

/// The face bridge of the aquarium, which also keeps a face anchor: under the goggles' pivot, as big as the face,
/// turned toward the AR camera and upright as the phone is held.
/// Both transforms are authored in the aquarium's template and only referred to; the pivot belongs to the mask made
/// last, and reads as none once that mask goes.
class AquaFaceTrackingManager final : public content::face::QuorvaARFaceBridge {
 public:
  Ref<Transform> faceAnchor;      ///< Moved by this component.
  Ref<Transform> faceAttachment;  ///< Follows the tracked face.

 private:
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;
  void FaceTrackingFrame() override;

  void OnCreateARFaceMask(Arguments args);
  void UpdateFaceAnchor();

  Ref<Transform> currentFacePivot;

  QUORVA_DESCRIBE(AquaFaceTrackingManager, QuorvaARFaceBridge, Fields(faceAnchor, faceAttachment));
};

}  // namespace quorva::aquarium
