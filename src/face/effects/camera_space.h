#pragma once

#include <vector>

#include "core/components/destroyers.h"
#include "platform/math/geometry.h"
#include "platform/render/camera.h"
#include "platform/render/render_texture.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"

namespace quorva::face {

/// The camera-space helpers place their objects on the AR camera, taken on their first frame. They compute viewport
/// points in the camera's unrotated frame, so that an object under the camera turns with it.

QUORVA_ENUM(DISTANCETYPE, NEAR, FAR);
QUORVA_ENUM(ScreenFitMatchMode, Width, Heigh, Mix);
QUORVA_ENUM(ScreenCamMode, Near, Far);
QUORVA_ENUM(PhotographingParent, StickerCanvas, StickerCamera, PreviewCanvas, PreviewCamera);

/// Keeps a unit quad over the whole view, with a tenth to spare, at the near or far plane.
class FullScreenQuad final : public Behaviour {
 private:
  void Start() override;
  void Update() override;
  float Distance() const;

  DISTANCETYPE type = DISTANCETYPE::NEAR;
  float offset = 0.05f;  ///< Beyond the near plane.
  Ref<Camera> cam;

  QUORVA_DESCRIBE(FullScreenQuad, Behaviour, Fields(type, offset));
};

/// Keeps a unit quad over a rectangle of the view, just beyond the near plane.
class ScreenFitQuad final : public Behaviour, public core::IScreenFitQuad {
 public:
  using MatchMode = ScreenFitMatchMode;

 private:
  void Start() override;
  void Update() override;

  Rect rect{0, 0, 1, 1};  ///< In viewport units.
  float ZOffset = 0.05f;
  Vec2 pivot{0.5f, 0.5f};
  MatchMode matchMode = MatchMode::Width;
  Ref<Camera> cam;

  QUORVA_DESCRIBE(ScreenFitQuad, Behaviour, Fields(rect, ZOffset, pivot, matchMode));
};

/// Keeps an object at a viewport point, at the near or far plane.
class SetScreenPosition final : public Behaviour {
 public:
  using CamMode = ScreenCamMode;

 private:
  void Start() override;
  void Update() override;

  CamMode camMode = CamMode::Near;
  Vec2 Position;
  float ZOffset = 0;
  Ref<Camera> cam;

  QUORVA_DESCRIBE(SetScreenPosition, Behaviour, Fields(camMode, Position, ZOffset));
};

/// Moves its object under the AR camera once, and sets its local pose there.
class InitialTransformSetterToCamera final : public Behaviour {
 private:
  void Start() override;

  bool isSetPosition = false;
  Vec3 localPosition;
  bool isSetRotation = false;
  Vec3 localRotation;  ///< Euler angles.

  QUORVA_DESCRIBE(InitialTransformSetterToCamera, Behaviour,
                  Fields(isSetPosition, localPosition, isSetRotation, localRotation));
};

/// Follows a target at the offset it has when it wakes, from the scene root.
class FallowTarget final : public Behaviour {
 private:
  void Awake() override;
  void Update() override;

  Ref<Transform> target;
  Vec3 offset;

  QUORVA_DESCRIBE(FallowTarget, Behaviour, Fields(target));
};

/// Holds its object's world rotation, after all updates.
class FixRotation final : public Behaviour {
 private:
  void LateUpdate() override;

  Vec3 rotation;  ///< Euler angles.

  QUORVA_DESCRIBE(FixRotation, Behaviour, Fields(rotation));
};

/// Ties the life of objects that have left the hierarchy (under the camera, at the root) to its own.
class ChildObjectLifeCycleController final : public Behaviour {
 public:
  /// Authoring: lists the objects of the helpers that move theirs.
  void Reset();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  std::vector<Ref<SceneObject>> gameObjects;
  bool isUseEnable = false;
  bool isUseDisable = false;

  QUORVA_DESCRIBE(ChildObjectLifeCycleController, Behaviour, Fields(gameObjects, isUseEnable, isUseDisable),
                  Methods(Reset));
};

/// Moves a target, once as it wakes, into a layer of the capture rig, so that it shows in photos.
class PhotographingParentHelper final : public Behaviour {
 public:
  using Parent = PhotographingParent;

  void WorldPositionStays(bool value) { worldPositionStays = value; }

 private:
  void Awake() override;

  Ref<Transform> target;  ///< Its own when unset.
  Parent parent = Parent::StickerCanvas;
  bool worldPositionStays = false;

  QUORVA_DESCRIBE(PhotographingParentHelper, Behaviour, Fields(target, parent, worldPositionStays),
                  Methods(WorldPositionStays));
};

/// Shows what a sub-camera sees on a raw image that fills the sticker canvas.
/// `Init` makes the render texture, the raw image's object under the canvas and its material, which are its own until
/// `Release` or its destruction; the sub-camera is the caller's, and draws into that texture meanwhile.
class SubCameraController final : public Behaviour {
 public:
  void Init(Ref<Camera> camera, Ref<RectTransform> stickerCanvas, int depth, RenderTextureFormat rdFormat);
  void Release();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { Release(); }

  Ref<Camera> subCamera;
  AssetRef<RenderTexture> RT;
  Ref<RawImage> rawImg;
  AssetRef<Material> rawImgMat;

  QUORVA_DESCRIBE(SubCameraController, Behaviour, Fields(subCamera, RT, rawImg, rawImgMat), Methods(Release));
};

}  // namespace quorva::face
