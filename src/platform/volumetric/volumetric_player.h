#pragma once

#include <cfloat>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/reflect/describe.h"

namespace quorva {
class Mesh;
class Texture2D;
}  // namespace quorva

namespace quorva::volumetric {

/// The answers of `Player::Open`.
enum class Result : int {
  Success = 0,
  UnsupportedApi = 1,
  InvalidInstance = 2,  ///< Disposed.
  InvalidState = 3,     ///< No capture object was made.
  InternalError = 4,
  InvalidUrl = 5,           ///< Empty, or neither a path nor an http or https URL.
  InvalidFileUrl = 6,       ///< A file that is missing or cannot be read.
  InvalidStreamingUrl = 7,  ///< A playlist that is malformed, a master playlist, or a segment outside http(s).
  InvalidArgument = 8,
  FormatError = 9,  ///< Not our format, damaged, or past the fixed limits.
  BadVideoFormat = 10,
  BadAudioFormat = 11,
  AudioCodecError = 12,
  VideoCodecError = 13,
  StreamingNetworkError = 14,
  InvalidStartTime = 15,
  Cancelled = 16,  ///< By `Close`, `Dispose` or a newer `Open`.
};

enum class PlaybackState : int {
  Empty = 0,
  Initialised = 1,
  Opened = 2,
  Playing = 3,
  Paused = 4,
  Closed = 5,
  Broken = 6
};

/// What an open reads; the HRTF values are carried for the caller and not used.
struct OpenSettings {
  bool audioDisabled = false;
  bool autoLooping = true;
  float playbackRate = 1;
  std::int32_t startTimeMs = 0;
  float hrtfMinGain = -10;
  float hrtfMaxGain = 12;
  float hrtfGainDistance = 1;
  float hrtfCutOffDistance = FLT_MAX;
  std::string streamingCacheDirectory;  ///< Where a stream's segments are kept; none keeps them in memory only.
  std::int32_t audioBufferSize = 0;     ///< Interleaved samples handed over at a time; 0 for 2048.
  std::int32_t requestedSampleRate = 0;
  /// The caller takes the sound with `CopyAudioBuffer`. Otherwise the player plays it itself, through the scene's
  /// mixer, from the place that `SetAudio3DPosition` gives.
  bool engineAudio = true;

  QUORVA_DESCRIBE(OpenSettings, void,
                  Fields(audioDisabled, autoLooping, playbackRate, startTimeMs, hrtfMinGain, hrtfMaxGain,
                         hrtfGainDistance, hrtfCutOffDistance, streamingCacheDirectory, audioBufferSize,
                         requestedSampleRate, engineAudio));
};

struct FileInfo {
  bool hasAudio = false;
  std::uint64_t duration = 0;  ///< 100 ns.
  std::uint32_t frameCount = 0;
  std::uint32_t maxVertexCount = 0;
  std::uint32_t maxIndexCount = 0;
  float bitRate = 0;   ///< Mbit/s.
  float fileSize = 0;  ///< MB; for a stream, what its first segment lets one expect.
  double minX = 0, minY = 0, minZ = 0;
  double maxX = 0, maxY = 0, maxZ = 0;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool hasNormals = false;
};

struct FrameInfo {
  std::uint64_t timeStamp = 0;  ///< 100 ns from the capture's start.
  double minX = 0, minY = 0, minZ = 0;
  double maxX = 0, maxY = 0, maxZ = 0;
  std::uint32_t frameId = 0;
  std::uint32_t vertexCount = 0;
  std::uint32_t indexCount = 0;
  std::int32_t textureWidth = 0;  ///< 0 until a frame is decoded: the record is usable only above 0.
  std::int32_t textureHeight = 0;
  bool endOfStream = false;
  bool repeatedFrame = false;
  bool keyFrame = false;
};

struct AudioDevice {
  std::string name;
  std::string id;
};

/// Plays one volumetric capture, a file of ours or an HLS stream of such files, decoding ahead of its clock on a
/// worker. Any thread may call it, several at once: the main thread, a worker that opens and the mixer. Once closed
/// or disposed it answers every call harmlessly. The buffer calls and `RenderEvent` belong to the main thread.
///
/// The clock is the platform's real clock, scaled; with a fixed frame time a local capture therefore shows the same
/// frame in every run, for the frame query waits for the decoder when it is behind.
class Player final : public std::enable_shared_from_this<Player> {
 public:
  /// Called while a capture opens, with its duration; the start time may be changed. Runs on the opening thread.
  using StartTimeCallback = std::function<void(Player& player, std::int32_t durationMs, std::int32_t& startTimeMs)>;

