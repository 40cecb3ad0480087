/*
 * Feeds JSON device settings to the simulated phone and checks what the location service, the
 * compass and the location permission then report. A test applies settings with ChangePhone, lets
 * simulated time pass with Step or StepSeconds, and reads the result through LocationService,
 * Compass or HasPermission. Positions are compared in metres through Offset, which measures from
 * latitude 37.5 and longitude 127, so a test that names no origin counts on the default one being
 * there as well.
 */
#include "platform/device/location.h"

#include <numeric>

#include "platform/device/permissions.h"
#include "simulator/location_receiver.h"
#include "tests/support/phone/phone_test.h"

namespace quorva::test {
namespace {

using testing::HasSubstr;

// Of a degree at 37.5 degrees north, on the WGS 84 ellipsoid.
constexpr double kMetresPerDegreeLatitude = 110'987;
constexpr double kMetresPerDegreeLongitude = 88'424;

class LocationTest : public PhoneTest {
 protected:
  /// North and east of (37.5, 127), in metres.
  static glm::dvec2 Offset(const LocationFix& fix) {
    // A flat map of the few metres round the origin. The result's x is north and its y is east: a
    // fix at 37.5001, 127 gives about (11.1, 0).
    return {(fix.latitude - 37.5) * kMetresPerDegreeLatitude, (fix.longitude - 127) * kMetresPerDegreeLongitude};
  }
};

TEST_F(LocationTest, PlacesTheRoomOnTheEarthByItsNorth) {
  // `north` is the compass heading of the room's +z, so a point lies z cos h - x sin h to the
  // north and z sin h + x cos h to the east. With 90, ten metres along +x are ten metres south;
  // with 180, (3, 0, 4) becomes (-4, -3).
  const struct {
    float north;
    Vec3 position;
    glm::dvec2 northEast;
  } kCases[] = {
      {0, {0, 0, 10}, {10, 0}},   {0, {10, 0, 0}, {0, 10}},           {90, {0, 0, 10}, {0, 10}},
      {90, {10, 0, 0}, {-10, 0}}, {-45, {0, 0, 10}, {7.071, -7.071}}, {180, {3, 0, 4}, {-4, -3}},
  };
  simulator::LocationSettings settings;
  settings.origin = {37.5, 127, 30};
  for (const auto& [north, position, northEast] : kCases) {
    settings.north = north;
    const LocationFix fix = simulator::PlaceOnEarth(settings, position);
    const glm::dvec2 offset = Offset(fix);
    EXPECT_NEAR(offset.x, northEast.x, 0.01) << north;
    EXPECT_NEAR(offset.y, northEast.y, 0.01) << north;
  }
  // The height is added to the origin's altitude, 30 + 1.5, whatever the heading, which is still
  // 180 from the last case.
  EXPECT_DOUBLE_EQ(simulator::PlaceOnEarth(settings, {0, 1.5f, 0}).altitude, 31.5);
}

TEST_F(LocationTest, FixesFollowTheCameraAlongItsPath) {
  // The path covers four metres of +z in four seconds, so the phone goes at 1 m/s, and with north
  // at 90 it goes east.
  ChangePhone(R"({"location": {"origin": [37.5, 127, 30], "north": 90, "accuracy": 4, "startDelay": 2},
                  "camera": {"rotation": [0, 0, 0], "path": [{"time": 4, "position": [0, 1.2, 4]}]}})");
  EXPECT_EQ(LocationService::Status(), LocationServiceStatus::Stopped);
  LocationService::Start(1, 0);
  // Just short of the start delay of two seconds, so there is no fix yet and the last data is
  // still a default one.
  StepSeconds(1.9f);
  EXPECT_EQ(LocationService::Status(), LocationServiceStatus::Initializing);
  EXPECT_EQ(LocationService::LastData(), LocationFix());

  StepSeconds(0.2f);
  ASSERT_EQ(LocationService::Status(), LocationServiceStatus::Running);
  LocationFix fix = LocationService::LastData();
  EXPECT_NEAR(Offset(fix).x, 0, 0.05);
  // By now 2.1 seconds have passed; the tolerance leaves room for a fix that was taken up to a
  // tenth of a second ago.
  EXPECT_NEAR(Offset(fix).y, 2, 0.1) << "the room's +z points east";
  EXPECT_NEAR(fix.altitude, 31.2, 1e-4);
  EXPECT_EQ(fix.horizontalAccuracy, 4);
  EXPECT_EQ(fix.verticalAccuracy, 4);
  EXPECT_NEAR(fix.speed, 1, 0.05);
  EXPECT_NEAR(fix.bearing, 90, 0.5);
  EXPECT_NEAR(static_cast<double>(fix.time), static_cast<double>(Time::UnixMilliseconds()), 100);

