/*
 * Takes the palace map from the package's records to a placed model with its tabs and person
 * marker, and turns an object by touch. A content-ready event empties the record store, each
 * record is then filed by its tag, and the start event asks for plane tracking. The anchor that
 * follows leads to the model's copy and to a waiting task, held in InitStream, which ends in the
 * set-up steps. bCreatedMap links that task with the reset: the reset clears it, and the tab bar
 * then stays hidden. The reset leaves the model standing until the next landing replaces it.
 */
#include "content/sitetour/palacemap/palace_ar_map_manager.h"

#include "ar/session/ar_camera_manager.h"
#include "content/sitetour/palacemap/contents_manager.h"
#include "content/sitetour/palacemap/map_manipulation.h"
#include "content/sitetour/palacemap/map_points.h"
#include "content/sitetour/palacemap/map_widgets.h"
#include "content/sitetour/palacemap/person_position.h"
#include "core/behaviour/singleton.h"
#include "core/logging/dev_tool.h"
#include "core/ui/resizing_ui_for_notch.h"
#include "platform/base/screen.h"
#include "platform/device/location.h"
#include "platform/device/permissions.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/show.h"
#include "platform/ui/canvas.h"
#include "shell/flow/content_event_warpper.h"

namespace quorva::palacemap {
namespace {

using Bus = core::MessageCustomer_Base;
constexpr float kSetUpDelay = 4;

/// A record of the expected type, or a log line.
template <class T>
std::optional<T> PayloadOf(const core::IVOPDataProperty& vop) {
  // An empty result means the payload had another type; callers then keep what they had.
  std::optional<T> payload = vop.VOPData().To<T>();
  if (!payload)
    core::DevTool::SystemErrorLog("AR_Map", "{} carries no {}; it is left out", vop.VOPName, SimpleName(typeid(T)));
  return payload;
}

}  // namespace

Ref<ARMapContentsManager> PalaceARMapManager::arMapContentsManager() { return ARMapContentsManager::Instance(); }

void PalaceARMapManager::Awake() {
  core::ClaimInstance(instance_, this, core::ClaimPolicy::LastWins);
  // The tabs stay hidden until FinishSetUp shows them.
  SetShown(tabs, false);
}

void PalaceARMapManager::SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) {
  QuorvaARVOPBehavior::SubscriptionBaseEventMessage(customer);
  customer.Subscription_EventMessage(core::C_ARPlaneTracking::Cb_AnchorCreated, this,
                                     &PalaceARMapManager::RecognizerSpawn);
  // ARObjectDestory sends this same request, so its own message is also one that OnDestroyAnchor
  // subscribes to.
  customer.Subscription_EventMessage(core::C_ARPlaneTracking::Req_AnchorDestory, this,
                                     &PalaceARMapManager::OnDestroyAnchor);
  customer.Subscription_EventMessage(core::C_ARPlaneTracking::Cb_ARStatusAnchorDestroy, this,
                                     &PalaceARMapManager::ScreenInit);
}

void PalaceARMapManager::ContentReady(const std::string&, const std::string&) {
  if (const Ref<ARMapContentsManager> contents = arMapContentsManager()) {
    // Info and photo zone records are appended as they arrive, so the store must start empty or a
    // second load would add to the first.
    contents->SetUIData({});
    dataReady_ = true;
  }
}

void PalaceARMapManager::ContentMainVOPConvert(const std::string&, const std::string&,
                                               const AssetRef<core::IVOPDataProperty>& vop) {
  const Ref<ARMapContentsManager> contents = arMapContentsManager();
  if (!vop || !contents) return;
  ARMapUIVopData& data = contents->UIData();
  const std::string& tag = vop->VOPTag;
  // Amenities, course and model records replace the previous one, so the last to arrive counts.
  // Info and photo zone records are collected in order of arrival. Other tags are ignored.
  if (tag == "ARMap_Amenities") {
    if (auto groups = PayloadOf<std::vector<AmenitiesList>>(*vop)) data.AmenitiesList = std::move(*groups);
  } else if (tag == "ARMap_Course") {
    if (auto course = PayloadOf<ARMapCourseInfo>(*vop)) data.Course = std::move(*course);
  } else if (tag == "ARMap_Info") {
    if (auto info = PayloadOf<ARMapInfo>(*vop)) data.InfoList.push_back(std::move(*info));
  } else if (tag == "ARMap_PhotoZone") {
    if (auto zone = PayloadOf<ARMapPhotoZoneInfo>(*vop)) data.PhotoZoneList.push_back(std::move(*zone));
  } else if (tag == "ARMap_Object") {
    if (auto model = PayloadOf<AssetRef<Template>>(*vop)) GeneratePrefab = *model;
  }
}

