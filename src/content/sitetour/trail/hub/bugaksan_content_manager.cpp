/*
 * Runs the hub, which switches between the 3D map and the AR camera. Converted assets are first
 * sorted into lists and the map is made; `ContentStart` then sends the lists to the host and puts
 * the AR view away. From there the host's start and stop calls swap map and tracking, and a
 * created anchor is reported back as the image found. `FinishHub` restores the AR view and clears
 * the map's remembered state.
 */
#include "content/sitetour/trail/hub/bugaksan_content_manager.h"

#include "ar/session/ar_camera_manager.h"
#include "ar/tracking/ar_ui_controller.h"
#include "ar/tracking/image_targets.h"
#include "capture/rig/photographing_manager.h"
#include "content/sitetour/trail/base/bugaksan_ar_content_manager.h"
#include "content/sitetour/trail/bridge/bugaksan_manager.h"
#include "content/sitetour/trail/hub/bugak_map_content.h"
#include "content/sitetour/trail/hub/map_location_manager.h"
#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "shell/flow/quorva_ar_manager.h"
#include "shell/resources/content_sound_manager.h"

namespace quorva::trail {
namespace {

using core::C_ARPlaneTracking;
using Bus = core::MessageCustomer_Base;

bool Has(const std::string& text, const char* piece) { return text.find(piece) != std::string::npos; }

void SetARCameraEnabled(bool enabled) {
  if (const Ref<Camera> camera = ar::ARCameraManager::ARCamera()) camera->SetEnabled(enabled);
}

void SetPhotoCameras(bool shown) {
  if (const Ref<capture::PhotographingManager> photo = capture::PhotographingManager::Instance) {
    shown ? photo->ShowCamera() : photo->HideCamera();
  }
}

void SetARSession(bool running) {
  if (const Ref<shell::QuorvaARManager> manager = shell::QuorvaARManager::Instance) {
    running ? manager->ARContent_ARCameraStart() : manager->ARContent_ARCameraPause();
  }
}

}  // namespace

// Uses only statics and singletons, since it can run when the hub is gone.
void FinishHub() {
  SetARCameraEnabled(true);
  SetPhotoCameras(true);
  SetARSession(true);
  BugakMapContent::hasPlayedIntro = false;
  MapLocationManager::lastSelectedLocationType.clear();
  if (shell::ContentSoundManager::Instance) shell::ContentSoundManager::Instance->ClearBGM();
}

void BugaksanContentManager::Start() {
  // Bound to the bridge, not to the hub: the host finishes the hub after it has been taken out too.
  const Ref<BugaksanManager> bridge = BugaksanManager::Instance();
  bridge->SetFinishContentAction({bridge, [] { FinishHub(); }});
}

void BugaksanContentManager::OnDestroy() {
  // The maps hang under the hub's parent, not under the hub, so they would outlive it.
  for (const Ref<SceneObject>& map : maps_) Destroy(map);
  // The map put the camera away; whatever comes next, even before the host finishes the hub, sees through it again.
  SetARCameraEnabled(true);
  SetPhotoCameras(true);
}

void BugaksanContentManager::SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) {
  QuorvaARVOPBehavior::SubscriptionBaseEventMessage(customer);
  customer.Subscription_EventMessage(C_ARPlaneTracking::Cb_AnchorCreated, this,
                                     &BugaksanContentManager::OnImageTrackingSuccess);
}

void BugaksanContentManager::ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                                                   const AssetRef<core::IVOPDataProperty>& vop) {
  LogInfo(">> BKM ContentMainVOPConvert : {}/{}", nodeType, nodeId);
  if (!nodeType.starts_with("FNW")) return;
  if (vop->VOPTag == "Miscellaneous") return SortFile(vop->VOPData().Or<std::string>());
  if (vop->VOPTag == "Audio") return uiSoundPaths.push_back(vop->VOPData().Or<std::string>());
  // Whatever is neither file nor sound is tried as a template; other data gives null and is
  // skipped.
  const auto prefab = vop->VOPData().Or<AssetRef<Template>>();
  if (!prefab) return;
  const Ref<SceneObject> map = Instantiate(prefab, Pose(), GetTransform()->Parent());
  // Each map is kept for `OnDestroy`, while `mapContent` refers to the latest one only.
  maps_.push_back(map);
  mapContent = map->GetComponentInChildren<BugakMapContent>(Inactive::Include);
}

void BugaksanContentManager::SortFile(const std::string& path) {
  const std::string name = FileStem(path);
  // The first match wins, and a piece counts anywhere in the stem: "stamp_on" and "button" both
  // hold "on". A tutorial picture's name must therefore contain neither "on" nor "off";
  // "tuto_01_kr" goes to the Korean list, "tuto_01" to the English one.
  if (Has(name, "on")) {
    stampOnTexPaths.push_back(path);
  } else if (Has(name, "off")) {
    stampOffTexPaths.push_back(path);
  } else if (Has(name, "tuto")) {
    (Has(name, "_kr") ? tutoTexPaths_kr : tutoTexPaths_en).push_back(path);
  }
}

void BugaksanContentManager::ContentStart(const std::string&, const std::string&, const std::string&) {
  const Ref<BugaksanManager> bridge = BugaksanManager::Instance();
  // The lists are sent once, as they stand, so the assets have to be converted by now.
  bridge->SetTutorialTexture(SystemLanguage() == "kr" ? tutoTexPaths_kr : tutoTexPaths_en, true);
  bridge->SetStampOnImage(stampOnTexPaths);
  bridge->SetStampOffImage(stampOffTexPaths);
  bridge->SetNativeUISounds(uiSoundPaths);

  SetARSession(false);
  SetPhotoCameras(false);
  SetARCameraEnabled(false);
  // These replace an earlier hub's actions and drop out with this hub, unlike the finish action.
  bridge->SetStartImageTrackingAction({this, &BugaksanContentManager::StartImageTracking});
  bridge->SetStopImageTrackingAction({this, &BugaksanContentManager::StopImageTracking});
}

void BugaksanContentManager::StartImageTracking() {
  SetARCameraEnabled(true);
  SetPhotoCameras(true);
  SetARSession(true);
  if (mapContent) mapContent->HideMap();
  // The clear goes first, so it cannot fall on an anchor of the search requested next.
  Bus::SendEventMessage(C_ARPlaneTracking::Cb_ClearGlobalAnchor);
  Bus::SendEventMessage(C_ARPlaneTracking::Req_StartPlaneTracking);
}

void BugaksanContentManager::StopImageTracking() {
  if (arUIController) arUIController->HideTrackingUI();
  SetARCameraEnabled(false);
  SetPhotoCameras(false);
  SetARSession(false);
  // Showing also runs the map's `Init`, so once the intro has played the camera goes back to the
  // last location.
  if (mapContent) mapContent->ShowMap();
  Bus::SendEventMessage(C_ARPlaneTracking::Cb_ClearGlobalAnchor);
  Bus::SendEventMessage(C_ARPlaneTracking::Req_StopPlaneTracking);
}

void BugaksanContentManager::OnImageTrackingSuccess() {
  // Without `arcore` the host still hears of the success, with an empty name.
  BugaksanManager::Instance()->OnImageTrackingSuccess(arcore ? arcore->TrackingImageName : "");
}

}  // namespace quorva::trail