  StepSeconds(1);
  EXPECT_NEAR(Offset(LocationService::LastData()).y, 3, 0.1);
  // 5.6 seconds in all, well past the path's last key at four, so the place holds and the speed
  // falls to nothing.
  StepSeconds(2.5f);
  fix = LocationService::LastData();
  EXPECT_NEAR(Offset(fix).y, 4, 0.1) << "it stands at the end of its path";
  EXPECT_NEAR(fix.speed, 0, 0.05);

  LocationService::Stop();
  EXPECT_EQ(LocationService::Status(), LocationServiceStatus::Stopped);
}

TEST_F(LocationTest, KeepsTheLastFixUntilItHasMovedTheUpdateDistance) {
  ChangePhone(R"({"location": {"startDelay": 0}, "camera": {"path": [{"time": 4, "position": [0, 1.2, 4]}]}})");
  // The second argument is the update distance, three metres. At 1 m/s the phone has gone 2.5 m at
  // the first look, so the fix must be the very same; at 3.5 m the fix is the one taken on passing
  // 3 m, not the present place.
  LocationService::Start(10, 3);
  Step();
  const double first = Offset(LocationService::LastData()).x;
  StepSeconds(2.5f);
  EXPECT_EQ(Offset(LocationService::LastData()).x, first);
  StepSeconds(1);
  EXPECT_NEAR(Offset(LocationService::LastData()).x, first + 3, 0.1);
}

TEST_F(LocationTest, GoesFromInitialisingWhereTheFileSays) {
  // `location` is pasted in behind the key `enabled`, so it gives that key's value and brings the
  // key `status` along with it.
  const struct {
    const char* location;  ///< `enabled` and `status`.
    const char* permission;
    LocationServiceStatus during, after;
  } kCases[] = {
      {"true, \"status\": \"Running\"", "Granted", LocationServiceStatus::Initializing, LocationServiceStatus::Running},
      {"true, \"status\": \"Failed\"", "Granted", LocationServiceStatus::Initializing, LocationServiceStatus::Failed},
      {"true, \"status\": \"Initializing\"", "Granted", LocationServiceStatus::Initializing,
       LocationServiceStatus::Initializing},
      {"false, \"status\": \"Running\"", "Granted", LocationServiceStatus::Failed, LocationServiceStatus::Failed},
      {"true, \"status\": \"Running\"", "Denied", LocationServiceStatus::Failed, LocationServiceStatus::Failed},
      {"true, \"status\": \"Running\"", "GrantedWhenAsked", LocationServiceStatus::Failed,
       LocationServiceStatus::Failed},
  };
  for (const auto& [location, permission, during, after] : kCases) {
    // The service outlasts a row, so each row has to begin by stopping it.
    LocationService::Stop();
    ChangePhone(
        fmt::format(R"({{"location": {{"enabled": {}}}, "permissions": {{"location": "{}"}}}})", location, permission));
    // Tells of the file's switch alone: it stays true in the rows where the permission is what is
    // lacking.
    EXPECT_EQ(LocationService::IsEnabledByUser(), std::string_view(location).starts_with("true"));
    LocationService::Start();
    // Still within the default start delay, yet a refusal by the user or the permission must
    // already show.
    StepSeconds(0.5f);
    EXPECT_EQ(LocationService::Status(), during) << location << permission;
    StepSeconds(30);
    EXPECT_EQ(LocationService::Status(), after) << location << permission;
    EXPECT_EQ(LocationService::LastData() != LocationFix(), after == LocationServiceStatus::Running);
  }
}

TEST_F(LocationTest, NoiseIsTheSameInEveryRun) {
  // Stopping before starting makes the second call begin a run of its own. The camera stands at
  // the room's origin, so the whole offset of a fix is its noise.
  const auto errors = [&] {
    ChangePhone(R"({"location": {"noise": 5, "startDelay": 0}, "camera": {"position": [0, 1.2, 0]}})");
    LocationService::Stop();
    LocationService::Start(1, 0);
    std::vector<double> errors;
    for (int second = 0; second < 20; ++second) {
      StepSeconds(1);
      errors.push_back(glm::length(Offset(LocationService::LastData())));
    }
    return errors;
  };
  const std::vector<double> first = errors();
  // Exact equality holds only if the noise neither comes from the clock nor goes on from where the
  // first run ended.
  EXPECT_EQ(errors(), first);
  const double mean = std::accumulate(first.begin(), first.end(), 0.0) / static_cast<double>(first.size());
  EXPECT_GT(mean, 2);
  EXPECT_LT(mean, 12);
  // An error that is the same in every fix would meet the bounds on the mean, so the spread is
  // checked too.
  EXPECT_GT(std::ranges::max(first) - std::ranges::min(first), 1);
}

TEST_F(LocationTest, TheCompassFollowsTheYawFromNorth) {
  // The yaw turns 90 degrees in two seconds, which after one second gives 20 + 45 = 65. The pitch
  // of 30 must not count.
  ChangePhone(R"({"location": {"north": 20}, "camera": {"rotation": [30, 0, 0],
                  "path": [{"time": 2, "rotation": [30, 90, 0]}]}})");
  EXPECT_EQ(Compass::TrueHeading(), 0) << "off";
  Compass::SetEnabled(true);
  EXPECT_NEAR(Compass::TrueHeading(), 20, 0.01f);
  StepSeconds(1);
  EXPECT_NEAR(Compass::TrueHeading(), 65, 0.5f);
  ChangePhone(R"({"location": {"north": -100}, "camera": {"rotation": [0, -30, 0]}})");
  // -100 - 30 is -130, which is wrapped to 230.
  EXPECT_NEAR(Compass::TrueHeading(), 230, 0.01f);

  ChangePhone(R"({"compass": false})");
  EXPECT_EQ(Compass::TrueHeading(), 0);
  Compass::SetEnabled(true);
  EXPECT_FALSE(Compass::Enabled());
}

