#pragma once

#include <string>

#include "core/behaviour/quorva_ar_vop_behavior.h"

namespace quorva::animals {

/// What the pet content and the zoo content share. Each node of the main type replaces the one animal, which is made
/// hidden and handed to the plane spawner: that previews it in front of the camera, and then stands it on the floor.
/// The host hears of the spawn as the animal is made, before it is placed.
/// The animal is made under this object and then hangs under the floor's anchor; it is destroyed with the next node's,
/// when the content's objects go, or with this spawner.
class AnimalSpawner : public core::QuorvaARVOPBehavior {
 protected:
  explicit AnimalSpawner(std::string mainType) : ContentMainType(std::move(mainType)) {}

  /// Throws, making nothing, unless the template's root carries a `Root`.
  template <class Root>
  Ref<Root> InstantiateAnimal(const AssetRef<Template>& prefab) {
    if (!prefab->Root()->GetComponent<Root>()) Fail("\"{}\" has no {}", prefab->Name(), SimpleName(typeid(Root)));
    return Adopt(prefab)->GetComponent<Root>();
  }

  /// At an offset along the camera's axes, upright and turned to the user.
  void PoseBeforeCamera(Vec3 offset, Vec3 scale);

  /// False if the animal has no object of that name.
  bool SetPartActive(std::string_view name, bool active);

 private:
  void ContentReady(const std::string& nodeType, const std::string& nodeId) final;
  void ContentStart(const std::string& nodeType, const std::string& nodeId, const std::string& metaInfo) final;
  void ARObjectDestory(const std::string& nodeId) final;
  void OnDestroy() final;

  virtual bool HasAnimalRecord() const = 0;
  virtual void ClearRecords() = 0;

  /// Calls `InstantiateAnimal`.
  virtual void Create_CurrentAnimal() = 0;
  virtual void PoseForPreview() = 0;
  virtual void OnActiveShadow() = 0;

  Ref<SceneObject> Adopt(const AssetRef<Template>& prefab);
  void SetPreviewPose();
  void SetAnimalViewDir();
  void CurrentAnimalDataRelease();

  std::string ContentMainType;
  std::string currentMainNodeId;
  Ref<SceneObject> animal_;

  QUORVA_DESCRIBE(AnimalSpawner, QuorvaARVOPBehavior, Fields(ContentMainType));
};

}  // namespace quorva::animals
