/*
 * Merges the settings of the volumes that apply into one profile and draws its effects over a
 * camera's image. Volumes stand in the render system's roster while they are enabled. For an
 * image, the layer gathers from that roster, sets up a material, draws the glow if there is bloom,
 * and blits the source into the destination. The glow is drawn with that same material, so it must
 * be configured first.
 */
#include "platform/render/post_process.h"

#include "platform/render/graphics.h"
#include "platform/render/render_system.h"

namespace quorva {
namespace {

enum Pass : size_t { kBrightPass, kBlurPass, kFinalPass };

/// The glow is blurred at this fraction of the image's size.
constexpr int kBloomDivisor = 8;

AssetRef<RenderTexture> DrawGlow(const AssetRef<RenderTexture>& source, const AssetRef<Material>& material) {
  // A 1920 x 1080 image gives 240 x 135. The lower bound is for sides under 8 pixels, which would
  // divide to 0.
  const Vec2i size = glm::max(source->Size() / kBloomDivisor, 1);
  const AssetRef<RenderTexture> glow = RenderTexture::GetTemporary(size.x, size.y);
  const AssetRef<RenderTexture> halfway = RenderTexture::GetTemporary(size.x, size.y);
  Graphics::Blit(source, glow, material, kBrightPass);
  // One texel of the small texture, so 1/240 at a width of 240. The blur runs across into
  // `halfway`, then down and back into `glow`, since a texture cannot be read while it is drawn
  // into.
  material->SetVector("_Step", {1.0f / size.x, 0, 0, 0});
  Graphics::Blit(glow, halfway, material, kBlurPass);
  material->SetVector("_Step", {0, 1.0f / size.y, 0, 0});
  Graphics::Blit(halfway, glow, material, kBlurPass);
  return glow;
}

void Configure(Material& material, const PostProcessProfile& effects) {
  if (const auto& bloom = effects.bloom) {
    material.SetFloat("_Threshold", bloom->threshold);
    material.SetColor("_Bloom", bloom->color.WithAlpha(bloom->intensity));
  }
  if (effects.chromaticAberration) {
    material.keywords.push_back("ABERRATION");
    material.SetFloat("_Aberration", *effects.chromaticAberration);
  }
  if (const auto& grading = effects.colorGrading) {
    material.SetColor("_Filter", grading->filter);
    // Stops become a factor: 0 gives 1, 1 gives 2 and -1 gives 0.5.
    material.SetVector("_Grading", {std::exp2(grading->exposure), grading->saturation, grading->contrast, 0});
  }
  if (const auto& vignette = effects.vignette) {
    material.keywords.push_back("VIGNETTE");
    material.SetColor("_VignetteColor", vignette->color);
    material.SetVector("_Vignette", {2 * vignette->intensity, Lerp(1.0f, 5.0f, vignette->smoothness), 0, 0});
  }
}

}  // namespace

bool PostProcessVolume::AppliesAt(Vec3 point) const {
  return isGlobal || Bounds{{}, Vec3(1)}.Contains(GetTransform()->InverseTransformPoint(point));
}

void PostProcessVolume::OnEnable() { RenderSystem::Get().volumes.Add(this); }

void PostProcessVolume::OnDisable() { RenderSystem::Get().volumes.Remove(this); }

void PostProcessLayer::OnRenderImage(const AssetRef<RenderTexture>& source,
                                     const AssetRef<RenderTexture>& destination) {
  PostProcessProfile effects;
  if (!resources || !Gather(effects)) return;
  // Made anew for each image: `Configure` appends keywords, which would pile up in a material that
  // is kept, and those of an effect that has ended would stay on.
  const AssetRef<Material> material = MakeAsset<Material>(resources->shader);
  Configure(*material, effects);
  if (effects.bloom) material->SetTexture("_BloomTex", DrawGlow(source, material));
  Graphics::Blit(source, destination, material, kFinalPass);
}

bool PostProcessLayer::Gather(PostProcessProfile& effects) const {
  std::vector<Ref<PostProcessVolume>> volumes = RenderSystem::Get().volumes.Snapshot();
  // Ascending, so that higher priorities overwrite lower ones below. With bloom and vignette at
  // priority 0 and bloom alone at 5, the bloom comes from the second and the vignette from the
  // first. Equal priorities keep the order of enabling, so the one enabled last wins.
  std::ranges::stable_sort(volumes, {}, [](Ref<PostProcessVolume> volume) { return volume->priority; });
  for (const Ref<PostProcessVolume> volume : volumes) {
    if (!volume->profile || !volumeLayer.Contains(volume->Owner()->Layer())) continue;
    if (!(volumeTrigger ? volume->AppliesAt(volumeTrigger->Position()) : volume->isGlobal)) continue;
    const PostProcessProfile& profile = *volume->profile;
    // An effect is taken over whole, not mixed field by field.
    if (profile.bloom) effects.bloom = profile.bloom;
    if (profile.chromaticAberration) effects.chromaticAberration = profile.chromaticAberration;
    if (profile.colorGrading) effects.colorGrading = profile.colorGrading;
    if (profile.vignette) effects.vignette = profile.vignette;
  }
  // Presence counts, not strength: a bloom of intensity 0 still has the image drawn.
  return effects.bloom || effects.chromaticAberration || effects.colorGrading || effects.vignette;
}

}  // namespace quorva
