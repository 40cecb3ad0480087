#include "platform/assets/bundle.h"

#include "platform/assets/resources.h"
#include "platform/base/text.h"
#include "platform/reflect/type_builder.h"
#include "platform/scene/background.h"
#include "platform/storage/zip.h"

namespace quorva {
namespace {

constexpr const char* kManifestName = "manifest.json";

Bundle::Files Inflate(const std::filesystem::path& file) {
  ZipReader archive(file);
  Bundle::Files files;
  for (const std::string& name : archive.Names()) files[name] = archive.Read(name);
  return files;
}

}  // namespace

Shared<Bundle> Bundle::Open(const std::filesystem::path& file) {
  Shared<Bundle> bundle;
  ReadContext().Reporting(file.string(), [&] { bundle = MakeShared<Bundle>(Inflate(file)); });
  return bundle;
}

TaskOf<Shared<Bundle>> Bundle::OpenAsync(std::filesystem::path file) {
  // A bundle that has loaded nothing yet holds no asset, so it may be made on any thread.
  const auto open = [file] { return Open(file); };
  co_return co_await InBackground(open);
}

void Bundle::Write(const std::filesystem::path& file, const BundleManifest& manifest, const Files& files) {
  const std::string manifestText = ToJson(manifest).Dump(2);
  ZipWriter archive(file);
  archive.Add(kManifestName, AsBytes(manifestText));
  for (const auto& [name, bytes] : files) archive.Add(name, bytes);
  archive.Finish();
}

Bundle::Bundle(Files files) : files_(std::move(files)) {
  if (!HasFile(kManifestName)) Fail("there is no {}", kManifestName);
  manifest_ = ParseJson<BundleManifest>(AsText(files_[kManifestName]), kManifestName);
}

void Bundle::Unload(bool destroyAssets) {
  Forget(destroyAssets);
  files_.clear();
  manifest_ = {};
}

std::optional<Bytes> Bundle::ReadBytes(const std::string& path) {
  const auto found = files_.find(path);
  return found == files_.end() ? std::nullopt : std::optional(found->second);
}

AssetSource* Bundle::Fallback() { return &Resources::Source(); }

std::string Bundle::PathOf(std::string_view name) const {
  for (const auto* const list : {&manifest_.assets, &manifest_.scenes}) {
    for (const BundleManifest::Entry& entry : *list) {
      if (EqualsIgnoringCase(entry.name, name)) return entry.path;
    }
  }
  return "";
}

}  // namespace quorva
