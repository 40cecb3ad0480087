/*
 * Answers a Java plug-in's calls by method name, with data from a SensorFeed. The instance holds
 * two streams, one for locations and one for rotations, and each runs a thread that waits on the
 * feed and invokes the registered callbacks. Starting and stopping may happen on any thread, even
 * within a callback, so callbacks are invoked without the stream's lock, and a thread never joins
 * itself.
 */
#include "simulator/sensor_plugin.h"

#include "platform/base/error.h"
#include "platform/base/log.h"

namespace quorva::simulator {
namespace {

// An accuracy of 5 at a speed of 5 gives 45 degrees. Without movement the bearing may be anything,
// hence 180.
float BearingAccuracy(const LocationFix& fix) {
  // How far the bearing of one second's way may be off, given how far each end may be.
  if (fix.speed <= 0) return 180;
  return static_cast<float>(std::atan2(fix.horizontalAccuracy, fix.speed) * 180 / 3.14159265358979);
}

/// A location, as the phone's Java hands one out.
class FixObject final : public JavaPeer {
 public:
  explicit FixObject(const LocationFix& fix) : fix_(fix) {}

  JavaValue Call(std::string_view method, std::span<const JavaValue>, JavaResult) override {
    if (method == "getLatitude") return fix_.latitude;
    if (method == "getLongitude") return fix_.longitude;
    if (method == "getAltitude") return fix_.altitude;
    if (method == "getBearing") return fix_.bearing;
    if (method == "getBearingAccuracyDegrees") return BearingAccuracy(fix_);
    if (method == "getSpeed") return fix_.speed;
    if (method == "getAccuracy") return fix_.horizontalAccuracy;
    if (method == "getVerticalAccuracyMeters") return fix_.verticalAccuracy;
    if (method == "getTime") return fix_.time;
    Fail("A location has no method {}", method);
  }

 private:
  LocationFix fix_;
};

// A rotation sample, whose five values go out in their order as one float vector.
class SampleObject final : public JavaPeer {
 public:
  explicit SampleObject(const RotationSample& sample) : sample_(sample) {}

  JavaValue Call(std::string_view method, std::span<const JavaValue>, JavaResult) override {
    if (method == "getVector") return std::vector<float>(sample_.begin(), sample_.end());
    Fail("A sensor sample has no method {}", method);
  }

 private:
  RotationSample sample_;
};

// Each callback is tried on its own: one that throws neither keeps the result from the others nor
// lets its exception out of the stream's thread, which would end the program.
void Deliver(const std::vector<JavaObject>& callbacks, std::string_view method, const JavaValue& result) {
  for (const JavaObject& callback : callbacks) {
    try {
      callback.Invoke(method, {&result, 1});
    } catch (const std::exception& error) {
      LogWarning("The sensor plug-in's callback failed: {}", error.what());
    }
  }
}

}  // namespace

/// One kind of result, on a thread of its own while it runs.
class SensorPlugin::Stream final {
 public:
  enum class Kind { Location, Rotation };

  Stream(Kind kind, std::shared_ptr<SensorFeed> feed) : kind_(kind), feed_(std::move(feed)) {}
  ~Stream() { Stop(); }

  void Start(JavaObject callback) {
    std::jthread ended;  // Joined outside the lock, which its last delivery may still want.
    const std::lock_guard lock(mutex_);
    callbacks_.push_back(std::move(callback));
    // A running stream only gains a callback. One that was stopped from its own thread is still
    // joinable here, but with its stop requested, and is replaced.
    if (thread_.joinable() && !thread_.get_stop_token().stop_requested()) return;
    ended = std::move(thread_);
    // A thread cannot join itself. The detached one leaves its loop, as its stop has been
    // requested.
    if (ended.joinable() && ended.get_id() == std::this_thread::get_id()) ended.detach();  // Restarted from within.
    // The feed is asked here, before the thread exists, so a frame published while the thread is
    // starting up still counts as news for it.
    thread_ = std::jthread([this, from = feed_->Start(Wanted())](std::stop_token stop) { Run(stop, from); });
  }

  /// Ends the stream. Joins its thread, unless that is the caller.
  void Stop() {
    // Declared before the lock, so destroyed after it: the join happens with the mutex free, which
    // the ending thread may need in `Callbacks`.
    std::jthread ending;
    const std::lock_guard lock(mutex_);
    callbacks_.clear();
    thread_.request_stop();
    // On its own thread the stream leaves `thread_` in place, for a later Start to find and
    // replace.
    if (thread_.get_id() != std::this_thread::get_id()) ending = std::move(thread_);
  }

 private:
  // A copy, so that a callback may call Start or Stop without a deadlock. It is fetched anew for
  // each delivery, so after a Stop the remaining results of a frame reach nobody.
  std::vector<JavaObject> Callbacks() {
    const std::lock_guard lock(mutex_);
    return callbacks_;
  }

