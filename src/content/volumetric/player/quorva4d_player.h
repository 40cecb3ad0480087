#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "content/volumetric/player/quorva4d_interface.h"
#include "core/behaviour/volumetric_player.h"
#include "platform/base/signal.h"
#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/scene/behaviour.h"
#include "platform/volumetric/volumetric_player.h"

namespace quorva {
class AudioListener;
class BoxCollider;
class Camera;
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class Texture2D;
}  // namespace quorva

namespace quorva::volumetric {

class Quorva4D_Player;
class Quorva4D_PlayerAudio;

/// The asynchronous open's wait for its worker.
Task OpenInBackground(Ref<Quorva4D_Player> self, std::uint64_t serial, Action onComplete);

/// The kind of capture object that the player made last. Every open makes a `Capture`.
QUORVA_ENUM(PluginType, Invalid, Capture, HlsCapture);

/// Plays one volumetric video, a capture file or an HLS stream of such files, on its object's mesh filter and
/// renderer, and keeps the object's box collider around the performer. The object's first child carries the
/// renderer of the performer's shadow. Frames go from the platform player straight into the mesh and texture that
/// this component hands it; sound goes through `Quorva4D_PlayerAudio` in engine-audio mode. The texture is this
/// component's, made anew whenever a capture's frames have another size; the mesh is the mesh filter's own.
///
/// The platform player is shared with the worker that opens asynchronously and with the mixer; whatever closes,
/// reopens or destroys the component cancels an open in flight, whose result is then dropped.
class Quorva4D_Player : public Behaviour, public core::IVolumetricPlayer {
 public:
  Quorva4D_Player();
  ~Quorva4D_Player() override;

  /// Only marks the component disposed; the player object goes with `Cleanup`.
  void Dispose() { Dispose(true); }

  // --- Opening and closing ---
  /// Blocks until open; 0 on success, else the platform player's result (3 when no player object can be made).
  int Open(const std::string& url) override;
  /// Opens `Url` on a worker; `onComplete`, and `Play` when asked, follow on the main thread.
  void OpenAsync(Action onComplete, bool shouldPlayWhenReady);
  /// Hides the performer, destroys its texture and mesh and closes the capture. False without a player object.
  bool Close();
  /// Hides the performer and closes on a worker; texture and mesh stay.
  void CloseAsync(Action onClose);
  /// Releases the player object and forgets the capture.
  void Cleanup();

  // --- Playback ---
  bool Play();
  bool Pause();
  /// Hides the performer, pauses and rewinds.
  bool Stop();
  bool Rewind();
  bool SeekToTime(int timeMs);
  /// Rewinds and plays up to the first frame whose id is at least `frame`, and pauses there.
  void DisplayFrame(std::uint32_t frame);
  /// For the application and the host: pauses, or resumes (reopening after the application was in the background).
  void OnPause(bool pause);
  void EventPlay() { Play(); }
  void EventPause() { Pause(); }
  void EventStop() { Stop(); }
  void EventRewind() { Rewind(); }
  void Configure(Ref<BoxCollider> collider, Ref<MeshFilter> filter, Ref<MeshRenderer> renderer);

  // --- Buffers and material modes ---
  void UpdateEngineBuffers(bool forceNewMesh, bool meshDoubleBuffer);
  void CreateTexture(int width, int height);
  /// Slots above 0 only; the render event then writes the frame's positions into `vertexBuffer` as well.
  bool SetExtraEngineBuffers(int index, AssetRef<Texture2D> texture, int w, int h, AssetRef<Mesh> vertexBuffer,
                             std::uint32_t vertexCount, AssetRef<Mesh> indexBuffer, std::uint32_t indexCount);
  bool ReleaseExtraEngineBuffers(int index);
  void SetLitShader(std::optional<Color> color, float EmissiveMix);
  void SetUnlitShader(std::optional<Color> color);
  void SetHologramShader(std::optional<Color> mainColor, float Brightness, float alpha, std::optional<Vec4> direction,
                         std::optional<Color> rimColor, float rimPower, float scanLineSpeed, int scanlineTiling,
                         float glowSpeed, float glowTiling, float glitchSpeed, float glitchInstensity,
                         const std::string& flikertexturepath, float flickerSpeed);
  void SetWireFrameShader(int wireThickness, float wireSomoothness, std::optional<Color> wirecolor,
                          std::optional<Color> baseColor);
  void SetGrayScaleShader();
  void SetSketchShader(const std::string& hatch0, const std::string& hatch1, const std::string& hatch2,
                       const std::string& hatch3);

