#pragma once

#include <optional>
#include <string>

#include "core/behaviour/quorva_ar_vop_behavior.h"
#include "platform/animation/animator_controller.h"

namespace quorva::shell {
class ContentUIResourceManager;
}

namespace quorva::trail {

class BugaksanARContentManager;

/// A character of the trail: how it moves, and the preset object that holds it with its event controller.
struct BugaksanCharData {
  AssetRef<AnimatorController> animatorController;
  AssetRef<Template> animPresetPrefab;
  std::string outroAnimName = "Outro";
  float destroyTime = 0.55f;  ///< Seconds into the outro at which the intro ends.

  QUORVA_DESCRIBE(BugaksanCharData, void, Fields(animatorController, animPresetPrefab, outroAnimName, destroyTime));
};

class BugaksanCharacterDataVOPProperty final : public core::VOPDataProperty<BugaksanCharData> {
  QUORVA_DESCRIBE(BugaksanCharacterDataVOPProperty, VOPDataProperty);
};

/// Sits beside a trail content's manager. When the content starts it lands the intro character and starts the
/// content once the character's outro has got to its `destroyTime`; without intro data it starts the content at once.
/// Intro data without a character model starts nothing.
/// The character's preset is made under the floor's anchor (or the AR camera, without one) and, with `isDestroy`,
/// destroyed when the intro ends; in any case it goes with this manager, for the camera may stay when the content goes.
class BugaksanIntroManager final : public core::QuorvaARVOPBehavior {
 public:
  static constexpr const char* CHAR_VOP_TAG = "Bug_Char_Model";
  static constexpr const char* PRESET_VOP_TAG = "Bug_Intro_Preset";

  Ref<SceneObject> GetIntroChracter() const { return introChar; }

  Ref<BugaksanARContentManager> arContentManager;
  Ref<shell::ContentUIResourceManager> uiManager;
  bool isDestroy = true;  ///< Removes the character when its outro has played.

 private:
  /// Below the content behaviours beside it, so that the content's own start (its tutorial pictures, "onStartContent"
  /// and music) always comes before the intro's. At equal importance the bus turns its members round at every join,
  /// and the order would hang on what else joined the channel since.
  int importance() const override { return 9; }

  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  void ContentStart(const std::string& nodeType, const std::string& nodeId, const std::string& metaInfo) override;
  void OnDestroy() override;
  void SpawnIntroCharacter();
  void OnIntroEnd();

  AssetRef<Template> loadedPrefab;
  std::optional<BugaksanCharData> introData;
  Ref<SceneObject> introChar;
  Ref<SceneObject> preset_;

  QUORVA_DESCRIBE(BugaksanIntroManager, core::QuorvaARVOPBehavior, Fields(arContentManager, uiManager, isDestroy));
};

/// Puts the preset and, under it, the character where the content lands, sets its moves and its look at the
/// camera, and hands the preset, inactive, to the plane spawner. The character, or none without both templates.
Ref<SceneObject> SpawnCharacter(const AssetRef<Template>& model, const BugaksanCharData& data, Ref<Transform> parent,
                                Ref<SceneObject>& preset);

}  // namespace quorva::trail