void PalaceARMapManager::ContentStart(const std::string&, const std::string&, const std::string&) {
  if (!dataReady_) return;
  // Location is optional here: without the permission or the user's setting the map still starts,
  // and only the location service is left off.
  if (HasPermission(Permission::FineLocation) && LocationService::IsEnabledByUser()) LocationService::Start(10, 10);
  // The flag is up just for the length of this call, and ClosePalaceARMap leaves multi-touch alone
  // while it is.
  isContentSetting = true;
  ArCoreSetting();
  isContentSetting = false;
}

void PalaceARMapManager::ArCoreSetting() {
  if (!shell::ContentEventWarpper::IsContentReady) {
    core::DevTool::SystemErrorLog("AR_Map", "ContentSceneManager is null");
    return;
  }
  Bus::SendEventMessage(core::C_ARPlaneTracking::Req_StartPlaneTracking);
}

void PalaceARMapManager::RecognizerSpawn(Arguments args) {
  Bus::SendEventMessage(core::C_Native::Cb_OnContentActivate);
  Bus::SendEventMessage(core::C_ContentEvent::Req_CommonSpawnARSetting);
  if (!GeneratePrefab) {
    core::DevTool::SystemErrorLog("AR_Map", "there is no map model to place");
    return;
  }
  // A missing anchor argument becomes a null parent for the copy.
  const std::optional<Ref<Transform>> anchor = args.To<Ref<Transform>>(0);
  // A map that outlived its anchor (a manipulator may carry it over to the new one) would keep the point manager's
  // place, and the new map's pins would never be registered.
  if (currentARMapObject) DestroyImmediate(currentARMapObject);
  currentARMapObject = Instantiate(GeneratePrefab, anchor.value_or(nullptr));
  FaceCamera(currentARMapObject->GetTransform());
  if (manipulatorManager) manipulatorManager->SetupManipulator(currentARMapObject);
  // InitStream is about to be overwritten, so a wait from an earlier landing is ended first;
  // otherwise two waits would run side by side. With a second landing 1.5 s after the first, the
  // first set-up's steps run now, on the new model, and run again after the new wait.
  FinishWaitingSetUp();
  InitStream = StartTask(TabOn());
}

// Turns the model about the vertical towards the AR camera, or the main camera if there is none.
// Height is dropped so that the model doesn't lean: a camera at (3, 1.5, 4) from the model gives
// the direction (3, 0, 4). A camera straight above or below gives no direction, and the rotation
// is left as it is.
void PalaceARMapManager::FaceCamera(Ref<Transform> model) const {
  Ref<Camera> camera = ar::ARCameraManager::ARCamera();
  if (!camera) camera = Camera::Main();
  if (!camera) return;
  const Vec3 d = camera->GetTransform()->Position() - model->Position();
  if (d.x == 0 && d.z == 0) return;
  // The slight tilt keeps the model's faces from lying exactly along the view.
  model->SetRotation(LookRotation({d.x, 0, d.z}, kUp) * Euler(1, 0, 1));
}

void PalaceARMapManager::FinishWaitingSetUp() {
  if (!InitStream.IsRunning()) return;
  // The task is stopped before its steps are run here, so that it can't run them a second time.
  InitStream.Stop();
  FinishSetUp();
}

Task PalaceARMapManager::TabOn() {
  bCreatedMap = true;
  co_await Seconds(kSetUpDelay);
  FinishSetUp();
}

void PalaceARMapManager::FinishSetUp() {
  // ScreenInit clears bCreatedMap, so an anchor lost during the wait keeps the tab bar hidden; the
  // steps below this block still run.
  if (bCreatedMap && tabsParent && tabs) {
    float h = 0;
    if (const Ref<Canvas> canvas = tabsParent->GetComponentInParent<Canvas>()) h = canvas->GetRectTransform()->Size().y;
    // Moves the tabs' parent down by the notch's share of the canvas height and keeps x. With a
    // height of 2000 and a ratio of 0.05, y becomes -100; without a canvas it is 0.
    tabsParent->SetAnchoredPosition(
        {tabsParent->AnchoredPosition().x, -(h * core::ResizingUIForNotch::NativeTopRatio())});
    if (const Ref<RectTransform> bar = tabs->GetComponent<RectTransform>())
      core::ResizingUIForNotch::SetUIForNotch(bar);
    tabs->SetActive(true);
  }
  if (const Ref<ARMapContentsManager> contents = arMapContentsManager()) contents->Init();
  bCanDefalut = true;
  PlaceMarker();
}

void PalaceARMapManager::PlaceMarker() {
  const Ref<PalaceARMapPointManager> points = PalaceARMapPointManager::Instance();
  if (!points || !points->gps) {
    core::DevTool::SystemErrorLog("AR_Map", "the map model is gone: the person marker is not placed");
    return;
  }
  const GeoPoint fix = points->gps->ReturnGPSData();
  // A sum of zero stands for no fix, which ReturnGPSData passes on unclamped. The marker then
  // keeps its place and visibility.
  if (fix[0] + fix[1] == 0) return;
  if (points->palaceARMapPersonPos) points->palaceARMapPersonPos->PlayerPositionSetting(fix);
  SetShown(points->playerIcon, true);
}