  // --- Queries ---
  int GetCurrentState() const;
  float GetPercentBuffered() const;
  float GetPercentDownloaded() const;
  std::uint32_t GetFrame() const { return lastFrameInfo.frameId; }
  /// Seconds, scaled by the clock scale.
  float GetTimeStamp() const;
  float GetDuration() const;
  /// The last frame has reached the duration cut down to a whole tenth of a second.
  bool IsEndFrame() const;
  bool IsPlaying() const { return isPlaying; }
  bool GetIsInitialize() const { return isInitialized; }
  Ref<MeshRenderer> GetMeshRender() const { return meshRenderer; }
  Bounds BoundingBox() const;
  bool IsStreamingMode() const;
  bool EngineAudioMode() const { return pluginType == PluginType::HlsCapture || Settings.engineAudio; }
  float AudioVolume() const { return _audioVolume; }
  /// Refused in engine-audio mode, where the engine's audio source has the volume.
  void SetAudioVolume(float volume);
  float ClockScale() const;
  void SetClockScale(float scale);
  std::vector<AudioDevice> GetAudioDevices() const;
  std::string GetVideoFolder() const { return {}; }
  const FileInfo& GetFileInfo() const { return fileInfo; }
  const FrameInfo& GetLastFrameInfo() const { return lastFrameInfo; }
  /// The shared player object; none before the first open and after `Cleanup`. The worker of an open and the mixer
  /// share it, so a holder keeps it alive past this component; once disposed, it answers every call harmlessly.
  const std::shared_ptr<Player>& PluginInterop() const { return pluginInterop; }

  // --- Sound ---
  /// Fills in the settings' sound part from the engine's mixer, in engine-audio mode.
  void CheckAudioSettingsBeforeOpen();
  Ref<AudioListener> Listener();
  void Update3DAudio();

  // --- What other contents use ---
  void SetUrl(std::string url) override { Url = std::move(url); }
  const std::string& GetUrl() const override { return Url; }
  void SetShouldAutoPlay(bool autoPlay) override { ShouldAutoPlay = autoPlay; }

  /// Rounds `x` up to a multiple of `multiple`; 0 leaves it.
  static std::uint32_t Roundup(std::uint32_t x, std::uint32_t multiple);

  bool UseSharedMaterial = false;
  std::string Url;
  bool ShouldAutoPlay = false;
  float _audioVolume = 1;
  Vec3 audioSourceOffset{0};
  bool flipHandedness = false;
  float _clockScale = 1;
  bool computeNormals = true;
  OpenSettings Settings;
  std::uint32_t DefaultMaxVertexCount = 15000;
  std::uint32_t DefaultMaxIndexCount = 45000;
  Bounds localSpaceBounds{};
  Ref<MeshFilter> meshFilter;
  Ref<MeshRenderer> meshRenderer;
  Ref<BoxCollider> boundsCollider;
  Ref<Quorva4D_PlayerAudio> audioObject;

  Signal<Ref<Quorva4D_Player>, const std::string&> OnOpenNotify;
  Signal<Ref<Quorva4D_Player>, FrameInfo> OnUpdateFrameInfoNotify;
  Signal<Ref<Quorva4D_Player>> OnRenderCallback;
  Signal<Ref<Quorva4D_Player>> OnFatalError;  ///< Never raised.
  Signal<Ref<Quorva4D_Player>> OnEndOfStreamNotify;
  Signal<Ref<Quorva4D_Player>, const std::string&, int> OnOpenAsyncErrorNotify;
  /// The capture's duration and its start time, which a hearer may change (milliseconds).
  Signal<Ref<Quorva4D_Player>, int, int&> OnSetStartTimeNotify;
  Signal<Ref<Quorva4D_Player>, AssetRef<Mesh>> OnUpdateEngineBuffersNotify;

