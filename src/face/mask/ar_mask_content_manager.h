#pragma once

#include <map>
#include <string>

#include "core/behaviour/quorva_ar_vop_behavior.h"
#include "platform/scene/task.h"
#include "platform/ui/text.h"

namespace quorva::face {

/// The 3D-mask content: keeps one mask template per node, from the node's first package object, and wears the
/// node's mask from its content start to the next ready, start or object-destroy event. It adds the camera's image
/// pass when it wakes.
/// The package objects are the shell's, and only borrowed; the worn mask is an instance at the scene's root, which it
/// destroys when it takes the mask off or is destroyed itself.
class ARMaskContentManager final : public core::QuorvaARVOPBehavior {
 public:
  Ref<SceneObject> currMaskObj() const { return currMaskObj_; }

 private:
  void Awake() override;
  void OnDestroy() override;

  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  void ContentReady(const std::string&, const std::string&) override { DestroyMask(); }
  void ContentStart(const std::string& nodeType, const std::string& nodeId, const std::string& metaInfo) override;
  void ARObjectDestory(const std::string&) override { DestroyMask(); }

  void CreateMask(const std::string& nodeId);
  void DestroyMask();

  /// A package object that the shell has destroyed since counts as absent.
  std::map<std::string, AssetRef<core::IVOPDataProperty>> MaskDic;
  Ref<SceneObject> currMaskObj_;

  QUORVA_DESCRIBE(ARMaskContentManager, QuorvaARVOPBehavior);
};

/// Shows the guide text for two seconds, one second after each content start once a mask has started.
class ARGuideTextHelper final : public core::QuorvaARBehavior {
 public:
  void GuideAnimationStart();

 private:
  void Awake() override;
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;
  void OnMaskCreate() { isMaskCreated = true; }
  Task GuideAnimation();

  std::string _globalTextId;
  Ref<Text> _arGuideText;
  TaskHandle ptr_animationEvent;
  bool isMaskCreated = false;  ///< Never cleared.

  QUORVA_DESCRIBE(ARGuideTextHelper, QuorvaARBehavior, Fields(_globalTextId, _arGuideText),
                  Methods(GuideAnimationStart));
};

}  // namespace quorva::face
