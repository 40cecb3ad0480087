#include "simulator/phone.h"

#include "platform/base/text.h"
#include "platform/device/ar_system.h"
#include "simulator/simulated_ar_service.h"
#include "simulator/tone_microphone.h"

namespace quorva::simulator {
namespace {

Consent ConsentTo(Permission permission, const PhoneSettings& settings) {
  return permission == Permission::Camera ? settings.permissions.camera : settings.permissions.microphone;
}

}  // namespace

Phone::Phone()
    : world_(std::make_unique<World>()),
      service_(std::make_unique<SimulatedARService>(*world_)),
      microphone_(std::make_shared<ToneMicrophone>()) {
  Scene::Current().On(Phase::Device).Connect(this, &Phone::Step);
  ARSystem::Get();
  OfferMicrophone();
}

Phone::~Phone() = default;

void Phone::Shutdown() {
  // Their pictures must go while there is still something to draw with.
  service_.reset();
  world_ = std::make_unique<World>();
  Microphone::SetDefault(nullptr);
}

void Phone::Change(const Json& changes) {
  world_->Change(world_->Settings().With(changes), changes);
  OfferMicrophone();
}

void Phone::Step() { world_->Step(Time::UnscaledDelta()); }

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
    granted.Set(ToLower(EnumName(permission)), "Granted");
  }
  Change(Json::Object({{"permissions", granted}}));
}

}  // namespace quorva::simulator
