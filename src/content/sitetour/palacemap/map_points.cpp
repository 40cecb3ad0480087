/*
 * Turns taps on the map into pin selections and keeps pins, labels and the route line in matching
 * states. Awake creates one registry per pin type and fills them from the pin parents; pins built
 * later join through SetupAction. Update pairs a press with its release: a tap on a pin goes by
 * type and name to a registry, which selects that pin and unselects the others, while a tap
 * elsewhere can reset panels and pins. SelectPoint chooses the registry that such a reset acts on.
 */
#include "content/sitetour/palacemap/map_points.h"

#include "ar/session/ar_camera_manager.h"
#include "content/sitetour/palacemap/contents_manager.h"
#include "content/sitetour/palacemap/map_widgets.h"
#include "content/sitetour/palacemap/palace_ar_map_manager.h"
#include "content/sitetour/palacemap/route_lines.h"
#include "core/behaviour/singleton.h"
#include "core/logging/dev_tool.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/scene/show.h"
#include "platform/tween/shortcuts.h"

namespace quorva::palacemap {
namespace {

using Bus = core::MessageCustomer_Base;
constexpr const char* kCategory = "PalaceARMapPointManager";
constexpr float kGrowSeconds = 0.3f;
constexpr Vec3 kSelectedGrowth(0.04f);

/// Degrees in [0, 360).
float Wrapped(float degrees) {
  // fmod keeps the sign of its input, so negative results need a full turn added: -30 stays -30
  // and becomes 330, while 370 becomes 10.
  const float wrapped = std::fmod(degrees, 360.0f);
  return wrapped < 0 ? wrapped + 360 : wrapped;
}

}  // namespace

// Pins.

void PalaceARMapPoint::SelectFunc() {
  if (action) action(pointName);
}

void PalaceARMapPoint::LookAtCamera(Ref<Transform> target) {
  const Ref<Transform> own = GetTransform();
  const Vec3 at = target->Position();
  // This moves the target itself to the pin's height, so that the pin then turns about the
  // vertical without tilting.
  target->SetPosition({at.x, own->Position().y, at.z});
  own->LookAt(target->Position());
}

void PalaceARMapPoint::Start() {
  Init();
  if (const Ref<Camera> camera = PalaceARMapPointManager::ARCamera()) _target = camera->GetTransform();
  // Child 0 is taken as the text and child 1 as the anchor. With fewer than two children both stay
  // unset, and FixedUpdate stops after the level turn.
  if (GetTransform()->ChildCount() > 1) {
    childTextPos = GetTransform()->Child(0);
    childAnchorPos = GetTransform()->Child(1);
  }
}

void PalaceARMapPoint::FixedUpdate() {
  const Ref<Camera> camera = PalaceARMapPointManager::ARCamera();
  if (!camera) return;
  const Vec3 eye = camera->GetTransform()->Position();
  const Ref<Transform> own = GetTransform();
  const Vec3 level(eye.x, own->Position().y, eye.z);
  // A camera straight above or below the pin gives a level point equal to the pin's own position,
  // which has no direction to look in, so the last rotation is kept.
  if (Distance(level, own->Position()) > 1e-6f) own->LookAt(level);
  if (!childTextPos || !childAnchorPos) return;

  // The anchor is aimed at the camera first, and its pitch then decides how the text tilts. At 340
  // the text faces the camera; at 300 its tilt is fixed at -30, and at 45 at 30.
  childAnchorPos->LookAt(eye);
  const float a = Wrapped(childAnchorPos->LocalEulerAngles().x);
  if (a >= 310 || a <= 20) {
    childTextPos->LookAt(eye);
  } else {
    const Vec3 euler = childTextPos->LocalEulerAngles();
    childTextPos->SetLocalEulerAngles({a > 180 ? -30.0f : 30.0f, euler.y, euler.z});
  }
}

void PalaceARMapSpritePoint::Setup(PinAction _action) {
  if (animPos) animScale = animPos->GetTransform()->LocalScale();
  // The current scales become the resting scales that later tweens return to, so call this while
  // the pin is at rest; during a tween it would store a scale from partway through.
  pinScale = GetTransform()->LocalScale();
  action = std::move(_action);
  SelectSpriteChange(defaultSprite);
}

void PalaceARMapSpritePoint::SelectFunc() {
  SelectSpriteChange(selectSprite);
  SetLabelMaterial(0);
  // The sprite and label have already changed here, so a pin without an action looks selected but
  // does not grow.
  if (!action) {
    LogError("This Button doen't have a action.");
    return;
  }
  action(pointName);
  // The growth is added to the resting scale, not the current one, so repeated selections do not
  // add up: 0.10 goes to 0.14 each time.
  TweenScale(GetTransform(), pinScale + kSelectedGrowth, kGrowSeconds).SetEase(Ease::InOutBack);
}

void PalaceARMapSpritePoint::UnSelectFunc() {
  ChangeRouteMaterial(false);
  const Ref<PalaceARMapPointManager> manager = PalaceARMapPointManager::Instance();
  const Ref<Transform> parent = GetTransform()->Parent();
  // Pins under the first pin parent, recognised by the parent's name, go back to the default
  // sprite instead of the unselected one.
  const bool photoZone = manager && !manager->pointParentList.empty() && manager->pointParentList[0] && parent &&
                         parent->Name() == manager->pointParentList[0]->Name();
  SelectSpriteChange(photoZone ? defaultSprite : unSelectSprite);
  SetLabelMaterial(1);
  UnSelectScale();
}

void PalaceARMapSpritePoint::DefaultFunc() {
  // The route line is shared by the pins, so resetting one pin restores the line's material for
  // all of them, just as unselecting one switches it.
  ChangeRouteMaterial(true);
  SelectSpriteChange(defaultSprite);
  SetLabelMaterial(1);
  UnSelectScale();
}

void PalaceARMapSpritePoint::UnSelectScale() {
  TweenScale(GetTransform(), pinScale, kGrowSeconds).SetEase(Ease::InOutBack);
}

void PalaceARMapSpritePoint::DelayAppearancePinAnimation() {
  GetTransform()->SetLocalScale(Vec3(0.01f));
  TweenScale(GetTransform(), pinScale, 0.5f).SetEase(Ease::InOutBack);
}

void PalaceARMapSpritePoint::AppearanceAnimation() {
  if (!animPos) return;
  animPos->SetActive(true);
  // Flattened to zero height, then stretched back to the scale that Setup stored, so Setup has to
  // come first.
  animPos->GetTransform()->SetLocalScale({animScale.x, 0, animScale.z});
  TweenScale(animPos->GetTransform(), animScale, 1.5f).SetEase(Ease::OutElastic);
}

void PalaceARMapSpritePoint::SelectSpriteChange(const AssetRef<Texture>& _sprite) {
  // A state that has no texture keeps the one already showing.
  if (selectIcon && _sprite) selectIcon->OwnMaterial()->SetMainTexture(_sprite);
}

void PalaceARMapSpritePoint::SetLabelMaterial(std::size_t index) {
  // Index 0 is the selected look and 1 the look for the other states; a shorter list or an empty
  // slot leaves the label as it is.
  if (fontTMP && index < fontMaterials.size() && fontMaterials[index]) {
    fontTMP->SetSharedMaterial(fontMaterials[index]);
  }
}

void PalaceARMapSpritePoint::ChangeRouteMaterial(bool on) {
  const Ref<PalaceARMapPointManager> manager = PalaceARMapPointManager::Instance();
  if (manager && manager->drawLine) manager->drawLine->ChangeLineMaterial(on);
}

// Registries.

template <class F>
void PalcePointManager::ForEachPin(F f) const {
  // A pin may die with its parent before the registry is emptied; such entries are passed over.
  for (const auto& [name, pin] : pointDic) {
    if (pin) f(*pin);
  }
}

void PalcePointManager::Add(Ref<SceneObject> _parent, PalaceARMapType _type) {
  if (!_parent) return;
  for (const Ref<PalaceARMapPoint> pin : _parent->GetComponentsInChildren<PalaceARMapPoint>()) {
    pin->type = _type;
    pointDic.TryAdd(pin->pointName, pin);
  }
  SetStateDefault();
}

void PalcePointManager::AddAction(const PinAction& _action) {
  ForEachPin([&](PalaceARMapPoint& pin) { pin.Setup(_action); });
}

void PalcePointManager::SetStateDefault() {
  ForEachPin([](PalaceARMapPoint& pin) { pin.DefaultFunc(); });
}

void PalcePointManager::SetStateUnSelect() {
  ForEachPin([](PalaceARMapPoint& pin) { pin.UnSelectFunc(); });
}

void PalcePointManager::SelectPointWithName(const std::string& _name, const std::function<void()>& onSelected) {
  // The whole registry is walked, so the old selection is undone in the same pass. A name that
  // matches no pin leaves them all unselected, and onSelected still runs.
  ForEachPin([&](PalaceARMapPoint& pin) {
    if (pin.pointName == _name) {
      pin.SelectFunc();
    } else {
      pin.UnSelectFunc();
    }
  });
  if (onSelected) onSelected();
}

void PalcePointManager::ARMapPinAppearance() {
  ForEachPin([](PalaceARMapPoint& pin) {
    // Pins of other classes have no appearance animation and are passed over.
    if (auto* sprite = dynamic_cast<PalaceARMapSpritePoint*>(&pin)) sprite->DelayAppearancePinAnimation();
  });
}

void PalcePointManager::ARMapAnimalAppearance() {
  ForEachPin([](PalaceARMapPoint& pin) {
    if (auto* sprite = dynamic_cast<PalaceARMapSpritePoint*>(&pin)) sprite->AppearanceAnimation();
  });
}

// The point manager.

Ref<Camera> PalaceARMapPointManager::ARCamera() {
  const Ref<Camera> camera = ar::ARCameraManager::ARCamera();
  // The main camera stands in while there is no AR camera; the result can still be null, so
  // callers check it.
  return camera ? camera : Camera::Main();
}

void PalaceARMapPointManager::Awake() {
  // A manager that fails to claim the instance stops here, before it adds registries or touches
  // pins.
  if (!core::ClaimInstance(instance_, this, core::ClaimPolicy::NewcomerRemoved)) return;
  for (const PalaceARMapType type : EnumValues<PalaceARMapType>()) {
    dic[static_cast<int>(type)] = Owner()->AddComponent<PalcePointManager>();
  }
  // A parent's place in the list is also its pin type, so the list must follow the enum's order.
  // The registries have to exist before this loop.
  for (int i = 0; i < std::ssize(pointParentList) && i < std::ssize(dic); ++i) {
    dic[i]->Add(pointParentList[i], static_cast<PalaceARMapType>(i));
  }
  // These actions reach the pins registered just above, so they must come after that loop. Calling
  // SetupAction again for a type replaces its pins' actions.
  SetupAction(PalaceARMapType::PhotoZone,
              [](const std::string& name) { core::DevTool::SystemLog(kCategory, "Check : Photo{}", name); });
  SetupAction(PalaceARMapType::AnnouncementBuilding,
              [](const std::string&) { core::DevTool::SystemLog(kCategory, "Check : AnnouncementBuilding"); });
  SetupAction(PalaceARMapType::Amenities,
              [](const std::string& name) { core::DevTool::SystemLog(kCategory, "Check : amenities{}", name); });
  SetupAction(PalaceARMapType::RecommendedCourse,
              [](const std::string&) { core::DevTool::SystemLog(kCategory, "Check : RecommendedCourse"); });
}

void PalaceARMapPointManager::OnDestroy() {
  for (Ref<PalcePointManager>& registry : dic) {
    if (registry) Destroy(registry);
    registry = nullptr;
  }
}

void PalaceARMapPointManager::SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) {
  customer.Subscription_UniqueEventMessage(core::C_ContentEvent::Req_U_OnAppBackButton, this,
                                           &PalaceARMapPointManager::ContentBackButtonEvent);
}

