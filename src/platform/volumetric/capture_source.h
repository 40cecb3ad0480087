#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/volumetric/volumetric_capture.h"
#include "platform/volumetric/volumetric_player.h"

namespace quorva::volumetric {

// The player's first step: what a URL names, read into memory and checked. An open asks `ReadSource` for the whole
// capture, or for a stream's playlist and its first segment; the stream's downloader asks `FetchSegment` for each
// segment after it. Both run on the calling thread, outside the player's lock, and poll `cancelled` while they wait
// for the network.

/// A failed open, with its result; thrown by the readers and caught by the open.
struct OpenFailure {
  Result result;
  std::string reason;
};

[[noreturn]] void FailOpen(Result result, std::string reason);

/// Asked while a transfer runs: true gives it up.
using Cancelled = std::function<bool()>;

/// A local capture as read, and what says that it is still the file on disk.
struct LocalFile {
  std::filesystem::path path;
  std::uintmax_t size = 0;
  std::filesystem::file_time_type written;
  std::shared_ptr<const CaptureFile> file;

  bool Same(const LocalFile& other) const {
    return path == other.path && size == other.size && written == other.written;
  }
};

/// One file of the capture: the only one of a local capture, or a segment of a stream.
struct Segment {
  std::string url;
  std::uint64_t start = 0;  ///< On the capture's time line, 100 ns.
  std::uint64_t duration = 0;
  std::shared_ptr<const CaptureFile> file;  ///< Once it is fetched.
  bool failed = false;
};

/// What an open read: every segment, the first one fetched.
struct CaptureSource {
  std::vector<Segment> segments;
  bool stream = false;
  std::optional<LocalFile> local;  ///< Of a local capture.
};

/// Reads the capture that `url` names: a path (a relative one lies in the shipped data), an http or https URL of a
/// file, or of a media playlist (".m3u8"). `reusable`, the local file that an earlier open read, is taken again
/// when it is still the same file. Throws `OpenFailure`.
CaptureSource ReadSource(std::string_view url, const OpenSettings& settings, const Cancelled& cancelled,
                         const std::optional<LocalFile>& reusable);

/// A stream's segment, from the cache folder when it is there and whole, else fetched (into that folder when there is
/// one); `keepVideo` for the one that plays first (see `CaptureFile`). Throws `OpenFailure`.
std::shared_ptr<const CaptureFile> FetchSegment(const std::string& url, const std::string& cacheFolder,
                                                const Cancelled& cancelled, bool keepVideo = false);

/// A local capture read and checked on a worker before anything opens it, so that the open that comes later finds it
/// in memory. The first open of that file takes it, when the file on disk is still the one read; an open that comes
/// before the worker has begun reads the file itself, and the worker then leaves it; one that comes while it reads
/// waits for it. An open takes nothing from a read that failed: it reads the file itself, and fails as it would have.
/// Whoever started it holds it: let go of untaken, what it read goes with it.
class CaptureAhead final {
 public:
  enum class Stage { Waiting, Reading, Read, Taken };

  explicit CaptureAhead(std::filesystem::path path) : path_(std::move(path)) {}
  CaptureAhead(const CaptureAhead&) = delete;
  CaptureAhead& operator=(const CaptureAhead&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  Stage CurrentStage() const;

  /// Reads the file, unless an open has come first. The worker's.
  void Read();
  /// What was read of `local`'s file, once: none when the read failed, when the file changed since, or when it had not
  /// begun (then it never will). Waits while it reads.
  std::shared_ptr<const CaptureFile> Take(const LocalFile& local);

 private:
  const std::filesystem::path path_;
  mutable std::mutex mutex_;
  std::condition_variable read_;
  Stage stage_ = Stage::Waiting;  ///< Under `mutex_`, as the rest.
  std::optional<LocalFile> file_;
};

/// Starts reading the capture at `url` ahead, on a worker, as an open of that URL would read it. None for a URL that
/// names no local file; a stream is not read ahead.
[[nodiscard]] std::shared_ptr<CaptureAhead> ReadCaptureAhead(std::string_view url);

/// What the caller learns of an open capture.
FileInfo Describe(const CaptureSource& source, bool normals);

}  // namespace quorva::volumetric
