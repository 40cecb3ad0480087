#include "platform/assets/bundle.h"

#include <atomic>
#include <exception>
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
    const std::lock_guard lock(mutex);
    if (!reader.Contains(path)) return std::nullopt;
    if (reader.Size(path) > kMaxEntryBytes) Fail("{} would inflate past {} bytes", path, kMaxEntryBytes);
    return reader.Read(path);
  }

  std::mutex mutex;
  ZipReader reader;
};

Shared<Bundle> Bundle::Open(const std::filesystem::path& file) {
  Shared<Bundle> bundle;
  ReadContext().Reporting(file.string(),
                          [&] { bundle = std::shared_ptr<Bundle>(new Bundle(std::make_unique<Archive>(file))); });
  return bundle;
}

TaskOf<Shared<Bundle>> Bundle::OpenAsync(std::filesystem::path file) {
  // A bundle that has loaded nothing yet holds no asset, so it may be made on any thread.
  const auto open = [file] {
    const Shared<Bundle> bundle = Open(file);
    bundle->DecodeAhead(bundle->FileNames());
    return bundle;
  };
  co_return co_await InBackground(open);
}

TaskOf<Shared<Bundle>> Bundle::DecodeAsync(Shared<Bundle> bundle) {
  const auto decode = [bundle] {
    bundle->DecodeAhead(bundle->FileNames());
    return bundle;
  };
  co_return co_await InBackground(decode);
}

/// Written by the worker until `done`, then read by the main thread.
struct BundleAhead::State {
  Shared<Bundle> bundle;
  std::exception_ptr error;
  std::atomic<bool> done = false;
  bool taken = false;
};

Shared<BundleAhead> Bundle::OpenAhead(std::filesystem::path file) {
  const auto state = std::make_shared<BundleAhead::State>();
  // The worker shares the state, so what nobody takes goes when both are done with it.
  RunInBackground([state, file = std::move(file)] {
    try {
      const Shared<Bundle> bundle = Open(file);
      bundle->DecodeAhead(bundle->FileNames());
      state->bundle = bundle;
    } catch (...) {
      state->error = std::current_exception();
    }
    state->done = true;
    state->done.notify_all();
  });
  return MakeShared<BundleAhead>(state);
}

bool BundleAhead::IsDone() const { return state_->done; }

TaskOf<Shared<Bundle>> BundleAhead::Take(Shared<BundleAhead> ahead) {
  const std::shared_ptr<State> state = ahead->state_;
  if (std::exchange(state->taken, true)) Fail("a bundle opened ahead is taken once");
  if (Time::Lockstep()) state->done.wait(false);
  while (!state->done) co_await NextFrame();
  if (state->error) std::rethrow_exception(state->error);
  co_return std::move(state->bundle);
}

void Bundle::Write(const std::filesystem::path& file, const BundleManifest& manifest, const Files& files) {
  const std::string manifestText = ToJson(manifest).Dump(2);
  ZipWriter archive(file);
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
  Forget(destroyAssets);
  files_.clear();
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
  for (const auto* const list : {&manifest_.assets, &manifest_.scenes}) {
    for (const BundleManifest::Entry& entry : *list) {
      if (EqualsIgnoringCase(entry.name, name)) return entry.path;
    }
  }
  return "";
}

}  // namespace quorva
