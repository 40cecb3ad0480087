#include "simulator/phone.h"

#include "platform/base/screen.h"
#include "platform/base/text.h"
#include "platform/device/ar_system.h"
#include "simulator/lens.h"
#include "simulator/location_receiver.h"
#include "simulator/room.h"
#include "simulator/sensor_feed.h"
#include "simulator/sensor_plugin.h"
#include "simulator/simulated_ar_service.h"
#include "simulator/tone_microphone.h"

namespace quorva::simulator {
namespace {

Consent ConsentTo(Permission permission, const PhoneSettings& settings) {
  switch (permission) {
    case Permission::Camera:
      return settings.permissions.camera;
    case Permission::Microphone:
      return settings.permissions.microphone;
    default:
      return settings.permissions.location;
  }
}

/// Its key under `permissions`.
std::string SettingOf(Permission permission) {
  return permission == Permission::FineLocation || permission == Permission::CoarseLocation
             ? "location"
             : ToLower(EnumName(permission));
}

constexpr float kHeadingAccuracy = 0.05f;  // Radians, as a phone's fused rotation states it.

/// How far round the subject a framing phone may go, from straight before it, and in what steps.
constexpr float kRoundStep = 5;  // Degrees.
constexpr int kRoundSteps = 16;

/// The lowest that a person holds a phone, kneeling, above the floor.
constexpr float kLowestHold = 0.4f;

/// Whether the whole box shows from there between the band's edges (shares of the image's height, from the bottom),
/// and across the image, with that share of each half of it to spare.
bool InBand(const Lens& lens, const Bounds& subject, const Pose& from, Vec2 band, float margin) {
  const float spare = margin * (band.y - band.x) / 2;
  for (const Vec3& corner : Lens::Corners(subject.Extents())) {
    const std::optional<Vec2> share = lens.ImageShare(from, subject.center + corner);
    if (!share) return false;
    const float height = (share->y + 1) / 2;
    if (std::abs(share->x) > 1 - margin || height < band.x + spare || height > band.y - spare) return false;
  }
  return true;
}

/// Where a person would hold the lens to photograph the whole box: level with its centre, looking at the centre from
/// the side where the lens is, as near as the margin allows. Where a wall or a piece of furniture is nearer than that,
/// they go round the box, a step either way at a time, to the first place from which it fits; if there is none, to the
/// one from which it fills the least of the image, its back to the wall. A band high in the image has the lens held
/// lower; never under the floor: there it is held as low as a person holds it, turned down, and farther back.
Pose Framing(const Lens& lens, const Bounds& subject, float margin, Vec2 band, const Room& room) {
  // A level lens sees the box's centre in the middle of the screen; held lower by this share of its distance, it sees
  // it in the middle of the band.
  const float lower = ((band.x + band.y) / 2 - 0.5f) * static_cast<float>(lens.size.y) / lens.focalLength;
  const float lowest = Room::Inside().Min().y + kLowestHold;
  // At `distance` back from the centre, held no lower than a person holds it and turned down as far as the centre
  // then sinks in the image.
  const auto held = [&](Quat toward, Vec3 back, float distance) {
    Vec3 position = subject.center + back * distance - Vec3(0, lower * distance, 0);
    if (position.y >= lowest) return Pose{position, toward};
    const float risen = lowest - position.y;
    position.y = lowest;
    const float down = std::atan(lower) - std::atan(lower - risen / distance);
    return Pose{position, toward * Euler(down * kRadToDeg, 0, 0)};
  };
  Vec3 ahead = subject.center - lens.pose.position;
  ahead.y = 0;
  if (glm::length(ahead) == 0) ahead = {lens.pose.Forward().x, 0, lens.pose.Forward().z};
  const float straight = EulerAngles(LookRotation(ahead)).y;
  std::optional<Pose> best;
  float bestFill = std::numeric_limits<float>::infinity();
  for (int step = 0; step <= 2 * kRoundSteps; ++step) {
    const float aside = kRoundStep * static_cast<float>((step + 1) / 2) * (step % 2 == 1 ? 1.0f : -1.0f);
    const Quat toward = Euler(0, straight + aside, 0);
    const Vec3 back = toward * -kForward;
    const std::optional<Room::Hit> behind = room.Raycast(Ray(subject.center, back));
    const float free = behind ? behind->distance - Room::kClearance : std::numeric_limits<float>::infinity();
    const float wanted = lens.FramingDistance(subject, toward, margin, band.y - band.x);
    float distance = std::min(wanted, free);
    Pose place = held(toward, back, distance);
    bool fits = wanted <= free;
    // Turned down, the lens needs more room than a level one: it steps back until the whole fits, or the wall stops it.
    constexpr int kStepsBack = 40;
    constexpr float kStepBack = 1.05f;
    for (int back_step = 0; place.rotation != toward && back_step < kStepsBack; ++back_step) {
      fits = InBand(lens, subject, place, band, margin / 2);
      if (fits || distance >= free) break;
      distance = std::min(distance * kStepBack, free);
      place = held(toward, back, distance);
    }
    if (fits) return place;
    const float fill = lens.Fill(subject, place);
    if (!best || fill < bestFill) {
      best = place;
      bestFill = fill;
    }
  }
  return *best;
}

}  // namespace

Phone::Phone()
    : world_(std::make_unique<World>()),
      service_(std::make_unique<SimulatedARService>(*world_)),
      microphone_(std::make_shared<ToneMicrophone>()),
      location_(std::make_unique<LocationReceiver>()),
      feed_(std::make_shared<SensorFeed>()),
      plugin_(std::make_shared<SensorPlugin>(feed_)),
      pluginCallback_(std::make_shared<InProcessClass>()) {
  Scene::Current().On(Phase::Device).Connect(this, &Phone::Step);
  ARSystem::Get();
  OfferMicrophone();
  InProcessClass::Serve(SensorPlugin::kClass, plugin_);
  InProcessClass::Serve(SensorPlugin::kCallback, pluginCallback_);
}

Phone::~Phone() = default;

void Phone::Shutdown() {
  // Their pictures must go while there is still something to draw with.
  service_.reset();
  world_ = std::make_unique<World>();
  Microphone::SetDefault(nullptr);
  // A later phone may serve the classes by now.
  feed_->Close();
  plugin_->StopAll();
  if (InProcessClass::Find(SensorPlugin::kClass) == plugin_) InProcessClass::Serve(SensorPlugin::kClass, nullptr);
  if (InProcessClass::Find(SensorPlugin::kCallback) == pluginCallback_) {
    InProcessClass::Serve(SensorPlugin::kCallback, nullptr);
  }
}

void Phone::Steer(PhoneMove move, bool held) { world_->Steer(move, held); }

const PhoneSettings& Phone::Settings() const { return world_->Settings(); }
int Phone::SettingsRevision() const { return world_->Revision(); }

void Phone::Change(const Json& changes) {
  world_->Change(world_->Settings().With(changes), changes);
  if (changes.Find("location")) location_->Reseed();
  OfferMicrophone();
}

void Phone::Frame(const Bounds& subject, float margin, Vec2 band) {
  const Lens screen(TruePose(), {Screen::Width(), Screen::Height()}, Settings().camera.fieldOfView);
  const Pose framing = Framing(screen, subject, margin, band, world_->GetRoom());
  Change(Json::Object({{"camera", Json::Object({{"position", Codec<Vec3>::Write(framing.position)},
                                                {"rotation", Codec<Vec3>::Write(EulerAngles(framing.rotation))}})}}));
}

void Phone::Step() {
  world_->Step(Time::UnscaledDelta());
  service_->Prepare();
  FeedSensors(location_->Step(world_->Settings(), TruePose(), Time::UnscaledDelta()));
}

void Phone::FeedSensors(bool newFix) {
  const PhoneSettings& settings = world_->Settings();
  const SensorFeed::Access access{LocationReceiver::Allowed(settings), settings.location.status,
                                  settings.location.startDelay};
  std::optional<RotationSample> rotation;
  if (settings.gyroscope) {
    // The phone's axes (x right, y up the screen, z out of it) in a world of x east, y north and z up.
    const float north = glm::radians(settings.location.north);
    const glm::mat3 roomToEarth(Vec3(std::cos(north), -std::sin(north), 0), Vec3(0, 0, 1),
                                Vec3(std::sin(north), std::cos(north), 0));  // Columns: the room's x, y and z.
    const glm::mat3 phoneToView = glm::mat3_cast(TruePose().rotation * world_->ScreenToPhone()) *
                                  glm::mat3(Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, -1));
    const Quat q = Normalized(glm::quat_cast(roomToEarth * phoneToView));
    rotation = RotationSample{q.w, q.x, q.y, q.z, kHeadingAccuracy};
  }
  feed_->Publish(location_->Elapsed(), access, newFix ? location_->NewestFix() : std::nullopt, rotation);
}

