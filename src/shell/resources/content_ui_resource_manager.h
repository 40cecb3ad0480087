#pragma once

#include <string>

#include "core/behaviour/quorva_ar_vop_behavior.h"
#include "core/util/dictionaries.h"

namespace quorva::shell {

/// A key is an object's path below the manager, with "_" after each name: "Panel_Icon_".
struct ContentImageResourcesVOP {
  core::StringSpriteDictionary strSpriteDict;
  core::StringTextureDictionary strTextureDict;

  QUORVA_DESCRIBE(ContentImageResourcesVOP, void, Fields(strSpriteDict, strTextureDict));
};

class ContentImageResourcesVOPProperty final : public core::VOPDataProperty<ContentImageResourcesVOP> {
  QUORVA_DESCRIBE(ContentImageResourcesVOPProperty, VOPDataProperty);
};

/// Keeps its canvas group invisible until the content starts, and then fills the images under it with the pictures
/// that a package brings under the tag "ContentImageResources".
/// It makes nothing: it fills the images under its object, which keep the package's pictures through `AssetRef`.
class ContentUIResourceManager final : public core::QuorvaARVOPBehavior {
 public:
  void SetActiveUI(bool isActive);

  void RecursiveApplyTextures(Ref<Transform> target, const std::string& prefix);

  /// For authoring: takes the pictures into the tables, throwing at a repeated key; and takes them off the images.
  void RecursiveFindImages(Ref<Transform> target, const std::string& prefix);
  static void RecursiveRemoveImages(Ref<Transform> target);

 private:
  void Awake() override;
  void ContentMainVOPConvert(const std::string&, const std::string&,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  void ContentStart(const std::string&, const std::string&, const std::string&) override;

  bool isAutoActive = true;
  core::StringSpriteDictionary spriteResDict;
  core::StringTextureDictionary textureResDict;

  QUORVA_DESCRIBE(ContentUIResourceManager, core::QuorvaARVOPBehavior,
                  Fields(isAutoActive, spriteResDict, textureResDict), Methods(SetActiveUI));
};

}  // namespace quorva::shell
