/*
 * Turns the engine's weights into the blend shapes of a worn mask, and prepares the table that
 * links the two. While content runs, Start registers Retarget with the mask helper over the bus,
 * and each call sets the pose, smooths the weights and has ApplyWeights write them out. In
 * authoring, the meshes are collected first and their shapes are then matched by name, as the
 * items refer to meshes by their place in that list.
 */
#include "face/mask/ar_mask_controller.h"

#include "core/logging/dev_tool.h"
#include "face/engine/visom_user.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/render/mesh.h"

namespace quorva::face {

using core::C_MSK;
using Bus = core::MessageCustomer_Base;

namespace {

// Slots from here up are skipped when weights are applied, so an item on TongueOut (51) or Max
// (52) leaves its shape as it is.
constexpr int kDrivenWeights = 51;

// Brings a name to the form in which names are compared: " Eye_Blink_L " becomes "eyeblinkl". Only
// outer white space goes; a space inside stays, and a blank name gives an empty key.
std::string MappingKey(std::string_view name) {
  std::string key = ToLower(name);
  std::erase(key, '_');
  const std::size_t first = key.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  // The tail goes first, as cutting the front would shift the positions.
  key.erase(key.find_last_not_of(" \t\r\n") + 1);
  key.erase(0, first);
  return key;
}

/// Shortens every `word` to its first letter.
void Shorten(std::string& text, std::string_view word) {
  // The search resumes behind the letter that was kept: "eyeblinkleft" becomes "eyeblinkl".
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    text.erase(at + 1, word.size() - 1);
  }
}

}  // namespace

void ARMaskController::OnEnable() {
  msgCustomer.emplace(Type().name, 0);
  msgCustomer->Subscription_EventMessage(C_MSK::Cb_OnTrackongStateChange, this,
                                         &ARMaskController::OnChangeTrackingState);
}

void ARMaskController::Start() {
  LogInfo("ARMask ARMaskController Start {}", Owner()->Name());
  // Kept in a field because OnDestroy hands the same action back to have it removed.
  onFaceUpdate = FaceUpdateAction(this, &ARMaskController::Retarget);
  Bus::SendEventMessage(C_MSK::Req_RegistFaceUpdate, onFaceUpdate);
  Bus::SendEventMessage(C_MSK::Cb_OnMaskCreate);
  // The state message comes only on a change, so a mask made while a face is already tracked has
  // to ask once.
  const bool tracking = Bus::SendUniqueEventMessage<bool>(C_MSK::Req_U_GetCurrentIsTracking);
  const std::array<Value, 1> args{Value(tracking)};
  OnChangeTrackingState(Arguments(args));
}

void ARMaskController::OnDestroy() { Bus::SendEventMessage(C_MSK::Req_UnRegistFaceUpdate, onFaceUpdate); }

void ARMaskController::OnChangeTrackingState(Arguments args) {
  const std::optional<bool> tracking = args.To<bool>(0);
  if (!tracking) return core::DevTool::SystemErrorLog("ARMask", "visible casting error - {}", "not a flag");
  LogError("QuorvaARTest - OnChangeTrackingState : {}", *tracking ? "True" : "False");
  // A mask without children is an authoring error; its visible objects still follow.
  if (GetTransform()->ChildCount() > 0) GetTransform()->Child(0)->Owner()->SetActive(*tracking);
  for (const Ref<SceneObject>& shown : TrackingVisibleObjs) {
    if (shown) shown->SetActive(*tracking);
  }
}

void ARMaskController::Retarget(Arguments args) {
  const Shared<VisomUser> user = args.Or<Shared<VisomUser>>(0);
  if (!user) return core::DevTool::SystemErrorLog("ARMask", "Facial is null");
  GetTransform()->SetLocalPosition(user->pos.vec3());
  // The half turn is the right-hand factor, so it is about the mask's own y axis, before the
  // head's rotation applies.
  GetTransform()->SetLocalRotation(user->rot.quat() * Euler(0, 180, 0));
  if (skinnedMeshRenderers.empty()) return LogError("skinnedMeshRenderers.Length == 0");

  const BlendWeight& weights = user->BlendWeight();
  // Weights seen before keep their smoothed values; new ones start at 0 and fade in.
  prevBlendshapeWeights.resize(weights.weights()->size(), 0);
  for (std::size_t i = 0; i < prevBlendshapeWeights.size(); ++i) {
    // Each call goes half of the remaining way: a weight that jumps from 0 to 1 gives 0.5, 0.75,
    // then 0.875.
    prevBlendshapeWeights[i] = Lerp(prevBlendshapeWeights[i], static_cast<float>((*weights.weights())[i]), 0.5f);
  }
  if (!blendshapeMapper || blendshapeMapper->items.empty()) return LogError("blendshapeMapper no data");
  ApplyWeights();
}

