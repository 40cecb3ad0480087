/*
 * Drives a `Player` that writes a capture's frames into a mesh and a texture, shown through the
 * mesh renderer. `Open` and `OpenAsync` both end in `TakeFileInfo` and `AfterOpen`, which size
 * bounds and buffers and, on an active object, start the task that calls `RenderEvent` at each
 * frame's end. `Update` then reads the current frame, enlarges the buffers when needed and tells
 * listeners and hooks. `openSerial_` ties a background open to the request that began it. `Close`
 * must run before `Cleanup`, which gives the `Player` up.
 */
#include "content/volumetric/player/quorva4d_player.h"

#include <filesystem>

#include "content/volumetric/player/quorva4d_player_audio.h"
#include "content/volumetric/player/quorva4d_util.h"
#include "core/bus/channels.h"
#include "core/bus/message_customer.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_output.h"
#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/base/main_thread.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_system.h"
#include "platform/render/shader.h"
#include "platform/render/texture_2d.h"
#include "platform/scene/background.h"
#include "platform/scene/scene.h"

namespace quorva::volumetric {
namespace {

// Time stamps and durations count ticks of 100 nanoseconds: 25,000,000 ticks are 2.5 s.
constexpr double kTicksASecond = 10'000'000.0;
constexpr std::uint32_t kVertexStep = 5000;
constexpr std::uint32_t kIndexStep = 5000;
constexpr std::uint32_t kTriangleStep = 6;
constexpr int kCaptureSampleRate = 48000;
constexpr const char* kOpenError = "VolumetricPlayer::Open Error: unable to OpenCapture()";

// One axis with a positive size is enough, so a flat box counts; a record whose limits are all 0
// does not.
bool HasExtent(double minX, double minY, double minZ, double maxX, double maxY, double maxZ) {
  return maxX - minX > 0 || maxY - minY > 0 || maxZ - minZ > 0;
}

Bounds BoundsOf(double minX, double minY, double minZ, double maxX, double maxY, double maxZ) {
  return Bounds::FromMinMax(Vec3(static_cast<float>(minX), static_cast<float>(minY), static_cast<float>(minZ)),
                            Vec3(static_cast<float>(maxX), static_cast<float>(maxY), static_cast<float>(maxZ)));
}

bool IsPlaylist(const std::string& url) { return std::filesystem::path(url).extension() == ".m3u8"; }

Task CloseInBackground(std::shared_ptr<Player> plugin, Action onClose) {
  // The captured pointer keeps the player object alive until `Close` has returned, even if the
  // component has let go of it by then.
  const auto close = [plugin] { plugin->Close(); };
  co_await InBackground(close);
  onClose();
}

}  // namespace

Task OpenInBackground(Ref<Quorva4D_Player> self, std::uint64_t serial, Action onComplete) {
  // The worker has its own copies: the component may go while it opens, and its settings may change.
  const std::shared_ptr<Player> plugin = self->pluginInterop;
  const std::string url = self->Url;
  const Vec3 scale = self->GetTransform()->LocalScale();
  // `Open` can ask through the callback whether this request is still the wanted one, and so give
  // up early. The settings are a copy that the worker may change freely.
  auto open = [plugin, url, settings = self->Settings, wanted = self->wantedOpen_, serial]() mutable {
    return plugin->Open(url, settings, [&] { return *wanted == serial; });
  };
  const Result result = co_await InBackground(std::move(open));
  // Closed or reopened meanwhile: the result is no longer wanted. A `Destroy` has stopped this task already, at the
  // call, though its `OnDestroy`, which cancels the open, comes at the frame's end.
  if (!self || self->openSerial_ != serial) co_return;
  self->opening_ = false;
  self->isPlaying = false;
  if (result != Result::Success) {
    LogError("{}", kOpenError);
    // A failure is reported here alone; `onComplete` does not run.
    self->HandleOnOpenAsyncError(self->Url, static_cast<int>(result));
    co_return;
  }
  // Must precede `AfterOpen`, which builds the collider, the mesh and the texture from the bounds
  // and counts set here.
  self->TakeFileInfo(scale);
  self->AfterOpen(self->Url);
  onComplete();
  // `onComplete` may have destroyed the component, hence the second test of `self`. The play wish
  // is read after it too, so a `Pause` or `Close` made in `onComplete` still cancels the start.
  if (self && self->shouldPlayWhenReady) self->Play();
}

Quorva4D_Player::Quorva4D_Player() = default;
Quorva4D_Player::~Quorva4D_Player() { Dispose(false); }

void Quorva4D_Player::Dispose(bool /*disposing*/) { isInstanceDisposed = true; }

std::uint32_t Quorva4D_Player::Roundup(std::uint32_t x, std::uint32_t multiple) {
  // 12,001 rounded to steps of 5,000 gives 15,000; 10,000 stays as it is, and so does 0. A step of
  // 0 returns `x` and avoids the division.
  if (multiple == 0 || x % multiple == 0) return x;
  return x + multiple - x % multiple;
}

// --- Life cycle ---

void Quorva4D_Player::Awake() {
  for (const Ref<Component> component : GetComponents()) {
    const Ref<Quorva4D_Player> player = component.As<Quorva4D_Player>();
    // The first component that offers hooks wins, in component order. This player is in the list
    // as well, which is how a subclass's adapter is found.
    if (component.As<Quorva4D_Interface>() || (player && player->PlayerHooks())) {
      playerHooks = component;
      break;
    }
  }
  TakeParts();
  if (meshRenderer) {
    material = meshRenderer->OwnMaterial();
    // `UpdateEngineBuffers` judges by the material's texture whether one must be made; a leftover
    // picture of the right size would pass for the frame texture.
    if (material) material->SetMainTexture(nullptr);
  }
  // A phone's player needs an object on the platform's side, made once per process under this lock; ours does not.
  const std::lock_guard lock(javaPluginLock);
}

void Quorva4D_Player::OnEnable() {
  if (isPlaying && !Url.empty()) {
    if (IsStreamingMode()) {
      // A stream only needs its buffer task back, while a file is closed and opened afresh.
      // `Close` leaves `Url` alone, so it can be passed on to `Open`.
      RestartEngineBufferTask();
    } else {
      Close();
      Open(Url);
    }
    Play();
  }
  // A capture that opened while the object was away has had nobody to write its frames.
  if (captureOpen_ && !EngineBufferTask.IsRunning()) RestartEngineBufferTask();
  OnUpdateFrameInfoNotify.Connect(this, &Quorva4D_Player::PauseOnFrame);
  RenderSystem::Get().cameraRendered.Connect(this, &Quorva4D_Player::OnCameraRendered);
}

void Quorva4D_Player::OnDisable() {
  OnUpdateFrameInfoNotify.Disconnect(this, &Quorva4D_Player::PauseOnFrame);
  if (Scene::Exists()) RenderSystem::Get().cameraRendered.Disconnect(this, &Quorva4D_Player::OnCameraRendered);
}

void Quorva4D_Player::Start() {
  if (!ShouldAutoPlay) return;
  Open(Url);
  Play();
}

void Quorva4D_Player::OnDestroy() {
  // `Cleanup` drops the player object, which `Close` still needs for its hook and for closing the
  // capture.
  Close();
  Cleanup();
}

void Quorva4D_Player::OnApplicationQuit() {
  Close();
  Cleanup();
}

void Quorva4D_Player::OnApplicationPause(bool paused) {
  // Remembered apart from `wasPlaying`: after the app itself was paused, `OnPause` opens the
  // capture again instead of merely playing on.
  if (paused) onAppPause = true;
  OnPause(paused);
}

void Quorva4D_Player::TakeParts() {
  // Only empty slots are filled, so parts given through `Configure` or authored stay.
  if (!boundsCollider) boundsCollider = GetComponent<BoxCollider>();
  if (!meshFilter) meshFilter = GetComponent<MeshFilter>();
  if (!meshRenderer) meshRenderer = GetComponent<MeshRenderer>();
}

void Quorva4D_Player::Configure(Ref<BoxCollider> collider, Ref<MeshFilter> filter, Ref<MeshRenderer> renderer) {
  boundsCollider = collider;
  meshFilter = filter;
  meshRenderer = renderer;
}

void Quorva4D_Player::CallHook(void (Quorva4D_Interface::*hook)()) {
  if (!playerHooks) return;
  // A component that implements the hooks is called directly; a player is asked for its adapter
  // instead. If the component has gone, the call does nothing.
  if (const Ref<Quorva4D_Interface> hooks = playerHooks.As<Quorva4D_Interface>()) return ((*hooks).*hook)();
  if (const Ref<Quorva4D_Player> player = playerHooks.As<Quorva4D_Player>()) {
    if (Quorva4D_Interface* const hooks = player->PlayerHooks()) (hooks->*hook)();
  }
}

// --- Opening ---

bool Quorva4D_Player::Initialize(PluginType kind) {
  try {
    if (pluginInterop) pluginInterop->Dispose();
    // Stays invalid until the capture has been created, so a failure on the way makes the next
    // open initialise again.
    pluginType = PluginType::Invalid;
    pluginInterop = Player::Make();
    // The player calls this while it opens, on whichever thread opens; only the main thread may reach the component.
    pluginInterop->SetStartTimeCallback(
        [self = Ref<Quorva4D_Player>(this)](Player&, std::int32_t durationMs, std::int32_t& startTimeMs) {
          // When an open on the worker calls this, `startTimeMs` keeps the value the player passed
          // in and no listener hears of it.
          if (IsMainThread() && self) self->HandleOnSetStartTime(durationMs, startTimeMs);
        });
    pluginInterop->CreateCapture(DefaultMaxVertexCount, DefaultMaxIndexCount);
    pluginType = kind;
    TakeParts();
    if (meshRenderer) meshRenderer->SetSharedMaterial(material);
    if (meshFilter) SetMeshBounds(localSpaceBounds);
    pluginInterop->SetComputeNormals(computeNormals);
    // With a renderer, filter or collider missing the call still returns true, but `Update` stays
    // idle and the next open initialises again.
    isInitialized = meshRenderer && meshFilter && boundsCollider;
    return true;
  } catch (const std::exception& error) {
    LogError("VolumetricPlayer: {}", error.what());
    isInitialized = false;
    return false;
  }
}

void Quorva4D_Player::PrepareCacheFolder(const std::string& url) {
  if (!IsPlaylist(url)) return;
  Settings.streamingCacheDirectory = Quorva4D_Util::GetStreamingVideoPath(Quorva4D_Util::VideoNameOf(url));
}

std::string Quorva4D_Player::CompleteUrl(const std::string& url) const {
  // As on the phone: the URL goes as it is, and the player finds a relative path among the shipped files.
  return url;
}

void Quorva4D_Player::PrepareOpen() {
  // The check may add an audio component to the object, which must not happen off the main thread.
  if (IsMainThread()) CheckAudioSettingsBeforeOpen();
  pluginInterop->SetClockScale(_clockScale);
  // In engine-audio mode the loudness belongs to the audio source, so the stored volume is not
  // handed over.
  if (!EngineAudioMode()) pluginInterop->SetAudioVolume(_audioVolume);
}

int Quorva4D_Player::OpenCore(const std::string& url, Vec3 defaultBoundsScale) {
  PrepareCacheFolder(url);
  // An existing capture player is reused; a new one is made only when none is ready. The code 3
  // stands for no usable player, other non-zero returns are the player's own `Result`.
  if ((!isInitialized || pluginType != PluginType::Capture) && !Initialize(PluginType::Capture)) return 3;
  if (!pluginInterop) return 3;
  const std::string completed = CompleteUrl(url);
  PrepareOpen();
  const Result result = pluginInterop->Open(completed, Settings);
  isPlaying = false;
  if (result != Result::Success) {
    LogError("{}", kOpenError);
    return static_cast<int>(result);
  }
  // Set on success only: after a failed open `Url` still names the earlier capture.
  Url = completed;
  TakeFileInfo(defaultBoundsScale);
  return 0;
}

void Quorva4D_Player::TakeFileInfo(Vec3 defaultBoundsScale) {
  captureOpen_ = true;
  const bool given = pluginInterop && pluginInterop->GetFileInfo(fileInfo);
  if (given) {
    const FileInfo& file = fileInfo;
    if (HasExtent(file.minX, file.minY, file.minZ, file.maxX, file.maxY, file.maxZ)) {
      localSpaceBounds = BoundsOf(file.minX, file.minY, file.minZ, file.maxX, file.maxY, file.maxZ);
    } else {
      // For a file without a box. Dividing by the scale cancels the transform's own: at a scale of
      // 0.001 the box runs from 500 to 1100 local units, which is 0.5 to 1.1 in the parent's
      // units.
      localSpaceBounds = Bounds::FromMinMax(0.5f / defaultBoundsScale, 1.1f / defaultBoundsScale);
    }
  }
  // The first buffer update makes room for the whole capture, and each count for no less than its own default.
  lastFrameInfo.vertexCount = std::max(DefaultMaxVertexCount, fileInfo.maxVertexCount);
  lastFrameInfo.indexCount = std::max(DefaultMaxIndexCount, fileInfo.maxIndexCount);
  // With the size known from the file, the texture can be made before the first frame arrives.
  lastFrameInfo.textureWidth = static_cast<std::int32_t>(fileInfo.width);
  lastFrameInfo.textureHeight = static_cast<std::int32_t>(fileInfo.height);
}

int Quorva4D_Player::Open(const std::string& url) {
  // A background open still under way must not finish later and overwrite what this one sets.
  CancelOpen();
  const int result = OpenCore(url, GetTransform()->LocalScale());
  if (result == 0) AfterOpen(Url);
  return result;
}

void Quorva4D_Player::OpenAsync(Action onComplete, bool playWhenReady) {
  CancelOpen();
  // A player object that cannot be made now would not be made by the worker either.
  if ((!isInitialized || pluginType != PluginType::Capture) && !Initialize(PluginType::Capture)) {
    // The error goes out through the notification with code 3, before `Url` has been completed,
    // and `onComplete` is not run.
    return HandleOnOpenAsyncError(Url, 3);
  }
  CheckAudioSettingsBeforeOpen();
  shouldPlayWhenReady = playWhenReady;
  // The address comes from the component, not from a parameter: the caller sets `Url` before the
  // call.
  Url = CompleteUrl(Url);
  PrepareCacheFolder(Url);
  PrepareOpen();
  opening_ = true;
  // A lasting task: an open must also run on an inactive object.
  StartLastingTask(OpenInBackground(Ref<Quorva4D_Player>(this), openSerial_, std::move(onComplete)));
}

void Quorva4D_Player::AfterOpen(const std::string& url) {
  TakeParts();
  if (boundsCollider) {
    boundsCollider->center = localSpaceBounds.center;
    boundsCollider->size = localSpaceBounds.size;
  }
  // The mesh's box keeps its top and has its bottom raised by 80 units; the collider keeps the whole box.
  Bounds shifted = localSpaceBounds;
  // For a box from 0 to 1800 in y: the shift gives 20 to 1820, raising the bottom gives 60 to
  // 1820, and taking 40 off the size removes 20 at each end. The result is 80 to 1800.
  shifted.center.y += 20;
  const Vec3 max = shifted.Max();
  Vec3 min = shifted.Min();
  min.y += 40;
  shifted = {(min + max) * 0.5f, max - min};
  shifted.size.y -= 40;
  localSpaceBounds = shifted;
  SetMeshBounds(localSpaceBounds);
  if (!EngineAudioMode()) Update3DAudio();
  // The new mesh is forced so that the player gets buffers sized for this capture before the task
  // below first calls `RenderEvent`.
  UpdateEngineBuffers(true, false);
  EngineBufferTask.Stop();
  // On an inactive object the task is left out; `OnEnable` starts it later because `captureOpen_`
  // is set.
  if (Owner()->ActiveInHierarchy()) EngineBufferTask = StartTask(FillEngineBuffers());
  // Comes last, so that listeners find bounds, mesh, texture and buffers in place.
  HandleOnOpen(url);
}

// --- Closing ---

bool Quorva4D_Player::Close() {
  CancelOpen();
  shouldPlayWhenReady = false;
  startStream = false;
  // Keeps `OnEnable` from starting the buffer task for a capture that is closed.
  captureOpen_ = false;
  if (meshRenderer) {
    meshRenderer->SetEnabled(false);
    const AssetRef<Material> current = CurrentMaterial();
    if (current && current->MainTexture()) {
      // The texture is destroyed and also taken off the material, so that the next open sees none
      // and makes its own.
      current->MainTexture()->Destroy();
      current->SetMainTexture(nullptr);
      isPlaying = false;
    }
  }
  if (meshFilter && meshFilter->SharedMesh()) {
    meshFilter->SharedMesh()->Destroy();
    meshFilter->SetSharedMesh(nullptr);
  }
  // The picture and the mesh are cleared even without a player object; false then says that there
  // was nothing to close.
  if (!pluginInterop) return false;
  CallHook(&Quorva4D_Interface::Close);
  return pluginInterop->Close();
}

void Quorva4D_Player::CloseAsync(Action onClose) {
  CancelOpen();
  captureOpen_ = false;
  if (meshRenderer) meshRenderer->SetEnabled(false);
  if (!pluginInterop) return onClose();
  // The task has no owner, so the close finishes even if this component goes. Unlike `Close`, this
  // path hides the renderer but keeps mesh and texture.
  StartOwnerlessTask(CloseInBackground(pluginInterop, std::move(onClose)));
}

void Quorva4D_Player::Cleanup() {
  CancelOpen();
  isInitialized = false;
  captureOpen_ = false;
  if (!pluginInterop) return;
  // Disposed explicitly: a background task may hold another pointer to the same player, so
  // dropping this one need not destroy it.
  pluginInterop->Dispose();
  pluginInterop.reset();
  pluginType = PluginType::Invalid;
  // An empty `Url` also keeps `OnEnable` from opening the capture again.
  Url.clear();
  openInfo = {};
  fileInfo = {};
  lastFrameInfo = {};
}

// --- Playback ---

bool Quorva4D_Player::Play() {
  if (!pluginInterop) return false;
  if (meshRenderer) meshRenderer->SetEnabled(true);
  isPlaying = true;
  CallHook(&Quorva4D_Interface::Play);
  // Tested again because the hook that has just run may have cleaned the player up.
  return pluginInterop && pluginInterop->Play();
}

bool Quorva4D_Player::Pause() {
  if (!pluginInterop) return false;
  // Withdraws the wish of an `OpenAsync` still under way: the capture then opens without playing.
  shouldPlayWhenReady = false;
  isPlaying = false;
  if (!pluginInterop->Pause()) return false;
  CallHook(&Quorva4D_Interface::Pause);
  return true;
}

bool Quorva4D_Player::Stop() {
  if (!pluginInterop) return false;
  if (meshRenderer) meshRenderer->SetEnabled(false);
  // Pausing comes before rewinding, and a failure of either ends the call with the renderer
  // already hidden. The hooks hear pause, rewind and stop in that order.
  if (!Pause() || !Rewind()) return false;
  CallHook(&Quorva4D_Interface::Stop);
  return true;
}

bool Quorva4D_Player::Rewind() {
  if (!pluginInterop || !pluginInterop->Rewind()) return false;
  CallHook(&Quorva4D_Interface::Rewind);
  return true;
}

bool Quorva4D_Player::SeekToTime(int timeMs) { return pluginInterop && pluginInterop->Seek(timeMs); }

void Quorva4D_Player::DisplayFrame(std::uint32_t frame) {
  // Both marks are set before `Play`, because `PauseOnFrame` checks them on each reported frame
  // and ends the run.
  ShouldPauseAfterPlay = true;
  PauseFrameID = frame;
  if (meshRenderer) meshRenderer->SetEnabled(true);
  Rewind();
  Play();
}

void Quorva4D_Player::PauseOnFrame(Ref<Quorva4D_Player> /*sender*/, FrameInfo frameInfo) {
  // Compared with less-than because frames can be skipped: with a wanted frame 40, reports of 38
  // and then 41 pause on 41.
  if (!ShouldPauseAfterPlay || frameInfo.frameId < PauseFrameID) return;
  Pause();
  ShouldPauseAfterPlay = false;
}

void Quorva4D_Player::OnPause(bool pause) {
  if (pause) {
    // Must be read before `Pause`, which clears `isPlaying`.
    wasPlaying = isPlaying;
    Pause();
    return;
  }
  if (!wasPlaying && !isPlaying) return;
  if (onAppPause) {
    if (IsStreamingMode()) {
      // A stream is opened in the background and plays when ready; a file is opened at once, in
      // this call.
      OpenAsync({}, true);
    } else {
      Open(Url);
      Play();
    }
    onAppPause = false;
    return;
  }
  Play();
  if (EngineBufferTask.IsRunning()) StartTask(StallCheck());
}

Task Quorva4D_Player::StallCheck() {
  RestartEngineBufferTask();
  // A capture of fewer than two frames cannot advance, so standing still proves nothing.
  if (fileInfo.frameCount < 2) co_return;
  co_await Seconds(0.3f);
  // The first wait gives playback time to get going. If frame 57 is shown here and still a second
  // later, playback counts as stalled and the message asks for a change of object.
  const std::uint32_t frame = lastFrameInfo.frameId;
  co_await Seconds(1);
  // Paused meanwhile is not stalled.
  if (!isPlaying || lastFrameInfo.frameId != frame) co_return;
  // The first child is taken as the shadow. Without one, or without a renderer on it, the message
  // carries an empty material.
  const Ref<Transform> shadow = GetTransform()->ChildCount() > 0 ? GetTransform()->Child(0) : nullptr;
  const Ref<MeshRenderer> shadowRenderer = shadow ? shadow->GetComponent<MeshRenderer>() : nullptr;
  const AssetRef<Material> shadowMaterial = shadowRenderer ? shadowRenderer->SharedMaterial() : nullptr;
  core::MessageCustomer_Base::SendEventMessage(core::C_QUORVA4D::Cb_Change4DObject, shadowMaterial,
                                               Ref<Quorva4D_Player>(this), Url);
}

// --- Every frame ---

void Quorva4D_Player::Update() {
  if (!isInitialized || !pluginInterop || !isPlaying) return;
  if (!EngineAudioMode()) Update3DAudio();
  FrameInfo frame;
  if (!pluginInterop->GetFrameInfo(frame)) {
    LogInfo("GetCaptureFrameInfo returned false");
    return;
  }
  // No picture has been decoded yet. Leaving before the copy below keeps the capacities that
  // `TakeFileInfo` put into `lastFrameInfo`.
  if (frame.textureWidth <= 0 || frame.textureHeight <= 0) return;
  lastFrameInfo = frame;
  if (HasExtent(frame.minX, frame.minY, frame.minZ, frame.maxX, frame.maxY, frame.maxZ)) {
    localSpaceBounds = BoundsOf(frame.minX, frame.minY, frame.minZ, frame.maxX, frame.maxY, frame.maxZ);
    if (boundsCollider) {
      boundsCollider->center = localSpaceBounds.center;
      boundsCollider->size = localSpaceBounds.size;
    }
    SetMeshBounds(localSpaceBounds);
  }
  // Runs before the notifications, so that listeners, `PauseOnFrame` among them, are called with
  // the buffers already fitted to this frame.
  UpdateEngineBuffers(false, false);
  HandleOnUpdateFrameInfo(lastFrameInfo);
  CallHook(&Quorva4D_Interface::FrameUpdate);
  // Tells the start once, at the first frame whose number is not 0; the flag is cleared at the end
  // of the stream, so a repeated run is announced again.
  if (!startStream && lastFrameInfo.frameId != 0) {
    startStream = true;
    CallHook(&Quorva4D_Interface::Start_Stream);
  }
  if (lastFrameInfo.endOfStream) {
    if (!OnEndOfStreamNotify.IsEmpty()) OnEndOfStreamNotify.Emit(Ref<Quorva4D_Player>(this));
    if (playerHooks) {
      startStream = false;
      CallHook(&Quorva4D_Interface::Ended_Stream);
    }
  }
}

void Quorva4D_Player::OnCameraRendered(Ref<Camera> /*camera*/) {
  if (isInitialized) HandleOnRender();
}

// --- Buffers ---

AssetRef<Material> Quorva4D_Player::CurrentMaterial() const {
  // Without a renderer the material taken in `Awake` serves instead.
  return meshRenderer ? meshRenderer->SharedMaterial() : material;
}

void Quorva4D_Player::SetMeshBounds(const Bounds& bounds) {
  if (!meshFilter) return;
  meshFilter->OwnMesh()->SetBounds(bounds);
}

void Quorva4D_Player::CreateTexture(int width, int height) {
  const AssetRef<Material> current = CurrentMaterial();
  if (texture) {
    texture->Destroy();
    // The material must not go on pointing at a texture that has been destroyed.
    if (current) current->SetMainTexture(nullptr);
  }
  texture = MakeAsset<Texture2D>(width, height, TextureFormat::RGBA32);
  texture->SetName("VolumetricFrame");
  if (!current) return;
  // The same texture goes into three slots, because the shaders in use may read the picture under
  // different names.
  current->SetMainTexture(texture);
  current->SetTexture("_EmissionMap", texture);
  current->SetTexture("_BaseMap", texture);
}

void Quorva4D_Player::UpdateEngineBuffers(bool forceNewMesh, bool meshDoubleBuffer) {
  if (!meshFilter) return;
  bool changed = false;
  const int width = lastFrameInfo.textureWidth;
  const int height = lastFrameInfo.textureHeight;
  const AssetRef<Material> current = CurrentMaterial();
  // The size is compared with what the material shows, so a texture that was taken off or replaced
  // there leads to a new one.
  const AssetRef<Texture2D> shown = current ? current->MainTexture().As<Texture2D>() : texture;
  if (width > 0 && height > 0 && (!shown || shown->Width() != width || shown->Height() != height)) {
    CreateTexture(width, height);
    changed = true;
  }
  if (meshDoubleBuffer) {
    // The first double-buffered call only adds the spare mesh; later calls swap the two, so that
    // one can be shown while the other is filled.
    if (!meshes[1]) {
      meshes[0] = meshFilter->OwnMesh();
      meshes[1] = MakeAsset<Mesh>();
      meshes[1]->SetName("VolumetricMesh");
    } else {
      meshFilter->SetSharedMesh(meshFilter->SharedMesh() == meshes[0] ? meshes[1] : meshes[0]);
    }
    changed = true;
  }
  const AssetRef<Mesh> mesh =
      meshFilter->SharedMesh() && meshDoubleBuffer ? meshFilter->SharedMesh() : meshFilter->OwnMesh();
  const MeshData& held = mesh->Data();
  const std::size_t heldIndices = held.subMeshes.empty() ? 0 : held.subMeshes.front().size();
  // The mesh grows but does not shrink here: a frame with fewer vertices and indices than it holds
  // leaves it as it is, unless a new mesh is forced.
  if (forceNewMesh || held.vertices.size() < lastFrameInfo.vertexCount || heldIndices < lastFrameInfo.indexCount) {
    // The player lets go of the old buffers before their arrays are cleared.
    if (pluginInterop) pluginInterop->ReleaseBuffers(0);
    const std::uint32_t vertices = Roundup(lastFrameInfo.vertexCount, kVertexStep);
    // 7,200 indices become 10,000 and then 10,002, the next multiple of 6; the count thus stays
    // divisible into whole triangles.
    const std::uint32_t indices = Roundup(Roundup(lastFrameInfo.indexCount, kIndexStep), kTriangleStep);
    MeshData& data = mesh->Edit();
    data.Clear();
    data.vertices.assign(vertices, Vec3(0));
    data.normals.assign(vertices, Vec3(0));
    data.uv.assign(vertices, Vec2(0));
    data.subMeshes = {std::vector<std::uint32_t>(indices, 0)};
    changed = true;
  }
  if (!pluginInterop) return;
  if (!pluginInterop->AreBuffersValid(0)) {
    LogWarning("VolumetricPlayer: the player rejected the buffers; handing them over again");
    changed = true;
  }
  // Buffers are handed over only after a change, not on each frame, and only when both a mesh and
  // a texture exist.
  if (mesh->Data().vertices.empty() || !changed || !texture) return;
  HandleOnUpdateEngineBuffers(mesh);
  const auto vertexCount = static_cast<std::uint32_t>(mesh->Data().vertices.size());
  const auto indexCount = static_cast<std::uint32_t>(mesh->Data().subMeshes.front().size());
  // The counts are the mesh's full capacity, not the current frame's smaller numbers.
  pluginInterop->SetBuffers(0, texture, texture->Width(), texture->Height(), mesh, vertexCount, mesh, indexCount);
}

Task Quorva4D_Player::FillEngineBuffers() {
  while (true) {
    co_await EndOfFrame();
    // Tested in each round, since the player may be closed, paused or given up between two frames.
    if (isInitialized && isPlaying && pluginInterop) pluginInterop->RenderEvent();
  }
}

void Quorva4D_Player::RestartEngineBufferTask() {
  // The old task is stopped first, so that two loops do not call `RenderEvent` in the same frame.
  EngineBufferTask.Stop();
  if (Owner()->ActiveInHierarchy()) EngineBufferTask = StartTask(FillEngineBuffers());
}

bool Quorva4D_Player::SetExtraEngineBuffers(int index, AssetRef<Texture2D> extraTexture, int w, int h,
                                            AssetRef<Mesh> vertexBuffer, std::uint32_t vertexCount,
                                            AssetRef<Mesh> indexBuffer, std::uint32_t indexCount) {
  // Slot 0 holds the player's own mesh and texture, which `UpdateEngineBuffers` sets and releases.
  if (index == 0) {
    LogWarning("VolumetricPlayer: SetExtraEngineBuffers: index 0 is reserved for internal use");
    return false;
  }
  if (extraTexture || indexBuffer) {
    LogWarning("VolumetricPlayer: SetExtraEngineBuffers: only extra vertex buffers are supported");
  }
  if (!pluginInterop) return false;
  return pluginInterop->SetBuffers(index, std::move(extraTexture), w, h, std::move(vertexBuffer), vertexCount,
                                   std::move(indexBuffer), indexCount);
}

bool Quorva4D_Player::ReleaseExtraEngineBuffers(int index) {
  if (index == 0) {
    LogWarning("VolumetricPlayer: ReleaseExtraEngineBuffers: index 0 is reserved for internal use");
    return false;
  }
  return pluginInterop && pluginInterop->ReleaseBuffers(index);
}

// --- Material modes ---

void Quorva4D_Player::ApplyShader(const char* shaderName) {
  const AssetRef<Material> current = CurrentMaterial();
  // Both failures come before any change to the material, and the setters that call this rely on a
  // material being there afterwards.
  if (!current) Fail("the performer has no material for the shader \"{}\"", shaderName);
  const AssetRef<Shader> shader = Shader::Find(shaderName);
  if (!shader) Fail("there is no shader \"{}\"", shaderName);
  current->shader = shader;
}

void Quorva4D_Player::SetLitShader(std::optional<Color> color, float /*EmissiveMix*/) {
  ApplyShader("Volumetric/Lit");
  // Set after the shader has been exchanged, so that the value lands on the new shader's property.
  CurrentMaterial()->SetColor("_Color", color.value_or(Color::White()));
}

void Quorva4D_Player::SetUnlitShader(std::optional<Color> color) {
  ApplyShader("Volumetric/UnlitShadow");
  CurrentMaterial()->SetColor("_Color", color.value_or(Color::White()));
}

void Quorva4D_Player::SetHologramShader(std::optional<Color> mainColor, float Brightness, float alpha,
                                        std::optional<Vec4> direction, std::optional<Color> rimColor, float rimPower,
                                        float scanLineSpeed, int scanlineTiling, float glowSpeed, float glowTiling,
                                        float glitchSpeed, float glitchInstensity, const std::string& flikertexturepath,
                                        float flickerSpeed) {
  ApplyShader("Volumetric/Hologram");
  const AssetRef<Material> current = CurrentMaterial();
  current->SetColor("_MainColor", mainColor.value_or(Color(0, 0.48f, 0.55f, 1)));
  current->SetFloat("_Brightness", Brightness);
  current->SetFloat("_Alpha", alpha);
  current->SetVector("_Direction", direction.value_or(Vec4(0, 1, 0, 0)));
  current->SetColor("_RimColor", rimColor.value_or(Color(0, 1, 1, 1)));
  current->SetFloat("_RimPower", rimPower);
  current->SetFloat("_ScanSpeed", scanLineSpeed);
  current->SetFloat("_ScanTiling", static_cast<float>(scanlineTiling));
  current->SetFloat("_GlowSpeed", glowSpeed);
  current->SetFloat("_GlowTiling", glowTiling);
  current->SetFloat("_GlitchSpeed", glitchSpeed);
  current->SetFloat("_GlitchIntensity", glitchInstensity);
  // The argument is a path below the hologram texture folder, not a full resource path.
  current->SetTexture("_FlickerTex",
                      Resources::Require<Texture2D>("VolumetricAssets/Hologram/Texture/" + flikertexturepath));
  current->SetFloat("_FlickerSpeed", flickerSpeed);
}

void Quorva4D_Player::SetWireFrameShader(int wireThickness, float wireSomoothness, std::optional<Color> wirecolor,
                                         std::optional<Color> baseColor) {
  ApplyShader("Volumetric/Wireframe");
  const AssetRef<Material> current = CurrentMaterial();
  current->SetFloat("_WireThickness", static_cast<float>(wireThickness));
  current->SetFloat("_WireSmoothness", wireSomoothness);
  current->SetColor("_WireColor", wirecolor.value_or(Color::White()));
  current->SetColor("_BaseColor", baseColor.value_or(Color::White()));
}

void Quorva4D_Player::SetGrayScaleShader() { ApplyShader("Unlit/GreyScale"); }

void Quorva4D_Player::SetSketchShader(const std::string& hatch0, const std::string& hatch1, const std::string& hatch2,
                                      const std::string& hatch3) {
  ApplyShader("Volumetric/Sketch");
  const AssetRef<Material> current = CurrentMaterial();
  const std::array<const std::string*, 4> hatches = {&hatch0, &hatch1, &hatch2, &hatch3};
  for (std::size_t i = 0; i < hatches.size(); ++i) {
    // The four arguments fill `_Hatch0` to `_Hatch3` in the order given.
    current->SetTexture(fmt::format("_Hatch{}", i),
                        Resources::Require<Texture2D>("VolumetricAssets/Sketch/" + *hatches[i]));
  }
}

// --- Queries ---

int Quorva4D_Player::GetCurrentState() const { return pluginInterop ? static_cast<int>(pluginInterop->State()) : 0; }

float Quorva4D_Player::GetPercentBuffered() const { return pluginInterop ? pluginInterop->PercentBuffered() : 0; }

float Quorva4D_Player::GetPercentDownloaded() const { return pluginInterop ? pluginInterop->PercentDownloaded() : 0; }

float Quorva4D_Player::GetTimeStamp() const {
  // The capture's time is multiplied by the clock scale: 25,000,000 ticks at a scale of 2 give 5
  // s. `GetDuration` is not scaled, so the two compare directly only at a scale of 1.
  return _clockScale * static_cast<float>(static_cast<double>(lastFrameInfo.timeStamp) / kTicksASecond);
}

float Quorva4D_Player::GetDuration() const {
  return static_cast<float>(static_cast<double>(fileInfo.duration) / kTicksASecond);
}

bool Quorva4D_Player::IsEndFrame() const {
  // In single precision throughout, as the figure has always been taken: 12.3 s is then exactly 123,000,000 ticks.
  const float tenths = std::trunc(GetDuration() * 10) / 10;
  // The duration is cut to tenths, so a capture of 12.34 s counts as ended from 12.3 s on, not
  // just at its last frame. With no duration known the cut-off is 0 and the answer is true.
  const auto cutOff = static_cast<std::uint64_t>(tenths * static_cast<float>(kTicksASecond));
  return lastFrameInfo.timeStamp >= cutOff;
}

Bounds Quorva4D_Player::BoundingBox() const { return boundsCollider ? boundsCollider->WorldBounds() : Bounds{}; }

// The text may stand anywhere in the address, so a query after the extension still counts as a
// stream.
bool Quorva4D_Player::IsStreamingMode() const { return Url.find(".m3u8") != std::string::npos; }

float Quorva4D_Player::ClockScale() const { return pluginInterop ? pluginInterop->ClockScale() : 0; }

void Quorva4D_Player::SetClockScale(float scale) {
  // Kept here too, so that a scale set before opening reaches the player through `PrepareOpen`.
  _clockScale = scale;
  if (pluginInterop) pluginInterop->SetClockScale(scale);
}

std::vector<AudioDevice> Quorva4D_Player::GetAudioDevices() const {
  return pluginInterop ? pluginInterop->AudioDevices() : std::vector<AudioDevice>();
}

// --- Sound ---

void Quorva4D_Player::SetAudioVolume(float volume) {
  if (EngineAudioMode()) Fail("the volume of a volumetric player in engine-audio mode is its audio source's");
  // The next open hands this volume over again, so it may be set while there is no player yet.
  _audioVolume = volume;
  if (pluginInterop) pluginInterop->SetAudioVolume(volume);
}

void Quorva4D_Player::CheckAudioSettingsBeforeOpen() {
  if (!EngineAudioMode() || Settings.audioDisabled) return;
  constexpr int kBufferLength = AudioOutput::kBufferLength;
  constexpr int kBufferCount = AudioOutput::kBufferCount;
  constexpr int kOutputRate = AudioOutput::kSampleRate;
  // The size counts samples over all channels: the buffer's length times the number of the speaker
  // mode.
  Settings.audioBufferSize = kBufferLength * static_cast<int>(AudioOutput::kSpeakerMode);
  Settings.requestedSampleRate = kOutputRate;
  Settings.engineAudio = true;
  LogInfo("VolumetricPlayer: audio buffer size {}, {} buffers, output sample rate {}", Settings.audioBufferSize,
          kBufferCount, kOutputRate);
  if (kOutputRate != kCaptureSampleRate) {
    LogWarning("VolumetricPlayer: the output sample rate {} differs from the capture's {}: a resampler is inserted",
               kOutputRate, kCaptureSampleRate);
  }
  // Engine audio needs this component on the object; a missing one is added rather than letting
  // the open fail.
  if (!audioObject) {
    LogWarning("VolumetricPlayer: no Quorva4D_PlayerAudio on the player; one is added");
    audioObject = Owner()->AddComponent<Quorva4D_PlayerAudio>();
  }
}

Ref<AudioListener> Quorva4D_Player::Listener() {
  // Looked up once and then kept; the scene is searched again when the reference is empty.
  if (!listener) listener = Scene::Current().Find<AudioListener>();
  return listener;
}

void Quorva4D_Player::Update3DAudio() {
  if (!pluginInterop || pluginInterop->State() != PlaybackState::Playing) return;
  const Ref<AudioListener> ears = Listener();
  if (!ears) return;
  const Vec3 place = GetTransform()->Position() + audioSourceOffset;
  // The player wants the place as the listener hears it: with an unturned, unscaled listener at x
  // = 1, a source at x = 3 is passed as x = 2.
  const Vec3 heard = ears->GetTransform()->InverseTransformPoint(place);
  pluginInterop->SetAudio3DPosition(heard.x, heard.y, heard.z);
}

// --- Notifications ---

void Quorva4D_Player::HandleOnUpdateEngineBuffers(AssetRef<Mesh> mesh) {
  if (!OnUpdateEngineBuffersNotify.IsEmpty()) OnUpdateEngineBuffersNotify.Emit(Ref<Quorva4D_Player>(this), mesh);
}

void Quorva4D_Player::HandleOnUpdateFrameInfo(FrameInfo frameInfo) {
  if (!OnUpdateFrameInfoNotify.IsEmpty()) OnUpdateFrameInfoNotify.Emit(Ref<Quorva4D_Player>(this), frameInfo);
}

void Quorva4D_Player::HandleOnOpen(const std::string& url) {
  if (!OnOpenNotify.IsEmpty()) OnOpenNotify.Emit(Ref<Quorva4D_Player>(this), url);
}

void Quorva4D_Player::HandleOnOpenAsyncError(const std::string& url, int errorCode) {
  // The code is 3 when no player could be made, otherwise the number of the `Result` from the
  // background open.
  if (!OnOpenAsyncErrorNotify.IsEmpty()) OnOpenAsyncErrorNotify.Emit(Ref<Quorva4D_Player>(this), url, errorCode);
}

void Quorva4D_Player::HandleOnSetStartTime(int captureDurationMs, int& startTimeMs) {
  if (!OnSetStartTimeNotify.IsEmpty())
    OnSetStartTimeNotify.Emit(Ref<Quorva4D_Player>(this), captureDurationMs, startTimeMs);
}

void Quorva4D_Player::HandleOnRender() {
  // Called for each camera that has rendered, so with two cameras the listeners hear it twice a
  // frame.
  if (!OnRenderCallback.IsEmpty()) OnRenderCallback.Emit(Ref<Quorva4D_Player>(this));
}

}  // namespace quorva::volumetric