  bool ShouldPauseAfterPlay = false;
  std::uint32_t PauseFrameID = 1;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  virtual void HandleOnUpdateEngineBuffers(AssetRef<Mesh> mesh);
  virtual void HandleOnUpdateFrameInfo(FrameInfo frameInfo);
  virtual void HandleOnOpen(const std::string& url);
  virtual void HandleOnOpenAsyncError(const std::string& url, int errorCode);
  virtual void HandleOnSetStartTime(int captureDurationMs, int& startTimeMs);
  virtual void HandleOnRender();
  virtual void Dispose(bool disposing);

  /// The hooks of a subclass, whose own names are taken by the operations above. None by default. The subclass owns
  /// them, for as long as it lives.
  virtual Quorva4D_Interface* PlayerHooks() { return nullptr; }

 private:
  friend Task OpenInBackground(Ref<Quorva4D_Player> self, std::uint64_t serial, Action onComplete);

  bool Initialize(PluginType kind);
  int OpenCore(const std::string& url, Vec3 defaultBoundsScale);
  /// The steps of an open that go before the player's own, on the main thread.
  void PrepareOpen();
  /// What an open learns of the capture: its box, and the room that its largest frame needs.
  void TakeFileInfo(Vec3 defaultBoundsScale);
  void AfterOpen(const std::string& url);
  std::string CompleteUrl(const std::string& url) const;
  void PrepareCacheFolder(const std::string& url);
  void TakeParts();
  void CallHook(void (Quorva4D_Interface::*hook)());
  void SetMeshBounds(const Bounds& bounds);
  void RestartEngineBufferTask();
  void CancelOpen() { wantedOpen_->store(++openSerial_); }
  AssetRef<Material> CurrentMaterial() const;
  void ApplyShader(const char* shaderName);
  void PauseOnFrame(Ref<Quorva4D_Player> sender, FrameInfo frameInfo);
  void OnCameraRendered(Ref<Camera> camera);
  Task FillEngineBuffers();
  Task StallCheck();

  PluginType pluginType = PluginType::Invalid;
  AssetRef<Material> material;
  AssetRef<Texture2D> texture;
  std::array<AssetRef<Mesh>, 2> meshes;
  Ref<AudioListener> listener;
  std::shared_ptr<Player> pluginInterop;
  bool isInitialized = false;
  OpenSettings openInfo;
  FileInfo fileInfo;
  FrameInfo lastFrameInfo;
  Ref<Component> playerHooks;
  bool startStream = false;
  TaskHandle EngineBufferTask;
  bool isPlaying = false;
  bool shouldPlayWhenReady = false;
  bool wasPlaying = false;
  bool onAppPause = false;
  bool isInstanceDisposed = false;
  /// Guards the making of the platform's side of the player, which on this platform has nothing to make.
  static inline std::mutex javaPluginLock;
  std::uint64_t openSerial_ = 0;  ///< Moves on with every open, close and the end, so that a late result is dropped.
  bool opening_ = false;          ///< An asynchronous open runs.
  /// `openSerial_` for the workers: the pool may start an open that was given up after a newer one, which it must
  /// not cancel.
  std::shared_ptr<std::atomic<std::uint64_t>> wantedOpen_ = std::make_shared<std::atomic<std::uint64_t>>(0);
  bool captureOpen_ = false;

  QUORVA_DESCRIBE(Quorva4D_Player, Behaviour,
                  Fields(UseSharedMaterial, Url, ShouldAutoPlay, _audioVolume, audioSourceOffset, flipHandedness,
                         _clockScale, computeNormals, Settings, DefaultMaxVertexCount, DefaultMaxIndexCount, meshFilter,
                         meshRenderer, boundsCollider),
                  Methods(Play, Pause, Stop, Rewind, Close, Cleanup, EventPlay, EventPause, EventStop, EventRewind,
                          SeekToTime, SetGrayScaleShader, IsPlaying, GetDuration, GetTimeStamp));
};

}  // namespace quorva::volumetric
