#pragma once

#include "platform/render/camera.h"

namespace quorva {

/// Where the session's space lies in the scene, unscaled. The managers sit on its object, and the camera under it.
class XrOrigin final : public Component {
 public:
  /// The child "Trackables", made on first use, under which the managers put their objects.
  Ref<Transform> TrackablesParent();

  Ref<Camera> camera;

 private:
  Ref<Transform> trackablesParent_;

  QUORVA_DESCRIBE(XrOrigin, Component, Fields(camera));
};

}  // namespace quorva
