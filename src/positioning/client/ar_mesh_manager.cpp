/*
 * Hangs AR objects under one named anchor per mesh map, and converts between the AR world, UTM and
 * minimap pixels. Moving an anchor moves the objects under it, so a new position answer needs to
 * update only the anchor. GetVpsTransformToUnityWorld stores the device's place in UTM, and
 * GetPositionInMiniMap applies that stored correction to later camera poses, so the first must
 * have run before the second gives a useful place. Calls that name an unknown map do nothing or
 * return a default pose, except that adding an object creates the map.
 */
#include "positioning/client/ar_mesh_manager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/base/log.h"
#include "platform/device/sensors.h"

namespace quorva::positioning {
namespace {

std::string Text(Vec3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

}  // namespace

// The anchor takes its name from the member, not from the parameter, which has been moved from by
// then.
ArMeshMap::ArMeshMap(std::string name) : mName(std::move(name)), mCoordinateAnchor(SceneObject::Create(mName)) {}

void ArMeshMap::UpdateCoordinateAnchor(const Pose& pose, Vec3 scale) {
  if (!mCoordinateAnchor) return;
  const Ref<Transform> anchor = mCoordinateAnchor->GetTransform();
  anchor->SetWorldPose(pose);
  anchor->SetLocalScale(scale);
}

void ArMeshMap::AddArObject(Ref<SceneObject> object, const Pose& localPose, Vec3 scale) {
  if (!object || !mCoordinateAnchor) return;
  const Ref<Transform> transform = object->GetTransform();
  // Parenting comes first, so that the position, rotation and scale set below are measured from
  // the anchor.
  transform->SetParent(mCoordinateAnchor->GetTransform(), Keep::LocalPose);
  transform->SetLocalPosition(localPose.position);
  transform->SetLocalRotation(localPose.rotation);
  transform->SetLocalScale(scale);
  mArObjectList.push_back(object);
}

// The anchor itself stays, so the map can take new objects at the same place.
void ArMeshMap::Release() {
  for (const Ref<SceneObject>& object : mArObjectList) {
    if (object) Destroy(object);
  }
  mArObjectList.clear();
}

ArMeshManager::ArMeshManager() { LogInfo(">> create ArMeshManager"); }

ArMeshManager& ArMeshManager::Instance() { return Single<ArMeshManager>::Instance(); }

void ArMeshManager::AddArObjectOnMeshMap(const std::string& meshName, Ref<SceneObject> object, const Pose& localPose,
                                         Vec3 scale) {
  auto found = mArMeshMaps.find(meshName);
  LogInfo(">> AddArObjectOnMeshMap check : {}/{}", meshName, found != mArMeshMaps.end());
  // The entry is made even when the object is null, so such a call can set up an empty map with
  // its anchor.
  if (found == mArMeshMaps.end()) found = mArMeshMaps.emplace(meshName, ArMeshMap(meshName)).first;
  if (!object) return;
  LogInfo(">> AddArObjectOnMeshMap : {}/{}/{}/{}", object->Name(), Text(localPose.position),
          Text(EulerAngles(localPose.rotation)), Text(scale));
  found->second.AddArObject(object, localPose, scale);
}

void ArMeshManager::SetActiveMeshMap(const std::string& name, bool active) {
  const auto found = mArMeshMaps.find(name);
  if (found != mArMeshMaps.end() && found->second.Anchor()) found->second.Anchor()->SetActive(active);
}

Pose ArMeshManager::GetArMeshMapAnchor(const std::string& name) const {
  const auto found = mArMeshMaps.find(name);
  // A default pose can also be the real one of an anchor at the origin; Has tells whether the name
  // is known.
  if (found == mArMeshMaps.end() || !found->second.Anchor()) return {};
  return found->second.Anchor()->GetTransform()->WorldPose();
}

void ArMeshManager::UpdateArMeshMapAnchor(const std::string& name, const Pose& pose, Vec3 scale) {
  const auto found = mArMeshMaps.find(name);
  if (found != mArMeshMaps.end()) found->second.UpdateCoordinateAnchor(pose, scale);
}

void ArMeshManager::SetDestroyMeshMap(const std::string& name) {
  const auto found = mArMeshMaps.find(name);
  // Since the entry is kept, Has still answers true for this name afterwards.
  if (found != mArMeshMaps.end() && found->second.Anchor()) Destroy(found->second.Anchor());
}

void ArMeshManager::RemoveArObjectOnMeshMap() {
  // Maps of other names would otherwise stay in the scene, visible over later contents.
  for (auto& [name, map] : mArMeshMaps) {
    if (map.Anchor()) Destroy(map.Anchor());
  }
  mArMeshMaps.clear();
}

Pose ArMeshManager::GetVpsTransformToUnityWorld(const Vector3d& deviceToUtmPosition, Quat deviceToUtmRotation,
                                                const Vector3d& meshToUtmPosition, Quat meshToUtmRotation) {
  mCorrPosition = deviceToUtmPosition;
  mCorrRotation = deviceToUtmRotation;
  LogInfo(">> GetVpsTransformToUnityWorld : {}/{}::{}/{}", deviceToUtmPosition.ToString(),
          Text(EulerAngles(deviceToUtmRotation)), meshToUtmPosition.ToString(), Text(EulerAngles(meshToUtmRotation)));
  const Quat r = Inverse(deviceToUtmRotation);
  // The inverse device rotation is applied to the offset between the two UTM positions. With no
  // rotation, a device at (100, 200, 0) and a mesh at (103, 204, 0) give (3, 4, 0). Narrowing to
  // float waits until after the subtraction: near 4,000,000 m neighbouring floats lie 0.25 m
  // apart, while the difference is small.
  const Vector3d position = r * meshToUtmPosition - r * deviceToUtmPosition;
  return CoordinateUtils::ConvertToUnity({position.ToFloat(), r * meshToUtmRotation});
}

std::array<float, 3> ArMeshManager::GetPositionInMiniMap(const Pose& cameraPose, const std::array<double, 9>& h) {
  // Asked every frame: the pose's texts and angles are worked out only for a log that keeps them.
  if (IsLogged(LogLevel::Info)) {
    LogInfo(">> currentCameraPose : {}/{}::{}", Text(cameraPose.position), Text(EulerAngles(cameraPose.rotation)),
            fmt::join(h, ","));
  }
  const Pose pose = CoordinateUtils::ConvertToUnity(cameraPose);
  // Turns the camera's position by the stored rotation and adds the stored offset, which is the
  // step from the AR world to UTM.
  const Vector3d p = mCorrRotation * Vector3d(pose.position) + mCorrPosition;
  const glm::mat3 m = glm::mat3_cast(mCorrRotation * pose.rotation);  // m[column][row]
  LogInfo("[tessik_sample] GetPositionInMiniMap xUtm :{}", p.x);
  LogInfo("[tessik_sample] GetPositionInMiniMap yUtm :{}", p.y);

  // Row r, column c of the rotation is m[c][r].
  const auto at = [&](int row, int column) { return double(m[column][row]); };
  constexpr double kDegrees = 57.29578;
  double heading = 0;
  // The root is the horizontal length of the camera's third axis. Below 0.7 that axis lies within
  // about 44 degrees of the vertical and gives no steady heading, so the second axis is used
  // instead, corrected for how the screen is held.
  if (std::sqrt(at(0, 2) * at(0, 2) + at(1, 2) * at(1, 2)) < 0.7) {
    // If the second axis points along UTM y and the offset is 0, this gives 0 + 90 + 180 = 270.
    // The sum is not wrapped to one turn.
    heading = theta_offset + std::atan2(at(1, 1), at(0, 1)) * kDegrees + 180;
  } else {
    // The offset is refreshed only while the third axis is level enough, and is kept between
    // calls. A device then laid flat goes on using the last orientation seen, and an orientation
    // not listed here leaves the offset alone.
    switch (CurrentOrientation()) {
      case ScreenOrientation::LandscapeLeft:
        theta_offset = -90;
        break;
      case ScreenOrientation::LandscapeRight:
        theta_offset = 90;
        break;
      case ScreenOrientation::PortraitUpsideDown:
        theta_offset = -180;
        break;
      case ScreenOrientation::Portrait:
        theta_offset = 0;
        break;
      default:
        break;
    }
    // An axis along UTM x gives 0 degrees and one along UTM y gives 90.
    heading = std::atan2(at(1, 2), at(0, 2)) * kDegrees;
  }
  // The matrix is stored row by row, and its third row gives the divisor of a projective mapping.
  // With h = {2, 0, 10, 0, 2, 20, 0, 0, 1} the point (5, 7) has w = 1 and lands on pixel (20, 34).
  const double w = h[6] * p.x + h[7] * p.y + h[8];
  return {float((h[0] * p.x + h[1] * p.y + h[2]) / w), float((h[3] * p.x + h[4] * p.y + h[5]) / w), float(heading)};
}

}  // namespace quorva::positioning