void Phone::OfferMicrophone() {
  MicrophoneSettings settings = world_->Settings().microphone;
  settings.present = settings.present && world_->Settings().permissions.microphone != Consent::Denied;
  microphone_->Tune(settings);
  Microphone::SetDefault(settings.present ? microphone_ : nullptr);
}

Pose Phone::TruePose() const { return world_->PhonePose(); }

Ref<ARService> Phone::AR() { return service_.get(); }

std::optional<Quat> Phone::Attitude() const {
  if (!world_->Settings().gyroscope) return std::nullopt;
  // From the room's left-handed axes, with y up, to the sensor's right-handed ones, with z up.
  return Inverse(Euler(90, 90, 0)) * TruePose().rotation * world_->ScreenToPhone() * Euler(0, 0, -180);
}

ScreenOrientation Phone::Orientation() const { return world_->Orientation(); }

bool Phone::HasPermission(Permission permission) const {
  return ConsentTo(permission, world_->Settings()) == Consent::Granted;
}

Task Phone::RequestPermissions(std::vector<Permission> permissions) {
  co_await RealSeconds(world_->Settings().service.answerDelay);
  Json granted = Json::Object();
  for (const Permission permission : permissions) {
    if (ConsentTo(permission, world_->Settings()) != Consent::GrantedWhenAsked) continue;
    granted.Set(SettingOf(permission), "Granted");
  }
  Change(Json::Object({{"permissions", granted}}));
}

}  // namespace quorva::simulator

namespace quorva::simulator {

bool Phone::IsLocationEnabledByUser() const { return world_->Settings().location.enabled; }

void Phone::StartLocation(float, float updateDistance) { location_->Start(updateDistance); }

void Phone::StopLocation() { location_->Stop(); }

LocationServiceStatus Phone::LocationStatus() const { return location_->Status(world_->Settings()); }

std::optional<LocationFix> Phone::LastFix() const { return location_->LastFix(); }

std::optional<float> Phone::TrueHeading() const {
  return LocationReceiver::TrueHeading(world_->Settings(), TruePose());
}

}  // namespace quorva::simulator
