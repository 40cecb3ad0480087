/*
 * Sets the load rules for the kinds of bundle object and gives typed access to what they loaded,
 * while `BundleVOP` does the opening and closing. A load asks for the rules, opens the bundle and
 * keeps one asset, which a getter then casts to its own type. Scenes differ: they keep no payload,
 * and `LoadScene` adds the roots of the bundle's first scene to the running one, so a load must
 * come before it.
 */
#include "packages/objects/asset_vops.h"

#include "packages/logging/debug.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator_controller.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/material.h"
#include "platform/render/texture_2d.h"

namespace quorva::packages {

// With `needsCodeModule`, a load stops before it opens the bundle if the package's code module
// cannot be loaded, and `OpenAhead` does nothing.
BundleVOP::Rules ContentVOP::LoadRules() const {
  return {.payloadKind = AssetKind::Of<Template>(), .needsCodeModule = true};
}

BundleVOP::Rules SceneVOP::LoadRules() const {
  return {.payloadKind = AssetKind::Of<SceneAsset>(),
          .overFrames = Rules::OverFrames::LoadsAtOnce,
          .loadsOnce = false,
          .needsCodeModule = true,
          .failureText = "Scene VOP: Failed to load AssetBundle!",
          .failureIsError = false};
}

void SceneVOP::LoadScene(SceneLoad mode) {
  if (!assetBundle) return Debug::Log("Scene VOP: Call Load() first");
  const auto& scenes = assetBundle->Manifest().scenes;
  if (scenes.empty() || scenes.front().path.empty()) return;
  const auto roots = quorva::LoadScene(assetBundle->Require<SceneAsset>(scenes.front().path), mode);
  // Appended, not assigned: after two calls that bring 3 and 2 roots, `Unload` has all 5 to deal
  // with.
  loadedRoots_.insert(loadedRoots_.end(), roots.begin(), roots.end());
}

void SceneVOP::Unload() {
  // The list is emptied before the first root is destroyed, so a nested call finds nothing to
  // destroy twice.
  for (const Ref<SceneObject> root : std::exchange(loadedRoots_, {})) {
    // Empty references are skipped, and roots marked persistent stay in the running scene.
    if (root && !root->IsPersistent()) Destroy(root);
  }
  BundleVOP::Unload();
}

BundleVOP::Rules TextureVOP::LoadRules() const {
  return {.payloadKind = AssetKind::Of<Texture2D>(),
          .waitsAfterLoad = false,
          .failureText = "Texture VOP: Failed to load AssetBundle!",
          .failureIsError = false};
}

AssetRef<Texture2D> TextureVOP::GetLoadedTexture2D() const { return PayloadAs<Texture2D>(); }

AssetRef<Texture2D> TextureVOP::LoadTexture() {
  Load();
  return GetLoadedTexture2D();
}

BundleVOP::Rules MaterialVOP::LoadRules() const {
  return {.payloadKind = AssetKind::Of<Material>(),
          .overFrames = Rules::OverFrames::LoadsAtOnce,
          .loadsOnce = false,
          .failureText = "Material VOP: Failed to load AssetBundle!",
          .failureIsError = false};
}

AssetRef<Material> MaterialVOP::GetLoadedMaterial() const { return PayloadAs<Material>(); }

AssetRef<Material> MaterialVOP::LoadMaterial() {
  Load();
  return GetLoadedMaterial();
}

void MaterialVOP::Unload() {
  // This must come before the base `Unload`, which clears the payload that the getter reads.
  if (const AssetRef<Material> material = GetLoadedMaterial()) material->Destroy();
  BundleVOP::Unload();
}

BundleVOP::Rules AnimatorVOP::LoadRules() const { return {AssetKind::Of<AnimatorController>()}; }
AssetRef<AnimatorController> AnimatorVOP::GetAnimator() const { return PayloadAs<AnimatorController>(); }

BundleVOP::Rules AnimationClipVOP::LoadRules() const { return {AssetKind::Of<AnimationClip>()}; }
AssetRef<AnimationClip> AnimationClipVOP::GetAnimationClip() const { return PayloadAs<AnimationClip>(); }

BundleVOP::Rules AudioVOP::LoadRules() const { return {AssetKind::Of<AudioClip>()}; }
AssetRef<AudioClip> AudioVOP::GetAudioClip() const { return PayloadAs<AudioClip>(); }

}  // namespace quorva::packages
