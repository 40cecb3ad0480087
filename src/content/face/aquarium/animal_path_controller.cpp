/*
 * Leads the aquarium animal by giving it moving targets to track: a follower on a path under
 * `FaceAnchor` for the intro, and a point before the camera for the outro. Records supply the path
 * template and the outro distance, and the spawn message supplies the animal. Effect-state
 * messages then lay the path and start the intro, in that order, since the intro needs the path's
 * follower. A touch on the animal starts an interaction, whose callbacks hold and release the
 * follower. A second, key-driven class exercises the same tracking calls.
 */
#include "content/face/aquarium/animal_path_controller.h"

#include "ar/session/ar_camera_manager.h"
#include "content/animals/scenery/movers.h"
#include "content/face/aquarium/aqua_animal_manager.h"
#include "content/face/aquarium/aqua_channels.h"
#include "content/face/aquarium/aqua_records.h"
#include "core/util/device_rotation.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/instantiate.h"
#include "platform/tween/path_tween.h"
#include "platform/tween/shortcuts.h"

namespace quorva::aquarium {
namespace {

using namespace core::Channel;

constexpr std::string_view kCategory = "AquaPathController";
constexpr float kSinkTurnSeconds = 3;
constexpr float kSinkSeconds = 5;
constexpr float kSinkBelowView = 0.2f;

Ref<Transform> ARCameraTransform() {
  const Ref<Camera> camera = ar::ARCameraManager::ARCamera();
  return camera ? camera->GetTransform() : nullptr;
}

}  // namespace

void AnimalPathController::Awake() {
  const Ref<Transform> camera = ARCameraTransform();
  // The outro point hangs under this anchor and the anchor under the camera, so both move with the
  // view. Without a camera the anchor is made with no parent.
  cameraGyroAnchor = SceneObject::Create("GyroAnchor", camera)->GetTransform();
  cameraGyroAnchor->SetLocalPosition({});
  cameraGyroAnchor->SetLocalEulerAngles({});
  outroPath = SceneObject::Create("OutroPath", cameraGyroAnchor)->GetTransform();
  outroPath->SetLocalPosition({});
  outroPath->SetLocalEulerAngles({});
  // The point starts out facing the camera's downward direction; `Start_OutroMove` turns it anew.
  if (camera) outroPath->LookAt(outroPath->Position() - camera->Up());
}

void AnimalPathController::OnDestroy() {
  // Destroying the anchor takes the outro point with it, but the path hangs under `FaceAnchor` and
  // has to be destroyed by itself.
  if (cameraGyroAnchor) Destroy(cameraGyroAnchor->Owner());
  if (currentPathObj) Destroy(currentPathObj);
}

void AnimalPathController::SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) {
  QuorvaARVOPBehavior::SubscriptionBaseEventMessage(customer);
  customer.Subscription_EventMessage(C_AQW::Cb_ChangedEffectState, this, &AnimalPathController::OnChangedEffectState);
  customer.Subscription_EventMessage(C_ContentEvent::Req_CommonSpawnARSetting, this,
                                     &AnimalPathController::OnCommonSpawnARSetting);
}

void AnimalPathController::ContentMainVOPConvert(const std::string&, const std::string&,
                                                 const AssetRef<core::IVOPDataProperty>& vop) {
  if (!vop) return;
  if (vop->VOPTag == "AquaAnimal") {
    // A record that can't be converted leaves the earlier distance in place.
    if (const auto animal = vop->VOPData().To<AquaAnimalVOP>()) animalStartDistance = animal->SpawnDistance;
  }
  if (vop->VOPTag == "AquaEnvironment") {
    if (const auto environment = vop->VOPData().To<AquaEnvironmentObjectData>()) {
      pathTemplate_ = environment->pathObjPrefab;
    }
  }
}

void AnimalPathController::ARObjectDestory(const std::string&) { currentAnimalManager = nullptr; }

void AnimalPathController::OnCommonSpawnARSetting(Arguments args) {
  // A message without an object reference changes nothing, whereas an empty reference, or an
  // object without the manager, clears the current animal.
  if (args.empty() || !args[0].Is<Ref<SceneObject>>()) return;
  const Ref<SceneObject> spawned = args[0].Or<Ref<SceneObject>>();
  currentAnimalManager = spawned ? spawned->GetComponent<AquaAnimalManager>() : nullptr;
}

void AnimalPathController::OnChangedEffectState(Arguments args) {
  // Nothing happens unless the first argument is true; the second then chooses, so (true, false)
  // lays the path and (true, true) starts the intro.
  if (args.size() < 2 || !args[0].Or<bool>()) return;
  if (args[1].Or<bool>()) return StartIntroRun();
  CreatePath();
}

void AnimalPathController::CreatePath() {
  if (!pathTemplate_ || !FaceAnchor) return core::DevTool::SystemErrorLog(kCategory, "no path to lay");
  const Ref<SceneObject> path = Instantiate(pathTemplate_, FaceAnchor);
  // Inactive objects are searched too, so a follower that is authored switched off is still found.
  const Ref<PathTween> follower = path->GetComponentInChildren<PathTween>(Inactive::Include);
  if (!follower) {
    DestroyImmediate(path);
    return core::DevTool::SystemErrorLog(kCategory, "{} has no path follower", pathTemplate_->Name());
  }
  path->GetTransform()->SetLocalEulerAngles({});
  // The members are set only once a follower is found, so a failed attempt leaves the earlier
  // values as they were.
  currentPathObj = path;
  pathFollower_ = follower;
}

