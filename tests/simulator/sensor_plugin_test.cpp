/*
 * Tests that stream hand the plugin a Java callback object, step the simulated phone until enough
 * has arrived, stop the stream and then look at what was recorded. Callbacks come from another
 * thread, so the record is guarded by a mutex, and the tests read its lists without the lock only
 * after a stop. The feed beneath is also tested without a phone, by two reader threads that wait
 * for different news.
 */
#include "simulator/sensor_plugin.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include "platform/device/location.h"
#include "platform/host/java.h"
#include "tests/support/near.h"
#include "tests/support/phone/phone_test.h"

namespace quorva::test {
namespace {

using simulator::SensorPlugin;
using testing::HasSubstr;

/// What reached one callback object, and on which threads.
struct Heard {
  std::mutex mutex;
  std::vector<std::string> errors;
  std::vector<JavaObject> results;
  std::set<std::thread::id> threads;

  // Takes the lock because the test polls this while the stream may be appending.
  std::size_t Count() {
    const std::lock_guard lock(mutex);
    return results.size();
  }
};

class SensorPluginTest : public PhoneTest {
 protected:
  static JavaObject Plugin() { return JavaClass(SensorPlugin::kClass).Call<JavaObject>("instance"); }

  // The callback keeps a reference to `heard`, so that object must outlive the stream; the tests
  // stop the stream before it leaves scope. The thread is noted for whichever method is called,
  // while other method names leave both lists alone.
  static JavaObject CallbackFor(Heard& heard) {
    return JavaClass(SensorPlugin::kCallback).Implement([&heard](const std::string& method, auto arguments) {
      const std::lock_guard lock(heard.mutex);
      heard.threads.insert(std::this_thread::get_id());
      if (method == "onSuccess") heard.results.push_back(std::get<JavaObject>(arguments[0]));
      if (method == "onError") heard.errors.push_back(std::get<std::string>(arguments[0]));
    });
  }

  // Returns void because a fatal assertion can only return from a void function. It ends this
  // helper, not the test that called it.
  void StepUntilHeard(Heard& heard, std::size_t count) {
    ASSERT_TRUE(StepUntil([&] { return heard.Count() >= count; }, 20)) << heard.Count();
  }
};

TEST_F(SensorPluginTest, StreamsTheAttitudeTurnedNorthOnItsOwnThread) {
  const struct {
    float north, yaw, pitch;
  } kCases[] = {{0, 0, 0}, {90, 0, 0}, {20, 30, 0}, {-100, -45, 0}, {0, 0, 40}, {90, 30, -20}};
  for (const auto [north, yaw, pitch] : kCases) {
    // The rotation array takes pitch before yaw, so the arguments are in a different order from
    // the fields of a case. Doubled braces come out as single ones.
    ChangePhone(
        fmt::format(R"({{"location": {{"north": {}}}, "camera": {{"rotation": [{}, {}, 0]}}}})", north, pitch, yaw));
    Heard heard;
    Plugin().Call("StartSensorEvent", CallbackFor(heard));
    StepUntilHeard(heard, 3);
    Plugin().Call("StopSensorEvent");

    const std::vector<float> values = heard.results.back().Call<std::vector<float>>("getVector");
    ASSERT_EQ(values.size(), 5u);
    const Quat rotation(values[0], values[1], values[2], values[3]);  // w, x, y, z
    // North and yaw add up to one bearing, clockwise from the y axis. For north 20 and yaw 30 it
    // is 50 degrees, which makes `level` about (0.77, 0.64, 0).
    const float bearing = glm::radians(north + yaw), down = glm::radians(pitch);
    const Vec3 level(std::sin(bearing), std::cos(bearing), 0);
    // The back camera looks out of the phone's back, a positive pitch looks down, and its top points up.
    EXPECT_THAT(rotation * Vec3(0, 0, -1), Near(level * std::cos(down) - Vec3(0, 0, std::sin(down)), 1e-3f)) << north;
    // As the camera tips down by 40 degrees its top leans forward by sin 40 and keeps cos 40 of
    // its height.
    EXPECT_THAT(rotation * Vec3(0, 1, 0), Near(level * std::sin(down) + Vec3(0, 0, std::cos(down)), 1e-3f)) << north;
    EXPECT_THAT(rotation * Vec3(1, 0, 0), Near(Vec3(std::cos(bearing), -std::sin(bearing), 0), 1e-3f)) << north;
    EXPECT_FALSE(heard.threads.contains(std::this_thread::get_id()));
  }
}

TEST_F(SensorPluginTest, EachStartAddsACallbackAndAStopJoinsTheStream) {
  Heard heard, again;
  const JavaObject plugin = Plugin();
  plugin.Call("StartSensorEvent", CallbackFor(heard));
  plugin.Call("StartSensorEvent", CallbackFor(again));
  // Waiting on the later callback is enough: the earlier one was there first, and the check for
  // four below leaves it one sample of slack.
  StepUntilHeard(again, 5);
  plugin.Call("StopSensorEvent");
  const std::size_t heardAtStop = heard.Count(), againAtStop = again.Count();
  EXPECT_GE(heardAtStop, 4u);
  // Ten more frames give a stream that was still running the chance to raise the counts.
  Step(10);
  EXPECT_EQ(heard.Count(), heardAtStop) << "nothing comes after a stop";
  EXPECT_EQ(again.Count(), againAtStop);

  plugin.Call("StartSensorEvent", CallbackFor(heard));
  StepUntilHeard(heard, heardAtStop + 2);
  plugin.Call("StopSensorEvent");
  EXPECT_EQ(again.Count(), againAtStop) << "a stop forgets the callbacks";

  ChangePhone(R"({"gyroscope": false})");
  Heard none;
  plugin.Call("StartSensorEvent", CallbackFor(none));
  // The temporary lock lives until the end of the whole return expression, so the list is read
  // under the mutex.
  ASSERT_TRUE(StepUntil([&] { return std::lock_guard(none.mutex), !none.errors.empty(); }, 20));
  // Five more frames would show a repeated error; exactly one is expected.
  Step(5);
  plugin.Call("StopSensorEvent");
  EXPECT_THAT(none.errors, testing::ElementsAre(HasSubstr("rotation")));
}

TEST_F(SensorPluginTest, FixesAnswerTheNineGettersAfterTheStartDelay) {
  ChangePhone(R"({"location": {"origin": [37.5, 127, 30], "accuracy": 6, "startDelay": 2},
                  "camera": {"path": [{"time": 10, "position": [0, 1.2, 10]}]}})");
  Heard heard;
  Plugin().Call("StartGoogleLocationEvent", CallbackFor(heard));
  StepSeconds(1.8f);
  EXPECT_EQ(heard.Count(), 0u);
  StepUntilHeard(heard, 2);
  Plugin().Call("stopGoogleLocationEvent");

