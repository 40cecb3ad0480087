#pragma once

#include <string>

#include "content/sitetour/trail/base/bugaksan_ar_content_manager.h"
#include "platform/scene/task.h"

namespace quorva::trail {

/// A deer comes onto the plane; when it starts acting a tiger joins it; a while into the tiger's end clip both fade
/// out, and the scene begins again. It never ends by itself.
/// The deer and the tiger are children of one parent that it makes at the scene's root and hands to the plane spawner;
/// each new round destroys the parent, and the animals with it.
class BugaksanAnimalContentManager final : public BugaksanARContentManager {
 public:
  static constexpr const char* AR_PARENT_TAG = "AR_PARENT_OBJ";
  static constexpr const char* AR_ANIM_OBJ_TAG = "AR_ANIM_OBJ";
  static constexpr const char* DeerName = "Deer";
  static constexpr const char* TigerName = "Tiger";

  void ARContentStart() override { StartTask(Scenario()); }
  void OnStartAnimation(const std::string& animName);
  void OnEndAnimation();

  std::string TigerSpawn_Anim_Name = "Acting";
  std::string End_Anim_Name = "End";
  float End_Event_Time = 12;  ///< Seconds into `End_Anim_Name`.

 private:
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  /// The run's animals stand at the scene's root, not under the content, so they go with the manager.
  void OnDestroy() override;
  Task Scenario();
  void Restart();

  AssetRef<Template> parentPrefab;
  AssetRef<Template> deerPrefab;
  AssetRef<Template> tigerPrefab;
  Ref<SceneObject> curParent;
  Ref<SceneObject> curDeerObj;
  Ref<SceneObject> curTigerObj;

  QUORVA_DESCRIBE(BugaksanAnimalContentManager, BugaksanARContentManager,
                  Fields(TigerSpawn_Anim_Name, End_Anim_Name, End_Event_Time), Methods(OnEndAnimation));
};

/// Fades every material under `object` to nothing over 0.5 s; `endEvent` runs when the first fade ends, and never
/// for an object without renderers.
void FadeOutObject(Ref<SceneObject> object, Action endEvent);

}  // namespace quorva::trail
