/*
 * Reads and writes a ZIP of asset files with a manifest, and can also serve the same files from a
 * map in memory. Each constructor stores its source and then reads the manifest, so a bundle
 * without one cannot be made. The byte and name lookups try the archive first and fall back to the
 * map. Opening on a worker does the same and then decodes the files ahead.
 */
#include "platform/assets/bundle.h"

#include <mutex>

#include "platform/assets/resources.h"
#include "platform/base/clock.h"
#include "platform/base/text.h"
#include "platform/reflect/type_builder.h"
#include "platform/scene/background.h"
#include "platform/storage/zip.h"

namespace quorva {
namespace {

constexpr const char* kManifestName = "manifest.json";

}  // namespace

/// The open file; assets may be read from it on any thread, one at a time.
struct Bundle::Archive {
  explicit Archive(const std::filesystem::path& file) : reader(file) {}

  std::optional<Bytes> Read(const std::string& path) {
    // ZipReader is shared by all readers of the archive, so the lookup, the size check and the
    // inflating happen under one lock.
    const std::lock_guard lock(mutex);
    if (!reader.Contains(path)) return std::nullopt;
    // Checked before inflating, so that an oversized entry fails without its memory being
    // allocated.
    if (reader.Size(path) > kMaxEntryBytes) Fail("{} would inflate past {} bytes", path, kMaxEntryBytes);
    return reader.Read(path);
  }

  std::mutex mutex;
  ZipReader reader;
};

Shared<Bundle> Bundle::Open(const std::filesystem::path& file) {
  Shared<Bundle> bundle;
  // The constructor is private, out of reach of std::make_shared, hence the plain new. Running it
  // inside Reporting puts the file's name on a failure.
  ReadContext().Reporting(file.string(),
                          [&] { bundle = std::shared_ptr<Bundle>(new Bundle(std::make_unique<Archive>(file))); });
  return bundle;
}

Shared<Bundle> Bundle::OpenDecoded(const std::filesystem::path& file) {
  // A bundle that has loaded nothing yet holds no asset, so it may be made on any thread.
  const Shared<Bundle> bundle = Open(file);
  bundle->DecodeAhead(bundle->FileNames());
  return bundle;
}

TaskOf<Shared<Bundle>> Bundle::OpenAsync(std::filesystem::path file) {
  const auto open = [file] { return OpenDecoded(file); };
  co_return co_await InBackground(open);
}

TaskOf<Shared<Bundle>> Bundle::DecodeAsync(Shared<Bundle> bundle) {
  const auto decode = [bundle] {
    bundle->DecodeAhead(bundle->FileNames());
    return bundle;
  };
  co_return co_await InBackground(decode);
}

BackgroundJob<Shared<Bundle>> Bundle::OpenAhead(std::filesystem::path file) {
  return StartInBackground([file = std::move(file)] { return OpenDecoded(file); });
}

void Bundle::Write(const std::filesystem::path& file, const BundleManifest& manifest, const Files& files) {
  const std::string manifestText = ToJson(manifest).Dump(2);
  ZipWriter archive(file);
  // The manifest is added from its own argument, so `files` need not hold it, unlike the map given
  // to the constructor.
  archive.Add(kManifestName, AsBytes(manifestText));
  for (const auto& [name, bytes] : files) archive.Add(name, bytes);
  archive.Finish();
}

Bundle::Bundle(Files files) : files_(std::move(files)) { ReadManifest(); }

Bundle::Bundle(std::unique_ptr<Archive> archive) : archive_(std::move(archive)) { ReadManifest(); }

Bundle::~Bundle() = default;

void Bundle::ReadManifest() {
  const std::optional<Bytes> manifest = ReadBytes(kManifestName);
  if (!manifest) Fail("there is no {}", kManifestName);
  manifest_ = ParseJson<BundleManifest>(AsText(*manifest), kManifestName);
}

void Bundle::Unload(bool destroyAssets) {
  // Comes first, while the files that the loaded assets came from are still there.
  Forget(destroyAssets);
  files_.clear();
  // With the archive gone and the map empty, later lookups go to the map and find nothing.
  archive_.reset();
  manifest_ = {};
}

bool Bundle::HasFile(const std::string& path) {
  if (archive_) return archive_->reader.Contains(path);  // The list of names never changes.
  return files_.contains(path);
}

std::vector<std::string> Bundle::FileNames() const {
  if (archive_) return archive_->reader.Names();
  std::vector<std::string> names;
  for (const auto& [name, bytes] : files_) names.push_back(name);
  return names;
}

std::optional<Bytes> Bundle::ReadBytes(const std::string& path) {
  if (archive_) return archive_->Read(path);
  const auto found = files_.find(path);
  return found == files_.end() ? std::nullopt : std::optional(found->second);
}

AssetSource* Bundle::Fallback() { return &Resources::Source(); }

std::string Bundle::PathOf(std::string_view name) const {
  // Assets are searched before scenes, so a name in both lists gives the asset; within a list the
  // first match wins.
  for (const auto* const list : {&manifest_.assets, &manifest_.scenes}) {
    for (const BundleManifest::Entry& entry : *list) {
      if (EqualsIgnoringCase(entry.name, name)) return entry.path;
    }
  }
  return "";
}

}  // namespace quorva
