/*
 * Places a mask's parts on the tracked face, whichever AR back end supplies it. A request picks
 * the back end's adapter, the tracking query shows or hides the face attachment, and each region
 * update reads fresh face data through the adapter. Every child of a region is paired with a code
 * that is either a vertex of the face mesh or a special placement. Until an adapter is set, the
 * face counts as untracked and updates do nothing.
 */
#include "content/face/controller/face_content_controller.h"

#include "ar/session/ar_camera_manager.h"
#include "content/face/controller/face_channels.h"
#include "content/face/controller/face_content_controller_for_ar_core.h"
#include "content/face/controller/face_content_controller_for_ar_foundation.h"
#include "core/behaviour/memory_release_controller.h"
#include "core/logging/dev_tool.h"
#include "platform/base/log.h"

namespace quorva::content::face {
namespace {

using Bus = core::MessageCustomer_Base;

constexpr float kBodyTurnLimit = 15;   // Degrees either side of straight ahead.
constexpr float kBodyDepth = 0.0481f;  // Metres along the face's forward axis.
constexpr float kRollSlide = 0.03f;    // Metres sideways for 30 degrees of roll.

}  // namespace

float ClampToBodyTurn(float degrees) {
  // Expects an angle from 0 to 360, where the upper half means a negative turn: 40 becomes 15, 350
  // stays, and 300 becomes 345, that is -15.
  return degrees <= 180 ? std::min(degrees, kBodyTurnLimit) : std::max(degrees, 360 - kBodyTurnLimit);
}

void FaceContentController::SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) {
  customer.Subscription_EventMessage(C_FAC::Req_SetARFaceController, this, &FaceContentController::SetARFaceController);
  customer.Subscription_UniqueEventMessage(C_FAC::Req_U_IsFaceTracking, this, &FaceContentController::IsFaceTracking);
  customer.Subscription_EventMessage(C_FAC::Req_UpdateFaceMskRegions, this,
                                     &FaceContentController::UpdateFaceMaskRegions);
}

void FaceContentController::OnDestroy() {
  if (interfaceObject) DestroyImmediate(interfaceObject);
  core::MemoryReleaseController::ReferenceRelease(this);
}

void FaceContentController::SetARFaceController(Arguments) { SetInterface(); }

bool FaceContentController::IsFaceTracking(Arguments) { return CheckAugmentFace(); }

void FaceContentController::UpdateFaceMaskRegions(Arguments args) { UpdateRegions(args.Or<Ref<FaceContentRegion>>(0)); }

void FaceContentController::SetInterface() {
  arCameraType = ar::ARCameraManager::ARType();
  interfaceObject = SceneObject::Create("ARFaceController Interface", GetTransform());
  // Every back end other than ARFoundation gets the ARCore adapter.
  if (arCameraType == ar::EARCamera::ARFoundation) {
    faceContentControllerInterface = interfaceObject->AddComponent<FaceContentControllerForARFoundation>();
  } else {
    faceContentControllerInterface = interfaceObject->AddComponent<FaceContentControllerForARCore>();
  }
  faceContentControllerInterface->Init();
  core::DevTool::SystemLog("FaceContentController", "SetInterface");
}

bool FaceContentController::CheckAugmentFace() {
  const bool tracked = faceContentControllerInterface && faceContentControllerInterface->CheckFaceTrackEnable();
  // The attachment's active flag doubles as the last known state, so repeated queries send a
  // message only when tracking changes. Without an attachment none is sent.
  if (faceAttachment && faceAttachment->Owner()->ActiveSelf() != tracked) {
    faceAttachment->Owner()->SetActive(tracked);
    Bus::SendEventMessage(C_FAC::Cb_FaceTrackingChange, tracked);
  }
  return tracked;
}

