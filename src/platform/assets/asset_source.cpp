/*
 * Turns paths into assets and keeps each loaded one by its path. `Find` splits off the part name,
 * tries the candidate files and asks the fallback only if none exists; `LoadFile` takes a cached
 * asset, a result decoded ahead, the file's bytes or a builtin, in that order. Decoding ahead may
 * run on a worker, so `ahead_` is touched only under `aheadMutex_`, while `loaded_` and `depth_`
 * have no lock and belong to the loading thread. Text assets bypass both maps.
 */
#include "platform/assets/asset_source.h"

#include <filesystem>

#include "platform/assets/document.h"
#include "platform/assets/template.h"
#include "platform/assets/text_asset.h"
#include "platform/base/log.h"
#include "platform/base/ordered_map.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;

constexpr int kDeepestLoad = 64;

auto& Loaders() {
  static OrderedMap<std::string, std::function<AssetRef<Asset>(const AssetFile&)>> loaders;
  return loaders;
}

struct Decoder {
  const std::type_info* type;
  std::function<std::shared_ptr<void>(const AssetFile&)> decode;
};

auto& Decoders() {
  static OrderedMap<std::string, Decoder> decoders;
  return decoders;
}

auto& Builtins() {
  static OrderedMap<std::string, std::function<AssetRef<Asset>()>> builtins;
  return builtins;
}

/// Paths come from downloaded files too, and must stay inside their source.
std::string Confined(std::string_view path) {
  // Normalizing makes "a/./b" and "a/b" share one cache entry, and brings a climb such as
  // "a/../../b" to the front as "..", where it is refused.
  const fs::path normal = fs::path(path).lexically_normal();
  if (normal.empty() || normal.is_absolute() || *normal.begin() == ".." || path.find('\0') != path.npos) {
    Fail("\"{}\" is not an asset path", path);
  }
  return normal;
}

}  // namespace

void RegisterAssetLoader(std::string extension, std::function<AssetRef<Asset>(const AssetFile&)> load) {
  Loaders()[extension] = std::move(load);
}

void RegisterAssetDecoder(std::string extension, const std::type_info& type,
                          std::function<std::shared_ptr<void>(const AssetFile&)> decode) {
  Decoders()[extension] = {&type, std::move(decode)};
}

void RegisterBuiltinAsset(std::string path, std::function<AssetRef<Asset>()> make) {
  Builtins()[path] = std::move(make);
}

AssetRef<Asset> AssetSource::Load(std::string_view path, AssetKind wanted) {
  AssetRef<Asset> asset;
  if (!path.empty()) Guarded("Loading an asset", [&] { asset = Find(path, wanted); });
  return asset;
}

AssetRef<Asset> AssetSource::Require(std::string_view path, AssetKind wanted) {
  AssetRef<Asset> asset = Find(path, wanted);
  if (!asset) Fail("there is no asset \"{}\"", path);
  return asset;
}

AssetRef<Asset> AssetSource::Find(std::string_view path, AssetKind wanted) {
  const std::size_t mark = path.find('#');
  const std::string_view part = mark == path.npos ? "" : path.substr(mark + 1);
  bool found = false;
  // Each file that the path may name is looked for only if the one before gave nothing that fits: a scene names most
  // of its assets without the extension, and a file looked for is a question to the file system.
  const std::string named = Confined(path.substr(0, mark));
  for (const std::string& file : FilesFor(named, wanted)) {
    if (file != named && !IsLoaded(file, wanted) && !HasFile(file)) continue;
    found = true;
    AssetRef<Asset> asset = LoadFile(file, wanted);
    // A file of the wrong kind is asked for a part with an empty name, which is how a texture can
    // answer with its sprite.
    if (!part.empty() || !wanted.fits(*asset)) asset = asset->FindPart(part, wanted);
    if (asset && wanted.fits(*asset)) return asset;
  }
  // The fallback gets the whole path, part included. If a file was found here but nothing in it
  // fits, this fails instead of asking the fallback.
  if (!found) return Fallback() ? Fallback()->Find(path, wanted) : nullptr;
  Fail("\"{}\" is not a {}", path, SimpleName(wanted.type));
}

std::vector<std::string> AssetSource::FilesFor(const std::string& path, AssetKind wanted) {
  // Builtins count only in a source without a fallback, the end of the chain, so a file of that
  // name in an earlier source comes first.
  if (IsLoaded(path, wanted) || HasFile(path) || (!Fallback() && Builtins().Contains(path))) return {path};
  std::vector<std::string> files{path + ".json"};
  if (wanted.type == typeid(TextAsset)) {
    for (const char* const extension : {".txt", ".csv", ".bytes", ".mat"}) files.push_back(path + extension);
  } else {
    for (const auto& [extension, load] : Loaders()) files.push_back(path + extension);
  }
  return files;
}

bool AssetSource::IsLoaded(const std::string& file, AssetKind wanted) const {
  if (wanted.type == typeid(TextAsset)) return false;  // Read again each time.
  const auto found = loaded_.find(file);
  return found != loaded_.end() && found->second;
}

