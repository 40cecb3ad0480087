/*
 * Turns a mask's model into the JSON text of its blend-shape mapping. The model is instantiated in
 * a scene of its own, a mask controller is added and reset to build the mapping, and a few entries
 * are then corrected by name.
 */
#include "samples/generator/mask_mapping.h"

#include "face/mask/ar_mask_controller.h"
#include "face/mask/register_types.h"
#include "platform/assets/resources.h"
#include "platform/reflect/type_builder.h"
#include "platform/render/model.h"
#include "platform/render/register_types.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/scene.h"

namespace quorva::samples {

Bytes MaskMapping(const Bytes& glb) {
  RegisterRenderTypes();
  face::RegisterMaskTypes();
  // Declared before the mask and its controller, so it is destroyed after those references.
  const Scene scene;
  const auto model = MakeAsset<Model>(AssetFile{"mask.glb", glb, Resources::Source()});
  const Ref<SceneObject> mask = Instantiate(model);
  mask->SetActive(false);  // A mask that is authored is not worn: its controller joins no bus.
  const Ref<face::ARMaskController> controller = mask->AddComponent<face::ARMaskController>();
  controller->Reset();

  // The names of these contain an earlier slot's, so the rule maps them there.
  using enum face::BlendShapeLocation;
  const std::pair<const char*, face::BlendShapeLocation> kByHand[] = {{"mouthLowerDown_L", MouthLowerDownLeft},
                                                                      {"mouthLowerDown_R", MouthLowerDownRight},
                                                                      {"mouthRollLower", MouthRollLower},
                                                                      {"mouthRollUpper", MouthRollUpper}};
  // Must follow Reset, whose mapping it overrides. Names have to match exactly; an item that is
  // not in kByHand keeps its slot, and a name that the model lacks has no effect.
  for (face::BlendshapeMapper::Item& item : controller->blendshapeMapper->items) {
    for (const auto& [name, slot] : kByHand) {
      if (item.meshShapeName == name) item.mappingIndex = slot;
    }
  }
  const std::string text = ToJson(*controller->blendshapeMapper).Set("$type", "BlendshapeMapper").Dump(1);
  return {text.begin(), text.end()};
}

}  // namespace quorva::samples
