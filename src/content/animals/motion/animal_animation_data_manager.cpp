/*
 * Collects an animal's base animator and motions as package objects arrive, and passes them on
 * when the animal spawns. A spawn hands over the whole table at once, and a later motion node
 * hands over what no node has marked yet, then plays the motion named by the latest package
 * object. The animator must therefore arrive before the spawn.
 */
#include "content/animals/motion/animal_animation_data_manager.h"

#include "content/animals/speech/animal_ment_controller.h"

namespace quorva::animals {

void AnimalAnimationDataManager::SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) {
  QuorvaARVOPBehavior::SubscriptionBaseEventMessage(customer);
  customer.Subscription_EventMessage(core::C_ARPlaneSpawn::Cb_ARSpawn, this,
                                     &AnimalAnimationDataManager::OnARObjSummon);
}

void AnimalAnimationDataManager::ContentReady(const std::string& nodeType, const std::string&) {
  // Nodes of other types must not clear the tables, since motion nodes still need what the main
  // node brought.
  if (nodeType != ContentMainType) return;
  AnimationDataByVopName.clear();
  loadedAnimNames.clear();
  currentAnimatorData.reset();
}

void AnimalAnimationDataManager::ContentMainVOPConvert(const std::string&, const std::string&,
                                                       const AssetRef<core::IVOPDataProperty>& vop) {
  if (vop->VOPTag == "BaseAnimator") {
    currentAnimatorData = vop->VOPData().To<BaseAnimatorProperty>();
  } else if (vop->VOPTag == "AnimalAnimation") {
    // This is the name of the package object, not of a motion in it, and it is what
    // `OnLoadAnimation` later plays.
    currentLoadedAnimName = vop->VOPName;
    for (const auto& set : vop->VOPData().As<MotionList>()) AnimationDataByVopName.TryAdd(set->name, set);
  }
}

void AnimalAnimationDataManager::ContentStart(const std::string& nodeType, const std::string& nodeId,
                                              const std::string&) {
  if (nodeType == "AN2-MOT" && currentAnimatorData) OnLoadAnimation(nodeId);
}

void AnimalAnimationDataManager::OnLoadAnimation(const std::string& nodeId) {
  for (const auto& [name, set] : AnimationDataByVopName) {
    // Every motion in the table gets the node's id, not just the one that is played.
    set->nodeId = nodeId;
    // The insertion stands first, so a name is marked even while there is no animal. Nothing is
    // lost by that, as a later spawn gets the whole table from `InitAnimal`. That method marks no
    // names, so the first motion node hands the same motions over again.
    if (loadedAnimNames.insert(name).second && currentAnimal) currentAnimal->Set_Animation(set);
  }
  if (currentAnimal) currentAnimal->Start_Animation(currentLoadedAnimName);
}

void AnimalAnimationDataManager::OnARObjSummon(Arguments args) {
  const auto spawned = args[0].Or<Ref<SceneObject>>();
  if (!spawned) return;
  // An object that is not an animal replaces the previous one with null, and later motion nodes
  // then play nothing.
  currentAnimal = spawned->GetComponent<IInteractionAnimal>();
  if (!currentAnimal) return;

  if (currentAnimatorData) {
    InitAnimal();
  } else {
    LogError("\"{}\" came without a \"BaseAnimator\" object, and will have no motions", spawned->Name());
  }
  // Comes after the set-up, so that the animal is activated with its motions in place. It is
  // outside the branch because an animal without an animator is to be shown as well.
  currentAnimal->animalObject()->SetActive(true);
}

void AnimalAnimationDataManager::InitAnimal() {
  MotionList motions;
  for (const auto& [name, set] : AnimationDataByVopName) motions.push_back(set);
  currentAnimal->Init(*currentAnimatorData, motions, {}, {mentController, &AnimalMentController::Show_Ment});
  currentAnimal->Set_IsRandomMotion(IsIdleRandomMotion);
  currentAnimal->Confirm_RandomMotions();
}

void AnimalAnimationDataManager::RandomAnimationTest() {
  if (currentAnimal) currentAnimal->Start_RandomAnimation();
}

void AnimalAnimationDataManager::TestEndAnimation() {
  if (currentAnimal) currentAnimal->End_Animation();
}

}  // namespace quorva::animals