Ref<PalcePointManager> PalaceARMapPointManager::Registry(PalaceARMapType _type) const {
  return dic.at(static_cast<std::size_t>(_type));
}

void PalaceARMapPointManager::SetupAction(PalaceARMapType _type, const PinAction& _action) {
  if (const Ref<PalcePointManager> registry = Registry(_type)) registry->AddAction(_action);
}

void PalaceARMapPointManager::SetupAction(Ref<SceneObject> pin, PalaceARMapType _type, const PinAction& _action) {
  const Ref<PalaceARMapSpritePoint> point = pin->GetComponent<PalaceARMapSpritePoint>();
  if (!point) {
    core::DevTool::SystemErrorLog(kCategory, "{} has no pin component", pin->Name());
    return;
  }
  const Ref<WorldText> label = pin->GetComponentInChildren<WorldText>(Inactive::Include);
  point->type = _type;
  // The label's text becomes the pin's name, which is both its registry key and the argument its
  // action receives.
  point->pointName = label ? label->text : "";
  const Ref<PalcePointManager> registry = Registry(_type);
  // The first pin with a name keeps the entry. A later one still gets its type and action below,
  // but the registry's state changes do not reach it, and tapping it selects the registered pin of
  // that name.
  if (registry->pointDic.Contains(point->pointName)) {
    core::DevTool::SystemErrorLog(kCategory, "Key error (already contain) - Key: {}", point->pointName);
  } else {
    core::DevTool::SystemLog(kCategory, "Key Add - {}", point->pointName);
    registry->pointDic.TryAdd(point->pointName, point);
  }
  point->Setup(_action);
}