TEST_F(LocationTest, GrantsBothLocationPermissionsWhenAsked) {
  EXPECT_TRUE(HasPermission(Permission::FineLocation));
  ChangePhone(R"({"permissions": {"location": "GrantedWhenAsked"}})");
  EXPECT_FALSE(HasPermission(Permission::FineLocation));
  EXPECT_FALSE(HasPermission(Permission::CoarseLocation));
  EXPECT_TRUE(HasPermission(Permission::Camera));
  // Asks for the fine permission alone; the file has one key for both, so the coarse one is
  // granted with it.
  SpawnRig()->GetComponent<Behaviour>()->StartTask(RequestPermissions({Permission::FineLocation}));
  StepSeconds(0.3f);
  EXPECT_TRUE(HasPermission(Permission::FineLocation));
  EXPECT_TRUE(HasPermission(Permission::CoarseLocation));

  // The file's word outweighs what was granted a moment ago.
  ChangePhone(R"({"permissions": {"location": "Denied"}})");
  SpawnRig()->GetComponent<Behaviour>()->StartTask(RequestPermissions({Permission::CoarseLocation}));
  StepSeconds(0.3f);
  EXPECT_FALSE(HasPermission(Permission::CoarseLocation));
}

TEST_F(LocationTest, RefusesABadLocationAndKeepsTheOldOne) {
  ChangePhone(R"({"location": {"north": 30}})");
  // The second text must be part of the error's message. "Stopped" is a known status that a file
  // may not ask for, so the key is named; "Lost" is no status at all, so the word itself is.
  const std::pair<const char*, const char*> kCases[] = {
      {R"({"origin": [37.5, 127]})", "location.origin"},
      {R"({"origin": [91, 0, 0]})", "location.origin"},
      {R"({"north": "up"})", "north"},
      {R"({"accuracy": 0})", "location.accuracy"},
      {R"({"noise": -1})", "location.noise"},
      {R"({"startDelay": -1})", "location.startDelay"},
      {R"({"status": "Stopped"})", "location.status"},
      {R"({"status": "Lost"})", "Lost"},
      {R"({"speed": 1})", "location.speed"},
  };
  for (const auto& [location, complaint] : kCases) {
    // The compass is switched off in the same change. Had any of it been applied, the heading read
    // at the end would be 0 instead of 30.
    const std::string change = fmt::format(R"({{"location": {}, "compass": false}})", location);
    EXPECT_THAT([&] { ChangePhone(change); }, testing::ThrowsMessage<Error>(HasSubstr(complaint))) << location;
  }
  EXPECT_THAT([&] { ChangePhone(R"({"permissions": {"location": "Maybe"}})"); }, testing::Throws<Error>());
  Compass::SetEnabled(true);
  EXPECT_NEAR(Compass::TrueHeading(), 30, 0.01f) << "north and the compass are as they were";
}

}  // namespace
}  // namespace quorva::test
