#pragma once

#include <vector>

#include "platform/device/xr/xr_manager.h"

/// The managers of the cross-vendor integration. All sit on the object of the `XrOrigin`.
namespace quorva {

class XrPlaneManager final : public XrManager<XrPlane> {
 public:
  void Configure(SessionConfig& config) const override;

  PlaneFindingMode detectionMode = PlaneFindingMode::Horizontal;

 private:
  bool Wants(const Trackable& record) const override;

  QUORVA_DESCRIBE(XrPlaneManager, XrManagerBase, Fields(detectionMode));
};

class XrImageManager final : public XrManager<XrImage> {
 public:
  void Configure(SessionConfig& config) const override;

  /// Authored, or made at run time with `MakeAsset` and added to at any time.
  AssetRef<ImageDatabase> referenceLibrary;
  /// How many images, in the order of their finding, are followed when they move; the others stay where they were.
  int requestedMaxNumberOfMovingImages = 0;

 private:
  bool Wants(const Trackable& record) const override;
  bool Moves(int index) const override { return index < requestedMaxNumberOfMovingImages; }

  QUORVA_DESCRIBE(XrImageManager, XrManagerBase, Fields(referenceLibrary, requestedMaxNumberOfMovingImages));
};

/// Faces are placed before the origin's camera, wherever that stands.
class XrFaceManager final : public XrManager<XrFace> {
 public:
  void Configure(SessionConfig& config) const override;

  int maximumFaceCount = 1;

 private:
  bool Wants(const Trackable& record) const override;
  Pose WorldPoseOf(const Trackable& record) const override;

  QUORVA_DESCRIBE(XrFaceManager, XrManagerBase, Fields(maximumFaceCount));
};

class XrAnchorManager final : public XrManager<XrAnchor> {
 public:
  /// A new object at that world pose. Throws while the manager is disabled.
  Ref<XrAnchor> AddAnchor(const Pose& pose);
  /// False if it is not one of this manager's.
  bool RemoveAnchor(Ref<XrAnchor> anchor);

 private:
  friend class XrAnchor;

  bool Wants(const Trackable&) const override { return false; }
  void Attach(XrAnchor& anchor);

  QUORVA_DESCRIBE(XrAnchorManager, XrManagerBase);
};

/// Raycasts in world space, which meet nothing while it is disabled.
class XrRaycastManager final : public Behaviour {
 public:
  /// Both fill `hits`, nearest first, and tell whether there is any.
  bool Raycast(Vec2 screenPoint, std::vector<TrackableHit>& hits, HitFlags filter) const;
  bool Raycast(const Ray& ray, std::vector<TrackableHit>& hits, HitFlags filter) const;

 private:
  QUORVA_DESCRIBE(XrRaycastManager, Behaviour);
};

}  // namespace quorva
