#pragma once

#include <optional>
#include <string>

#include "content/sitetour/trail/base/bugaksan_ar_content_manager.h"
#include "content/sitetour/trail/intro/bugaksan_intro_manager.h"
#include "content/sitetour/trail/narration/world_spot_ui_controller.h"
#include "shell/resources/event_controllers.h"

namespace quorva::trail {

class AnimationEventController;

/// Plays one narration at a time, in the group "NAR", in step with the character's animator.
class NARSoundEventController final : public shell::SoundEventController {
 public:
  void SpawnSound(const std::string& soundId) override { Spawn(soundId, nullptr); }
  /// `onCompleted` runs when the narration has played to its end.
  void SpawnSound(const std::string& soundId, Action onCompleted) { Spawn(soundId, std::move(onCompleted)); }
  void DestroyNARSound();

 private:
  void Awake() override;
  void Spawn(const std::string& soundId, Action onCompleted);

  Ref<AnimationEventController> animEventController;

  QUORVA_DESCRIBE(NARSoundEventController, shell::SoundEventController, Methods(DestroyNARSound));
};

/// A narration point: the guide lands and plays; at its outro the landmarks around are marked, and a tapped one's
/// narration plays. The content is complete when a narration has played to its end, or when a clip whose name
/// holds `EndAnimName` ends.
/// The narration player, the guide's preset and its model are children of this object, and go with it.
class ARNarrationContentManager final : public BugaksanARContentManager {
 public:
  static constexpr const char* CHAR_VOP_TAG = "Bug_Char_Model";
  static constexpr const char* PRESET_VOP_TAG = "Bug_Char_Preset";
  static constexpr const char* NAR_OBJ_TAG = "BUG_NAR_OBJ";

  void ARContentStart() override { StartContent(); }
  void StartContent();
  void OnEndAnimation(const std::string& endAnimName);
  void OnOutroEvent();
  void StartNarration(const Bug_SpotInfo& spotInfo);

  Ref<WorldSpotUIController> spotUIController;
  std::string EndAnimName = "End";

 private:
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;

  AssetRef<Template> loadedModel;
  AssetRef<Template> loadedNARPrefab;
  std::optional<BugaksanCharData> loadedPresetData;
  Ref<AnimationEventController> animEventController;
  Ref<NARSoundEventController> narEventController;
  int troLoadCnt = 0;

  QUORVA_DESCRIBE(ARNarrationContentManager, BugaksanARContentManager, Fields(spotUIController, EndAnimName),
                  Methods(StartContent, OnOutroEvent));
};

}  // namespace quorva::trail
