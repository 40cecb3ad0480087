/*
 * Runs a two-animal scene as a loop of callbacks. Scenario() waits, makes the parent and the deer
 * and hands the parent to the plane spawner; the deer's start event adds the tiger in
 * OnStartAnimation(), and a timed event on the tiger calls OnEndAnimation(), whose fade ends in
 * Restart() and so in Scenario() again. The prefabs must have arrived before the content starts.
 */
#include "content/sitetour/trail/scenes/bugaksan_animal_content_manager.h"

#include "content/sitetour/trail/animation/animation_event_controller.h"
#include "core/logging/dev_tool.h"
#include "platform/render/renderer.h"
#include "platform/tween/shortcuts.h"

namespace quorva::trail {

using Bus = core::MessageCustomer_Base;

namespace {

constexpr float kSpawnDelay = 1.2f;  ///< Seconds before each run's animals come.
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void FadeOutObject(Ref<SceneObject> object, Action endEvent) {
  bool first = true;
  for (const Ref<Renderer>& renderer : object->GetComponentsInChildren<Renderer>(Inactive::Include)) {
    for (const AssetRef<Material>& material : renderer->OwnMaterials()) {
      const Tween fade = TweenAlpha(material, 0, kFadeSeconds).SetEase(Ease::OutQuad);
      // All fades last equally long, so one can speak for the rest: with three materials
      // `endEvent` is attached to the first tween and runs once, not three times.
      if (std::exchange(first, false) && endEvent) fade.OnComplete(endEvent);
    }
  }
}

void BugaksanAnimalContentManager::ContentMainVOPConvert(const std::string&, const std::string&,
                                                         const AssetRef<core::IVOPDataProperty>& vop) {
  if (vop->VOPTag == AR_PARENT_TAG) {
    parentPrefab = vop->VOPData().Or<AssetRef<Template>>();
  } else if (vop->VOPTag == AR_ANIM_OBJ_TAG) {
    const auto animal = vop->VOPData().Or<AssetRef<Template>>();
    if (!animal) return;
    const std::string& name = animal->Root()->Name();
    // The name is matched by part and the deer is tested first, so a root called "TigerDeer"
    // counts as a deer. A later match replaces an earlier one.
    if (name.find(DeerName) != std::string::npos) {
      deerPrefab = animal;
    } else if (name.find(TigerName) != std::string::npos) {
      tigerPrefab = animal;
    }
  }
}

Task BugaksanAnimalContentManager::Scenario() {
  if (!deerPrefab || !tigerPrefab || !parentPrefab) {
    core::DevTool::SystemErrorLog("BugaksanAnimal", "prefab not loaded");
    co_return;
  }
  co_await Seconds(kSpawnDelay);
  curParent = Instantiate(parentPrefab);
  curDeerObj = Instantiate(deerPrefab, curParent->GetTransform());
  if (const auto events = curDeerObj->GetComponentInChildren<AnimationEventController>(Inactive::Include)) {
    events->startAnimEvent.Connect(this, &BugaksanAnimalContentManager::OnStartAnimation);
  }
  Bus::SendEventMessage(core::C_ARPlaneSpawn::Cb_ARSpawn, curParent);
}

void BugaksanAnimalContentManager::OnStartAnimation(const std::string& animName) {
  if (animName != TigerSpawn_Anim_Name || !curParent) return;
  curTigerObj = Instantiate(tigerPrefab, curParent->GetTransform());
  // The tiger needs this controller: its timed event is what brings the round to an end.
  if (const auto events = curTigerObj->GetComponentInChildren<AnimationEventController>(Inactive::Include)) {
    events->Initialize();
    events->AddCustomEvent(End_Anim_Name, End_Event_Time, {this, &BugaksanAnimalContentManager::OnEndAnimation});
  }
}

void BugaksanAnimalContentManager::OnEndAnimation() {
  if (curDeerObj) FadeOutObject(curDeerObj, nullptr);
  // Only the tiger's fade carries the callback, so a round restarts once.
  if (curTigerObj) FadeOutObject(curTigerObj, {this, &BugaksanAnimalContentManager::Restart});
}

void BugaksanAnimalContentManager::OnDestroy() {
  if (curParent) Destroy(curParent);
}

void BugaksanAnimalContentManager::Restart() {
  if (curParent) Destroy(curParent);
  StartTask(Scenario());
}

}  // namespace quorva::trail