  static std::shared_ptr<Player> Make();
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  /// Closes, cancelling an open that runs; afterwards every call is refused.
  void Dispose();
  bool IsDisposed() const;

  void SetStartTimeCallback(StartTimeCallback callback);
  /// The capture object that opens take. The counts are the caller's expectations, not limits.
  bool CreateCapture(std::uint32_t maxVertexCount, std::uint32_t maxIndexCount);
  void SetComputeNormals(bool compute);

  /// Blocks until the capture is open or has failed; `Close`, `Dispose` or another open from any thread cancel it.
  /// A path (a relative one lies in the shipped data's streaming assets), or an http or https URL of a file or of a
  /// media playlist (".m3u8").
  /// `stillWanted`, when given, is asked under the player's lock as the open begins: false answers `Cancelled` and
  /// cancels nothing, so that an open that its caller gave up before a worker came to it leaves a newer one alone.
  Result Open(std::string_view url, OpenSettings& settings, const std::function<bool()>& stillWanted = {});
  /// False with nothing open or opening.
  bool Close();
  bool Play();
  bool Pause();
  bool Rewind();
  /// In milliseconds from the capture's start, held to its length.
  bool Seek(std::int32_t timeMs);

  float ClockScale() const;
  void SetClockScale(float scale);
  float PercentBuffered() const;
  float PercentDownloaded() const;
  PlaybackState State() const;

  bool GetFileInfo(FileInfo& info) const;
  /// The frame that is due now.
  bool GetFrameInfo(FrameInfo& info);

  /// Slot 0 takes the performer's mesh (vertices and indices) and texture; slots above take extra meshes, which
  /// receive the positions only. Counts and sizes say how much the render event may write.
  bool SetBuffers(int slot, AssetRef<Texture2D> texture, int width, int height, AssetRef<Mesh> vertexBuffer,
                  std::uint32_t vertexCount, AssetRef<Mesh> indexBuffer, std::uint32_t indexCount);
  bool ReleaseBuffers(int slot);
  bool AreBuffersValid(int slot) const;
  /// Writes the due frame into the buffers. A frame that needs more room than a slot was given is not written, and
  /// the slot is invalid until new buffers come. The next frame's texels are staged in slot 0's texture, to be put in
  /// place by the call that writes that frame's mesh; until then the texture shows the texels of the mesh written.
  void RenderEvent();

  /// Interleaved stereo samples at 48 kHz that `CopyAudioBuffer` hands over at a time.
  bool AudioBufferSize(std::uint32_t& size) const;
  /// The next block of sound, in step with the frames; silence, and false, while nothing plays. Sound that is still
  /// being decoded, after an open or for a segment just fetched, is silence meanwhile; in lockstep it is waited for.
  bool CopyAudioBuffer(std::uint32_t size, float* samples);
  /// Of its own sound, outside engine-audio mode.
  void SetAudioVolume(float volume);
  float AudioVolume() const;
  /// Where its own sound comes from, in the space of the scene's first audio listener (in metres).
  void SetAudio3DPosition(float x, float y, float z);
  std::vector<AudioDevice> AudioDevices() const;

 private:
  struct Core;
  Player();
  /// Its own sound's source in the scene, outside engine-audio mode.
  void MakeSpeaker();
  std::unique_ptr<Core> core_;
};

}  // namespace quorva::volumetric
