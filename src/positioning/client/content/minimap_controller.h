#pragma once

#include <array>

#include "core/behaviour/quorva_ar_vop_behavior.h"
#include "platform/render/camera.h"
#include "platform/render/render_texture.h"
#include "platform/tween/ease.h"
#include "platform/ui/button.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"

namespace quorva::positioning {

/// What the positioning loop tells the minimap: implemented by `MiniMapController`, which `VPSMain` holds weakly and
/// lends for each call.
class IminiMapHandler {
 public:
  virtual void OnStatus(int status) = 0;
  virtual void OnPrecision(int precision) = 0;
  /// From UTM x, y to the map image's pixels, row by row.
  virtual void OnTransformUtm2MiniMap(const std::array<double, 9>& matrix) = 0;

 protected:
  ~IminiMapHandler() = default;
};

/// The site's map on a plane that a camera of its own renders into the minimap's panel. The camera moves and turns
/// over the plane with the device's place and heading, so the map turns under a fixed marker.
/// Its plane, made unless authored, hangs under this object and goes with it; the camera, the texture and the
/// widgets are authored with it and only referred to.
class MiniMapController final : public core::QuorvaARVOPBehavior, public IminiMapHandler {
 public:
  void OnStatus(int status) override { vpsStatus = status; }
  void OnPrecision(int precision) override { posePrecision = precision; }
  void OnTransformUtm2MiniMap(const std::array<double, 9>& matrix) override {
    utmToMiniMapMatrix = matrix;
    hasMatrix_ = true;
  }

  void OnMiniMapActive();
  void OnMiniMapDeactive();
  void OnMiniMapButtonClicked();

  /// Resizes the plane to the map image's aspect, with its top-left corner at the controller's origin.
  void ResizePlane(const AssetRef<Texture>& map, const AssetRef<Texture>& mask);

  Vec2 ScaledRatio() const { return scaledRatio; }
  Ref<SceneObject> Plane() const { return miniMapPlane; }

 private:
  void Start() override;
  void Update() override;
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;

  void Slide(float y, Ease ease);

  Ref<Camera> miniMapCamera;
  AssetRef<RenderTexture> miniMapRenderTexture;
  Ref<SceneObject> miniMapPlane;
  Ref<RectTransform> miniMapGroup;
  Ref<RawImage> miniMapMask;
  Ref<RawImage> miniMapCanvas;  ///< Shows the minimap camera's view, unless it has a texture of its own.
  Ref<Button> miniMapButton;
  Ref<SceneObject> btnToggleMiniMap;
  Ref<SceneObject> btnToggleCamera;
  Ref<SceneObject> miniMapCamera_model;

  int vpsStatus = -1;
  int posePrecision = -1;
  std::array<double, 9> utmToMiniMapMatrix{};
  bool hasMatrix_ = false;
  Vec2 scaledRatio{1, 1};
  Ref<RectTransform> miniMapTransform;
  Ref<RectTransform> minimapCanvasTransform;

  QUORVA_DESCRIBE(MiniMapController, QuorvaARVOPBehavior,
                  Fields(miniMapCamera, miniMapRenderTexture, miniMapPlane, miniMapGroup, miniMapMask, miniMapCanvas,
                         miniMapButton, btnToggleMiniMap, btnToggleCamera, miniMapCamera_model),
                  Methods(OnMiniMapActive, OnMiniMapDeactive, OnMiniMapButtonClicked));
};

}  // namespace quorva::positioning
