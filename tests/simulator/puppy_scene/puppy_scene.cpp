/*
 * Sets the stage for the puppy scene: component types, the model file and both resource folders
 * come first, since the scene needs them as it loads.
 */
#include "tests/simulator/puppy_scene/puppy_scene.h"

#include "platform/animation/register_types.h"
#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/device/register_types.h"
#include "platform/ui/register_types.h"
#include "samples/models/sample_models.h"
#include "simulator/phone.h"

namespace quorva::test {

void LoadPuppyScene(TempFolder& folder) {
  RegisterAnimationTypes();
  RegisterDeviceTypes();
  RegisterUiTypes();
  folder.Write("puppy.glb", AsText(samples::PuppyGlb()));
  Resources::AddFolder(folder.Path());
  Resources::AddFolder(SCENE_FOLDER);
  // Called for its effect alone, so that the phone is there before the scene.
  simulator::Phone::Get();
  LoadScene(Resources::Require<SceneAsset>("puppy_in_room"));
}

}  // namespace quorva::test
