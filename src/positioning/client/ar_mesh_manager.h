#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/single.h"
#include "platform/scene/scene_object.h"
#include "positioning/client/coordinates.h"

namespace quorva::positioning {

/// One mesh map: the anchor that its objects hang under, in the AR world. The manager keeps it by name; its anchor
/// is a scene object of its own, which stays in the scene until the map is destroyed or the content closes.
class ArMeshMap final {
 public:
  /// Makes the anchor, named after the map, at the world origin.
  explicit ArMeshMap(std::string name);

  void UpdateCoordinateAnchor(const Pose& pose, Vec3 scale);
  void AddArObject(Ref<SceneObject> object, const Pose& localPose, Vec3 scale);
  /// Destroys the map's objects.
  void Release();

  const std::string& Name() const { return mName; }
  Ref<SceneObject> Anchor() const { return mCoordinateAnchor; }

 private:
  std::string mName;
  Ref<SceneObject> mCoordinateAnchor;
  std::vector<Ref<SceneObject>> mArObjectList;
};

/// The mesh maps by name, and the geometry that places them: the correction that the last answer gave, from the AR
/// world to UTM, and from there to the minimap's pixels. Main thread only. One per process (`Instance`), kept until
/// the process ends or `ResetSingles`; closing the positioning content empties it.
class ArMeshManager final {
 public:
  static ArMeshManager& Instance();

  void AddArObjectOnMeshMap(const std::string& meshName, Ref<SceneObject> object, const Pose& localPose, Vec3 scale);
  void SetActiveMeshMap(const std::string& name, bool active);
  /// The identity without such a map.
  Pose GetArMeshMapAnchor(const std::string& name) const;
  void UpdateArMeshMapAnchor(const std::string& name, const Pose& pose, Vec3 scale);
  /// Destroys the anchor with all under it; the entry stays.
  void SetDestroyMeshMap(const std::string& name);
  /// Destroys every map's anchor that is left, and empties the table.
  void RemoveArObjectOnMeshMap();

  /// Where the mesh map lies in the AR world, given where the AR world lies in UTM; keeps that as the correction.
  Pose GetVpsTransformToUnityWorld(const Vector3d& deviceToUtmPosition, Quat deviceToUtmRotation,
                                   const Vector3d& meshToUtmPosition, Quat meshToUtmRotation);
  /// The minimap's x, y (pixels) and heading (degrees) of a camera pose, through the 3 x 3 matrix `h` from UTM.
  std::array<float, 3> GetPositionInMiniMap(const Pose& cameraPose, const std::array<double, 9>& h);

  bool Has(const std::string& name) const { return mArMeshMaps.contains(name); }

  static inline Vector3d mCorrPosition;
  static inline Quat mCorrRotation;
  float theta_offset = 0;

 private:
  friend class Single<ArMeshManager>;
  ArMeshManager();

  std::map<std::string, ArMeshMap> mArMeshMaps;
};

}  // namespace quorva::positioning
