#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/transform.h"

namespace quorva::hosttest {

/// Circles its object around a target while the right mouse button drags; the wheel moves it in and out.
class CameraOrbit final : public Behaviour {
  void Start() override;
  void Update() override;
  void ReadMouse();
  Vec3 WantedOrigin() const;

  Ref<Transform> target;  ///< Without one, the world's origin.
  float distance = 2;
  float lerpSpeed = 3;
  float scrollSpeed = 5;
  float minDist = 0.5f;
  float maxDist = 5;
  bool raycastedDistance = false;  ///< Keeps its distance from the surface before the target.

  // What is wanted, and what is current.
  float wdist = 0, cdist = 0;
  Vec3 wrot, crot;
  Vec3 corigin;

  QUORVA_DESCRIBE(CameraOrbit, Behaviour,
                  Fields(target, distance, lerpSpeed, scrollSpeed, minDist, maxDist, raycastedDistance));
};

}  // namespace quorva::hosttest
