/*
 * Builds a list of the children on the spawned anchor, lets one of them at a time be adjusted, and
 * saves their poses as JSON. The plane-spawn message starts the build, which fills the rows, ties
 * the buttons to their offsets and selects a first child. From then on each button step changes
 * the selected child's local transform, and the readouts are refreshed from it. The bridge
 * supplies the folder and the content type that make up the saved file's path.
 */
#include "content/sitetour/trail/tuning/anchor_offset_controller.h"

#include <fmt/format.h>

#include <charconv>
#include <filesystem>

#include "ar/tracking/plane_manager.h"
#include "content/sitetour/trail/bridge/bugaksan_manager.h"
#include "core/ui/small_controls.h"
#include "platform/base/log.h"
#include "platform/reflect/json.h"
#include "platform/storage/files.h"
#include "platform/tween/shortcuts.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace quorva::trail {
namespace {

constexpr float kHiddenX = -600;
constexpr float kSlideSeconds = 0.3f;
constexpr float kTurnPerStep = 100;   ///< Degrees for a step of 1.
constexpr float kScalePerStep = 100;  ///< For a step of 1.
constexpr float kVolumetricScalePerStep = 0.01f;

Json Triple(Vec3 v) { return Json::Object({{"x", v.x}, {"y", v.y}, {"z", v.z}}); }

/// A type from a downloaded template may hold anything; the file must stay in the folder.
bool IsPlainFileName(const std::string& name) {
  // The backslash is refused too, as Windows takes it for a separator, and a NUL because calls
  // that take a C string would end the name there.
  return name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos && name != "." &&
         name != "..";
}

}  // namespace

void AnchorOffsetController::Awake() {
  if (increaseInput) increaseInput->SetText(fmt::format("{}", increaseValue));
  if (!BugaksanManager::IsActiveOffsetTest()) Owner()->SetActive(false);
}

void AnchorOffsetController::OnEnable() {
  QuorvaARVOPBehavior::OnEnable();
  const Ref<BugaksanManager> bridge = BugaksanManager::Instance();
  // Connected before the request on the next line, so that a path delivered during that call is
  // not missed.
  bridge->OnGetDownloadPathAction.Connect(this, &AnchorOffsetController::OnGetDownloadPath);
  bridge->GetDonwnloadPath();
  bridge->OnStartContentAction.Connect(this, &AnchorOffsetController::OnStartContent);
}

void AnchorOffsetController::OnDisable() {
  QuorvaARVOPBehavior::OnDisable();
  const Ref<BugaksanManager> bridge = BugaksanManager::Instance();
  bridge->OnGetDownloadPathAction.Disconnect(this, &AnchorOffsetController::OnGetDownloadPath);
  bridge->OnStartContentAction.Disconnect(this, &AnchorOffsetController::OnStartContent);
}

void AnchorOffsetController::SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) {
  QuorvaARVOPBehavior::SubscriptionBaseEventMessage(customer);
  customer.Subscription_EventMessage(core::C_ARPlaneSpawn::Cb_ARPlaneSpawn, this,
                                     &AnchorOffsetController::StartControl);
}

void AnchorOffsetController::StartControl(Arguments args) {
  Ref<SceneObject> anchor = ar::QuorvaARPlaneManager::Anchor();
  // The plane manager's anchor comes first; the message's first argument serves only when there is
  // none. With neither, no list is built.
  if (!anchor && !args.empty()) anchor = args[0].Or<Ref<SceneObject>>();
  if (anchor) Build(anchor->GetTransform());
}

void AnchorOffsetController::Build(Ref<Transform> anchor) {
  // An anchor without children returns before the clearing below, so an earlier list and selection
  // stay as they were.
  if (anchor->ChildCount() == 0) return;
  for (const Ref<SceneObject>& row : rows_) Destroy(row);
  rows_.clear();
  childObjToggles.clear();
  childs.clear();

  if (uiParent) {
    const auto pairs = uiParent->GetComponentsInChildren<core::ControlPressButton>(Inactive::Include);
    // Buttons are matched to offsets by their order under uiParent, inactive ones counted: the
    // first moves X, the fifth scales, and further ones are left alone.
    for (std::size_t i = 0; i < pairs.size() && i <= static_cast<std::size_t>(OffsetType::S); ++i) {
      const auto type = static_cast<OffsetType>(i);
      pairs[i]->SetValueChangeAction({this, [this, type] { UpValue(type); }},
                                     {this, [this, type] { DownValue(type); }});
    }
  }
  const Ref<ToggleGroup> group = childUIParent ? childUIParent->GetComponent<ToggleGroup>() : nullptr;
  for (int i = 0; i < anchor->ChildCount(); ++i) {
    const Ref<Transform> child = anchor->Child(i);
    // Added before the checks that may skip the row, so a child without a row is still saved.
    childs.push_back(child);
    if (!childUiPrefab || !childUIParent) continue;
    const Ref<SceneObject> row = Instantiate(childUiPrefab, childUIParent);
    rows_.push_back(row);
    if (const Ref<Text> label = row->GetComponentInChildren<Text>(Inactive::Include)) label->text = child->Name();
    const Ref<Toggle> toggle = row->GetComponentInChildren<Toggle>(Inactive::Include);
    if (!toggle) continue;
    toggle->group = group;
    toggle->onValueChanged.Connect({this, [this, child](bool on) {
                                      if (on) SelectChild(child);
                                    }});
    childObjToggles.push_back(toggle);
  }
  if (!childObjToggles.empty()) {
    childObjToggles.front()->SetIsOn(true);
  } else {
    // With no toggle there is no handler to make the selection. The list has an entry here, since
    // a childless anchor returned at the top.
    SelectChild(childs.front());
  }
}

