#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorva::volumetric {

/// One file of a stream.
struct PlaylistSegment {
  std::string url;      ///< Absolute, http or https.
  double duration = 0;  ///< Seconds, as the playlist gives it.
};

/// An HLS media playlist of volumetric files.
struct Playlist {
  std::vector<PlaylistSegment> segments;
  double targetDuration = 0;
  bool ended = false;  ///< It lists the whole stream.
};

/// Why a playlist was refused: its text is the reason. The code is that of the plug-in's results.
class PlaylistError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// At most this many segments, and this many bytes of playlist.
inline constexpr std::size_t kMaxSegments = 20'000;
inline constexpr std::size_t kMaxPlaylistBytes = 4 << 20;

/// Reads a media playlist fetched from `playlistUrl`, resolving each segment against that URL. A master playlist, a
/// segment that is no http or https URL and anything malformed throw `PlaylistError`.
Playlist ParsePlaylist(std::string_view text, std::string_view playlistUrl);

/// The text of a finished media playlist whose segments are named relative to it.
std::string WritePlaylist(const std::vector<std::pair<std::string, double>>& segments);

/// Where the cache keeps a segment: a file named by the digest of its whole URL, inside `folder` and nowhere else.
std::filesystem::path CachePath(const std::filesystem::path& folder, std::string_view segmentUrl);

}  // namespace quorva::volumetric
