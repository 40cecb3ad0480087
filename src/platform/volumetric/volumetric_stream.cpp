/*
 * Turns the text of an HLS playlist into a checked list of absolute segment URLs with durations,
 * and writes such text for a finished stream. Reading is a single pass over trimmed lines, in
 * which a duration tag is held until the URL line that follows it. The first unusable line throws,
 * so a caller gets a complete list or none. The functions share no state and do no file or network
 * access.
 */
#include "platform/volumetric/volumetric_stream.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/net/url.h"
#include "platform/storage/digest.h"

namespace quorva::volumetric {
namespace {

std::string_view Trim(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  return line;
}

// Reads up to the first comma, as a title may follow it: "6.006,intro" gives 6.006. The number
// must fill that part entirely, so "6s" is refused, as are negative values and those over an hour.
double ReadSeconds(std::string_view text) {
  text = text.substr(0, text.find(','));
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0 || value > 3600) {
    throw PlaylistError(fmt::format("The playlist gives an unusable duration \"{}\"", text));
  }
  return value;
}

}  // namespace

Playlist ParsePlaylist(std::string_view text, std::string_view playlistUrl) {
  if (text.size() > kMaxPlaylistBytes) throw PlaylistError("The playlist is too long");
  if (!Trim(text.substr(0, text.find('\n'))).starts_with("#EXTM3U")) throw PlaylistError("This is no playlist");
  Playlist playlist;
  double pendingDuration = -1;  // None yet.
  std::size_t position = 0;
  while (position < text.size()) {
    const std::size_t end = std::min(text.find('\n', position), text.size());
    const std::string_view line = Trim(text.substr(position, end - position));
    // Without a final newline this lands one past the text's size, which still ends the loop.
    position = end + 1;
    if (line.empty()) continue;
    // The colon after MEDIA matters: without it "#EXT-X-MEDIA-SEQUENCE", which WritePlaylist
    // itself writes, would be taken for a master playlist's tag.
    if (line.starts_with("#EXT-X-STREAM-INF") || line.starts_with("#EXT-X-MEDIA:")) {
      throw PlaylistError("A master playlist names other playlists, not segments");
    }
    if (line.starts_with("#EXTINF:")) {
      pendingDuration = ReadSeconds(line.substr(8));
    } else if (line.starts_with("#EXT-X-TARGETDURATION:")) {
      playlist.targetDuration = ReadSeconds(line.substr(22));
    } else if (line.starts_with("#EXT-X-ENDLIST")) {
      playlist.ended = true;
    } else if (line.starts_with("#EXT-X-KEY") && line.find("METHOD=NONE") == std::string_view::npos) {
      throw PlaylistError("Encrypted segments are not supported");
    } else if (!line.starts_with('#')) {
      // The value is negative again after each segment, so one duration tag cannot serve two URLs.
      if (pendingDuration < 0) throw PlaylistError("A segment has no duration");
      const std::optional<std::string> url = ResolveHttpUrl(playlistUrl, line);
      if (!url) throw PlaylistError("A segment lies outside http and https");
      if (playlist.segments.size() == kMaxSegments) throw PlaylistError("The playlist has too many segments");
      playlist.segments.push_back({*url, pendingDuration});
      pendingDuration = -1;
    }
  }
  if (playlist.segments.empty()) throw PlaylistError("The playlist has no segment");
  return playlist;
}

std::string WritePlaylist(const std::vector<std::pair<std::string, double>>& segments) {
  double longest = 0;
  for (const auto& [name, duration] : segments) longest = std::max(longest, duration);
  // The target duration is a whole number no smaller than any segment's duration: a longest
  // segment of 2.033 s gives 3.
  std::string text = fmt::format(
      "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-PLAYLIST-TYPE:VOD\n#EXT-X-TARGETDURATION:{}\n"
      "#EXT-X-MEDIA-SEQUENCE:0\n",
      static_cast<int>(std::ceil(longest)));
  for (const auto& [name, duration] : segments) text += fmt::format("#EXTINF:{:.6f},\n{}\n", duration, name);
  return text + "#EXT-X-ENDLIST\n";
}

std::filesystem::path CachePath(const std::filesystem::path& folder, std::string_view segmentUrl) {
  return folder / (Sha256(AsBytes(segmentUrl)) + ".mp4");
}

}  // namespace quorva::volumetric