void PalaceARMapPointManager::ClearRegistry(PalaceARMapType _type) {
  // Drops the entries but not the pins. Without this before a rebuild, names still held here would
  // be rejected as duplicates.
  if (const Ref<PalcePointManager> registry = Registry(_type)) registry->pointDic.clear();
}

void PalaceARMapPointManager::SelectPoint(int _pos) {
  if (_pos < 0 || _pos >= std::ssize(pointParentList) || _pos >= std::ssize(dic)) {
    core::DevTool::SystemErrorLog(kCategory, "no pin parent {}", _pos);
    return;
  }
  // The old parent is hidden and its pins reset before palcePointManager is replaced, since the
  // reset goes through the old registry. Choosing the same position again hides, resets and shows
  // it.
  if (beforePos >= 0 && beforePos < std::ssize(pointParentList)) {
    SetShown(pointParentList[beforePos], false);
    if (palcePointManager) palcePointManager->SetStateDefault();
  }
  SetShown(pointParentList[_pos], true);
  palcePointManager = dic[_pos];
  beforePos = _pos;
}

void PalaceARMapPointManager::SelectPointWithName(PalaceARMapType _tpye, const std::string& _name) {
  if (const Ref<PalcePointManager> registry = Registry(_tpye)) registry->SelectPointWithName(_name);
}