void ARMaskController::ApplyWeights() {
  for (const BlendshapeMapper::Item& item : blendshapeMapper->items) {
    const int slot = static_cast<int>(item.mappingIndex);
    if (slot < 0 || slot >= kDrivenWeights || slot >= static_cast<int>(prevBlendshapeWeights.size())) continue;
    // Downloaded indexes: a bad one skips its item.
    if (item.meshIndex < 0 || item.meshIndex >= static_cast<int>(skinnedMeshRenderers.size())) continue;
    const Ref<SkinnedMeshRenderer>& renderer = skinnedMeshRenderers[static_cast<std::size_t>(item.meshIndex)];
    if (!renderer || !renderer->sharedMesh) continue;
    if (item.meshShapeIndex < 0 ||
        item.meshShapeIndex >= static_cast<int>(renderer->sharedMesh->Data().blendShapes.size())) {
      continue;
    }
    // The item's range is stretched to 0 to 1, then to the renderer's scale of 100: with a range
    // of 0.2 to 0.6 and a ratio of 1, a weight of 0.4 writes 50.
    const float weight =
        InverseLerp(item.minValue, item.maxValue, prevBlendshapeWeights[static_cast<std::size_t>(slot)]);
    // This sets and does not add, so of two items for the same shape the later one counts.
    renderer->SetBlendShapeWeight(item.meshShapeIndex, weight * 100 * item.ratio);
  }
}

void ARMaskController::InitSkinnedMeshRenderers() {
  // Authoring may run on a mask that is not active itself; its parts count if they are active below it.
  const auto activeBelowMask = [&](Ref<Transform> part) {
    // The climb stops at the mask without testing it; a renderer on the mask itself therefore
    // passes at once.
    for (; part && part != GetTransform(); part = part->Parent()) {
      if (!part->Owner()->ActiveSelf()) return false;
    }
    return true;
  };
  // Collecting again can change a mesh's place in the list, which the items' meshIndex relies on,
  // so the mapper has to be made anew afterwards.
  skinnedMeshRenderers.clear();
  for (const Ref<SkinnedMeshRenderer>& renderer : GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
    if (activeBelowMask(renderer->GetTransform()) && renderer->sharedMesh &&
        !renderer->sharedMesh->Data().blendShapes.empty()) {
      skinnedMeshRenderers.push_back(renderer);
    }
  }
}

void ARMaskController::InitBlendShapeMapper() {
  // With no meshes, the mapper from before is kept instead of being replaced by an empty one.
  if (skinnedMeshRenderers.empty()) return;
  blendshapeMapper = MakeAsset<BlendshapeMapper>();
  AutoAddBSMapping();
  // Unmatched items, at -1, come first. The stable sort keeps items of one slot in mesh and shape
  // order.
  std::ranges::stable_sort(blendshapeMapper->items, {},
                           [](const BlendshapeMapper::Item& item) { return static_cast<int>(item.mappingIndex); });
}

void ARMaskController::AutoAddBSMapping() {
  if (!blendshapeMapper) blendshapeMapper = MakeAsset<BlendshapeMapper>();
  std::vector<BlendshapeMapper::Item>& items = blendshapeMapper->items;
  for (std::size_t i = 0; i < skinnedMeshRenderers.size(); ++i) {
    const Ref<SkinnedMeshRenderer>& renderer = skinnedMeshRenderers[i];
    if (!renderer || !renderer->sharedMesh) continue;
    const std::vector<quorva::BlendShape>& shapes = renderer->sharedMesh->Data().blendShapes;
    for (std::size_t j = 0; j < shapes.size(); ++j) {
      // The two indexes alone identify an item, so one whose slot or range was edited by hand is
      // found again and not added twice.
      const auto same = [&](const BlendshapeMapper::Item& item) {
        return item.meshIndex == static_cast<int>(i) && item.meshShapeIndex == static_cast<int>(j);
      };
      if (std::ranges::any_of(items, same)) continue;
      items.push_back({.meshIndex = static_cast<int>(i),
                       .meshName = renderer->sharedMesh->Name(),
                       .meshShapeName = shapes[j].name,
                       .meshShapeIndex = static_cast<int>(j),
                       .mappingIndex = BlendShapeLocation(FindMappingIndex(shapes[j].name))});
    }
  }
}

int ARMaskController::FindMappingIndex(std::string_view name) {
  if (name.empty()) return -1;
  const std::string key = MappingKey(name);
  for (std::size_t slot = 0; slot < BlendshapeMapper::DEMShapeNames.size(); ++slot) {
    // Only the engine's name is shortened. "EyeBlinkLeft" turns into "eyeblinkl", which is found
    // in "Face_EyeBlink_L" and in "eyeBlinkLeft" alike.
    std::string candidate = MappingKey(BlendshapeMapper::DEMShapeNames[slot]);
    Shorten(candidate, "left");
    Shorten(candidate, "right");
    if (key.find(candidate) != std::string::npos) return static_cast<int>(slot);
  }
  return -1;
}

}  // namespace quorva::face