void FaceContentController::UpdateRegions(Ref<FaceContentRegion> arcoreRegion) {
  // A queued update may come after its mask was destroyed.
  if (!arcoreRegion || !faceContentControllerInterface || !faceContentControllerInterface->IsTracking()) return;
  // The adapter gets the attachment before its rotation is read for the regions below.
  faceContentControllerInterface->SetFaceAttachment(*faceAttachment);
  ExtraRegions(*arcoreRegion, faceAttachment->Rotation());
}

void FaceContentController::ExtraRegions(FaceContentRegion& region, Quat rotation) {
  faceContentControllerInterface->SetDataForFaceMesh(Mesh_Vertex, Normal_Vertex);
  // The region's offset is given in the face's axes; turning it here lets it be added to world
  // positions.
  const Vec3 offset = rotation * region.GetOffset(arCameraType);
  const std::vector<Ref<Transform>>& children = region.GetRegionChild();
  const std::vector<int>* const codes = region.GetRegionVertex(arCameraType);
  // No list for this back end means nothing to place and is passed over quietly, whereas an empty
  // list is logged.
  if (!codes) return;
  if (codes->empty()) return LogError("FaceContentController vertices is null");

  const Vec3 centre = faceAttachment->Position();
  // Child i goes with code i, and the shorter list ends the pairing.
  for (std::size_t i = 0; i < children.size() && i < codes->size(); ++i) {
    const int code = (*codes)[i];
    const Ref<Transform> child = children[i];
    if (code >= 0) {
      // A code past the tracked vertices leaves its child where it was, which also covers a frame
      // without vertices.
      if (!child || static_cast<std::size_t>(code) >= Mesh_Vertex.size()) continue;
      child->SetPosition(centre + rotation * Mesh_Vertex[static_cast<std::size_t>(code)] + offset);
      child->SetRotation(rotation);
    } else if (code == static_cast<int>(FaceContentRegionCode::FaceMesh)) {
      // UVs and indices are fetched only when a region asks for the whole mesh.
      faceContentControllerInterface->SetDataForFaceTexture(Mesh_UVs, MeshIndices);
      const Ref<ARCoreAugmentedFaceMeshFilter> sink = region.GetARCoreFaceMeshFilter();
      if (!sink) return;
      sink->SetPosition(centre + offset, faceAttachment->Rotation());
      // Empty normals are passed as null so that the sink computes them from the triangles.
      sink->_UpdateMesh(Mesh_Vertex, Normal_Vertex.empty() ? nullptr : &Normal_Vertex, Mesh_UVs, MeshIndices);
    } else if (code == static_cast<int>(FaceContentRegionCode::Body) ||
               code == static_cast<int>(FaceContentRegionCode::BodyRoll)) {
      if (child) PlaceOnBody(*child, FaceContentRegionCode(code), rotation, offset);
    }
  }
}

void FaceContentController::PlaceOnBody(Transform& child, FaceContentRegionCode code, Quat face, Vec3 offset) {
  const Quat body = faceContentControllerInterface->ReturnQuaternionForBody(face);
  // The face's turn relative to the body, so the limits below hold whichever way the body points.
  const Vec3 turn = EulerAngles(Inverse(body) * face);
  const float roll = ClampToBodyTurn(turn.z);
  // `Body` keeps the full pitch with limited yaw and roll; `BodyRoll` follows the limited roll
  // alone.
  const Quat held =
      code == FaceContentRegionCode::Body ? Euler(turn.x, ClampToBodyTurn(turn.y), roll) : Euler(0, 0, roll);
  child.SetRotation(body * held);
  // Brings the upper half of the circle below zero, 345 to -15, so that a roll to either side
  // slides the opposite way.
  const float signedRoll = roll > 180 ? roll - 360 : roll;
  // At the limit of 15 degrees the slide is 15 / 30 * 0.03 = 0.015 metres. It runs along the
  // child's own right axis, so the rotation has to be set first.
  child.SetPosition(faceAttachment->Position() + faceAttachment->Forward() * kBodyDepth +
                    child.Right() * (signedRoll / 30 * kRollSlide) + offset);
}

}  // namespace quorva::content::face
