#pragma once

#include <string>
#include <string_view>

namespace quorva::volumetric {

/// The cache of streamed volumetric videos: a folder for each video under "volumetric/streaming" in the persistent
/// data, whose making date the settings store keeps under the video's name. Main thread only.
class Quorva4D_Util final {
 public:
  Quorva4D_Util() = delete;

  /// The cache folder itself.
  static std::string StreamingVideoPath();

  /// The video's folder, made on demand with today's date; a folder made before keeps its date. Empty for a name
  /// that is no plain folder name, one of the application's own settings keys (such as the server choice, stored or
  /// not), or a key that the settings store already holds for something else: such a video streams without a cache.
  static std::string GetStreamingVideoPath(std::string_view videoName);

  /// Deletes the folders made more than two days ago, with their dates. The application's own keys are never read
  /// as dates, nor removed.
  static void ClearStreamingVideos();

  /// The name of a playlist URL's video: its last "/" segment up to the first ".m3u8".
  static std::string VideoNameOf(std::string_view url);
};

}  // namespace quorva::volumetric