void AnimalPathController::StartIntroRun() {
  if (!currentAnimalManager) return;
  // The animal is shown before the path is checked, so it appears even if there is no path to
  // follow.
  currentAnimalManager->Owner()->SetActive(true);
  if (!currentPathObj || !pathFollower_) return core::DevTool::SystemErrorLog(kCategory, "Path Object not created.");
  // Restarting and pausing at once puts the follower at the start of its path and holds it there
  // as a still target, until the tracking callback sets it going.
  pathFollower_->Restart();
  pathFollower_->Pause();
  currentAnimalManager->Set_AnimationState(EAquaAnimalAnimState::INTRO);
  currentAnimalManager->Start_TargetTracking(pathFollower_->GetTransform(),
                                             {this,
                                              [this] {
                                                // The callback runs later, when the path may be
                                                // gone, so the follower is tested again.
                                                if (pathFollower_) pathFollower_->Restart();
                                              }},
                                             false);
}

void AnimalPathController::Update() {
  // Only the device's roll is passed on: angles of (20, 40, 15) give the anchor (0, 0, 15).
  if (cameraGyroAnchor) cameraGyroAnchor->SetLocalRotation(Euler(0, 0, EulerAngles(core::DeviceRotation::Get()).z));
  TouchTest();
}

void AnimalPathController::TouchTest() {
  if (!Input::GetMouseButtonDown()) return;
  const Vec2 pointer = Input::MousePosition();
  const Ref<Camera> camera = ar::ARCameraManager::ARCamera();
  // A press on the user interface does not reach the animal behind it.
  if (!camera || core::DevTool::IsPointerOverUIObject(pointer)) return;
  const std::optional<RaycastHit> hit = Physics::Raycast(camera->ScreenPointToRay(pointer));
  if (!hit || !hit->collider) return;
  // The collider that was hit may sit on a child, so the manager is sought upwards from it.
  const Ref<AquaAnimalManager> animal = hit->collider->GetComponentInParent<AquaAnimalManager>();
  if (!animal) return;
  animal->Start_Interaction({this,
                             [this] {
                               if (pathFollower_) pathFollower_->Pause();
                             }},
                            {this, [this] {
                               // `Play` resumes from where the follower was paused, while
                               // `Restart` would send it back to the start of the path.
                               if (pathFollower_) pathFollower_->Play();
                             }});
}

void AnimalPathController::Start_OutroMove(Action onStart) {
  const Ref<Transform> camera = ARCameraTransform();
  // On this return nothing moves and `onStart` is not called.
  if (!currentAnimalManager || !camera || !outroPath) return;
  // The anchor sits at the camera's own position, so a distance of 2 puts the point 2 units ahead
  // along the view.
  outroPath->SetLocalPosition({0, 0, animalStartDistance});
  // The anchor's up direction carries the device's roll into the way the point faces.
  outroPath->LookAt(camera->Position(), cameraGyroAnchor->Up());
  currentAnimalManager->Set_AnimationState(EAquaAnimalAnimState::MOVE);
  currentAnimalManager->Start_TargetTracking(outroPath,
                                             {this,
                                              [this, onStart] {
                                                // The sinking moves the very point that the animal
                                                // tracks, and it is begun before `onStart` runs.
                                                Sink();
                                                onStart();
                                              }},
                                             true);
}

void AnimalPathController::Sink() {
  const Ref<Camera> camera = ar::ARCameraManager::ARCamera();
  if (!camera || !outroPath) return;
  const float depth = outroPath->LocalPosition().z;
  // The lower of the view's two left-hand corners is taken, whichever edge that is when the device
  // is turned over. Heights of 0.8 and -0.8 give -0.8, and the drop then aims at -1.
  const float bottom =
      std::min(camera->ViewportToWorldPoint({0, 0, depth}).y, camera->ViewportToWorldPoint({0, 1, depth}).y);
  // Earlier tweens on the point are ended, so that they don't compete with the two begun below.
  KillTweens(outroPath);
  const Vec3 angles = outroPath->LocalEulerAngles();
  // The turn and the drop begin together, and the turn ends 2 s before the drop does.
  TweenLocalRotation(outroPath, Euler(90, angles.y, angles.z), kSinkTurnSeconds);
  TweenLocalPositionY(outroPath, bottom - kSinkBelowView, kSinkSeconds);
}

void PathTestController::Update() {
  if (!Animal) return;
  // The keys are tested one after another, so several pressed in the same frame all take effect,
  // in this order.
  if (Input::GetKeyDown(Key::Q)) SwimToPath();
  if (Input::GetKeyDown(Key::W) && RotatePath) RotatePath->Pause_Path();
  if (Input::GetKeyDown(Key::E)) {
    // E stops the move, puts the animal's first child at the world origin and resets the path
    // before the swim begins again.
    Animal->Pause_PathMove();
    if (Animal->GetTransform()->ChildCount() > 0) Animal->GetTransform()->Child(0)->SetPosition({});
    if (RotatePath) RotatePath->Reset_Path();
    SwimToPath();
  }
}

void PathTestController::SwimToPath() {
  Animal->Set_AnimationState(EAquaAnimalAnimState::MOVE);
  Animal->Play_PathMove();
  Animal->Start_TargetTracking(PathTarget,
                               {this,
                                [this] {
                                  // The path starts only from the tracking callback, not as the
                                  // swim begins.
                                  if (RotatePath) RotatePath->Start_Path();
                                }},
                               false);
}

}  // namespace quorva::aquarium