void PalaceARMapPointManager::SelectPointWithPoint(Ref<PalaceARMapPoint> _point) {
  if (_point) SelectPointWithName(_point->type, _point->pointName);
}

bool PalaceARMapPointManager::PanelsUp() const {
  const Ref<ARMapContentsManager> contents = ARMapContentsManager::Instance();
  if (!contents) return false;
  for (const Ref<ARMapTabsContentsMove>& panel :
       {contents->infoPinMove, contents->photoPinMove, contents->coursePinMove}) {
    if (panel && panel->isUp) return true;
  }
  return false;
}

void PalaceARMapPointManager::NativeUIUpdate() {
  Bus::SendEventMessage(core::C_Native::Cb_SetNativeUIStatus,
                        PanelsUp() ? core::ENativeUIStatus::ShowOnlyTop_UI : core::ENativeUIStatus::ShowAll_UI);
}

void PalaceARMapPointManager::ARMapUIInit() {
  if (const Ref<ARMapContentsManager> contents = ARMapContentsManager::Instance()) {
    for (const Ref<ARMapTabsContentsMove>& panel :
         {contents->infoPinMove, contents->photoPinMove, contents->coursePinMove}) {
      if (panel) panel->DownPanel(true);
    }
    if (contents->mainTabOnOff) contents->mainTabOnOff->IntTabStatus();
  }
  if (palcePointManager) palcePointManager->SetStateDefault();
  // OnRelease ignores a tap on the pin chosen last; forgetting it here lets the same pin be opened
  // again after a reset.
  prevARMapPoint = nullptr;
}

