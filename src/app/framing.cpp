#include "app/framing.h"

#include <array>

#include "ar/tracking/plane_manager.h"
#include "core/ui/resizing_ui_for_notch.h"
#include "platform/base/screen.h"
#include "platform/render/renderer.h"
#include "simulator/phone.h"

namespace quorva::app {
namespace {

/// A share of each half of the screen that a framed subject leaves free.
constexpr float kFramingMargin = 0.1f;
constexpr int kFramingRounds = 4;
constexpr double kFramingSeconds = 0.25;

/// The subjects that the window frames: each the object that a content places on the floor, with all that stands on it.
constexpr std::array<const char*, 3> kTallSubjects = {"4DP_Performer", "House(Clone)", "Giant(Clone)"};
/// How long a subject stands on the floor that was found before the window frames it: it floats before the camera
/// until then, and lands on it.
constexpr double kLandingSeconds = 1.5;
/// Less of the screen than this between the host's rows is too little to frame a subject in.
constexpr float kLeastFreeShare = 0.25f;

std::optional<Bounds> Include(std::optional<Bounds> bounds, const Bounds& more) {
  if (!bounds) return more;
  bounds->Encapsulate(more.Min());
  bounds->Encapsulate(more.Max());
  return bounds;
}

std::optional<Bounds> DrawnBounds(const Transform& subject) {
  std::optional<Bounds> bounds;
  for (const Ref<Renderer> renderer : subject.GetComponentsInChildren<Renderer>()) {
    bounds = Include(bounds, renderer->WorldBounds());
  }
  return bounds;
}

/// The shares of the screen's height, from the bottom, that the host's rows leave free.
Vec2 FreeBand() {
  const auto height = static_cast<float>(Screen::Height());
  const auto bottom = static_cast<float>(core::ResizingUIForNotch::NativeBottomUIpx());
  const auto top = static_cast<float>(core::ResizingUIForNotch::NativeTopUIpx());
  const Vec2 band(bottom / height, 1 - top / height);
  return band.y - band.x > kLeastFreeShare ? band : Vec2(0, 1);
}

}  // namespace

std::optional<Bounds> DrawnBounds(const std::string& name) {
  std::optional<Bounds> bounds;
  for (const Ref<Transform> transform : Scene::Current().FindAll<Transform>()) {
    if (transform->Name() != name) continue;
    if (const std::optional<Bounds> drawn = DrawnBounds(*transform)) bounds = Include(bounds, *drawn);
  }
  return bounds;
}

std::optional<Bounds> SubjectFraming::Drawn() const {
  if (!name_.empty()) return DrawnBounds(name_);
  return subject_ ? DrawnBounds(*subject_) : std::nullopt;
}

bool SubjectFraming::Step() {
  if (rounds_ == kFramingRounds || Time::Unscaled() < next_) return drawing_;
  const std::optional<Bounds> now = Drawn();
  drawing_ = now.has_value();
  if (!now) return false;
  taken_ = Include(taken_, *now);
  simulator::Phone::Get().Frame(*taken_, kFramingMargin, band_);
  ++rounds_;
  next_ = Time::Unscaled() + kFramingSeconds;
  return true;
}

bool SubjectFraming::Done() const { return rounds_ == kFramingRounds && Time::Unscaled() >= next_; }

void WindowFraming::Step() {
  Scene& scene = Scene::Current();
  Ref<Transform> found = subject_;
  if (scene.HierarchyVersion() != hierarchy_) {
    hierarchy_ = scene.HierarchyVersion();
    found = nullptr;
    for (const Ref<Transform> transform : scene.FindAll<Transform>()) {
      if (std::ranges::find(kTallSubjects, transform->Name()) != kTallSubjects.end()) {
        found = transform;
        break;
      }
    }
  }
  simulator::Phone& phone = simulator::Phone::Get();
  if (found != subject_) {
    // A new subject, or none: the phone goes back where it was held before the last one was framed.
    if (held_) phone.Change(Json::Object({{"camera", Codec<simulator::CameraSettings>::Write(*held_)}}));
    held_.reset();
    framing_.reset();
    framed_ = false;
    subject_ = found;
    seen_ = Time::Unscaled();
  }
  // Until the floor is found, the content looks for it at the middle of the screen, which the phone must keep on it.
  if (subject_ && !framed_ && !ar::QuorvaARPlaneManager::IsAnchorTracking()) seen_ = Time::Unscaled();
  if (!subject_ || framed_ || Time::Unscaled() < seen_ + kLandingSeconds) return;
  if (!framing_) {
    held_ = phone.Settings().camera;
    framing_.emplace(subject_, FreeBand());
  }
  framing_->Step();
  if (framing_->Done()) framed_ = true;
}

}  // namespace quorva::app