AssetRef<Asset> AssetSource::LoadFile(const std::string& path, AssetKind wanted) {
  const bool raw = wanted.type == typeid(TextAsset);
  // A destroyed asset tests false, so its stale entry does not count and the file is loaded again.
  if (const auto found = loaded_.find(path); !raw && found != loaded_.end() && found->second) return found->second;

  AssetRef<Asset> asset;
  std::optional<Ahead> ahead;
  if (!raw) {
    const std::lock_guard lock(aheadMutex_);
    const auto found = ahead_.find(path);
    // An entry with neither result is still being decoded; it is left there, and this load reads
    // the file itself.
    if (found != ahead_.end() && (found->second.decoded || found->second.error)) {
      ahead = std::move(found->second);
      ahead_.erase(found);
    }
  }
  if (ahead) {
    asset = loaded_[path] = Decode({path, {}, *this, std::move(ahead->decoded)}, true, ahead->error);
  } else if (std::optional<Bytes> bytes = ReadBytes(path); !bytes) {
    // No bytes means that the path was accepted as a builtin, which is made here and then cached
    // like a file.
    asset = loaded_[path] = Builtins().At(path)();
  } else if (raw) {
    asset = MakeAsset<TextAsset>(*std::move(bytes));
  } else {
    asset = loaded_[path] = Decode({path, *std::move(bytes), *this}, true);
  }
  if (asset->Name().empty()) asset->SetName(fs::path(path).stem());
  return asset;
}

AssetRef<Asset> AssetSource::Parse(std::string_view text, std::string path) {
  return Decode({std::move(path), Bytes(text.begin(), text.end()), *this}, false);
}

AssetRef<Asset> AssetSource::Decode(const AssetFile& file, bool keep, std::exception_ptr aheadError) {
  // Checked before the count is raised, so a refusal leaves `depth_` balanced; `leave` lowers it
  // again on return or throw.
  if (depth_ == kDeepestLoad) Fail("{}: files refer to each other more than {} deep", file.path, kDeepestLoad);
  ++depth_;
  const ScopeExit leave([this] { --depth_; });

  const std::string extension = ToLower(fs::path(file.path).extension().string());
  AssetRef<Asset> asset;
  detail::Document document(*this, file.path);
  try {
    document.Reporting(file.path, [&] {
      if (extension != ".json") {
        const auto* const load = Loaders().Find(extension);
        // Rethrown inside `Reporting`, so an error from a worker is reported for this file just as
        // one from the loader is.
        if (aheadError) std::rethrow_exception(aheadError);
        asset = load ? (*load)(file) : MakeAsset<TextAsset>(file.bytes);
        if (!asset) Fail("it holds no asset");
        return;
      }
      const Json json = Json::Parse(AsText(file.bytes));
      asset = detail::Document::Create(json, typeid(Template));
      if (keep) loaded_[file.path] = asset;  // Before it is filled, so that assets can refer to each other.
      document.Fill(*asset, json);
    });
  } catch (...) {
    // Others may already hold the half-filled asset through `loaded_`. Destroying it turns their
    // handles false and lets a later load try again.
    if (asset) asset->Destroy();
    throw;
  }
  return asset;
}

void AssetSource::DecodeAhead(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    if (const Decoder* const decoder = Decoders().Find(ToLower(fs::path(path).extension().string())))
      DecodedAhead(path, *decoder->type);
  }
}

std::shared_ptr<void> AssetSource::DecodedAhead(const std::string& path, const std::type_info& type) {
  const Decoder* const decoder = Decoders().Find(ToLower(fs::path(path).extension().string()));
  if (!decoder || *decoder->type != type) return nullptr;
  {
    const std::lock_guard lock(aheadMutex_);
    // An entry with neither result is one being decoded further up: a file that refers to itself.
    if (const auto found = ahead_.find(path); found != ahead_.end()) return found->second.decoded;
    // The empty entry claims the path before the lock is released. Reading and decoding run
    // unlocked because a decoder may call back in here for another file, and the mutex is not
    // recursive.
    ahead_.emplace(path, Ahead{});
  }
  Ahead ahead;
  std::optional<Bytes> bytes;
  try {
    bytes = ReadBytes(path);
  } catch (const Error&) {
  }
  const bool read = bytes.has_value();
  if (read) {
    try {
      ahead.decoded = decoder->decode({path, *std::move(bytes), *this});
    } catch (...) {
      // Kept for the load to throw; meanwhile a decoder asking for this file gets null.
      ahead.error = std::current_exception();
    }
  }
  const std::lock_guard lock(aheadMutex_);
  // A file that cannot be read is left for the load, which reads it again and reports it.
  if (!read) {
    ahead_.erase(path);
    return nullptr;
  }
  return (ahead_[path] = std::move(ahead)).decoded;
}

void AssetSource::UnloadUnused() {
  // Letting one go may leave others unheld.
  while (std::erase_if(loaded_, [](const auto& entry) { return !entry.second || entry.second.IsSoleHolder(); }) > 0) {
  }
}

void AssetSource::Forget(bool destroy) {
  {
    const std::lock_guard lock(aheadMutex_);
    ahead_.clear();
  }
  // The map is emptied before anything is destroyed, so code run by `Destroy` cannot disturb the
  // loop. Destroying also releases described fields, which breaks cycles among them.
  for (const auto& [path, asset] : std::exchange(loaded_, {})) {
    if (destroy && asset) asset->Destroy();
  }
}

}  // namespace quorva
