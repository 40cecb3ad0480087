/*
 * Poses the stickers from the tracked face. SetInterface must run first: without the back end it
 * makes, no face counts as present and no region is updated. CheckAugmentFace shows or hides the
 * attachment; _UpdateRegions moves it and hands its rotation to ExtraRegions, which refills the
 * shared mesh vectors and then either feeds them to the face paint mesh or places the coded
 * children. Only the body placement builds on the previous call, through lastQuaternion and its
 * parts' own rotations.
 */
#include "content/face/stickers/ar_core_face_tracking_controller.h"

#include "ar/session/ar_camera_manager.h"
#include "core/behaviour/memory_release_controller.h"
#include "core/util/device_rotation.h"
#include "platform/base/log.h"

namespace quorva::content::face {
namespace {

constexpr float kBodyDepth = 0.0481f;  // Metres along the face's forward axis.
constexpr float kRollSlide = 0.03f;    // Metres sideways for 30 degrees of the yaw part's roll.

/// Within 15 degrees of straight ahead, bounds included; angles in [0, 360).
bool InDeadZone(float degrees) { return (degrees >= 345 && degrees <= 360) || (degrees >= 0 && degrees <= 15); }

}  // namespace

void ARCoreFaceTrackingController::SetInterface() {
  interfaceObject = SceneObject::Create("ARFaceController Interface", GetTransform());
  // AltFace takes the second branch too, so it shares the Android class and differs only in the
  // vertex numbers of VertexPositionFor.
  if (ar::ARCameraManager::ARType() == ar::EARCamera::ARFoundation) {
    faceTrackInterface = interfaceObject->AddComponent<FaceTrackingInfoForIOS>();
  } else {
    faceTrackInterface = interfaceObject->AddComponent<FaceTrackingInfoForAndroid>();
  }
}

void ARCoreFaceTrackingController::OnDestroy() {
  if (interfaceObject) DestroyImmediate(interfaceObject);
  core::MemoryReleaseController::ReferenceRelease(this);
}

bool ARCoreFaceTrackingController::CheckAugmentFace() {
  const bool present = faceTrackInterface && faceTrackInterface->IsTracking();
  if (faceAttachment && faceAttachment->Owner()->ActiveSelf() != present) faceAttachment->Owner()->SetActive(present);
  return present;
}

void ARCoreFaceTrackingController::_UpdateRegions(capture::StickerType stickerType, IFaceTrackingRegion& region) {
  if (!faceTrackInterface || !faceAttachment) return;
  const bool trackable = faceTrackInterface->IsARFaceTrackable();
  // While the face is not trackable the attachment keeps its last pose, and the regions are still
  // placed from that pose. The rotation below is read after this move, so it belongs to the same
  // update.
  if (trackable) faceTrackInterface->SetFaceAttachment(*faceAttachment);
  faceTrackInterface->UpdateTrackingInfo(trackable);
  ExtraRegions(stickerType, region, faceAttachment->Rotation());
}

void ARCoreFaceTrackingController::ExtraRegions(capture::StickerType stickerType, IFaceTrackingRegion& region,
                                                Quat rotation) {
  faceTrackInterface->_UpdateMeshInfo(Mesh_Vertex, Normal_Vertex);
  const Vec3 offset = rotation * region.GetOffset();
  const Vec3 centre = faceAttachment->Position();
  if (stickerType == capture::StickerType::FacePaint) {
    faceTrackInterface->_UpdateMeshTextureInfo(Mesh_UVs, MeshIndices);
    const Ref<ARCoreAugmentedFaceMeshFilter> sink = region.GetARCoreFaceMeshFilter();
    if (!sink) return;
    sink->SetPosition(centre + offset, faceAttachment->Rotation());
    sink->_UpdateMesh(Mesh_Vertex, Normal_Vertex.empty() ? nullptr : &Normal_Vertex, Mesh_UVs, MeshIndices);
    const float depth = faceTrackInterface->IsOppositeDirection() ? -1.0f : 1.0f;
    sink->GetTransform()->SetLocalScale({1, 1, depth});
    return;
  }
  const std::vector<Ref<Transform>>& children = region.GetRegionChild();
  const std::vector<FaceRegionPos>& codes = region.GetRegionVertex();
  // A child without a code, or one that is gone, is skipped: the others are still placed.
  for (std::size_t i = 0; i < children.size() && i < codes.size(); ++i) {
    const Ref<Transform> child = children[i];
    if (!child) continue;
    switch (codes[i]) {
      case FaceRegionPos::LipUp:
      case FaceRegionPos::ForeheadCenter:
      case FaceRegionPos::Chin: {
        const int vertex = GetVertexPosition(codes[i]);
        // The mesh can be empty or shorter than the index; the child then keeps its last pose.
        if (vertex < 0 || static_cast<std::size_t>(vertex) >= Mesh_Vertex.size()) continue;
        // Vertices are relative to the face, so they are rotated and then moved to its centre; the
        // offset was already rotated above.
        child->SetPosition(centre + rotation * Mesh_Vertex[static_cast<std::size_t>(vertex)] + offset);
        child->SetRotation(rotation);
        break;
      }
      case FaceRegionPos::Body:
        PlaceOnBody(*child, rotation, offset);
        break;
      default:
        break;
    }
  }
}

void ARCoreFaceTrackingController::PlaceOnBody(Transform& body, Quat face, Vec3 offset) {
  // The yaw part is child 0; the roll part sits two levels below it.
  const Ref<Transform> yaw = body.ChildCount() > 0 ? body.Child(0) : nullptr;
  const Ref<Transform> pivot = yaw && yaw->ChildCount() > 0 ? yaw->Child(0) : nullptr;
  const Ref<Transform> roll = pivot && pivot->ChildCount() > 0 ? pivot->Child(0) : nullptr;
  // The check comes before the first change, so a body without the full chain is left untouched.
  if (!roll) return;

  body.SetRotation(face);
  const Quat inBodyFrame = faceTrackInterface->ReturnQuaternionForBody(face);
  const float phoneRoll = quorva::EulerAngles(core::DeviceRotation::Get()).z;
  const Quat current = Euler(0, 0, -phoneRoll) * inBodyFrame;
  // The turn from the current rotation back to the last one. Setting the body's rotation carried
  // its parts along with the face, and this undoes it: when the yaw goes from 20 to 25 degrees,
  // change.y is 355, the same as -5, and the yaw part stays where it pointed.
  const Vec3 change = quorva::EulerAngles(Inverse(current) * lastQuaternion);
  yaw->SetRotation(yaw->Rotation() * Euler(0, change.y, 0));
  roll->SetRotation(roll->Rotation() * Euler(0, 0, change.z));

  const Vec3 turn = quorva::EulerAngles(current);
  Vec3 yawAngles = yaw->LocalEulerAngles();
  // Near straight ahead the part is lined up with the face again, which also drops what the small
  // steps have added up: a turn of 350 clears the angle, one of 20 keeps it.
  if (InDeadZone(turn.y)) yawAngles.y = 0;
  yaw->SetLocalEulerAngles(yawAngles);
  Vec3 rollAngles = roll->LocalEulerAngles();
  if (InDeadZone(turn.z)) rollAngles.z = 0;
  roll->SetLocalEulerAngles(rollAngles);
  lastQuaternion = current;

  // Brings the angle into (-180, 180] so that the slide has a side: 345 becomes -15, which moves
  // the body 0.015 m against its right axis.
  const float slide = yawAngles.z > 180 ? yawAngles.z - 360 : yawAngles.z;
  const Vec3 forward = faceAttachment->Forward() * (faceTrackInterface->IsOppositeDirection() ? -1.0f : 1.0f);
  body.SetPosition(faceAttachment->Position() + forward * kBodyDepth + body.Right() * (slide / 30 * kRollSlide) +
                   offset);
}

int ARCoreFaceTrackingController::GetVertexPosition(FaceRegionPos originVertex) const {
  return VertexPositionFor(ar::ARCameraManager::ARType(), originVertex);
}

int ARCoreFaceTrackingController::VertexPositionFor(ar::EARCamera type, FaceRegionPos originVertex) {
  if (originVertex == FaceRegionPos::None) {
    LogError("Can't change correct VertexPos !!!");
    return -1;
  }
  const bool foundation = type == ar::EARCamera::ARFoundation;
  const bool alternative = type == ar::EARCamera::AltFace;
  // Any other back end uses the code's own value as the vertex index. Chin, for example, is 35 on
  // ARFoundation and 32 on AltFace.
  if (!foundation && !alternative) return static_cast<int>(originVertex);
  switch (originVertex) {
    case FaceRegionPos::LipUp:
      return foundation ? 21 : 40;
    case FaceRegionPos::ForeheadCenter:
      return foundation ? 20 : 22;
    case FaceRegionPos::Chin:
      return foundation ? 35 : 32;
    default:
      return static_cast<int>(originVertex);
  }
}

}  // namespace quorva::content::face
