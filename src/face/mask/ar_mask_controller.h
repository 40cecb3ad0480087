#pragma once

#include <optional>
#include <vector>

#include "core/bus/message_customer.h"
#include "face/mask/blendshape_mapper.h"
#include "face/mask/mask_engine_helper.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace quorva::face {

/// Wears a mask on the tracked face: each time the mask helper updates the face, it puts the mask at the head's pose,
/// smooths the engine's weights by halves and writes them into the blend shapes through `blendshapeMapper`. The
/// mask's first child and `TrackingVisibleObjs` show only while a face is tracked.
/// Its action stays with the mask helper from its first frame until it is destroyed, bound to it so that a late call
/// does nothing; it hears the tracking state while enabled. The meshes and objects that it lists are the mask's own,
/// and the mapper is an asset that the mask's copies share.
class ARMaskController final : public Behaviour {
 public:
  /// From `args[0]`, a flag; another value is logged and changes nothing.
  void OnChangeTrackingState(Arguments args);
  /// The face-update action: `args[0]` is the engine's `VisomUser`.
  void Retarget(Arguments args);

  // Authoring: run as the mask is prepared, not while content runs.
  /// Collects the skinned meshes with blend shapes of this object and its descendants that are active below it, then
  /// maps them.
  void Reset() {
    InitSkinnedMeshRenderers();
    InitBlendShapeMapper();
  }
  void InitSkinnedMeshRenderers();
  /// A new mapper with one item for each blend shape, sorted by the weight that drives it.
  void InitBlendShapeMapper();
  /// Appends an item for each blend shape that has none; the others stay as they are.
  void AutoAddBSMapping();
  /// The first slot whose engine name, lower case and without "_", "left" and "right" shortened to "l" and "r", is
  /// contained in the name, lower case and without "_"; -1 for none or an empty name.
  static int FindMappingIndex(std::string_view name);

  std::vector<Ref<SkinnedMeshRenderer>> skinnedMeshRenderers;
  AssetRef<BlendshapeMapper> blendshapeMapper;
  std::vector<Ref<SceneObject>> TrackingVisibleObjs;

 private:
  void OnEnable() override;
  void OnDisable() override { msgCustomer.reset(); }
  void Start() override;
  void OnDestroy() override;

  void ApplyWeights();

  FaceUpdateAction onFaceUpdate;
  std::optional<core::MessageCustomer_Base> msgCustomer;
  std::vector<float> prevBlendshapeWeights;

  QUORVA_DESCRIBE(ARMaskController, Behaviour, Fields(skinnedMeshRenderers, blendshapeMapper, TrackingVisibleObjs),
                  Methods(Reset, InitSkinnedMeshRenderers, InitBlendShapeMapper, AutoAddBSMapping));
};

}  // namespace quorva::face