void AnchorOffsetController::SelectChild(Ref<Transform> child) {
  selectedTarget = child;
  Refresh();
}

// Adds one signed step to the target's local pose. With the initial increaseValue of 0.01, UpValue
// adds 0.01 to a position, 100 * 0.01 = 1 degree to the turn or 1 to the scale; a target with
// "4DP" in its name gains only 0.01 * 0.01 = 0.0001 in scale. DownValue takes the same amounts
// away.
void AnchorOffsetController::Change(OffsetType type, float step) {
  const Ref<Transform> target = selectedTarget;
  if (!target) return;  // Gone since the list was built.
  Vec3 position = target->LocalPosition();
  switch (type) {
    case OffsetType::X:
    case OffsetType::Y:
    case OffsetType::Z:
      // X, Y and Z stand first in OffsetType, so their values 0, 1 and 2 serve as the vector's
      // index; reordering the enum would move the wrong axis.
      position[static_cast<int>(type)] += step;
      target->SetLocalPosition(position);
      break;
    case OffsetType::R: {
      Vec3 angles = target->LocalEulerAngles();
      angles.y += kTurnPerStep * step;
      target->SetLocalEulerAngles(angles);
      break;
    }
    case OffsetType::S: {
      const bool volumetric = target->Name().find("4DP") != std::string::npos;
      target->SetLocalScale(target->LocalScale() + Vec3(step * (volumetric ? kVolumetricScalePerStep : kScalePerStep)));
      break;
    }
  }
  Refresh();
}

void AnchorOffsetController::Refresh() {
  if (!selectedTarget) return;
  const Vec3 position = selectedTarget->LocalPosition();
  const auto show = [](Ref<Text> text, float value) {
    if (text) text->text = fmt::format("{}", value);
  };
  show(xText, position.x);
  show(yText, position.y);
  show(zText, position.z);
  show(rText, selectedTarget->LocalEulerAngles().y);
  show(sText, selectedTarget->LocalScale().x);
}

// Takes the text only if all of it is a number: "0.05" becomes the new step, while "0.05 m", an
// empty field or a value out of range leaves the old one. A negative number swaps up and down.
void AnchorOffsetController::OnEndEditIncrease(const std::string& input) {
  float value = 0;
  const auto [end, error] = std::from_chars(input.data(), input.data() + input.size(), value);
  if (error == std::errc() && end == input.data() + input.size()) increaseValue = value;
}

// Does nothing until a list has been built. The flag flips at once, not when the slide is over, so
// a press during the slide sends the panel back.
void AnchorOffsetController::OnOffUI() {
  LogError("OnOffUI - {}", childs.size());
  if (childs.empty() || !uiParent) return;
  TweenAnchoredPositionX(uiParent, isShowUI ? kHiddenX : 0, kSlideSeconds);
  isShowUI = !isShowUI;
}

void AnchorOffsetController::SaveOffsetDatas() {
  if (downloadFolderPath.empty()) return LogError("The offsets are not saved: the host has given no folder yet");
  const std::string fileName = curContentType + "_AnchorOffsetData.json";
  if (!IsPlainFileName(curContentType)) return LogError("The offsets are not saved under \"{}\"", fileName);
  Json::Array infos;
  for (const Ref<Transform>& child : childs) {
    if (!child) continue;  // Gone since the list was built.
    infos.push_back(Json::Object({{"name", child->Name()},
                                  {"position", Triple(child->LocalPosition())},
                                  {"eulerAngles", Triple(child->LocalEulerAngles())},
                                  {"scale", Triple(child->LocalScale())}}));
  }
  WriteFile(std::filesystem::path(downloadFolderPath) / fileName, Json::Object({{"offsetInfos", infos}}).Dump(2));
}

}  // namespace quorva::trail
