/*
 * Resolves a URL to segments whose first file is parsed and in memory: an HTTP playlist goes
 * through `ReadStream`, another HTTP address is downloaded whole, and a path goes through
 * `ReadLocal`. Bytes become a `CaptureFile` in `ReadCapture`, and what goes wrong on the way
 * leaves as an `OpenFailure`. A local file can also be read early: `ReadCaptureAhead` lists a
 * `CaptureAhead` by path, a background job fills it, and `ReadLocal` later finds and takes it.
 */
#include "platform/volumetric/capture_source.h"

#include <cmath>
#include <map>
#include <thread>
#include <tuple>
#include <utility>

#include "platform/base/clock.h"
#include "platform/net/http.h"
#include "platform/net/url.h"
#include "platform/scene/background.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/volumetric/volumetric_stream.h"

namespace quorva::volumetric {
namespace {

constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{1} << 30;
constexpr double kNetworkTimeout = 20;

// Rounds to the nearest tick of 100 ns instead of cutting off, so 2.5 s gives 25,000,000.
std::uint64_t SecondsToTicks(double seconds) {
  return static_cast<std::uint64_t>(std::llround(seconds * kTicksPerSecond));
}

bool EndsWith(std::string_view text, std::string_view end) {
  // A query or fragment is cut off first, so "live.m3u8?id=4" still ends with ".m3u8"; with
  // neither, the whole text stays.
  text = text.substr(0, text.find_first_of("?#"));
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

/// `keepVideo` for a file that plays as soon as it is read (see `CaptureFile`).
std::shared_ptr<const CaptureFile> ReadCapture(SharedBytes bytes, bool keepVideo) {
  try {
    return std::make_shared<const CaptureFile>(std::move(bytes), keepVideo);
  } catch (const FormatError& error) {
    // The cast relies on the values of `FormatError::Kind` matching those of `Result`, so a change
    // to either enum must keep them in step.
    FailOpen(static_cast<Result>(error.kind), error.what());
  }
}

enum class Fetched { Done, Failed, Cancelled };

/// Polls a transfer until it ends or `cancelled` says so.
Fetched Fetch(HttpRequest request, HttpResponse& response, const Cancelled& cancelled) {
  HttpTransfer transfer(std::move(request));
  while (!transfer.IsDone()) {
    if (cancelled()) {
      transfer.Abort();
      return Fetched::Cancelled;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  response = transfer.Response();
  return response.error.empty() ? Fetched::Done : Fetched::Failed;
}

/// The body of `url`, or the open's failure.
void FetchOrFail(HttpRequest request, HttpResponse& response, const Cancelled& cancelled) {
  const Fetched fetched = Fetch(std::move(request), response, cancelled);
  if (fetched == Fetched::Cancelled) FailOpen(Result::Cancelled, "The open was cancelled");
  if (fetched == Fetched::Failed) FailOpen(Result::StreamingNetworkError, response.error);
}

/// A relative path lies in the shipped data, as on a phone, and may not climb out of it.
std::filesystem::path LocalPath(std::string_view url) {
  // Normalising folds inner ".." parts, so a relative path that climbs out keeps them at its
  // front: "a/../../b" becomes "../b". The test below therefore looks at the first part alone, and
  // must rule out an empty path before it does.
  const std::filesystem::path path = std::filesystem::path(std::string(url)).lexically_normal();
  if (path.is_absolute()) return path;
  if (path.empty() || *path.begin() == "..") FailOpen(Result::InvalidFileUrl, "The path leaves the shipped data");
  return StreamingAssetsPath() / path;
}

SharedBytes ReadWholeFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) FailOpen(Result::InvalidFileUrl, "No such file");
  try {
    return ReadSharedFile(path, kMaxFileBytes);
  } catch (const FileError& failure) {
    if (failure.IsTooLarge()) FailOpen(Result::FormatError, "The file is too large");
    FailOpen(Result::InvalidFileUrl, "The file cannot be read");
  }
}

SharedBytes BodyOf(const HttpResponse& response) {
  return SharedBytes::Of(Bytes(response.body.begin(), response.body.end()));
}

/// What says which file lies at `path` now: its size and the time it was written, or none.
std::optional<LocalFile> Stat(const std::filesystem::path& path) {
  LocalFile local{.path = path.lexically_normal()};
  std::error_code error;
  // Both calls report through the same `error`, so a file that vanishes between them gives none,
  // not a size without a time.
  local.size = std::filesystem::file_size(path, error);
  if (!error) local.written = std::filesystem::last_write_time(path, error);
  if (error) return std::nullopt;
  return local;
}

/// The captures being read ahead, by path, for as long as their holders keep them.
class AheadList final {
 public:
  static AheadList& Get() {
    static AheadList list;
    return list;
  }

  void Add(const std::shared_ptr<CaptureAhead>& ahead) {
    const std::lock_guard lock(mutex_);
    // Entries whose read was let go are swept out here, so the map does not grow with abandoned
    // paths. A second read of the same path replaces the first in the list.
    std::erase_if(reads_, [](const auto& entry) { return entry.second.expired(); });
    reads_[ahead->Path()] = ahead;
  }

  std::shared_ptr<CaptureAhead> Find(const std::filesystem::path& path) {
    const std::lock_guard lock(mutex_);
    const auto found = reads_.find(path);
    return found != reads_.end() ? found->second.lock() : nullptr;
  }

 private:
  std::mutex mutex_;
  std::map<std::filesystem::path, std::weak_ptr<CaptureAhead>> reads_;
};

/// The local file at `path`: `reusable`'s capture when it is still the same file, else the one read ahead of it, else
/// read anew.
LocalFile ReadLocal(const std::filesystem::path& path, const std::optional<LocalFile>& reusable) {
  // Taken before the file is read: if the file changes meanwhile, the older stamp is kept, and the
  // next comparison with the disk sees a difference and reads again.
  const std::optional<LocalFile> stat = Stat(path);
  LocalFile local = stat.value_or(LocalFile{.path = path.lexically_normal()});
  if (stat && reusable && reusable->Same(local)) {
    local.file = reusable->file;
    return local;
  }
  // The list is keyed by normalised path, hence `local.path` and not `path`. A read that does not
  // match is used up by `Take` all the same, and the file is read below.
  if (const std::shared_ptr<CaptureAhead> ahead = stat ? AheadList::Get().Find(local.path) : nullptr) {
    local.file = ahead->Take(local);
    if (local.file) return local;
  }
  local.file = ReadCapture(ReadWholeFile(path), true);
  return local;
}

CaptureSource ReadStream(std::string url, const OpenSettings& settings, const Cancelled& cancelled) {
  HttpResponse response;
  FetchOrFail({.url = url, .timeout = kNetworkTimeout}, response, cancelled);
  Playlist playlist;
  try {
    playlist = ParsePlaylist(response.body, response.finalUrl.empty() ? url : response.finalUrl);
  } catch (const PlaylistError& error) {
    FailOpen(Result::InvalidStreamingUrl, error.what());
  }
  CaptureSource source{.stream = true};
  std::uint64_t start = 0;
  for (const PlaylistSegment& entry : playlist.segments) {
    // Each duration is rounded by itself and the starts are sums of the rounded values, so
    // segments meet without gap or overlap: 2 s, 2 s and 1.5 s start at 0, 20,000,000 and
    // 40,000,000.
    const std::uint64_t length = SecondsToTicks(entry.duration);
    source.segments.push_back({.url = entry.url, .start = start, .duration = length});
    start += length;
  }
  // The first segment tells what the stream is; the others follow while it plays.
  source.segments.front().file =
      FetchSegment(source.segments.front().url, settings.streamingCacheDirectory, cancelled, true);
  return source;
}

}  // namespace

// `OpenFailure` does not derive from `std::exception`, so a handler for that type lets it pass;
// `CaptureAhead::Read` has a handler for each.
void FailOpen(Result result, std::string reason) { throw OpenFailure{result, std::move(reason)}; }

CaptureAhead::Stage CaptureAhead::CurrentStage() const {
  const std::lock_guard lock(mutex_);
  return stage_;
}

void CaptureAhead::Read() {
  {
    const std::lock_guard lock(mutex_);
    if (stage_ != Stage::Waiting) return;
    stage_ = Stage::Reading;
  }
  std::optional<LocalFile> read = Stat(path_);
  try {
    if (read) read->file = ReadCapture(ReadWholeFile(path_), true);
  } catch (const std::exception&) {
    read.reset();  // The open reads it again, and says why it cannot.
  } catch (const OpenFailure&) {
    read.reset();
  }
  // A failed read ends here too, with `file_` empty: the stage must still leave `Reading`, or a
  // waiting `Take` would not wake.
  const std::lock_guard lock(mutex_);
  file_ = std::move(read);
  stage_ = Stage::Read;
  read_.notify_all();
}

std::shared_ptr<const CaptureFile> CaptureAhead::Take(const LocalFile& local) {
  std::unique_lock lock(mutex_);
  read_.wait(lock, [this] { return stage_ != Stage::Reading; });
  const bool ready = stage_ == Stage::Read && file_ && file_->Same(local);
  // Set whatever the outcome: a worker that has not begun then finds the stage changed and
  // returns, and a second `Take` gets null.
  stage_ = Stage::Taken;
  std::shared_ptr<const CaptureFile> taken = ready ? std::move(file_->file) : nullptr;
  file_.reset();
  return taken;
}

std::shared_ptr<CaptureAhead> ReadCaptureAhead(std::string_view url) {
  if (url.empty() || IsHttpUrl(url) || url.find("://") != std::string_view::npos || EndsWith(url, ".m3u8")) {
    return nullptr;
  }
  std::filesystem::path path;
  try {
    path = LocalPath(url).lexically_normal();
  } catch (const OpenFailure&) {
    return nullptr;
  }
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return nullptr;
  auto ahead = std::make_shared<CaptureAhead>(std::move(path));
  // Listed before the job is queued, so an open that follows at once finds it even when the worker
  // has not begun.
  AheadList::Get().Add(ahead);
  // The weak pointer lets an abandoned read die in the queue; once locked, `held` keeps the object
  // alive until `Read` returns.
  RunInBackground([weak = std::weak_ptr<CaptureAhead>(ahead)] {
    if (const std::shared_ptr<CaptureAhead> held = weak.lock()) held->Read();
  });
  return ahead;
}

CaptureSource ReadSource(std::string_view url, const OpenSettings& settings, const Cancelled& cancelled,
                         const std::optional<LocalFile>& reusable) {
  CaptureSource source;
  if (url.empty()) FailOpen(Result::InvalidUrl, "No URL");
  const bool http = IsHttpUrl(url);
  if (!http && url.find("://") != std::string_view::npos) FailOpen(Result::InvalidUrl, "Only http and https");
  if (http && EndsWith(url, ".m3u8")) return ReadStream(std::string(url), settings, cancelled);
  if (EndsWith(url, ".m3u8")) FailOpen(Result::InvalidStreamingUrl, "A stream must come over http or https");

  Segment segment{.url = std::string(url)};
  if (http) {
    HttpResponse response;
    FetchOrFail({.url = segment.url, .timeout = kNetworkTimeout}, response, cancelled);
    if (response.body.size() > kMaxFileBytes) FailOpen(Result::FormatError, "The file is too large");
    segment.file = ReadCapture(BodyOf(response), true);
  } else {
    source.local = ReadLocal(LocalPath(url), reusable);
    segment.file = source.local->file;
  }
  segment.duration = segment.file->Meshes().header.duration;
  source.segments.push_back(std::move(segment));
  return source;
}

std::shared_ptr<const CaptureFile> FetchSegment(const std::string& url, const std::string& cacheFolder,
                                                const Cancelled& cancelled, bool keepVideo) {
  std::filesystem::path cached;
  if (!cacheFolder.empty()) {
    std::error_code ignored;
    std::filesystem::create_directories(cacheFolder, ignored);
    cached = CachePath(cacheFolder, url);
    if (std::filesystem::is_regular_file(cached, ignored)) {
      try {
        return ReadCapture(ReadWholeFile(cached), keepVideo);
      } catch (const OpenFailure&) {
        std::filesystem::remove(cached, ignored);  // Damaged on the disk: fetch it again.
      }
    }
  }
  HttpResponse response;
  // Without a cache folder `cached` is empty and the body is parsed from memory. Otherwise the
  // downloaded file is read back, and damage found in it this time reaches the caller.
  FetchOrFail({.url = url, .timeout = kNetworkTimeout, .downloadTo = cached}, response, cancelled);
  return ReadCapture(cached.empty() ? BodyOf(response) : ReadWholeFile(cached), keepVideo);
}

// Needs at least one segment, with the first one fetched: sizes, bounds and sound are taken from
// that file for the whole capture.
FileInfo Describe(const CaptureSource& source, bool normals) {
  const CaptureFile& first = *source.segments.front().file;
  const TrackHeader& header = first.Meshes().header;
  FileInfo info{.hasAudio = first.HasSound(),
                .maxVertexCount = header.maxVertexCount,
                .maxIndexCount = header.maxIndexCount,
                .width = header.textureWidth,
                .height = header.textureHeight,
                .hasNormals = normals};
  for (const Segment& segment : source.segments) info.duration += segment.duration;
  const double seconds = static_cast<double>(info.duration) / kTicksPerSecond;
  // A stream's later segments need not be fetched yet, so its count is estimated from time: 5.5 s
  // at 30 frames per second gives 165.
  info.frameCount = source.stream ? static_cast<std::uint32_t>(std::lround(seconds * header.frameRate))
                                  : static_cast<std::uint32_t>(first.Meshes().frames.size());
  const double firstSeconds = static_cast<double>(source.segments.front().duration) / kTicksPerSecond;
  // For a stream this is an estimate, the first file's size times the number of segments: ten
  // segments, the first of 4,000,000 bytes, give 40 MB.
  const double bytes = static_cast<double>(first.FileBytes().size()) * static_cast<double>(source.segments.size());
  info.fileSize = static_cast<float>(bytes / 1e6);
  // In megabits per second: 4,000,000 bytes over 2 s give 16. A first segment of no length leaves
  // the field at its default, as there is nothing to divide by.
  if (firstSeconds > 0) info.bitRate = static_cast<float>(first.FileBytes().size() * 8.0 / firstSeconds / 1e6);
  std::tie(info.minX, info.minY, info.minZ) =
      std::tuple(header.bounds.min[0], header.bounds.min[1], header.bounds.min[2]);
  std::tie(info.maxX, info.maxY, info.maxZ) =
      std::tuple(header.bounds.max[0], header.bounds.max[1], header.bounds.max[2]);
  return info;
}

}  // namespace quorva::volumetric
