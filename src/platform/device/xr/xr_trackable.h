#pragma once

#include "platform/base/signal.h"
#include "platform/device/trackable.h"
#include "platform/scene/behaviour.h"

namespace quorva {

QUORVA_ENUM(XrTrackingState, None, Limited, Tracking);

/// Something tracked, as a scene object that its manager makes, moves and destroys.
class XrTrackable : public Behaviour {
 public:
  TrackableId GetTrackableId() const { return record_ ? record_->id : 0; }
  virtual XrTrackingState State() const;

  /// Whether its object is destroyed when it stops being tracked.
  bool destroyOnRemoval = true;

 protected:
  /// The record has changed, and the object has been moved.
  virtual void OnUpdated() {}

  Shared<Trackable> record_;

 private:
  friend class XrManagerBase;

  QUORVA_DESCRIBE(XrTrackable, Behaviour, Fields(destroyOnRemoval));
};

class XrPlane final : public XrTrackable {
 public:
  /// Throws for one that no manager made.
  const DetectedPlane& Record() const { return *record_.As<DetectedPlane>(); }
  /// In its own x and z, clockwise as seen from the front.
  const std::vector<Vec2>& Boundary() const { return boundary_; }

  /// Emitted after an `XrPlaneMesh` on the same object has rebuilt its mesh.
  Signal<> boundaryChanged;

 private:
  void OnUpdated() override;

  std::vector<Vec2> boundary_;

  QUORVA_DESCRIBE(XrPlane, XrTrackable);
};

/// It is `Limited` while only its last pose is known.
class XrImage final : public XrTrackable {
 public:
  const AugmentedImage& Record() const { return *record_.As<AugmentedImage>(); }
  XrTrackingState State() const override;

 private:
  QUORVA_DESCRIBE(XrImage, XrTrackable);
};

/// A `MeshFilter` on its object is given the face's mesh.
class XrFace final : public XrTrackable {
 public:
  /// Its mesh, which is in this object's space.
  const AugmentedFace& Record() const { return *record_.As<AugmentedFace>(); }

 private:
  void OnUpdated() override;

  QUORVA_DESCRIBE(XrFace, XrTrackable);
};

/// Added to an object, it anchors that where it stands, through the scene's enabled `XrAnchorManager`.
class XrAnchor final : public XrTrackable {
 private:
  void OnEnable() override;
  void Update() override;
  void Join();

  QUORVA_DESCRIBE(XrAnchor, XrTrackable);
};

}  // namespace quorva
