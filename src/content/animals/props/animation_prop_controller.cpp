/*
 * Builds the props of each motion set once, hidden, and then shows or hides them by the set's
 * name. Set_Animation instantiates the props, gives their renderers materials and bones, and files
 * them in propObjListByAnimKey, which the show and hide calls look up through SetPropsActive. A
 * set has to be registered before its start for its props to appear.
 */
#include "content/animals/props/animation_prop_controller.h"

#include "content/animals/settings/animation_setting_data.h"
#include "content/animals/skeleton.h"
#include "core/util/bones.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace quorva::animals {

using core::UtilFunctions::RecursiveFindBoneEqual;

void AnimationPropController::Set_Animation(const AnimationSettingData& settingData) {
  if (settingData.propObjInfos.empty() || propObjListByAnimKey.contains(settingData.name)) return;
  std::vector<Ref<SceneObject>> props;
  for (const PropInfo& info : settingData.propObjInfos) props.emplace_back(CreatePropObj(info))->SetActive(false);
  // Dressing waits until the whole set is instantiated, because Dress searches by name under the
  // animal and may need an object or bone that a later prop brings.
  for (const PropInfo& info : settingData.propObjInfos) {
    for (const ChildRendererInfo& renderer : info.childRendererInfos) Dress(renderer, settingData);
  }
  propObjListByAnimKey[settingData.name] = std::move(props);
}

Ref<SceneObject> AnimationPropController::CreatePropObj(const PropInfo& info) {
  const Ref<SceneObject> prop =
      Instantiate(info.prefab, FindOrMakeMount(GetTransform(), info.parentName, "PropParent"));
  // Name lookups here want an exact match, so the instance takes the plain name of the prefab's
  // root.
  prop->SetName(info.prefab->Root()->Name());
  return prop;
}

void AnimationPropController::Dress(const ChildRendererInfo& info, const AnimationSettingData& settingData) {
  const Ref<Transform> object = RecursiveFindBoneEqual(GetTransform(), info.objName);
  // A missing object costs only its own dressing; the other renderers are still handled and the
  // set is still filed.
  if (!object) return LogError("{}", info.objName);
  core::MaterialDataSetter::SetRendererMaterials(object->GetComponent<Renderer>(), info.materialDatas,
                                                 settingData.propTextureList);
  if (const auto skin = object->GetComponent<SkinnedMeshRenderer>()) skin->bones = GetBones(info.rootBoneNames);
}

std::vector<Ref<Transform>> AnimationPropController::GetBones(const std::vector<std::string>& boneNames) const {
  std::vector<Ref<Transform>> bones;
  for (const std::string& name : boneNames) {
    // The empty entry stays in the list, because a skinned mesh refers to its bones by index and
    // dropping one would shift those after it.
    if (!bones.emplace_back(RecursiveFindBoneEqual(GetTransform(), name))) LogError("notFind Bone {}", name);
  }
  return bones;
}

void AnimationPropController::Start_Animation(const std::string& animationName) {
  SetPropsActive(animationName, true);
  previousAnimKey = animationName;
}

void AnimationPropController::End_Animation(const std::string& animationName) {
  // The remembered name is cleared as it is used, so a second end does not hide that set again on
  // its account.
  SetPropsActive(std::exchange(previousAnimKey, {}), false);
  SetPropsActive(animationName, false);
}

void AnimationPropController::Clear_Props() {
  for (const auto& [name, props] : propObjListByAnimKey) SetPropsActive(name, false);
}

void AnimationPropController::SetPropsActive(const std::string& animationName, bool active) {
  // Testing first keeps the indexing below from inserting an empty entry for an unknown name,
  // which would later make Set_Animation take that set for a known one.
  if (!propObjListByAnimKey.contains(animationName)) return;
  for (const Ref<SceneObject> prop : propObjListByAnimKey[animationName]) prop->SetActive(active);
}

}  // namespace quorva::animals
