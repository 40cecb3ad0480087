#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/face/dialogue/previous_life_dialogue_property.h"
#include "core/behaviour/quorva_ar_vop_behavior.h"
#include "core/bus/channels.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"

namespace quorva::core {
class IPhotographingResolutionController;
}

namespace quorva::content::face {

/// One step of a mask sequence: the mask object's name, shown at that order number.
struct FaceContentSequenceData {
  int orderNum = 0;
  std::string key;

  QUORVA_DESCRIBE(FaceContentSequenceData, void, Fields(orderNum, key));
};

/// The payload of a sequence object, tagged "RandomSequence".
struct FaceContent_SequencePropertyData {
  std::vector<FaceContentSequenceData> faceContentSequenceDataList;

  QUORVA_DESCRIBE(FaceContent_SequencePropertyData, void, Fields(faceContentSequenceDataList));
};

class FaceContent_SequenceProperty final : public core::VOPDataProperty<FaceContent_SequencePropertyData> {
  QUORVA_DESCRIBE(FaceContent_SequenceProperty, VOPDataProperty);
};

/// The pictures that go with one mask, by its object's name.
struct FaceContentDialogueData {
  std::string key;
  AssetRef<core::IVOPDataProperty> previousLifeDialoguePropertyData;  ///< A `PreviousLifeDialoguePropertyData`.

  QUORVA_DESCRIBE(FaceContentDialogueData, void, Fields(key, previousLifeDialoguePropertyData));
};

/// The payload of a dialogue object, tagged "DialogueProperty".
struct FaceContent_DialoguePropertyData {
  const std::vector<FaceContentDialogueData>& DialoguePropertyDatas() const { return dialoguePropertyDatas; }

  std::vector<FaceContentDialogueData> dialoguePropertyDatas;

  QUORVA_DESCRIBE(FaceContent_DialoguePropertyData, void, Fields(dialoguePropertyDatas));
};

class FaceContent_DialogueProperty final : public core::VOPDataProperty<FaceContent_DialoguePropertyData> {
  QUORVA_DESCRIBE(FaceContent_DialogueProperty, VOPDataProperty);
};

/// Runs a "FAC-RND" node's masks one after another, every `limitTime` seconds, through the face-mask manager, and
/// shows beside the face a picture that goes with the mask in view. The steps wait while no face is tracked and while
/// the capture interface is hidden for a photo or a recording; the next comes a whole step after both are over.
///
/// The objects of `contentUIList` are handed to the capture rig when this joins the bus, so that they appear in
/// photos and videos, and the rig destroys them when this leaves it. Order numbers are looked up as positions
/// 0 to n-1, so a sequence numbered from 1 skips its first step and never shows its last mask.
class FaceContent_RandomComponent final : public core::QuorvaARVOPBehavior {
 public:
  /// One step; true when it showed a mask.
  bool SetRandomDialogueData();
  void RandomEventDataClear();
  /// Starts over from the first step, showing the interface as the sequence runs or not.
  void SetRandomState();
  /// Lays the picture out for a capture mode, given as a `CameraResolutionMode`.
  void SetImageSize(Arguments args);

  float limitTime = 0.4f;

  std::vector<Ref<SceneObject>> contentUIList;  ///< Shown while the sequence runs.
  Ref<RectTransform> parentCanvas;
  Ref<RawImage> dialogueImage;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;

  void ContentReady(const std::string& nodeType, const std::string& nodeId) override;
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  void ARObjectDestory(const std::string& nodeId) override;

  void OnRandomEventStart(Arguments args);
  void FaceTrackingStatusChange(Arguments args);
  void VideoRecordingStart(Arguments args);
  void VideoRecordingEnd(Arguments args);
  /// The fold's callback; what it says is not used.
  void SetImageSizeForFold(bool isOpen);
  void LayOut(core::CameraResolutionMode mode);
  void SetContentUIActive(bool active);

  std::map<int, std::string> faceContentSequenceDataList;
  /// Empty for a dialogue whose object carries no pictures.
  std::map<std::string, std::optional<PreviousLifeDialogueProperty>> dialoguePropertyDataList;
  int selectPos = 0;
  float presentTime = 0;
  bool bRandom = false;
  bool isRandomPause = false;
  bool isRecording = false;
  Ref<RectTransform> presentCanvas;
  Ref<core::IPhotographingResolutionController> photographingResolutionController;

  QUORVA_DESCRIBE(FaceContent_RandomComponent, QuorvaARVOPBehavior,
                  Fields(limitTime, contentUIList, parentCanvas, dialogueImage),
                  Methods(SetRandomDialogueData, RandomEventDataClear, SetRandomState));
};

}  // namespace quorva::content::face
