#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/animals/speech/ment_records.h"
#include "core/behaviour/quorva_ar_vop_behavior.h"

namespace quorva {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace quorva

namespace quorva::animals {

/// Breaks a text at each "<br>", and after every 30 UTF-16 units between them. A character is never cut in two.
std::string WrapMent(std::string_view text);

/// The speech bubble over a pet's head. Its lines come in the user's language, by the ids of an "AnimalMent" object.
/// The bubble's canvas and text are authored with it and only referred to, as is the pet; it keeps a copy of the
/// node's lines until the next "AN2" node is ready.
class AnimalMentController final : public core::QuorvaARVOPBehavior {
 public:
  /// Shows one of the motion's lines for 3 s.
  void Show_Ment(const std::string& animationName);
  void Off_MentUI();

  /// Adds the record's lines. Throws at a motion that has lines already.
  void Set_MentData(const AnimalMentProperty& property);
  void Set_AnimalTarget(Ref<Transform> animal, const std::string& headName);

 private:
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;
  void ContentReady(const std::string& nodeType, const std::string& nodeId) override;
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  void ARObjectDestory(const std::string& /*nodeId*/) override { Off_MentUI(); }
  void LateUpdate() override;

  void OnARObjSummon(Arguments args);
  void FadeOut();

  std::string ContentMainType = "AN2";
  std::string EventChannel;  ///< Not read.
  float maxDistance = 0;     ///< Not read.
  Ref<RectTransform> MentCanvas;
  Ref<CanvasGroup> mentCanvasGroup;  ///< The bubble, on an overlay canvas.
  Ref<Text> mentText;
  bool IsTest = false;  ///< `testOffset` stands for the record's offset.
  Vec3 testOffset;

  std::optional<AnimalMentProperty> currentMentProperty;
  OrderedMap<std::string, std::vector<std::string>> mentDatasByAnimName;
  Ref<Transform> currentAnimal;
  Ref<Transform> trackingTarget;  ///< Its head.
  TaskHandle hiding_;

  QUORVA_DESCRIBE(AnimalMentController, QuorvaARVOPBehavior,
                  Fields(ContentMainType, EventChannel, maxDistance, MentCanvas, mentCanvasGroup, mentText, IsTest,
                         testOffset),
                  Methods(Show_Ment));
};

}  // namespace quorva::animals
