/*
 * Builds materials and textures from a parsed model on demand, and keeps them by index so that
 * later requests share them. Get calls Make, which asks GetTexture for its maps, which in turn
 * takes pixels from PixelsOf. The constructor counts the textures of each image, so that the last
 * one can take the decoded pixels without a copy. The model and the map of decoded pictures are
 * held by reference: both must outlive this object, and the map shrinks as pictures are taken.
 */
#include "platform/render/model/materials.h"

#include <tiny_gltf.h>

#include "platform/render/texture_2d.h"

namespace quorva::gltf {
namespace {

// Missing numbers count as 1, so an emissive factor of three gets full alpha. An empty list gives
// black.
Color ToColor(const std::vector<double>& linear) {
  const auto at = [&](size_t i) { return i < linear.size() ? static_cast<float>(linear[i]) : 1.0f; };
  return linear.empty() ? Color::Black() : Color{at(0), at(1), at(2), at(3)}.ToSrgb();
}

bool IsUsedWithVertexColors(const tinygltf::Model& file, int material) {
  return std::ranges::any_of(file.meshes, [&](const tinygltf::Mesh& mesh) {
    return std::ranges::any_of(mesh.primitives, [&](const tinygltf::Primitive& primitive) {
      return primitive.material == material && primitive.attributes.contains("COLOR_0");
    });
  });
}

void ApplySampler(Texture& texture, const tinygltf::Sampler& sampler) {
  if (sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST) texture.filterMode = FilterMode::Point;
  if (sampler.wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE) texture.wrapMode = WrapMode::Clamp;
  if (sampler.wrapS == TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT) texture.wrapMode = WrapMode::Mirror;
}

}  // namespace

AssetRef<Material> Materials::Get(int index) {
  // The reference stays good while Make runs, as a std::map does not move its entries. If Make
  // throws, the entry is still empty and the next call tries again.
  AssetRef<Material>& material = materials_[index];
  if (material) return material;
  material = index < 0 ? Material::Create("Lit") : Make(index);
  // A primitive without a material has index -1, so this test serves the default material too. The
  // keyword is set on the shared material, and so holds for its other primitives as well.
  if (IsUsedWithVertexColors(file_, index)) material->keywords.push_back("VERTEX_COLOR");
  return material;
}

AssetRef<Material> Materials::Make(int index) {
  const tinygltf::Material& source = At(file_.materials, index, "material");
  const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
  AssetRef<Material> material = Material::Create(source.extensions.contains("KHR_materials_unlit") ? "Unlit" : "Lit");
  material->SetName(source.name.empty() ? fmt::format("Material{}", index) : source.name);
  material->SetMainColor(ToColor(surface.baseColorFactor));
  material->SetMainTexture(GetTexture(surface.baseColorTexture.index));
  material->SetColor("_EmissionColor", ToColor(source.emissiveFactor));
  material->SetTexture("_EmissionMap", GetTexture(source.emissiveTexture.index));
  // With a map the two factors only scale it, and are usually 1. Maps are not drawn, so the shader's defaults do
  // better.
  if (surface.metallicRoughnessTexture.index < 0) {
    material->SetFloat("_Metallic", Clamp01(surface.metallicFactor));
    // The file gives roughness and the shader takes the opposite, so 0.3 becomes 0.7.
    material->SetFloat("_Smoothness", 1 - Clamp01(surface.roughnessFactor));
  }

  if (source.doubleSided) material->cull = CullMode::Off;
  if (source.alphaMode == "BLEND") material->blend = BlendMode::Alpha;
  if (source.alphaMode == "MASK") {
    material->keywords.push_back("CUTOUT");
    material->SetFloat("_Cutoff", source.alphaCutoff);
  }
  return material;
}

Materials::Materials(const tinygltf::Model& file, std::map<int, std::shared_ptr<TexturePixels>>& decoded)
    : file_(file), decoded_(decoded) {
  for (const tinygltf::Texture& texture : file.textures) ++users_[texture.source];
}

TexturePixels Materials::PixelsOf(int index) {
  const tinygltf::Image& image = At(file_.images, index, "image");
  const auto found = decoded_.find(index);
  if (found == decoded_.end()) {
    // Not decoded ahead, or failed there: it is decoded now, and an error goes up to the caller.
    return TexturePixels::Of(DecodeImage(image.bufferView < 0 ? image.image : ReadView(file_, image.bufferView)));
  }
  // The last texture of an image takes its pixels, unless a picture loaded on its own still shares them.
  if (--users_[index] > 0) return *found->second;
  const std::shared_ptr<TexturePixels> pixels = std::move(found->second);
  decoded_.erase(found);
  // The map's own share has been moved here, so a count of 1 means that no one else holds the
  // picture and it may be emptied.
  if (pixels.use_count() == 1) return std::move(*pixels);
  return *pixels;
}

AssetRef<Texture> Materials::GetTexture(int index) {
  if (index < 0) return nullptr;
  AssetRef<Texture>& texture = textures_[index];
  if (texture) return texture;

  const tinygltf::Texture& source = At(file_.textures, index, "texture");
  const tinygltf::Image& image = At(file_.images, source.source, "image");
  const int minFilter = source.sampler < 0 ? -1 : At(file_.samplers, source.sampler, "sampler").minFilter;
  // Just the two plain filters do without mipmaps. A sampler that is absent or names no filter
  // gives -1, and gets them.
  const bool mipmaps = minFilter != TINYGLTF_TEXTURE_FILTER_NEAREST && minFilter != TINYGLTF_TEXTURE_FILTER_LINEAR;
  texture = MakeAsset<Texture2D>(PixelsOf(source.source), mipmaps);
  texture->SetName(image.name);
  // The format's default, set first so that ApplySampler need only change it.
  texture->wrapMode = WrapMode::Repeat;
  if (source.sampler >= 0) ApplySampler(*texture, At(file_.samplers, source.sampler, "sampler"));
  return texture;
}

}  // namespace quorva::gltf
