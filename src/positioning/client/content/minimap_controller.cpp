/*
 * Moves a dedicated camera over a plane that carries the site's map, so that the panel shows the
 * part around the device. The positioning loop pushes status, precision and the UTM matrix into
 * fields, and Update reads the precision and the matrix on every frame. A TessikMinimap payload
 * brings the map, and ResizePlane derives from it the scaledRatio that turns image pixels into
 * plane units for Update. The button and the activation methods slide the panel in or out
 * according to tracking and the last reported values.
 */
#include "positioning/client/content/minimap_controller.h"

#include "ar/session/ar_session_wrapper.h"
#include "platform/assets/resources.h"
#include "platform/base/log.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/render/texture_2d.h"
#include "platform/scene/layer.h"
#include "platform/scene/show.h"
#include "platform/tween/shortcuts.h"
#include "positioning/client/ar_mesh_manager.h"
#include "positioning/client/content/tessik_records.h"

namespace quorva::positioning {
namespace {

// Anchored y positions between which Slide moves the group.
constexpr float kShown = 350, kHidden = -500, kSlideSeconds = 0.5f;
constexpr float kPlaneSide = 10;  ///< Units of the plane primitive at unit scale.
constexpr int kViewSide = 512;    ///< Pixels of the view that the panel shows, when none is authored.

}  // namespace

void MiniMapController::Start() {
  if (miniMapButton) miniMapButton->onClick.Connect(this, &MiniMapController::OnMiniMapButtonClicked);
  if (!miniMapPlane) {
    miniMapPlane = SceneObject::Create("MiniMapPlane");
    miniMapPlane->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMesh(Primitive::Plane));
    miniMapPlane->AddComponent<MeshRenderer>();
  }
  // From here on an authored plane and one made above are treated alike: both are reparented, put
  // on the minimap layer and given the start pose.
  const Ref<Transform> plane = miniMapPlane->GetTransform();
  plane->SetParent(GetTransform(), Keep::LocalPose);
  miniMapPlane->SetLayer(LayerNamed("MiniMap"));
  plane->SetLocalEulerAngles({90, 180, 0});
  plane->SetLocalPosition({0, 0, 1});
  if (const Ref<MeshRenderer> renderer = miniMapPlane->GetComponent<MeshRenderer>()) {
    if (const AssetRef<Material> material = Resources::Load<Material>("MiniMapPlane")) {
      renderer->SetSharedMaterial(material);
    }
  }
  // The texture has to exist before the next two steps, which hand the same one to the camera that
  // draws into it and to the panel that shows it.
  if (!miniMapRenderTexture) miniMapRenderTexture = RenderTexture::GetTemporary(kViewSide, kViewSide);
  if (miniMapCamera) miniMapCamera->targetTexture = miniMapRenderTexture;
  if (miniMapCanvas && !miniMapCanvas->texture) miniMapCanvas->texture = miniMapRenderTexture;
  miniMapTransform = miniMapGroup;
  if (miniMapGroup && miniMapGroup->GetTransform()->Parent()) {
    minimapCanvasTransform = miniMapGroup->GetTransform()->Parent()->Owner()->GetComponent<RectTransform>();
  }
}

void MiniMapController::ContentMainVOPConvert(const std::string&, const std::string&,
                                              const AssetRef<core::IVOPDataProperty>& vop) {
  // The tag decides the concrete type of the payload, so this test must precede the cast below.
  if (vop->VOPTag != "TessikMinimap") return;
  LogError("Minimap load");
  const TessikMinimapProperty& minimap = vop.As<TessikMinimapVOPProperty>()->m_VOPData;
  if (const Ref<SceneObject> background = SceneObject::Find("MiniMapBg")) {
    if (const Ref<RawImage> image = background->GetComponent<RawImage>()) {
      image->texture = minimap.mapBgImage.As<Texture2D>() ? minimap.mapBgImage : nullptr;
    }
  }
  ResizePlane(minimap.mapImage, minimap.mapMask);
}

