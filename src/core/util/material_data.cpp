/*
 * Builds new materials from records and hands them to the renderer as one list. They are all built
 * before the renderer is touched, so a lookup that throws leaves the old set in place.
 */
#include "core/util/material_data.h"

#include "core/util/bones.h"

namespace quorva::core::MaterialDataSetter {
namespace {

AssetRef<Material> Build(const MaterialData& data, const DictionaryOfStringTexture& textures,
                         const AssetRef<Texture>& mainTexture) {
  const AssetRef<Shader> shader = Shader::Find(data.shaderName);
  // The caller still stores this null, which keeps later records in their slots: if the second of
  // three shaders is unknown, the third material stays at index 2.
  if (!shader) return nullptr;
  const auto material = MakeAsset<Material>(shader);
  material->SetRenderQueue(data.renderQueue);
  for (const auto& [name, info] : data.textureInfos) {
    // The override is chosen before the lookup, so when it is given, the key recorded for
    // "_MainTex" need not be in the table.
    material->SetTexture(name, name == "_MainTex" && mainTexture ? mainTexture : textures.At(info.textureName));
    material->SetTextureOffset(name, info.offset);
    material->SetTextureScale(name, info.scale);
  }
  for (const auto& [name, color] : data.colorProps) material->SetColor(name, color);
  for (const auto& [name, number] : data.floatProps) material->SetFloat(name, number);
  // Records hold three components, and the fourth is set to 0.
  for (const auto& [name, vector] : data.vectorProps) material->SetVector(name, Vec4(vector, 0));
  return material;
}

}  // namespace

void SetRendererMaterials(Ref<Renderer> renderer, const std::vector<MaterialData>& materialDatas,
                          const DictionaryOfStringTexture& textureList, const AssetRef<Texture>& mainTexture) {
  std::vector<AssetRef<Material>> materials;
  for (const MaterialData& data : materialDatas) materials.push_back(Build(data, textureList, mainTexture));
  if (!materials.empty()) renderer->SetSharedMaterials(std::move(materials));
}

// Unlike the function of the same name in UtilFunctions, this one does not accept a partial name.
Ref<Transform> RecursiveFindBone(Ref<Transform> target, std::string_view name) {
  return UtilFunctions::RecursiveFindBoneEqual(target, name);
}

}  // namespace quorva::core::MaterialDataSetter