  const JavaObject fix = heard.results.back();
  // Converts degrees of latitude from the origin into metres: 3 m north is about 0.000027 degrees.
  const double north = (fix.Call<double>("getLatitude") - 37.5) * 110'987;  // Metres: it walks 1 m a second.
  EXPECT_GE(north, 2.9);
  // At one metre a second the walk cannot be longer than the time that has run, give or take a
  // centimetre.
  EXPECT_LE(north, Time::Unscaled() + 0.01);
  EXPECT_DOUBLE_EQ(fix.Call<double>("getLongitude"), 127);
  // The origin's altitude of 30 plus the camera's height of 1.2.
  EXPECT_NEAR(fix.Call<double>("getAltitude"), 31.2, 1e-4);
  EXPECT_NEAR(fix.Call<float>("getBearing"), 0, 0.5f);
  EXPECT_NEAR(fix.Call<float>("getSpeed"), 1, 0.05f);
  EXPECT_EQ(fix.Call<float>("getAccuracy"), 6);
  EXPECT_EQ(fix.Call<float>("getVerticalAccuracyMeters"), 6);
  EXPECT_GT(fix.Call<float>("getBearingAccuracyDegrees"), 0);
  EXPECT_GT(fix.Call<int64_t>("getTime"), heard.results.front().Call<int64_t>("getTime"));
  EXPECT_THROW(fix.Call("getProvider"), Error);

