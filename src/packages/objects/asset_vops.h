#pragma once

#include <string>
#include <vector>

#include "packages/objects/bundle_vop.h"
#include "platform/assets/template.h"

namespace quorva {
class AnimationClip;
class AnimatorController;
class AudioClip;
class Material;
class Texture2D;
}  // namespace quorva

namespace quorva::packages {

// One class for each kind of asset that a bundle can bring. A getter gives an empty handle before a load, after
// `Unload`, and when the bundle had no such asset.

class ContentVOP final : public VOPOf<VOPType::Content, BundleVOP> {
 public:
  using VOPOf::VOPOf;

  AssetRef<Template> GetGameObject() const { return PayloadAs<Template>(); }

  /// A placement for content to use; the library does not.
  Vec3 position;
  Vec3 rotation;
  Vec3 scale{1};

 private:
  Rules LoadRules() const override;
};

class SceneVOP final : public VOPOf<VOPType::Scene, BundleVOP> {
 public:
  using VOPOf::VOPOf;

  /// Puts the loaded bundle's first scene into the running one, until `Unload`.
  void LoadScene(SceneLoad mode);
  void Unload() override;

 private:
  Rules LoadRules() const override;
  void TakeNamedAsset(AssetKind) override {}

  std::vector<Ref<SceneObject>> loadedRoots_;
};

class TextureVOP final : public VOPOf<VOPType::Texture, BundleVOP> {
 public:
  using VOPOf::VOPOf;

  AssetRef<Texture2D> GetLoadedTexture2D() const;
  AssetRef<Texture2D> LoadTexture();

 private:
  Rules LoadRules() const override;
};

class MaterialVOP final : public VOPOf<VOPType::Material, BundleVOP> {
 public:
  using VOPOf::VOPOf;

  AssetRef<Material> GetLoadedMaterial() const;
  AssetRef<Material> LoadMaterial();

  /// Unlike other payloads, the material ends here.
  void Unload() override;
  /// Also ends what the material was made of.
  void UnloadAllLoadedObjects() { Release(true); }

 private:
  Rules LoadRules() const override;
};

class AnimatorVOP final : public VOPOf<VOPType::Animator, BundleVOP> {
 public:
  using VOPOf::VOPOf;

  AssetRef<AnimatorController> GetAnimator() const;

 private:
  Rules LoadRules() const override;
};

class AnimationClipVOP final : public VOPOf<VOPType::AnimationClip, BundleVOP> {
 public:
  using VOPOf::VOPOf;

  AssetRef<AnimationClip> GetAnimationClip() const;

 private:
  Rules LoadRules() const override;
};

class AudioVOP final : public VOPOf<VOPType::Audio, BundleVOP> {
 public:
  using VOPOf::VOPOf;

  AssetRef<AudioClip> GetAudioClip() const;

 private:
  Rules LoadRules() const override;
};

}  // namespace quorva::packages
