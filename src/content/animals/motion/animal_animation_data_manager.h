#pragma once

#include <optional>
#include <set>
#include <string>

#include "content/animals/pet/interaction_animal.h"
#include "core/behaviour/quorva_ar_vop_behavior.h"

namespace quorva::animals {

class AnimalMentController;

/// Collects the base animator and the motions that packages bring, hands them to the animal as it spawns, and plays
/// the motion of each "AN2-MOT" node. Only the next "AN2" node makes it forget them.
class AnimalAnimationDataManager final : public core::QuorvaARVOPBehavior {
 public:
  void RandomAnimationTest();
  void TestEndAnimation();

 private:
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;
  void ContentReady(const std::string& nodeType, const std::string& nodeId) override;
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  void ContentStart(const std::string& nodeType, const std::string& nodeId, const std::string& metaInfo) override;
  void ARObjectDestory(const std::string& /*nodeId*/) override { currentAnimal = nullptr; }

  void OnARObjSummon(Arguments args);
  void InitAnimal();
  void OnLoadAnimation(const std::string& nodeId);

  std::string ContentMainType = "AN2";
  bool IsIdleRandomMotion = true;
  Ref<AnimalMentController> mentController;  ///< Optional.

  std::optional<BaseAnimatorProperty> currentAnimatorData;
  OrderedMap<std::string, Shared<AnimationSettingData>> AnimationDataByVopName;  ///< By the motion's own name.
  std::set<std::string> loadedAnimNames;                                         ///< Handed over by a motion node.
  std::string currentLoadedAnimName;  ///< Of the latest package object with motions.
  Ref<IInteractionAnimal> currentAnimal;

  QUORVA_DESCRIBE(AnimalAnimationDataManager, QuorvaARVOPBehavior,
                  Fields(ContentMainType, IsIdleRandomMotion, mentController),
                  Methods(RandomAnimationTest, TestEndAnimation));
};

}  // namespace quorva::animals
