#pragma once

#include <vector>

#include "platform/render/camera.h"
#include "platform/render/texture.h"

/// Pictures that stay put on the screen behind the face: the whole view, a band of it, or a spot. Each hangs under the
/// AR camera from its start, and is measured afresh in every frame, so it follows a change of the view's size. Having
/// left the content's tree, it destroys itself in the frame after the object that it was authored under has gone: the
/// camera may stay when the content goes, and the content stands under the player's own objects, whose root stays.
namespace quorva::content::face {

/// A picture that fills a horizontal band of the view, in percent of its height from the bottom.
struct ScreenQuadInfo {
  float persent_Down = 0;
  float persent_Up = 0;
  Ref<SceneObject> quadObject;
  Vec2 quadMoveData;  ///< A further shift, in fractions of the view's width and height.
  Vec2 textureSize;   ///< The picture's width and height.

  QUORVA_DESCRIBE(ScreenQuadInfo, void, Fields(persent_Down, persent_Up, quadObject, quadMoveData, textureSize));
};

/// A picture at a spot of the view, in percent of its size from the bottom left.
struct ScreenObjectQuadInfo {
  const Vec2& ScreenPosPersent() const { return screenPosPersent; }

  Vec2 screenPosPersent;   ///< Its centre.
  Vec2 screenSizePersent;  ///< y: its height, given a texture size; x: its width without one, as a square.
  Ref<SceneObject> quadObject;
  Vec2 quadMoveData;
  Vec2 textureSize;

  QUORVA_DESCRIBE(ScreenObjectQuadInfo, void,
                  Fields(screenPosPersent, screenSizePersent, quadObject, quadMoveData, textureSize));
};

/// Covers the whole view with one picture at the AR camera's far plane, cropping its longer side.
class FaceContentFullScreenQuad final : public Behaviour {
 public:
  void SetPivot(bool isBottom) { bPivotBottom = isBottom; }
  void RefreshScale();

  AssetRef<Texture> resourceSprite;
  bool bPivotBottom = false;  ///< A picture taller than the view keeps its bottom edge on the view's.

 private:
  void Start() override;
  void Update() override;

  Ref<Transform> home;  ///< The parent it was authored under.
  float resourceSpriteWitdh = 0;
  float resourceSpriteHeight = 0;
  float resourceSpriteRatio = 0;
  Ref<Camera> cam;

  QUORVA_DESCRIBE(FaceContentFullScreenQuad, Behaviour, Fields(resourceSprite, bPivotBottom), Methods(SetPivot));
};

/// Keeps band and spot pictures just in front of the AR camera's far plane.
class FaceContentFullScreenQuadManager final : public Behaviour {
 public:
  void RefreshQuadScale();
  void RefreshObjectScale();

  std::vector<ScreenQuadInfo> screenQuadInfoList;
  std::vector<ScreenObjectQuadInfo> screenQuadObjectInfoList;

 private:
  void Start() override;
  void Update() override;

  Ref<Transform> home;  ///< The parent it was authored under.
  Ref<Camera> cam;

  QUORVA_DESCRIBE(FaceContentFullScreenQuadManager, Behaviour, Fields(screenQuadInfoList, screenQuadObjectInfoList));
};

}  // namespace quorva::content::face
