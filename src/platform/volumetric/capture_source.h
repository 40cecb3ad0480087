#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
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

/// What the caller learns of an open capture.
FileInfo Describe(const CaptureSource& source, bool normals);

}  // namespace quorva::volumetric