bool PalaceARMapPointManager::ContentBackButtonEvent(Arguments) {
  const Ref<ARMapInspectScreenController> viewer = ARMapInspectScreenController::Instance();
  // Back closes one layer per call: the viewer first, then raised panels. With neither open, the
  // map is reinitialised and the result is false.
  if (viewer && viewer->isOpen) {
    viewer->Close(true);
    return true;
  }
  if (PanelsUp()) {
    ARMapUIInit();
    return true;
  }
  if (const Ref<PalaceARMapManager> map = PalaceARMapManager::Instance()) map->ContentInit();
  return false;
}

Ref<PalaceARMapPoint> PalaceARMapPointManager::PinUnder(Vec2 pointer, bool& hitSomething) const {
  const std::optional<RaycastHit> hit =
      Physics::Raycast(ARCamera()->ScreenPointToRay(pointer), Physics::kUnlimited, LayerMask::Of("UI"));
  // Tells a hit on a collider that carries no pin from a miss, since both return null.
  hitSomething = hit.has_value();
  return hit ? hit->collider->GetComponent<PalaceARMapPoint>() : nullptr;
}

bool PalaceARMapPointManager::OnRelease(Vec2 pointer) {
  if (core::DevTool::IsPointerOverUIObject(pointer)) return true;
  const Ref<PalaceARMapManager> map = PalaceARMapManager::Instance();
  const bool canReset = bCheckFloor && map && map->bCanDefalut;
  bool hitSomething = false;
  if (const Ref<PalaceARMapPoint> pin = PinUnder(pointer, hitSomething)) {
    // A tap counts when press and release meet the same pin, so dragging from one pin to another,
    // or from the floor onto a pin, selects nothing.
    if (pin != checkARMapPoint || pin == prevARMapPoint) return true;
    prevARMapPoint = pin;
    SelectPointWithPoint(pin);
  } else if (hitSomething) {
    if (canReset) ARMapUIInit();
    return true;
  }
  if (canReset) {
    ARMapUIInit();
    return true;
  }
  return false;
}

void PalaceARMapPointManager::OnPress(Vec2 pointer) {
  bCheckFloor = false;
  checkARMapPoint = nullptr;
  bool hitSomething = false;
  checkARMapPoint = PinUnder(pointer, hitSomething);
  // Whatever is not a pin counts as floor at this point, even a collider that was hit.
  if (!checkARMapPoint) bCheckFloor = true;
}

void PalaceARMapPointManager::Update() {
  if (bCourseDrawStart || !ARCamera()) return;
  const Vec2 pointer = Input::MousePosition();
  // The release is handled before a new press, because OnPress overwrites the pin and floor flag
  // that the release is compared with.
  if (Input::GetMouseButtonUp() && OnRelease(pointer)) return;
  if (Input::GetMouseButtonDown()) {
    OnPress(pointer);
    if (checkARMapPoint) return;
  }
  // Passing over UI at some point between press and release cancels the floor tap, so a drag that
  // crosses a panel does not reset the map.
  if (core::DevTool::IsPointerOverUIObject(pointer)) bCheckFloor = false;
}

// Page dots.

void PaginationItem::On() {
  if (!selected) return;
  // Alpha and width are tweened on different objects, so both are stopped first; otherwise a
  // running Off would pull against this when pages change quickly.
  KillTweens(selected);
  KillTweens(selected->GetTransform());
  TweenAlpha(selected, 1, 0.15f);
  TweenScaleX(selected->GetTransform(), 1, 0.15f);
}

void PaginationItem::Off() {
  if (!selected) return;
  KillTweens(selected);
  KillTweens(selected->GetTransform());
  TweenAlpha(selected, 0, 0.15f);
  TweenScaleX(selected->GetTransform(), 0, 0.15f);
}

}  // namespace quorva::palacemap