  void Run(std::stop_token stop, const SensorFeed::Frame& from) {
    std::uint64_t frame = from.frame;
    std::uint64_t fixesSeen = from.fixesSoFar;
    std::uint64_t rotationsSeen = from.rotationsSoFar;
    bool failing = false;
    while (const std::optional<SensorFeed::Frame> next = feed_->Next(stop, Wanted(), frame, fixesSeen, rotationsSeen)) {
      // Moves on even if the frame turns out to be a failure, so what came during one is skipped
      // and not delivered late.
      frame = next->frame;
      fixesSeen = next->fixesSoFar;
      rotationsSeen = next->rotationsSoFar;
      const std::optional<std::string> failure = Failure(*next);
      // Reported once per run of failing frames; the first good frame arms it again.
      if (failure && !std::exchange(failing, true)) Deliver(Callbacks(), "onError", *failure);
      if (failure) continue;
      failing = false;
      if (kind_ == Kind::Rotation) {
        for (const auto& rotation : next->rotations) {
          Deliver(Callbacks(), "onSuccess", JavaObject(std::make_shared<SampleObject>(rotation.sample)));
        }
      } else {
        for (const auto& fix : next->fixes) {
          // Fixes from the start's delay are dropped, not held back: after a start at 10 with a
          // delay of 2, a fix at 11.5 is lost and one at 12 goes out.
          if (fix.time < from.time + next->access.startDelay) continue;
          Deliver(Callbacks(), "onSuccess", JavaObject(std::make_shared<FixObject>(fix.fix)));
        }
      }
      if (stop.stop_requested()) break;
    }
  }

  SensorFeed::News Wanted() const {
    return kind_ == Kind::Rotation ? SensorFeed::News::Rotations : SensorFeed::News::Fixes;
  }

  // Why the frame has nothing for this kind of stream, or nothing if it works. Missing permission
  // is named before an unavailable service.
  std::optional<std::string> Failure(const SensorFeed::Frame& frame) const {
    if (kind_ == Kind::Rotation) {
      if (!frame.hasRotation) return "no rotation vector sensor";
      return std::nullopt;
    }
    if (!frame.access.allowed) return "location is off or not permitted";
    if (frame.access.outcome == LocationServiceStatus::Failed) return "location is unavailable";
    return std::nullopt;
  }

  const Kind kind_;
  const std::shared_ptr<SensorFeed> feed_;
  std::mutex mutex_;
  std::vector<JavaObject> callbacks_;
  std::jthread thread_;
};

/// The plug-in object: what "instance" answers.
class SensorPlugin::Instance final : public JavaPeer {
 public:
  explicit Instance(std::shared_ptr<SensorFeed> feed)
      : feed_(feed), location_(Stream::Kind::Location, feed), rotation_(Stream::Kind::Rotation, feed) {}

  JavaValue Call(std::string_view method, std::span<const JavaValue> arguments, JavaResult) override {
    // Both ways to start lead to the same stream, so their callbacks share one thread and one Stop
    // ends them together. Names are compared exactly, with their mixed capitals.
    if (method == "StartGoogleLocationEvent" || method == "StartAndroidLocationEvent") {
      location_.Start(CallbackIn(method, arguments));
    } else if (method == "StartSensorEvent") {
      rotation_.Start(CallbackIn(method, arguments));
    } else if (method == "stopGoogleLocationEvent") {
      location_.Stop();
    } else if (method == "StopSensorEvent") {
      rotation_.Stop();
    } else if (method == "GetGoogleLocation" || method == "GetAndroidLocation") {
      return LastLocation();
    } else if (method == "showToast") {
      const std::string* const text = arguments.empty() ? nullptr : std::get_if<std::string>(&arguments[0]);
      LogInfo("Toast: {}", text ? *text : "");
    } else {
      Fail("{} has no method {}", kClass, method);
    }
    return {};
  }

  void StopAll() {
    location_.Stop();
    rotation_.Stop();
  }

 private:
  // A wrong count, another type and a null object all fail here, before a stream is touched.
  static JavaObject CallbackIn(std::string_view method, std::span<const JavaValue> arguments) {
    const JavaObject* const callback = arguments.size() == 1 ? std::get_if<JavaObject>(&arguments[0]) : nullptr;
    if (!callback || !*callback) Fail("{} takes one callback object", method);
    return *callback;
  }

  // Needs no running stream. The answer is empty while access is not allowed or before the first
  // fix.
  JavaValue LastLocation() const {
    const SensorFeed::Frame now = feed_->Latest();
    if (!now.access.allowed || now.fixes.empty()) return {};
    return JavaObject(std::make_shared<FixObject>(now.fixes.back().fix));
  }

  std::shared_ptr<SensorFeed> feed_;
  Stream location_;
  Stream rotation_;
};

SensorPlugin::SensorPlugin(std::shared_ptr<SensorFeed> feed)
    : feed_(feed), instance_(std::make_shared<Instance>(std::move(feed))) {}

// Others may still share the instance, so dropping this reference need not destroy it; its threads
// are ended explicitly.
SensorPlugin::~SensorPlugin() { StopAll(); }

JavaValue SensorPlugin::CallStatic(std::string_view method, std::span<const JavaValue>) {
  if (method != "instance") Fail("{} has no static method {}", kClass, method);
  return JavaObject(instance_);
}

JavaValue SensorPlugin::GetStatic(std::string_view field) {
  if (field != "instance") Fail("{} has no static field {}", kClass, field);
  return JavaObject(instance_);
}

void SensorPlugin::StopAll() { instance_->StopAll(); }

}  // namespace quorva::simulator
