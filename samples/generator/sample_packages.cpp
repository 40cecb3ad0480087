/*
 * Groups source files into packages by the folder they lie in, and writes them either as cloud
 * products or as labelled bundles with a catalog. Both ways build an object's files with
 * `FilesOfObject`, which follows the paths named in its JSON through further JSON files. Objects
 * are the files that end in ".vop.json"; the products also take videos and what a "files.json"
 * lists.
 */
#include "samples/generator/sample_packages.h"

#include <set>

#include "platform/storage/files.h"

namespace quorva::samples {
namespace {

namespace fs = std::filesystem;

Json ParseSource(const Bundle::Files& sources, const std::string& path) {
  try {
    return Json::Parse(AsText(sources.at(path)));
  } catch (const Error& error) {
    Fail("{}: {}", path, error.what());
  }
}

/// Adds the files that `json` names, and those that they name.
void Gather(const Json& json, const Bundle::Files& sources, Bundle::Files& gathered) {
  if (json.IsArray()) {
    for (const Json& item : json.AsArray()) Gather(item, sources, gathered);
  } else if (json.IsObject()) {
    for (const auto& [key, member] : json.AsObject()) Gather(member, sources, gathered);
  } else if (json.IsString()) {
    // Drops a part's name after '#': "a.glb#ear" gives "a.glb", and a string without '#' stays
    // whole.
    const std::string path = json.AsString().substr(0, json.AsString().find('#'));
    const auto file = sources.find(path);
    // A string that is no source path is passed over. Inserting before descending ends the walk
    // when files name each other in a circle.
    if (file == sources.end() || !gathered.insert(*file).second) return;
    if (path.ends_with(".json")) Gather(ParseSource(sources, path), sources, gathered);
  }
}

Bundle::Files FilesOfObject(const Bundle::Files& sources, const std::string& path) {
  Json object = ParseSource(sources, path);
  // Data of this type is stored as text. As this comes before `Gather`, paths inside that data are
  // not followed.
  if (object["$type"] == "VOPStringProperty" && !object["m_VOPData"].IsString()) {
    object.Set("m_VOPData", object["m_VOPData"].Dump());
  }
  const std::string text = object.Dump(2);
  // The rewritten text goes in first, so a reference back to `path` cannot put the source's own
  // text in its place.
  Bundle::Files files{{path, Bytes(text.begin(), text.end())}};
  Gather(object, sources, files);
  return files;
}

}  // namespace

Products PublishPackages(const Bundle::Files& sources, const fs::path& cloudFolder) {
  std::map<std::string, ProductPacker> packers;
  std::set<std::string> names;
  for (const auto& [path, content] : sources) {
    const std::string id = fs::path(path).parent_path();
    // Only a video exactly one folder deep counts: "cat/clip.mp4" does, "art/performer/wave.mp4"
    // and "clip.mp4" do not.
    if (path.ends_with(".mp4") && fs::path(id).has_filename() && !fs::path(id).has_parent_path()) {
      packers.try_emplace(id, id).first->second.Add(packages::VOPType::Video, fs::path(path).filename(), content);
      continue;
    }
    if (!path.ends_with(".vop.json")) continue;
    const std::string name = fs::path(path).stem();
    // The set spans all packages, not just this one.
    if (!names.insert(name).second) Fail("{}: another package has an object of that name", path);
    ProductPacker& packer = packers.try_emplace(id, id).first->second;
    packer.AddAsset(packages::VOPType::ScriptableObject, name, path, FilesOfObject(sources, path));
  }

  for (const auto& [path, content] : sources) {
    // A second pass, so listed files are added after a package's own; a list alone also makes a
    // package.
    if (fs::path(path).filename() != "files.json") continue;
    ProductPacker& packer =
        packers.try_emplace(fs::path(path).parent_path(), fs::path(path).parent_path()).first->second;
    const Json list = ParseSource(sources, path);
    for (const Json& file : list.AsArray()) {
      const std::string source = file["path"].AsString();
      if (!sources.contains(source)) Fail("{}: there is no file {}", path, source);
      const auto type = ParseEnum<packages::VOPType>(file["type"].AsString());
      if (!type) Fail("{}: no type {}", path, file["type"].AsString());
      packer.Add(*type, fs::path(source).filename(), ByteView(sources.at(source)));
    }
  }

  Products products;
  for (const auto& [id, packer] : packers) products[id] = packer.Publish(cloudFolder);
  return products;
}

Json PublishCatalog(const Bundle::Files& sources, const fs::path& resources, const std::string& folder) {
  std::map<std::string, std::pair<BundleManifest, Bundle::Files>> bundles;
  for (const auto& [path, content] : sources) {
    if (!path.ends_with(".vop.json")) continue;
    auto& [manifest, files] = bundles[fs::path(path).parent_path()];
    // Two stems take off both endings: "lamp.vop.json" becomes "lamp", where `PublishPackages`
    // keeps "lamp.vop".
    manifest.assets.push_back({fs::path(path).stem().stem(), path});
    // A file that several objects of the package share is kept once, as first gathered.
    files.merge(FilesOfObject(sources, path));
  }
  CreateFolders(resources / folder);
  Json::Array entries;
  for (const auto& [label, bundle] : bundles) {
    const std::string file = folder + "/" + label + ".bundle";
    Bundle::Write(resources / file, bundle.first, bundle.second);
    entries.push_back(Json::Object({{"file", file}, {"labels", Json::Array{label}}}));
  }
  return Json::Object({{"$type", "Catalog"}, {"bundles", entries}});
}

}  // namespace quorva::samples
