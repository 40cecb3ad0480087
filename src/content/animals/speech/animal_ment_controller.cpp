/*
 * Keeps a pet's lines by motion and shows one of them in a bubble that follows its head. The
 * "AnimalMent" record brings text ids, which are turned into wrapped lines on arrival, while the
 * spawn message brings the pet, whose bones are searched for the head. `LateUpdate` then needs
 * both the head and the record to place the bubble on the screen.
 */
#include "content/animals/speech/animal_ment_controller.h"

#include "ar/session/ar_camera_manager.h"
#include "content/animals/skeleton.h"
#include "content/animals/speech/bubble.h"
#include "core/bus/native_channel.h"
#include "platform/base/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace quorva::animals {
namespace {

constexpr int kUnitsInALine = 30;
constexpr float kShownSeconds = 3;

std::string CutIntoLines(std::string_view piece) {
  std::u32string lines;
  int units = 0;
  for (const char32_t letter : DecodeUtf8(piece)) {
    lines += letter;
    // Characters above 0xFFFF take two UTF-16 units. After 29 units such a character brings the
    // count to 31, and the break follows it, so a line may be one unit over.
    units += letter > 0xFFFF ? 2 : 1;
    // The count restarts after each break: 65 plain letters become lines of 30, 30 and 5.
    if (units < kUnitsInALine) continue;
    lines += U'\n';
    units = 0;
  }
  return EncodeUtf8(lines);
}

// An id without a text is logged and left out, so the result can be shorter than `ids`, or empty.
std::vector<std::string> FetchLines(const std::vector<std::string>& ids) {
  std::vector<std::string> lines;
  for (const std::string& id : ids) {
    const std::string text = core::GlobalText(id);
    if (text.empty()) {
      core::DevTool::SystemErrorLog("AnimalMentController", "GlobalText is null");
    } else {
      lines.push_back(WrapMent(text));
    }
  }
  return lines;
}

}  // namespace

std::string WrapMent(std::string_view text) {
  std::vector<std::string> pieces = Split(text, "<br>");
  // Each piece is counted on its own, so two pieces of 20 letters stay two lines.
  for (std::string& piece : pieces) piece = CutIntoLines(piece);
  return Join(pieces, "\n");
}

void AnimalMentController::SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) {
  QuorvaARVOPBehavior::SubscriptionBaseEventMessage(customer);
  customer.Subscription_EventMessage(core::C_ARPlaneSpawn::Cb_ARSpawn, this, &AnimalMentController::OnARObjSummon);
  customer.Subscription_EventMessage(core::C_ARPlaneTracking::Req_AnchorDestory, this,
                                     &AnimalMentController::Off_MentUI);
}

void AnimalMentController::ContentReady(const std::string& nodeType, const std::string&) {
  if (nodeType != ContentMainType) return;
  Off_MentUI();
  // The old lines have to go before the next record comes, since `Set_MentData` throws at a motion
  // that is already present.
  mentDatasByAnimName.clear();
}

void AnimalMentController::ContentMainVOPConvert(const std::string&, const std::string&,
                                                 const AssetRef<core::IVOPDataProperty>& vop) {
  if (vop->VOPTag != "AnimalMent") return;
  currentMentProperty = vop->VOPData().To<AnimalMentProperty>();
  if (currentMentProperty) Set_MentData(*currentMentProperty);
}

void AnimalMentController::Set_MentData(const AnimalMentProperty& property) {
  for (const MotionMentData& motion : property.motionMentDatas) {
    const std::vector<std::string> lines = FetchLines(motion.mentIds);
    // A motion whose texts are all missing is not stored, so `Show_Ment` treats it as unknown and
    // finds no empty list.
    if (!lines.empty() && !mentDatasByAnimName.TryAdd(motion.motionName, lines)) {
      Fail("the motion \"{}\" has its lines already", motion.motionName);
    }
  }
}

void AnimalMentController::OnARObjSummon(Arguments args) {
  const auto spawned = args[0].Or<Ref<SceneObject>>();
  // If no record has come, the empty name selects the general search for "head".
  if (spawned) Set_AnimalTarget(spawned->GetTransform(), currentMentProperty ? currentMentProperty->headBoneName : "");
}

void AnimalMentController::Set_AnimalTarget(Ref<Transform> animal, const std::string& headName) {
  currentAnimal = animal;
  // The general search lowers the bone's name first, so "Bip_Head" matches; a given name is
  // compared as it is written, and may be just a part of the bone's name.
  trackingTarget = FindBoneBelow(animal, [&](std::string_view name) {
    return headName.empty() ? Contains(ToLower(name), "head") : Contains(name, headName);
  });
  if (!trackingTarget && currentMentProperty) LogWarning("\"{}\" has no head for its speech bubble", animal->Name());
}

void AnimalMentController::Show_Ment(const std::string& animationName) {
  const std::vector<std::string>* const lines = mentDatasByAnimName.Find(animationName);
  if (!lines) return core::DevTool::SystemLog("AnimalMent", "{} is not Contains.", animationName);

  mentText->SetText(bubble::PickLine(*lines));
  bubble::FadeIn(mentCanvasGroup, false);
  MentCanvas->GetComponentInParent<Canvas>()->ForceUpdate();
  // Each showing gets its full time: a line at 0 s and another at 2 s fade at 5 s, not at 3 s.
  hiding_.Stop();
  hiding_ = CallAfter(kShownSeconds, {this, &AnimalMentController::FadeOut});
}

void AnimalMentController::FadeOut() { bubble::FadeOut(mentCanvasGroup); }

void AnimalMentController::Off_MentUI() {
  // A fade that went on would bring back an empty bubble.
  KillTweens(mentCanvasGroup);
  mentCanvasGroup->alpha = 0;
  mentText->SetText("");
}

void AnimalMentController::LateUpdate() {
  // Without a head or a record the bubble stays where it was.
  if (!trackingTarget || !currentMentProperty) return;
  const Ref<Camera> camera = ar::ARCameraManager::ARCamera();
  if (!camera) return;
  const Vec3 offset = currentAnimal->TransformDirection(IsTest ? testOffset : currentMentProperty->mentUIOffset);
  // Turning a direction leaves its length alone, so the pet's scale is applied here, from x alone:
  // an offset of (0, 0.5, 0) at scale 2 lies 1 unit from the head.
  const Vec3 point = trackingTarget->Position() + offset * currentAnimal->LocalScale().x;
  // Positions on an overlay canvas are screen pixels, hence the projection of the world point.
  mentCanvasGroup->GetTransform()->SetPosition(camera->WorldToScreenPoint(point));
}

}  // namespace quorva::animals
