/*
 * Collects the floating and landing effects and the effect poses that a package delivers, and
 * attaches copies to the objects that PlaneSpawner announces. ContentMainVOPConvert fills the two
 * stores, so it has to run before the spawn messages that read them. Cb_OnPreviewSetting puts the
 * floating effect on an object in preview, and Cb_ARLandingObject replaces it with the landing
 * effect once the object has arrived. The two handlers are tied together by the stores and by the
 * name given to the floating copy.
 */
#include "ar/tracking/plane_spawn_effect_manager.h"

#include "ar/tracking/plane_manager.h"
#include "core/bus/channels.h"
#include "core/util/bones.h"
#include "platform/reflect/type_builder.h"

namespace quorva::ar {
namespace {

using core::UtilFunctions::RecursiveFindBoneEqual;

constexpr char kFloatingName[] = "FloatingEffect";
constexpr float kLandingEffectSeconds = 2;

Ref<Transform> Attach(const AssetRef<Template>& effect, const SceneObject& object, std::string name) {
  const Ref<SceneObject> copy = Instantiate(effect, object.GetTransform());
  copy->SetName(std::move(name));
  return copy->GetTransform();
}

// Each record is looked up by name within the effect, and one whose name is not found is skipped
// without stopping the rest.
void ApplyPoses(Ref<Transform> effect, const std::vector<EffectPoseData>& poses) {
  for (const EffectPoseData& pose : poses) {
    const Ref<Transform> part = RecursiveFindBoneEqual(effect, pose.targetName);
    if (!part) continue;
    part->SetLocalPosition(pose.localPosition);
    part->SetLocalEulerAngles(pose.localRotation);
    part->SetLocalScale(pose.localScale);
  }
}

}  // namespace

void PlaneSpawnEffectManager::SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) {
  using enum core::C_ARPlaneSpawn;
  QuorvaARVOPBehavior::SubscriptionBaseEventMessage(customer);
  customer.Subscription_EventMessage(Cb_OnPreviewSetting, this, &PlaneSpawnEffectManager::OnARObjSummon);
  customer.Subscription_EventMessage(Cb_ARLandingObject, this, &PlaneSpawnEffectManager::CreateLandingEffect);
}

void PlaneSpawnEffectManager::ContentReady(const std::string& nodeType, const std::string&) {
  const bool isSubNode = nodeType.find('-') != std::string::npos;
  // A node type with a dash, such as "a-b", is a sub-node and shares the effects already taken, so
  // only a main node empties the stores.
  if (isSubNode) return;
  currentSpawnEffectProp = {};
  currentEffectPoseDatas.clear();
}

void PlaneSpawnEffectManager::ContentMainVOPConvert(const std::string&, const std::string&,
                                                    const AssetRef<core::IVOPDataProperty>& vop) {
  if (vop->VOPTag == "AnimalSpawnEffect") TakeEffect(*vop);
  if (vop->VOPTag == "AnimalEffectPoseData") TakePoses(*vop);
}

void PlaneSpawnEffectManager::TakeEffect(const core::IVOPDataProperty& vop) {
  const auto effect = vop.VOPData().Or<AssetRef<Template>>();
  if (vop.VOPName.find("Landing") != std::string::npos) {
    currentSpawnEffectProp.landingEffect = effect;
  } else if (vop.VOPName.find("Floating") != std::string::npos) {
    currentSpawnEffectProp.floatingEffect = effect;
  }
}

void PlaneSpawnEffectManager::TakePoses(const core::IVOPDataProperty& vop) {
  const auto info = FromJson<AnimalEffectDataInfo>(Json::Parse(vop.VOPData().As<std::string>()), vop.VOPName);
  // Text without the list leaves the earlier poses in place. With it they are replaced as a whole,
  // and the first entry wins where a name occurs twice.
  if (!info.animalPoseDatas) return;
  currentEffectPoseDatas.clear();
  for (const auto& animal : *info.animalPoseDatas) currentEffectPoseDatas.TryAdd(animal.animalName, animal.poseDatas);
}

void PlaneSpawnEffectManager::OnARObjSummon(Arguments args) {
  const auto object = args[0].Or<Ref<SceneObject>>();
  if (!object || !currentSpawnEffectProp.floatingEffect || QuorvaARPlaneManager::IsAnchorTracking()) return;
  if (!currentSpawnEffectProp.landingEffect) return;  // Only a landing takes the floating effect away.

  const Ref<Transform> effect = Attach(currentSpawnEffectProp.floatingEffect, *object, kFloatingName);
  const auto* const poses = FindByObjectName(currentEffectPoseDatas, object->Name());
  if (poses && !poses->empty()) return ApplyPoses(effect, *poses);
  // This record names the copy itself, which Attach has just called kFloatingName, and so puts it
  // at the object's origin, unturned and at scale 1.
  ApplyPoses(effect, {{kFloatingName, Vec3(0), Vec3(0), Vec3(1)}});
}

void PlaneSpawnEffectManager::CreateLandingEffect(Arguments args) {
  const auto object = args[0].Or<Ref<SceneObject>>();
  if (!object || !currentSpawnEffectProp.landingEffect) return;
  // The copy is found by the name that OnARObjSummon gave it. There is none if the package brought
  // no floating effect.
  if (const Ref<Transform> floating = RecursiveFindBoneEqual(object->GetTransform(), kFloatingName)) {
    Destroy(floating->Owner());
  }
  const Ref<Transform> effect = Attach(currentSpawnEffectProp.landingEffect, *object, "LandingEffect");
  effect->SetLocalPosition(Vec3(0));
  if (const auto* const poses = currentEffectPoseDatas.Find(object->Name())) ApplyPoses(effect, *poses);
  Destroy(effect->Owner(), kLandingEffectSeconds);
}

}  // namespace quorva::ar