void MiniMapController::ResizePlane(const AssetRef<Texture>& map, const AssetRef<Texture>& mask) {
  // A missing map, or a texture that is not a Texture2D, leaves the plane and scaledRatio as they
  // were.
  if (!miniMapPlane || !map.As<Texture2D>()) return;
  // The plane is switched off while it changes and then gets its former state back, so one that
  // was hidden stays hidden.
  const bool active = miniMapPlane->ActiveSelf();
  miniMapPlane->SetActive(false);
  const Ref<Transform> plane = miniMapPlane->GetTransform();
  if (const Ref<MeshRenderer> renderer = miniMapPlane->GetComponent<MeshRenderer>()) {
    if (const AssetRef<Material> material = renderer->OwnMaterial()) material->SetMainTexture(map);
  }
  if (miniMapMask) {
    miniMapMask->texture = mask;
    miniMapMask->GetTransform()->SetLocalScale(plane->LocalScale());
  }
  const float width = float(map->Width()), height = float(map->Height());
  const float aspect = width / height;
  plane->SetLocalScale({aspect, 1, 1});
  // The plane is centred on its own origin, so moving it by half its width and half its height
  // downward puts the top-left corner at the controller's origin. Update relies on this when it
  // measures from that corner.
  plane->SetLocalPosition({aspect * kPlaneSide * 0.5f, kPlaneSide * -0.5f, 1});
  // Plane units per image pixel. A 1000 by 500 map has aspect 2 and covers 20 by 10 units, which
  // gives 20 / 1000 = 0.02 and 10 / 500 = 0.02.
  scaledRatio = {aspect * kPlaneSide / width, kPlaneSide / height};
  miniMapPlane->SetActive(active);
}

void MiniMapController::Update() {
  // Done before the early return, so the model also disappears when the precision drops to zero or
  // below and the camera stops being moved.
  SetShown(miniMapCamera_model, posePrecision > 0);
  ar::ARSessionWrapper& wrapper = ar::ARSessionWrapper::Instance();
  // Until the first matrix arrives utmToMiniMapMatrix is all zeros and would give no usable place.
  // When a condition fails, the camera keeps its last pose.
  if (!wrapper.IsOnTracking() || posePrecision <= 0 || !hasMatrix_ || !miniMapCamera) return;
  const std::array<float, 3> place =
      ArMeshManager::Instance().GetPositionInMiniMap(wrapper.CameraPose(), utmToMiniMapMatrix);
  const Ref<Transform> camera = miniMapCamera->GetTransform();
  // Image rows count downward while the plane's local y grows upward, hence the minus sign. With a
  // ratio of 0.02, pixel (250, 100) becomes (5, -2).
  camera->SetLocalPosition({place[0] * scaledRatio.x, -(place[1] * scaledRatio.y), 0});
  camera->SetLocalRotation(AngleAxis(place[2] + 90, {0, 0, 1}));
}

void MiniMapController::Slide(float y, Ease ease) {
  if (!miniMapGroup) return;
  // A slide still in progress is ended first; otherwise two tweens would drive the same y towards
  // different ends.
  KillTweens(miniMapGroup);
  TweenAnchoredPositionY(miniMapGroup, y, kSlideSeconds).SetEase(ease);
}

void MiniMapController::OnMiniMapButtonClicked() {
  // The target follows from the state and not from where the panel stands, so pressing again in
  // the same state leads to the same end. This uses vpsStatus, whereas OnMiniMapActive uses
  // posePrecision; both begin at -1, which counts as not ready.
  const bool up = ar::ARSessionWrapper::Instance().IsOnTracking() && vpsStatus > 0;
  Slide(up ? kShown : kHidden, Ease::OutQuad);
}

void MiniMapController::OnMiniMapActive() {
  const bool tracking = ar::ARSessionWrapper::Instance().IsOnTracking();
  LogInfo(">> OnMiniMapActive : {}/{}/{}", tracking, vpsStatus, posePrecision);
  const bool up = tracking && posePrecision > 0;
  Slide(up ? kShown : kHidden, Ease::InOutQuad);
  // The two buttons are kept opposite: the camera button shows when the panel goes up, the minimap
  // button when it is down.
  SetShown(btnToggleMiniMap, !up);
  SetShown(btnToggleCamera, up);
}

void MiniMapController::OnMiniMapDeactive() {
  Slide(kHidden, Ease::InOutQuad);
  SetShown(btnToggleMiniMap, true);
  SetShown(btnToggleCamera, false);
}

}  // namespace quorva::positioning
