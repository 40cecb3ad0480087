/*
 * Tells the engine which rendering types exist and how their assets come about. Component and
 * asset types are registered by class, file loaders by extension, and built-in assets by a name
 * under "builtin/". `RegisterRenderTypes` runs these steps one after the other. What is registered
 * for files and built-ins are functions, which make the asset when they are called.
 */
#include "platform/render/register_types.h"

#include "platform/base/text.h"
#include "platform/reflect/type_builder.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model.h"
#include "platform/render/model/file.h"
#include "platform/render/particle_system.h"
#include "platform/render/post_process.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/skybox.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture_2d.h"
#include "platform/render/trail_renderer.h"

namespace quorva {
namespace {

void RegisterLoaders() {
  // Used both by the decoder and by the loader, so a picture gives the same pixels whichever of
  // them decodes it. The loader captures a copy, since it outlives this function.
  const auto decodePicture = [](const AssetFile& file) { return TexturePixels::Of(DecodeImage(file.bytes)); };
  for (const char* extension : {".png", ".jpg", ".jpeg"}) {
    RegisterAssetDecoder<TexturePixels>(extension, decodePicture);
    RegisterAssetLoader(extension, [decodePicture](const AssetFile& file) {
      // Pixels that were decoded beforehand are used directly. Otherwise the texture gets its size
      // from the header and a function that decodes later, which holds its own `bytes` because
      // `file` is just a parameter of this call.
      if (file.decoded) return MakeAsset<Texture2D>(file.Decoded<TexturePixels>(decodePicture), true);
      // Many a picture that a scene refers to is never shown, or not soon: only its header is read now.
      return MakeAsset<Texture2D>(
          ReadImageExtent(file.bytes), [bytes = file.bytes] { return TexturePixels::Of(DecodeImage(bytes)); }, true);
    });
  }
  for (const char* extension : {".glb", ".gltf"}) {
    // Models have the same split: this decoder can do its part ahead, and the loader makes the
    // asset from the file.
    RegisterAssetDecoder<gltf::Decoded>(extension, Model::DecodeAhead);
    RegisterAssetLoader(extension, [](const AssetFile& file) { return MakeAsset<Model>(file); });
  }
  RegisterAssetLoader(".shader", [](const AssetFile& file) { return MakeAsset<Shader>(AsText(file.bytes)); });
}

void RegisterBuiltins() {
  // Goes through the enum, so a new primitive gets its name without a change here: `Quad` becomes
  // "builtin/quad". The mesh behind it is the one `PrimitiveMesh` shares, so an edit to it shows
  // wherever that name is used.
  for (const Primitive primitive : EnumValues<Primitive>()) {
    RegisterBuiltinAsset("builtin/" + ToLower(EnumName(primitive)), [primitive] { return PrimitiveMesh(primitive); });
  }
  RegisterBuiltinAsset("builtin/white", Texture2D::White);
  RegisterBuiltinAsset("builtin/black", Texture2D::Black);
}

}  // namespace

void RegisterRenderTypes() {
  Register<Camera, Light, Skybox, MeshFilter, MeshRenderer, SkinnedMeshRenderer, SpriteRenderer, TrailRenderer,
           LineRenderer, ParticleSystem, PostProcessLayer, PostProcessVolume>();
  Register<Material, Sprite, PostProcessProfile, PostProcessResources>();
  RegisterLoaders();
  RegisterBuiltins();
}

}  // namespace quorva
