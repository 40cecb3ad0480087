/*
 * Matches pictures to the images below the manager by keys built from object names. The package's
 * tables arrive in `ContentMainVOPConvert`; `ContentStart` then applies them and, if
 * `isAutoActive`, fades the canvas group in. The authoring methods fill the same tables from a
 * hierarchy and empty its images. All three walks share `ForEachKeyed`, so that keys are built
 * alike when pictures are taken and when they are put back.
 */
#include "shell/resources/content_ui_resource_manager.h"

#include "platform/tween/shortcuts.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/ui_image.h"

namespace quorva::shell {
namespace {

constexpr std::string_view RESOURCE_VOP_TAG = "ContentImageResources";

template <class Visit>
void ForEachKeyed(Ref<Transform> target, const std::string& prefix, const Visit& visit) {
  // The target itself is not visited. With an empty prefix, a child "Panel" gets the key "Panel_",
  // and its child "Icon" gets "Panel_Icon_". Renaming or moving an object therefore changes its
  // own key and those of everything below it. The visitor gets null for a component that the child
  // lacks.
  for (const Ref<Transform> child : target->Children()) {
    const std::string key = prefix + child->Name() + "_";
    visit(key, child->GetComponent<UiImage>(), child->GetComponent<RawImage>());
    ForEachKeyed(child, key, visit);
  }
}

}  // namespace

void ContentUIResourceManager::Awake() { GetComponent<CanvasGroup>()->alpha = 0; }

void ContentUIResourceManager::ContentMainVOPConvert(const std::string&, const std::string&,
                                                     const AssetRef<core::IVOPDataProperty>& vop) {
  const auto images = vop.As<ContentImageResourcesVOPProperty>();
  if (!images || images->VOPTag != RESOURCE_VOP_TAG) return;
  // Both tables are replaced together, so nothing set earlier on this object or by a former
  // package remains.
  spriteResDict = images->m_VOPData.strSpriteDict;
  textureResDict = images->m_VOPData.strTextureDict;
}

void ContentUIResourceManager::ContentStart(const std::string&, const std::string&, const std::string&) {
  // Applied while the group is still transparent, so that the fade shows the package's pictures
  // from its first frame.
  RecursiveApplyTextures(GetTransform(), "");
  if (isAutoActive) SetActiveUI(true);
}

void ContentUIResourceManager::SetActiveUI(bool isActive) {
  constexpr float kFadeSeconds = 0.6f;
  const Ref<CanvasGroup> canvasGroup = GetComponent<CanvasGroup>();
  TweenAlpha(canvasGroup, isActive ? 1 : 0, kFadeSeconds).SetEase(Ease::OutQuad);
  // Set at once, not at the end of the fade: a group being hidden stops taking input while it is
  // still visible for up to 0.6 s.
  canvasGroup->interactable = isActive;
}

void ContentUIResourceManager::RecursiveApplyTextures(Ref<Transform> target, const std::string& prefix) {
  ForEachKeyed(target, prefix, [this](const std::string& key, Ref<UiImage> image, Ref<RawImage> rawImage) {
    // A key found among the sprites is not looked up among the textures. Each table relies on its
    // keys naming objects with the matching component, as `RecursiveFindImages` enters them. A key
    // in neither table leaves the image as it was.
    if (const auto* const sprite = spriteResDict.Find(key)) {
      image->sprite = *sprite;
    } else if (const auto* const texture = textureResDict.Find(key)) {
      rawImage->texture = *texture;
    }
  });
}

void ContentUIResourceManager::RecursiveFindImages(Ref<Transform> target, const std::string& prefix) {
  ForEachKeyed(target, prefix, [this](const std::string& key, Ref<UiImage> image, Ref<RawImage> rawImage) {
    // Only an image that has a picture is entered, a sprite before a texture. Two siblings named
    // "Icon" with sprites collide, as do "A_B" and a "B" under "A". The tables are not cleared
    // first, so a second run over the same images fails too.
    const bool repeated = image && image->sprite
                              ? !spriteResDict.TryAdd(key, image->sprite)
                              : rawImage && rawImage->texture && !textureResDict.TryAdd(key, rawImage->texture);
    if (repeated) Fail("two images have the key {}", key);
  });
}

void ContentUIResourceManager::RecursiveRemoveImages(Ref<Transform> target) {
  ForEachKeyed(target, "", [](const std::string&, Ref<UiImage> image, Ref<RawImage> rawImage) {
    if (image) image->sprite = nullptr;
    if (rawImage) rawImage->texture = nullptr;
  });
}

}  // namespace quorva::shell