// Serves both as the handler for a lost anchor and as a direct call from ARObjectDestory and
// ContentInit. It neither stops a waiting set-up nor removes the model, so a caller that needs the
// wait ended must do that first.
void PalaceARMapManager::ScreenInit(Arguments) {
  LogError("Screen Init!");
  SetShown(tabs, false);
  if (const Ref<ARMapContentsManager> contents = arMapContentsManager()) {
    for (const Ref<ARMapTabsContentsMove>& panel :
         {contents->photoPinMove, contents->infoPinMove, contents->coursePinMove}) {
      if (panel) panel->DownPanel(false);
    }
    if (const Ref<ARMapTabsOnOff> bar = contents->mainTabOnOff) {
      SetShown(bar->cancelInfo, true);
      SetShown(bar->cancelCourse, false);
    }
  }
  bCreatedMap = false;
  bCanDefalut = false;
  if (const Ref<ARMapInspectScreenController> viewer = ARMapInspectScreenController::Instance()) viewer->JustClose();
  // The point manager can be gone along with the model, so it and its icon are both checked.
  const Ref<PalaceARMapPointManager> points = PalaceARMapPointManager::Instance();
  if (points && points->playerIcon) points->playerIcon->SetActive(false);
}

void PalaceARMapManager::ARObjectDestory(const std::string& nodeId) {
  QuorvaARVOPBehavior::ARObjectDestory(nodeId);
  ScreenInit({});
  Bus::SendEventMessage(core::C_ARPlaneTracking::Req_AnchorDestory);
  Bus::SendEventMessage(core::C_ARPlaneTracking::Req_StopPlaneTracking);
}

void PalaceARMapManager::ContentInit() {
  // Must come before ScreenInit: the set-up steps show the tabs and the marker and set
  // bCanDefalut, and the reset then undoes them. In the reverse order they would outlast the
  // reset.
  FinishWaitingSetUp();
  ScreenInit({});
  Bus::SendEventMessage(core::C_Native::Cb_OnContentDeactivate);
  Bus::SendEventMessage(core::C_ARPlaneTracking::Req_StartPlaneTracking);
}

void PalaceARMapManager::OnDestroyAnchor(Arguments) { Bus::SendEventMessage(core::C_Native::Cb_OnContentDeactivate); }

void PalaceARMapManager::ClosePalaceARMap() {
  if (!isContentSetting) Input::SetMultiTouchEnabled(false);
}

// The touch orbit.

void PalaceARMapTouchMovement::Start() {
  xAngle = 0;
  yAngle = 50;
  GetTransform()->SetRotation(Euler(yAngle, xAngle, 0));
  // Puts the parent on the player at once, so that the first frames don't glide in from its
  // authored place.
  if (Player && GetTransform()->Parent()) GetTransform()->Parent()->SetPosition(Player->Position());
}

void PalaceARMapTouchMovement::Update() {
  const Ref<Transform> parent = GetTransform()->Parent();
  if (Player && parent) {
    // Closes a share of the remaining gap each frame, about 17% at 60 frames a second. The cap at
    // 1 makes a frame longer than 0.1 s land on the player instead of overshooting.
    parent->SetPosition(Lerp(parent->Position(), Player->Position(), std::min(1.0f, 10 * Time::Delta())));
  }
  if (!isCanRotate || Input::TouchCount() == 0) return;
  const Touch touch = Input::GetTouch(0);
  // The angles are saved when the finger lands, and each move is measured from there, so errors
  // don't add up from frame to frame.
  if (touch.phase == TouchPhase::Began) {
    FirstPoint = touch.position;
    xAngleTemp = xAngle;
    yAngleTemp = yAngle;
  } else if (touch.phase == TouchPhase::Moved) {
    SecondPoint = touch.position;
    xAngle = xAngleTemp + (SecondPoint.x - FirstPoint.x) * 180 / static_cast<float>(Screen::Width());
    // A drag over the full height is worth 270 degrees, and a growing y lowers the pitch. On a
    // screen 2000 high, 100 pixels take 50 to 36.5, which the clamp then raises to 40. A drag over
    // the full width turns the heading by 180 degrees.
    yAngle = yAngleTemp + (SecondPoint.y - FirstPoint.y) * -90 * 3 / static_cast<float>(Screen::Height());
    yAngle = std::clamp(yAngle, 40.0f, 85.0f);
    GetTransform()->SetRotation(Euler(yAngle, xAngle, 0));
  }
}

}  // namespace quorva::palacemap
