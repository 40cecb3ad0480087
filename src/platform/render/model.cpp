/*
 * Loads a model in two stages. Decoding parses the file and needs no scene object; the constructor
 * then builds the objects, takes over the builder's meshes and materials, and adds the clips.
 * Files named by the model are found through `PathBeside` in both stages.
 */
#include "platform/render/model.h"

#include <filesystem>
#include <optional>
#include <string>

#include "platform/render/model/builder.h"
#include "platform/render/model/clips.h"
#include "platform/render/model/file.h"

namespace quorva {
namespace {

// While this is empty, models load without their clips.
std::function<AssetRef<Asset>(ModelClip)> clipFactory;

/// The path of a file that `file` names, within its source; none when the name leads outside the source.
std::optional<std::string> PathBeside(const AssetFile& file, const std::string& name) {
  // From "cars/van.gltf", "../tex/a.png" becomes "tex/a.png", while "../../a.png" becomes
  // "../a.png" and is refused. An absolute name replaces the folder altogether, hence the test for
  // one below.
  const std::filesystem::path path = (std::filesystem::path(file.path).parent_path() / name).lexically_normal();
  // The test for emptiness must come first, as an empty path has no first part to look at.
  if (path.empty() || path.is_absolute() || *path.begin() == "..") return std::nullopt;
  return path.string();
}

Bytes ReadBeside(const AssetFile& file, const std::string& name) {
  const std::optional<std::string> path = PathBeside(file, name);
  if (!path) Fail("\"{}\" lies outside the assets", name);
  std::optional<Bytes> bytes = file.source.ReadBytes(*path);
  if (!bytes) Fail("there is no file \"{}\"", *path);
  return std::move(*bytes);
}

}  // namespace

void SetModelClipFactory(std::function<AssetRef<Asset>(ModelClip)> factory) { clipFactory = std::move(factory); }

gltf::Decoded Model::DecodeAhead(const AssetFile& file) {
  const auto pictureBeside = [&](const std::string& name) -> std::shared_ptr<TexturePixels> {
    const std::optional<std::string> path = PathBeside(file, name);
    // A name that leads outside gives no picture here, where `ReadBeside` would throw.
    return path ? file.source.DecodedAhead<TexturePixels>(*path) : nullptr;
  };
  return gltf::Decode(
      file.bytes, [&](const std::string& name) { return ReadBeside(file, name); }, pictureBeside);
}

Model::Model(const AssetFile& file) : Template(SceneObject::CreateDormant(std::filesystem::path(file.path).stem())) {
  gltf::Decoded decoded = file.Decoded<gltf::Decoded>([](const AssetFile& from) {
    // Holds the parsed file alone, so the builder finds no ready meshes and reads each one itself.
    return gltf::Decoded{gltf::Parse(from.bytes, [&](const std::string& name) { return ReadBeside(from, name); })};
  });
  const auto& parsed = decoded.file;
  gltf::Builder builder(decoded);
  // Must run before `Paths` is used: until then each path is empty, and `ReadClips` would skip the
  // channels.
  builder.Build(Root()->GetTransform());
  parts_ = builder.Assets();

  for (ModelClip& clip : gltf::ReadClips(*parsed, builder.Paths())) {
    // Copied, because the clip is moved into the factory before the name is given to the asset.
    std::string name = clip.name;
    if (clipFactory) parts_.emplace_back(clipFactory(std::move(clip)))->SetName(std::move(name));
  }
}

AssetRef<Asset> Model::FindPart(std::string_view name, AssetKind wanted) {
  for (const AssetRef<Asset>& part : parts_) {
    if (part && (name.empty() || part->Name() == name) && wanted.fits(*part)) return part;
  }
  return nullptr;
}

void Model::OnDestroy() {
  Template::OnDestroy();
  // The list is emptied before the first part is destroyed, so `FindPart` cannot return a part
  // that is going away.
  for (const AssetRef<Asset>& part : std::exchange(parts_, {})) {
    if (part) part->Destroy();
  }
}

}  // namespace quorva
