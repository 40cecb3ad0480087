#include "platform/tween/path_tween.h"

#include <algorithm>

namespace quorva {
namespace {

/// Points along a path, close enough together that the pace between them is even.
class PathShape final {
 public:
  PathShape(Vec3 start, const std::vector<Vec3>& waypoints, PathType type) {
    std::vector<Vec3> points = {start};
    points.insert(points.end(), waypoints.begin(), waypoints.end());
    samples_ = {start};
    for (std::size_t i = 1; i < points.size(); ++i) {
      const int steps = type == PathType::CatmullRom ? kStepsInASegment : 1;
      for (int step = 1; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        samples_.push_back(type == PathType::CatmullRom ? Bend(points, i, t) : Lerp(points[i - 1], points[i], t));
      }
    }
    lengths_ = {0};
    for (std::size_t i = 1; i < samples_.size(); ++i) {
      lengths_.push_back(lengths_.back() + Distance(samples_[i - 1], samples_[i]));
    }
  }

  /// At that share of the length; beyond the ends, the ends.
  Vec3 At(float share) const {
    const float distance = Clamp01(share) * lengths_.back();
    const auto next = std::ranges::upper_bound(lengths_, distance);
    if (next == lengths_.end()) return samples_.back();
    const std::size_t i = next - lengths_.begin();
    return Lerp(samples_[i - 1], samples_[i], InverseLerp(lengths_[i - 1], lengths_[i], distance));
  }

 private:
  static constexpr int kStepsInASegment = 16;

  /// On the uniform Catmull-Rom spline from point i - 1 to point i; the ends count as their own neighbours.
  static Vec3 Bend(const std::vector<Vec3>& points, std::size_t i, float t) {
    const Vec3 p0 = points[i > 1 ? i - 2 : 0];
    const Vec3 p1 = points[i - 1];
    const Vec3 p2 = points[i];
    const Vec3 p3 = points[std::min(i + 1, points.size() - 1)];
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * (t * t) +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * (t * t * t));
  }

  std::vector<Vec3> samples_;
  std::vector<float> lengths_;  ///< Along the path, to each sample.
};

}  // namespace

void PathTween::Restart() {
  Rewind();
  Play();
}

void PathTween::Complete() {
  // A tween that has ended would not end again.
  const Tween tween = Built();
  tween.Rewind();
  tween.Complete();
}

void PathTween::ReplaceCompletionListeners(Action action) {
  onComplete.calls.clear();
  onComplete.Clear();
  onComplete.Connect(std::move(action));
}

void PathTween::Start() {
  if (autoPlay) Play();
}

Tween PathTween::Built() {
  if (tween_.IsAlive()) return tween_;
  const Ref<Transform> transform = GetTransform();
  const auto begin = [self = Ref<PathTween>(this), transform]() -> Tween::Apply {
    const PathShape shape(transform->LocalPosition(), self->waypoints, self->pathType);
    return [transform, shape, orient = self->orientToPath](float progress) {
      const Vec3 here = shape.At(progress);
      transform->SetLocalPosition(here);
      if (!orient) return;
      // The way ahead, or at the end the way it came.
      constexpr float kLook = 0.002f;
      const Vec3 way = progress + kLook <= 1 ? shape.At(progress + kLook) - here : here - shape.At(progress - kLook);
      if (Length(way) > 1e-6f) transform->SetLocalRotation(LookRotation(way, kUp));
    };
  };
  tween_ = Tween(transform, duration, begin).SetEase(ease).KeepAlive();
  return tween_.OnComplete({this, [this] { onComplete.Emit(); }});
}

}  // namespace quorva