  // The getter still answers after the stop, and as the walk leads north its latitude is no lower
  // than that of the last fix heard.
  const JavaObject last = Plugin().Call<JavaObject>("GetGoogleLocation");
  ASSERT_TRUE(last);
  EXPECT_GE(last.Call<double>("getLatitude"), fix.Call<double>("getLatitude"));
}

TEST_F(SensorPluginTest, ReportsALocationThatIsOffAsAnError) {
  ChangePhone(R"({"permissions": {"location": "Denied"}})");
  Heard heard;
  Plugin().Call("StartAndroidLocationEvent", CallbackFor(heard));
  ASSERT_TRUE(StepUntil([&] { return std::lock_guard(heard.mutex), !heard.errors.empty(); }, 20));
  EXPECT_FALSE(Plugin().Call<JavaObject>("GetAndroidLocation"));

  // The stream is not started again: the callback that heard the refusal gets fixes once the
  // permission is there, and a second error when the location fails.
  ChangePhone(R"({"permissions": {"location": "Granted"}, "location": {"startDelay": 0}})");
  StepUntilHeard(heard, 1);
  ChangePhone(R"({"location": {"status": "Failed"}})");
  ASSERT_TRUE(StepUntil([&] { return std::lock_guard(heard.mutex), heard.errors.size() == 2; }, 20));
  Plugin().Call("stopGoogleLocationEvent");
  EXPECT_THAT(heard.errors, testing::ElementsAre(HasSubstr("not permitted"), HasSubstr("unavailable")));
}

/// A reader of the feed on a thread of its own, as a stream is: the frames at which it woke.
class FeedReader {
 public:
  // `Start` runs in the capture, on the constructing thread, so the reader is registered before
  // the constructor returns and a frame published right after it is not missed.
  FeedReader(simulator::SensorFeed& feed, simulator::SensorFeed::News news)
      : thread_([&feed, news, from = feed.Start(news).frame, this](const std::stop_token& stop) {
          std::uint64_t frame = from;
          while (const std::optional<simulator::SensorFeed::Frame> next = feed.Next(stop, news, frame, 0, 0)) {
            frame = next->frame;
            const std::lock_guard lock(mutex_);
            woken_.push_back(frame);
            changed_.notify_all();
          }
        }) {}

  /// Once it has woken `count` times, or after two seconds.
  std::vector<std::uint64_t> Woken(std::size_t count) {
    std::unique_lock lock(mutex_);
    // On a timeout the shorter list is returned, so a missing wake shows up as a mismatch in the
    // test instead of a hang.
    changed_.wait_for(lock, std::chrono::seconds(2), [&] { return woken_.size() >= count; });
    return woken_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::uint64_t> woken_;
  // Declared last, so the mutex, condition and list exist before the thread starts, and the thread
  // is stopped and joined before they are destroyed.
  std::jthread thread_;
};

TEST(SensorFeed, WakesAReaderForItsOwnNewsAndForTheFirstFrameAfterItStarts) {
  using simulator::SensorFeed;
  SensorFeed feed;
  FeedReader fixes(feed, SensorFeed::News::Fixes), rotations(feed, SensorFeed::News::Rotations);
  const SensorFeed::Access on{.allowed = true}, off{};
  const simulator::RotationSample turned{1, 0, 0, 0, 0.1f};
  const auto quiet = [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); };  // Room to wake wrongly.

  feed.Publish(1, on, std::nullopt, turned);  // The first frame after both starts.
  // Each expected wake is awaited before the next publish; otherwise a slow reader could pass over
  // a frame and the lists below would differ.
  fixes.Woken(1), rotations.Woken(1);
  feed.Publish(2, on, std::nullopt, turned);  // A rotation only.
  rotations.Woken(2), quiet();
  feed.Publish(3, on, LocationFix{.time = 3}, turned);
  fixes.Woken(2), rotations.Woken(3);
  // Losing the rotation counts as news for its reader, so frame 4 is in that list although it
  // carries no sample.
  feed.Publish(4, on, std::nullopt, std::nullopt);  // The rotations stop.
  rotations.Woken(4), quiet();
  feed.Publish(5, off, std::nullopt, std::nullopt);  // The access changes.
  fixes.Woken(3), quiet();
  feed.Publish(6, off, std::nullopt, std::nullopt);  // Nothing new.
  quiet();
  feed.Publish(7, off, LocationFix{.time = 7}, std::nullopt);
  EXPECT_THAT(fixes.Woken(4), testing::ElementsAre(1, 3, 5, 7));
  EXPECT_THAT(rotations.Woken(4), testing::ElementsAre(1, 2, 3, 4));
  feed.Close();
}

TEST_F(SensorPluginTest, LogsItsToastsAndRefusesWhatItLacks) {
  Plugin().Call("showToast", "saved");
  EXPECT_TRUE(log.Contains("Toast: saved"));
  EXPECT_THAT([] { Plugin().Call("StartSensorEvent"); }, testing::ThrowsMessage<Error>(HasSubstr("callback")));
  EXPECT_THAT([] { Plugin().Call("vibrate"); }, testing::ThrowsMessage<Error>(HasSubstr("no method vibrate")));
  EXPECT_EQ(JavaClass(SensorPlugin::kClass).Get<JavaObject>("instance").Peer(), Plugin().Peer());
}

}  // namespace
}  // namespace quorva::test
