/*
 * Answers the AR session's calls from the simulated world's settings, room and user, or from a
 * recording that stands in for the back camera. Update drives each frame: it applies due installs
 * and incidents, works out the session status, and then lets the plane and image finders or the
 * face tracking fill the ledger's frame. Many of the other queries check that status and the
 * camera's direction before they answer, so their results belong to the frame last updated.
 * Turning to the other camera drops whatever was tracked, while pausing only marks it as paused.
 */
#include "simulator/simulated_ar_service.h"

#include "platform/base/log.h"

namespace quorva::simulator {
namespace {

/// The pose that tracking reports for where the lens is. The identity rotation stands for a pose that tracking does
/// not know yet, and the AR camera keeps its last pose on it; a real tracker never reports it for a known pose, but the
/// room's own axes would whenever the phone is held exactly level and straight along z. That phone is reported turned
/// by a ten-thousandth of a degree, which no picture shows.
Pose Tracked(Pose lens) {
  constexpr float kOffIdentity = 1e-4f;  // Degrees.
  if (lens.rotation == Quat()) lens.rotation = AngleAxis(kOffIdentity, kUp);
  return lens;
}

}  // namespace

TaskOf<ServiceAvailability> SimulatedARService::CheckAvailability() {
  co_await RealSeconds(Settings().answerDelay);
  co_return Settings().availability;
}

TaskOf<InstallationStatus> SimulatedARService::RequestInstallation(bool userRequested) {
  if (Settings().availability == ServiceAvailability::SupportedInstalled) co_return InstallationStatus::Success;
  if (Settings().availability == ServiceAvailability::UnsupportedDeviceNotCapable) {
    co_return InstallationStatus::ErrorDeviceNotCompatible;
  }
  // A refusal is remembered: a later request that the user did not ask for gets it back at once,
  // while one that the user did ask for goes through the wait again.
  if (declined_ && !userRequested) co_return InstallationStatus::ErrorUserDeclined;

  co_await RealSeconds(Settings().answerDelay);
  // Read after the wait, so a setting changed meanwhile decides the answer. On success the changed
  // availability also lets Diagnose get past ApkNotAvailable.
  const InstallationStatus status = Settings().installation;
  declined_ = status == InstallationStatus::ErrorUserDeclined;
  if (status == InstallationStatus::Success) Amend("availability", "SupportedInstalled");
  co_return status;
}

FeatureModuleStatus SimulatedARService::ModuleStatus(FeatureModule) const { return Settings().lipEyeModule; }

void SimulatedARService::InstallModule(FeatureModule module) {
  // The first call moves the module on to pending, so calling again during the wait neither
  // restarts the install nor puts off its end.
  if (ModuleStatus(module) != FeatureModuleStatus::SupportedNotInstalled) return;
  Amend("lipEyeModule", "SupportedPendingImmediateInstall");
  // Only Update looks at this time, so the install completes in the first update at or after it.
  moduleReadyAt_ = Time::Unscaled() + Settings().answerDelay;
}

void SimulatedARService::Amend(std::string_view key, std::string_view value) {
  // The change names nothing but "service", so World::Change keeps its user, hand, room and
  // painter and just raises its revision.
  const Json changes = Json::Object({{"service", Json::Object({{std::string(key), value}})}});
  world_.Change(world_.Settings().With(changes), changes);
}

std::vector<DeviceCameraConfig> SimulatedARService::CameraConfigs(CameraDirection) const {
  constexpr Vec2i kTexture(1920, 1080);
  return {{{640, 480}, kTexture}, {{1280, 720}, kTexture}, {kTexture, kTexture}};
}

void SimulatedARService::Resume(CameraDirection direction, const DeviceCameraConfig& camera) {
  // Resuming in the same direction keeps the trackables and any recording; the other direction
  // starts from nothing.
  if (optics_.FacesUser() != (direction == CameraDirection::FrontFacing)) Reset();
  optics_.Open(direction, camera);
  // The last configuration must not colour the status worked out below: a face mode that needs the
  // module would otherwise report an error before the next Update brings the new configuration.
  config_ = {};
  running_ = true;
  ranFor_ = 0;
  ledger_.frame.status = Diagnose();
}

void SimulatedARService::Prepare() {
  // The player's start-up waits for its first frames (six to the shell's first answer), which this would lengthen.
  constexpr double kAfterSeconds = 0.3;
  if (Time::Unscaled() < kAfterSeconds) return;
  if (!running_) {
    optics_.Prepare();
  } else if (luminanceWanted_ && CameraRuns() && !PlaysBack()) {
    optics_.PrepareLuminance();
  }
}

void SimulatedARService::Pause() {
  running_ = false;
  ledger_.frame.status = SessionStatus::NotTracking;
  SetAll(TrackingState::Paused);
}

void SimulatedARService::Reset() {
  running_ = false;
  ledger_.frame.status = SessionStatus::None;
  playback_.reset();
  StopTracking();
}

void SimulatedARService::StopTracking() {
  SetAll(TrackingState::Stopped);
  planes_.Forget();
  images_.Forget();
  anchors_.StopAll();
  // Without this, TrackFace would go on updating a face already reported as stopped instead of
  // adding a new one.
  face_ = nullptr;
}

PlaybackResult SimulatedARService::SetPlaybackDataset(const std::string& path) {
  if (running_) return PlaybackResult::ErrorSessionNotPaused;
  // Only the back camera plays back: the session must not start afresh, and drop the recording, when it resumes.
  if (optics_.FacesUser()) {
    Reset();
    optics_.Open(CameraDirection::BackFacing, CameraConfigs(CameraDirection::BackFacing).front());
  }
  // The old recording goes before the new one is opened, so an empty path or a failed load leaves
  // the session on the live camera.
  playback_.reset();
  StopTracking();
  if (path.empty()) return PlaybackResult::OK;
  try {
    playback_ = std::make_unique<Playback>(ledger_, path);
  } catch (const std::exception& error) {
    LogWarning("{} cannot be played back: {}", path, error.what());
    return PlaybackResult::ErrorPlaybackFailed;
  }
  return PlaybackResult::OK;
}

PlaybackStatus SimulatedARService::GetPlaybackStatus() const {
  return PlaysBack() ? playback_->Status() : PlaybackStatus::None;
}

void SimulatedARService::SetAll(TrackingState state) {
  for (const Shared<Trackable>& trackable : ledger_.frame.trackables) ledger_.SetState(*trackable, state);
}

// The first case that applies wins, so with the service not installed and the camera denied,
// ApkNotAvailable is reported. Tracking is reached only when no error applies and the start delay
// has passed.
SessionStatus SimulatedARService::Diagnose() const {
  if (Settings().error != SessionStatus::None) return Settings().error;
  if (Settings().availability != ServiceAvailability::SupportedInstalled) return SessionStatus::ApkNotAvailable;
  if (world_.Settings().permissions.camera == Consent::Denied) return SessionStatus::PermissionNotGranted;
  const bool needsModule = config_.augmentedFaceMode == AugmentedFaceMode::MeshImprovedLipEye ||
                           config_.augmentedFaceMode == AugmentedFaceMode::MeshImprovedEye;
  if (needsModule && Settings().lipEyeModule != FeatureModuleStatus::SupportedInstalled) {
    return SessionStatus::SessionConfigurationNotSupported;
  }
  // Even a delay of 0 gives Initializing right after Resume, since 0 <= 0; it ends once an update
  // has added some time.
  if (ranFor_ <= Settings().startDelay) return SessionStatus::Initializing;
  return Settings().tracking ? SessionStatus::Tracking : SessionStatus::LostTracking;
}

void SimulatedARService::Update(const SessionConfig& config) {
  ledger_.Turn();
  config_ = config;
  // Done before Diagnose runs, so a session waiting for the module can recover in this same
  // update.
  if (moduleReadyAt_ && Time::Unscaled() >= *moduleReadyAt_) {
    moduleReadyAt_.reset();
    Amend("lipEyeModule", "SupportedInstalled");
  }
  // Incidents are taken during playback too: anchors still suffer them, but a merge of planes is
  // passed over.
  const Incidents incidents = world_.TakeIncidents();
  if (incidents.mergePlanes && !PlaysBack()) planes_.Merge();
  anchors_.Inflict(incidents);
  if (PlaysBack()) return Replay();

  if (running_) {
    ranFor_ += Time::UnscaledDelta();
    ledger_.frame.status = Diagnose();
  }
  // The picture also advances while the session is initializing, though trackables stay paused
  // until it tracks. On an error neither picture nor timestamp moves.
  if (running_ && !IsError(ledger_.frame.status)) {
    optics_.Expose();
    // The timestamp rises with each exposure even if the clock stands still: after 2,000,000,000
    // the same clock reading gives 2,000,000,001. SessionRecorder passes over frames whose
    // timestamp has not risen.
    ledger_.frame.timestamp = std::max<std::int64_t>(std::llround(Time::Unscaled() * 1e9), ledger_.frame.timestamp + 1);
    ledger_.frame.fieldOfView = optics_.ScreenLens().VerticalFieldOfView();
  }
  IsTracking() ? Track(Time::UnscaledDelta()) : SetAll(TrackingState::Paused);
  anchors_.Update();
}

// Takes the place of the live half of Update: the optics, Diagnose and the finders are not used,
// and the recording advances only while the session runs.
void SimulatedARService::Replay() {
  if (running_) playback_->Step(Time::UnscaledDelta());
  if (!running_) SetAll(TrackingState::Paused);
  anchors_.Update();
}

void SimulatedARService::Track(float seconds) {
  if (optics_.FacesUser()) {
    ledger_.frame.cameraPose = {};
    return TrackFace();
  }
  const Lens lens = optics_.ScreenLens();
  // Only the reported pose gets the tiny turn; the searches below use the lens where it really is.
  ledger_.frame.cameraPose = Tracked(lens.pose);
  planes_.Search(world_.GetRoom(), lens, config_.planeFindingMode, seconds);
  images_.Search(world_.GetRoom(), lens, config_.imageDatabase);
}

void SimulatedARService::TrackFace() {
  User& user = world_.GetUser();
  Lens lens = optics_.ScreenLens();
  // The head's pose is in the camera's own space, so the lens has to stand at the origin for the
  // framing test.
  lens.pose = {};
  if (config_.augmentedFaceMode == AugmentedFaceMode::Disabled || !user.IsPresent() ||
      !lens.Frames(user.HeadPose().position)) {
    // The exchange empties face_, so a user who comes back into view gets a new face and the
    // stopped one is never revived.
    if (face_) ledger_.SetState(*std::exchange(face_, nullptr), TrackingState::Stopped);
    return;
  }
  const MeshData& mesh = user.Face();
  if (!face_) {
    face_ = ledger_.Add<AugmentedFace>({});
    // Copied once, because an expression moves only vertices and normals; those are refreshed on
    // each call below.
    face_->uvs = mesh.uv;
    face_->triangles = mesh.Triangles();
  }
  face_->trackingState = TrackingState::Tracking;
  face_->centerPose = user.HeadPose();
  face_->vertices = mesh.vertices;
  face_->normals = mesh.normals;
  ledger_.Touch(*face_);
}

std::vector<TrackableHit> SimulatedARService::Raycast(const Ray& ray, HitFlags filter) {
  constexpr HitFlags kPointFlags = HitFlags::FeaturePoint | HitFlags::FeaturePointWithSurfaceNormal;
  constexpr float kSamePlace = 0.01f;
  std::vector<TrackableHit> hits;
  if (optics_.FacesUser()) return hits;
  if (PlaysBack()) {
    playback_->Raycast(ray, filter, hits);
    return hits;
  }
  planes_.Raycast(ray, filter, hits);

  // Whatever solid thing the ray meets has a feature there, unless a plane has been found on it.
  const std::optional<Room::Hit> solid = Overlap(filter, kPointFlags) ? world_.GetRoom().Raycast(ray) : std::nullopt;
  // Reads solid without a check, so it may run only after the test for solid in the condition
  // below. With a plane hit at 1.500, a solid at 1.505 counts as the same place and adds nothing,
  // while one at 1.520 adds a feature point.
  const auto isThere = [&](const TrackableHit& hit) { return std::abs(hit.distance - solid->distance) < kSamePlace; };
  if (solid && std::ranges::none_of(hits, isThere)) {
    const Pose pose = PoseOnSurface(ray.PointAt(solid->distance), solid->normal, ledger_.frame.cameraPose.position);
    hits.push_back({pose, solid->distance, kPointFlags, ledger_.Make<FeaturePoint>(pose)});
  }
  return hits;
}

Shared<AnchorPoint> SimulatedARService::CreateAnchor(const Pose& pose, Shared<Trackable> on) {
  return anchors_.Create(pose, std::move(on));
}

TaskOf<ARService::ResolvedPoint> SimulatedARService::ResolveCloudAnchor(std::string id) {
  co_await RealSeconds(Settings().answerDelay);
  // Looked up after the wait, because the settings can be replaced during it and an iterator found
  // earlier might no longer hold.
  const std::vector<HostedAnchor>& hosted = world_.Settings().cloudAnchors;
  const auto found = std::ranges::find(hosted, id, &HostedAnchor::id);
  ResolvedPoint resolved{found == hosted.end() ? CloudServiceResponse::ErrorCloudIdNotFound : found->response};
  // Later checks override earlier ones, so not tracking outranks the front camera, and both
  // outrank the id's own response. An unknown id can never end in Success, which is why found may
  // be dereferenced below.
  if (optics_.FacesUser()) resolved.response = CloudServiceResponse::ErrorNotSupportedByConfiguration;
  if (!IsTracking()) resolved.response = CloudServiceResponse::ErrorNotTracking;
  if (resolved.response == CloudServiceResponse::Success) {
    resolved.point = anchors_.Create({found->position, Euler(found->rotation)}, nullptr);
  }
  co_return resolved;
}

AssetRef<Texture> SimulatedARService::CameraTexture() { return PlaysBack() ? playback_->Picture() : optics_.Picture(); }

Shared<LuminanceImage> SimulatedARService::Luminance() {
  return CameraRuns() && !PlaysBack() ? optics_.Luminance() : nullptr;
}

CameraIntrinsics SimulatedARService::ImageIntrinsics() const {
  return PlaysBack() ? playback_->Shown().imageIntrinsics : optics_.ImageIntrinsics();
}

CameraIntrinsics SimulatedARService::TextureIntrinsics() const {
  return PlaysBack() ? playback_->Shown().textureIntrinsics : optics_.TextureIntrinsics();
}

bool SimulatedARService::ReadDepth(Texture2D& depth) {
  if (!IsTracking() || optics_.FacesUser() || PlaysBack()) return false;
  optics_.ReadDepth(depth);
  return true;
}

SegmentationStatus SimulatedARService::ReadPersonMask(Texture2D& mask) {
  if (!CameraRuns() || PlaysBack() || config_.segmentationMode != SegmentationMode::People) {
    return SegmentationStatus::Unavailable;
  }
  // The mask is written only on Success; with any other configured status the caller's texture is
  // left as it was.
  if (Settings().segmentation == SegmentationStatus::Success) optics_.ReadPersonMask(mask);
  return Settings().segmentation;
}

LightEstimate SimulatedARService::EstimateLight() {
  if (!IsTracking() || config_.lightEstimationMode == LightEstimationMode::Disabled) return {};
  // A recording gives the light stored with its shown frame, whichever enabled mode is asked for.
  return PlaysBack() ? playback_->Shown().light : optics_.EstimateLight(config_.lightEstimationMode);
}

}  // namespace quorva::simulator
