/*
 * Runs the simulated phone and looks at it through the classes that an app uses, such as Frame,
 * Session, Camera, Gyroscope and Microphone. Settings go in as JSON with ChangePhone, Step lets
 * frames pass at thirty to the second, and the results are then compared with the simulator's true
 * pose or with the pixels drawn. CameraTest adds drawing and a target of known place and colour;
 * CoveredScreenTest adds host controls that hide part of the screen. Tests of the camera's picture
 * call SpawnRig first, for without it there is no main camera to project with.
 */
#include "tests/support/phone/phone_test.h"

#include "platform/audio/microphone.h"
#include "platform/base/screen.h"
#include "platform/device/frame.h"
#include "platform/device/permissions.h"
#include "platform/device/sensors.h"
#include "platform/device/session.h"
#include "platform/input/input_feed.h"
#include "platform/render/camera.h"
#include "platform/render/gl_worker.h"
#include "platform/render/graphics.h"
#include "simulator/lens.h"
#include "tests/support/near.h"
#include "tests/support/pixels/pixels.h"

namespace quorva::test {
namespace {

using testing::HasSubstr;

// Asks the phone anew at each call, so a check after a Step sees the pose of that moment.
Pose TruePose() { return simulator::Phone::Get().TruePose(); }

TEST_F(PhoneTest, RefusesABadFileWhole) {
  // The keys of a file and a part of the complaint they must raise: misspelt keys, a picture that
  // is not there, times that fall, a status that is no error, a box without height and an unknown
  // expression.
  const std::pair<const char*, const char*> cases[] = {
      {R"("camera": {"positon": [0, 0, 0]})", "camera.positon"},
      {R"("images": [{"nme": "a"}])", "images.nme"},
      {R"("images": [{"name": "a", "picture": "no/such.png"}])", "no/such.png"},
      {R"("camera": {"path": [{"time": 2}, {"time": 1}]})", "camera.path"},
      {R"("service": {"error": "Tracking"})", "service.error"},
      {R"("room": {"obstacles": [{"size": [1, 0, 1]}]})", "obstacle"},
      {R"("face": {"expression": {"wink": 1}})", "wink"},
  };
  for (const auto& [keys, complaint] : cases) {
    // The valid key stands first, so a reader that applied keys as it met them would have switched
    // the gyroscope off before it came to the bad one.
    const std::string file = fmt::format(R"({{"gyroscope": false, {}}})", keys);
    EXPECT_THAT([&] { ChangePhone(file); }, testing::ThrowsMessage<Error>(HasSubstr(complaint)));
    EXPECT_TRUE(Gyroscope::IsSupported());
  }
}

TEST_F(PhoneTest, FollowsItsPathAndItsSteeringButStaysInTheRoom) {
  ChangePhone(
      R"({"camera": {"rotation": [0, 0, 0], "path": [{"time": 2, "position": [1, 1, 0], "rotation": [0, 90, 0]}]}})");
  // One of the path's two seconds: halfway from the default place at a height of 1.2 to (1, 1, 0),
  // and half of the turn.
  Step(30);
  EXPECT_THAT(TruePose().position, Near(Vec3(0.5f, 1.1f, 0)));
  EXPECT_THAT(TruePose().rotation, Near(Euler(0, 45, 0), 0.1f));
  // 70 steps in all, past the end of the path, so the phone stands at (1, 1, 0) and faces +x.
  Step(40);
  simulator::Phone::Get().Steer(simulator::PhoneMove::Forward, true);
  StepSeconds(3);
  // Forward leads along +x, and the room's bound stops the phone at 2.4.
  EXPECT_THAT(TruePose().position, Near(Vec3(2.4f, 1, 0)));
  // A move goes on until it is set to false, so Forward has to be let go before Home takes the
  // phone back.
  simulator::Phone::Get().Steer(simulator::PhoneMove::Forward, false);
  simulator::Phone::Get().Steer(simulator::PhoneMove::Home, true);
  Step(1);
  EXPECT_THAT(TruePose().position, Near(Vec3(1, 1, 0))) << "back on its path";
}

TEST_F(PhoneTest, FramesAStandingSubjectWholeInItsBandAndNeverFromUnderTheFloor) {
  // A dancer's height on the floor, and the bands that the window leaves between the host's rows.
  const Bounds dancer = Bounds::FromMinMax({-0.4f, 0, 0.6f}, {0.4f, 1.8f, 1.4f});
  // The lower and upper end of each band as shares of the screen's height, counted from the
  // bottom.
  const Vec2 bands[] = {{0, 1}, {0.3f, 0.9f}, {0.42f, 0.91f}};
  for (const Vec2& band : bands) {
    SCOPED_TRACE(fmt::format("between {} and {} of the height", band.x, band.y));
    // Puts the phone back, so that a band does not start from the pose found for the one before.
    ChangePhone(R"({"camera": {"position": [0, 1.4, -1], "rotation": [20, 0, 0]}})");
    // Each round starts from the pose that the last one left, so the phone may settle but must not
    // drift out of the band.
    for (int round = 0; round < 3; ++round) simulator::Phone::Get().Frame(dancer, 0.1f, band);
    const simulator::Lens lens(TruePose(), {Screen::Width(), Screen::Height()},
                               simulator::Phone::Get().Settings().camera.fieldOfView);
    EXPECT_GE(lens.pose.position.y, 0.39f) << "a person holds the phone above the floor";
    for (const Vec3& corner : simulator::Lens::Corners(dancer.Extents())) {
      const Vec3 seen = lens.pose.Inverse() * (dancer.center + corner);
      // The projection below divides by this depth, and a corner behind the phone would give a
      // share that means nothing.
      ASSERT_GT(seen.z, 0);
      // A pinhole projection in pixels, divided by the screen's size. A corner one metre up and
      // two metres ahead stands half a focal length above the centre.
      const Vec2 share = (Vec2(seen) * lens.focalLength / seen.z + lens.Center()) / Vec2(lens.size);
      EXPECT_GE(share.x, 0);
      EXPECT_LE(share.x, 1);
      EXPECT_GE(share.y, band.x - 0.01f);
      EXPECT_LE(share.y, band.y + 0.01f);
    }
  }
}

TEST_F(PhoneTest, TheGyroscopeHasZUpAndReadsAtItsInterval) {
  ChangePhone(R"({"camera": {"rotation": [90, 0, 0]}})");
  // Before it is enabled the gyroscope reads as no rotation, although the phone is pitched by 90
  // degrees.
  EXPECT_EQ(Gyroscope::Attitude(), Quat());
  Gyroscope::SetEnabled(true);
  Gyroscope::SetUpdateInterval(0.5f);
  EXPECT_THAT(Gyroscope::Attitude() * kForward, Near(kForward)) << "lying on its back, its screen faces up";
  ChangePhone(R"({"camera": {"rotation": [0, 30, 0]}})");
  // The phone has turned, but the interval of half a second has not passed, so the old reading
  // stands.
  EXPECT_THAT(Gyroscope::Attitude() * kForward, Near(kForward));
  StepSeconds(0.6f);
  // The sensor's z axis is the vertical. The yaw of 30 is a turn about that axis and leaves the
  // phone's top pointing up.
  EXPECT_THAT(Gyroscope::Attitude() * kUp, Near(kForward)) << "upright, its top points up";
}

TEST_F(PhoneTest, GrantsWhatTheUserAgreesToAndLendsItsMicrophone) {
  const auto microphone = Microphone::Default();
  microphone->Start(48000, 2);
  Step(15);
  const std::vector<float> heard = microphone->Read();
  // Fifteen steps are half a second, and two channels at 48000 a second make 48000 values of it.
  // The tolerance is one step's worth, 1600 for each channel.
  EXPECT_NEAR(heard.size(), 48000, 3200);
  EXPECT_NEAR(std::ranges::max(heard), 0.02f, 1e-3f);

  ChangePhone(R"({"permissions": {"camera": "GrantedWhenAsked", "microphone": "Denied"}})");
  EXPECT_FALSE(Microphone::Default());
  SpawnRig()->GetComponent<Behaviour>()->StartTask(RequestPermissions({Permission::Camera, Permission::Microphone}));
  // The answer takes some time, so nothing is granted in the moment of asking.
  EXPECT_FALSE(HasPermission(Permission::Camera));
  StepSeconds(0.3f);
  EXPECT_TRUE(HasPermission(Permission::Camera));
  EXPECT_FALSE(HasPermission(Permission::Microphone));
}

// Draws frames and hangs up a small target. It glows, so its pixels stay pure red whatever the
// room's light.
class CameraTest : public PhoneTest {
 protected:
  // The box is 0.04 deep about z = 1.42, which puts its front at 1.42 - 0.02 = 1.4.
  static constexpr Vec3 kLamp{0.25f, 0.6f, 1.4f};  ///< The middle of the front of a glowing red box.

  CameraTest() {
    Graphics::SetDrawsFrames(true);
    ChangePhone(R"({"room": {"obstacles": [
        {"center": [0.25, 0.6, 1.42], "size": [0.06, 0.06, 0.04], "color": "#FF0000", "glows": true}]}})");
  }

  // Goes by shares of the view, so it fits a texture of any size: (0.5, 0.25) in one of 160 by 90
  // is texel (80, 22). The point must be in view of the main camera, or the texel lies outside the
  // texture.
  static Color Sample(const Texture2D& texture, Vec3 world) {
    const Vec2i texel(Vec2(Camera::Main()->WorldToViewportPoint(world)) * Vec2(texture.Size()));
    return texture.GetPixel(texel.x, texel.y);
  }
};

TEST_F(CameraTest, PictureDepthAndLuminanceAgreeWithThePoseInEveryOrientation) {
  SpawnRig();
  // The roll, in degrees, leads from the camera's pose as the screen is held to the axes of the
  // sensor's image, which do not turn with the screen.
  const std::tuple<const char*, Vec2i, float> cases[] = {{"Portrait", {360, 640}, -90},
                                                         {"PortraitUpsideDown", {360, 640}, 90},
                                                         {"LandscapeLeft", {640, 480}, 0},
                                                         {"LandscapeRight", {640, 480}, 180}};
  for (const auto& [orientation, size, sensorRoll] : cases) {
    SCOPED_TRACE(orientation);
    Screen::SetSize(size.x, size.y);
    ChangePhone(fmt::format(R"({{"orientation": "{}"}})", orientation));
    Step(5);
    const Vec3 onScreen = Camera::Main()->WorldToScreenPoint(kLamp);
    EXPECT_EQ(Picture::OfScreen().At(Vec2(onScreen)), kRed);
    EXPECT_THAT(Frame::Raycast(Vec2(onScreen)).value().pose.position, Near(kLamp, 1e-3f));

    const auto depth = MakeAsset<Texture2D>(2, 2);
    ASSERT_TRUE(Frame::UpdateDepthTexture(*depth));
    // The z of a screen point is its distance ahead of the camera, which is what the depth texture
    // holds.
    EXPECT_NEAR(Sample(*depth, kLamp).r, onScreen.z, 0.02f);

    const CameraIntrinsics lens = Frame::ImageIntrinsics();
    const Vec3 seen = (Frame::CameraPose() * Pose{{}, Euler(0, 0, sensorRoll)}).Inverse() * kLamp;
    // Rows of the image count downwards while the pose's y points up, hence the minus.
    const Vec2i pixel(lens.principalPoint + lens.focalLength * Vec2(seen.x, -seen.y) / seen.z);
    const Shared<LuminanceImage> image = Frame::AcquireLuminance();
    // Red weighs 0.299 in luminance, and 0.299 * 255 is 76.
    EXPECT_EQ(image->pixels.at(pixel.y * image->width + pixel.x), 76) << "the luminance of red";
  }
}

TEST_F(CameraTest, DrawsTheRoomOnlyWhenItLooksDifferent) {
  SpawnRig();
  Step(5);
  const Pixel bright = Picture::OfScreen().Center();
  const auto centre = [](const LuminanceImage& image) {
    return image.pixels.at((image.height / 2) * image.width + image.width / 2);
  };
  const std::uint8_t luminance = centre(*Frame::AcquireLuminance());
  const std::int64_t draws = Graphics::DrawCallCount();
  // Nothing changes in these steps, so neither they nor the luminance read after them may add a
  // draw call.
  Step(3);
  EXPECT_EQ(centre(*Frame::AcquireLuminance()), luminance);
  EXPECT_EQ(Graphics::DrawCallCount(), draws) << "nor the camera's image";

  ChangePhone(R"({"light": {"intensity": 0.5}})");
  Step();
  // Half the light must give half the value in the picture and in the luminance alike, give or
  // take rounding.
  EXPECT_NEAR(Picture::OfScreen().Center().g, bright.g / 2, 2);
  EXPECT_NEAR(centre(*Frame::AcquireLuminance()), luminance / 2, 2);
  EXPECT_FLOAT_EQ(Frame::EstimateLight().pixelIntensity, 0.233f);
}

// A phone that holds still has its luminance drawn and read back ahead while it is wanted, so that asking for it then
// draws nothing; it is the picture that a draw on demand gives of the same room.
TEST_F(CameraTest, TheLuminanceOfAPhoneHeldStillIsReadAheadWithTheSamePixels) {
  SpawnRig();
  StepSeconds(1);
  // Nobody has wanted the luminance so far, so the request that follows has to draw.
  const std::int64_t unwanted = Graphics::DrawCallCount();
  (void)Frame::AcquireLuminance();
  EXPECT_GT(Graphics::DrawCallCount(), unwanted) << "drawn ahead only while wanted";

  Frame::WantLuminance(true);
  // The new light makes any luminance from before out of date, so the one handed over later must
  // have been drawn since.
  ChangePhone(R"({"light": {"intensity": 0.8}})");
  StepSeconds(1);
  // The read beside the drawing, which the player's loop has by its next frames.
  if (GlWorker* const worker = GlWorker::Running()) worker->FinishAll();
  const std::int64_t draws = Graphics::DrawCallCount();
  const Shared<LuminanceImage> ahead = Frame::AcquireLuminance();
  EXPECT_EQ(Graphics::DrawCallCount(), draws) << "drawn ahead";

  // Going to another light and back without a step leaves no time for reading ahead. The darker
  // image shows that the picture is really drawn anew, and the last one can then be compared with
  // the one made ahead.
  ChangePhone(R"({"light": {"intensity": 0.5}})");
  const Shared<LuminanceImage> darker = Frame::AcquireLuminance();
  ChangePhone(R"({"light": {"intensity": 0.8}})");
  const Shared<LuminanceImage> asked = Frame::AcquireLuminance();
  EXPECT_GT(Graphics::DrawCallCount(), draws) << "drawn when asked for";
  EXPECT_NE(darker->pixels, ahead->pixels);
  EXPECT_EQ(asked->pixels, ahead->pixels);
}

TEST_F(CameraTest, AnHdrEstimateKeepsItsTimestampUntilTheLightChanges) {
  SpawnRig(R"({"config": {"lightEstimationMode": "EnvironmentalHDRWithReflections"}})");
  EXPECT_FALSE(Frame::EstimateLight().valid);
  Step(5);
  const LightEstimate first = Frame::EstimateLight();
  EXPECT_TRUE(first.reflection);
  Step();
  // A step under the same light is no new estimate, so an app can go by the timestamp to see
  // whether it has work to do.
  EXPECT_EQ(Frame::EstimateLight().timestamp, first.timestamp);
  ChangePhone(R"({"light": {"color": "#FF8080"}})");
  EXPECT_GT(Frame::EstimateLight().timestamp, first.timestamp);
  // 80 in hex is 0.502 of the full value as written, but about 0.22 in linear light. Green falls
  // below half only if the colour is converted.
  EXPECT_LT(Frame::EstimateLight().ambientProbe.Evaluate(kUp).g, first.ambientProbe.Evaluate(kUp).g / 2);
}

TEST_F(CameraTest, TheMaskAndThePictureShowTheUserWhereTheFaceIsTracked) {
  // The face is off the middle to the side, so that a mask or picture mirrored the wrong way would
  // miss it.
  ChangePhone(R"({"face": {"position": [0.1, 0.1, 0.7]}})");
  SpawnRig(
      R"({"cameraDirection": "FrontFacing", "config": {"augmentedFaceMode": "Mesh", "segmentationMode": "People"}})");
  Step(5);
  std::vector<Shared<AugmentedFace>> faces;
  Session::GetTrackables(faces);
  ASSERT_EQ(faces.size(), 1u);
  const Vec3 head = faces[0]->centerPose.position;
  // The size given here does not last: the samples below differ from point to point, which one
  // texel could not do.
  const auto mask = MakeAsset<Texture2D>(1, 1);
  ASSERT_EQ(Frame::UpdatePersonMask(*mask), SegmentationStatus::Success);
  EXPECT_EQ(Sample(*mask, head).a, 1);
  // The mirrored place is 0.2 m from the head, far enough to be clear of it.
  EXPECT_EQ(Sample(*mask, head * Vec3(-1, 1, 1)).a, 0);
  EXPECT_EQ(Sample(*mask, head + kUp * 0.25f).a, 0);
  const Vec2 onScreen(Camera::Main()->WorldToScreenPoint(head));
  const Pixel skin = Picture::OfScreen().At(onScreen);

  ChangePhone(R"({"face": {"present": false}, "service": {"segmentation": "NoMask"}})");
  Step();
  // The object fetched before the change is a live one and tells of the loss itself.
  EXPECT_EQ(faces[0]->trackingState, TrackingState::Stopped);
  EXPECT_THAT(Picture::OfScreen().At(onScreen), testing::Not(Near(skin)));
  EXPECT_EQ(Frame::UpdatePersonMask(*mask), SegmentationStatus::NoMask);
}

TEST_F(CameraTest, ThePictureWithTheUserGoesAfterAWhileOutOfSightAndComesBackWithTheUser) {
  ChangePhone(R"({"face": {"position": [0.1, 0.1, 0.7]}})");
  SpawnRig(R"({"cameraDirection": "FrontFacing", "config": {"augmentedFaceMode": "Mesh"}})");
  Step(5);
  std::vector<Shared<AugmentedFace>> faces;
  Session::GetTrackables(faces);
  ASSERT_EQ(faces.size(), 1u);
  const Vec2 onScreen(Camera::Main()->WorldToScreenPoint(faces[0]->centerPose.position));
  const Pixel skin = Picture::OfScreen().At(onScreen);
  // A second hold on the texture with the user in it. When this becomes the sole one, the phone
  // has let go of its own.
  const AssetRef<Texture> withUser = Frame::CameraTexture();
  ChangePhone(R"({"face": {"present": false}})");
  Step();
  const Pixel room = Picture::OfScreen().At(onScreen);
  EXPECT_THAT(room, testing::Not(Near(skin)));
  EXPECT_FALSE(withUser.IsSoleHolder()) << "kept while the user may come back at once";
  // One and a half seconds, longer than the texture is kept for a user who is away.
  Step(45);
  EXPECT_TRUE(withUser.IsSoleHolder()) << "a screen's colour and depth, let go of";
  EXPECT_THAT(Picture::OfScreen().At(onScreen), Near(room));
  ChangePhone(R"({"face": {"present": true}})");
  Step();
  EXPECT_THAT(Picture::OfScreen().At(onScreen), Near(skin));
}

TEST_F(CameraTest, AnUnchangedUserSitsWhereTheFileSays) {
  SpawnRig(R"({"cameraDirection": "FrontFacing", "config": {"augmentedFaceMode": "Mesh"}})");
  Step(5);
  std::vector<Shared<AugmentedFace>> faces;
  Session::GetTrackables(faces);
  ASSERT_EQ(faces.size(), 1u);
  // The file says nothing of a face, so this is the default place, from which the script in the
  // next test also sets out.
  EXPECT_THAT(faces[0]->centerPose.position, Near(Vec3(0, 0, 0.42f)));
}

TEST_F(CameraTest, TheScriptTurnsTheHeadAndTakesTheUserAwayAndBack) {
  ChangePhone(R"({"face": {"script": [
      {"time": 1, "position": [0.1, 0, 0.5], "rotation": [0, 40, 0], "expression": {"jawOpen": 1}},
      {"time": 2, "present": false}, {"time": 3, "present": true, "position": [0, 0, 0.42]}]}})");
  SpawnRig(R"({"cameraDirection": "FrontFacing", "config": {"augmentedFaceMode": "Mesh"}})");
  std::vector<Shared<AugmentedFace>> faces;
  // Asks the session anew each time and gives null while there is no face, so its result must be
  // checked before use.
  const auto face = [&] {
    Session::GetTrackables(faces);
    return faces.empty() ? nullptr : faces[0];
  };
  StepSeconds(0.5f);
  ASSERT_TRUE(face());
  // Between the default (0, 0, 0.42) and the key's (0.1, 0, 0.5); the head has turned 20 of its 40
  // degrees.
  EXPECT_THAT(face()->centerPose.position, Near(Vec3(0.05f, 0, 0.46f), 0.01f)) << "halfway to the first key";
  EXPECT_THAT(face()->centerPose.rotation, Near(Euler(0, 20, 0), 0.05f));
  StepSeconds(1);
  ASSERT_TRUE(face());
  // Held on to, so that its state can be read after the user has gone.
  const Shared<AugmentedFace> first = face();
  EXPECT_THAT(first->centerPose.position, Near(Vec3(0.1f, 0, 0.5f), 0.01f)) << "the pose of a key holds after it";
  EXPECT_THAT(first->centerPose.rotation, Near(Euler(0, 40, 0), 0.05f));
  StepSeconds(1);
  EXPECT_EQ(first->trackingState, TrackingState::Stopped) << "gone at two seconds";
  StepSeconds(1);
  // Asks again instead of using the old object, which need not be the one that tracks the user who
  // came back.
  ASSERT_TRUE(face()) << "back at three";
  EXPECT_EQ(face()->trackingState, TrackingState::Tracking);
  EXPECT_THAT(face()->centerPose.position, Near(Vec3(0, 0, 0.42f), 0.01f));
}

/// What the host's controls hide of the screen, at the bottom and the top; a test sets them, and the fixture forgets
/// them.
int coveredBottom = 0;
int coveredTop = 0;

class CoveredScreenTest : public CameraTest {
 protected:
  CoveredScreenTest() {
    // The plus turns each lambda into a plain function pointer. Such a lambda can capture nothing,
    // which is why the two counts are globals.
    Screen::SetCoverReaders(
        +[] { return coveredBottom; }, +[] { return coveredTop; });
  }
  // The readers belong to Screen, not to the fixture, so later tests would go on using them if
  // they were not taken out.
  ~CoveredScreenTest() override { Screen::SetCoverReaders(nullptr, nullptr); }
};

TEST_F(CoveredScreenTest, TheUserHoldsThePhoneToSeeTheFaceAndNeckBetweenTheHostsControls) {
  struct Case {
    int covered;  // Pixels of the 1280 high screen, at the bottom.
    int top;      // And at the top.
    Vec3 head;    // Where the head comes to be: x as here, y and z at least as here, and z exactly where 0.42.
  };
  // At the file's distance the chin lies some 280 pixels below the middle, and a bow tie on the collar 330.
  const Case cases[] = {
      {0, 0, {0, 0, 0.42f}},          // Nothing is covered: the file's place holds.
      {200, 0, {0, 0, 0.42f}},        // The collar is clear already.
      {493, 0, {0, 0.05f, 0.5f}},     // The in-app menu: the phone goes lower, and farther away for a hat's room.
      {760, 0, {0, 0.05f, 0.5f}},     // No room below the top edge at that distance: the phone goes farther away too.
      {493, 115, {0, 0.05f, 0.43f}},  // The in-app menu and its top row.
  };
  SpawnRig(R"({"cameraDirection": "FrontFacing", "config": {"augmentedFaceMode": "Mesh"}})");
  // All cases share one rig, so each starts from where the phone was held for the one before.
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} below, {} above", c.covered, c.top));
    coveredBottom = c.covered;
    coveredTop = c.top;
    Step(5);
    std::vector<Shared<AugmentedFace>> faces;
    Session::GetTrackables(faces);
    ASSERT_EQ(faces.size(), 1u);
    const Pose head = faces[0]->centerPose;
    EXPECT_EQ(faces[0]->trackingState, TrackingState::Tracking);
    EXPECT_NEAR(head.position.x, c.head.x, 1e-4f);
    EXPECT_GE(head.position.y, c.head.y);
    // Zero stands for a head that must not have moved up at all; other values are lower bounds.
    if (c.head.y == 0) {
      EXPECT_NEAR(head.position.y, 0, 1e-4f);
    }
    EXPECT_GE(head.position.z, c.head.z - 1e-4f);
    if (c.head.z == 0.42f) {
      EXPECT_NEAR(head.position.z, c.head.z, 1e-4f) << "as near as the file says";
    }
    float lowest = 1e9f, highest = -1e9f;
    for (const Vec3& vertex : faces[0]->vertices) {
      // Mesh vertices are relative to the face's centre, so the head's pose takes them into the
      // world. Screen points count from the bottom and compare directly with the covered pixels.
      const float y = Camera::Main()->WorldToScreenPoint(head * vertex).y;
      lowest = std::min(lowest, y);
      highest = std::max(highest, y);
    }
    // Where a bow tie or the end of a beard hangs: on the collar, 15 cm below the head's centre.
    const float collar = Camera::Main()->WorldToScreenPoint(head * Vec3(0, -0.15f, 0)).y;
    EXPECT_GE(std::min(lowest, collar), static_cast<float>(c.covered));
    // With 115 pixels covered at the top of 1280, nothing of the face may stand above 1165.
    EXPECT_LE(highest, static_cast<float>(Screen::Height() - c.top));
    // Where the tip of a party hat stands, 20 cm above the head's centre.
    const float hat = Camera::Main()->WorldToScreenPoint(head * Vec3(0, 0.2f, 0)).y;
    EXPECT_LE(hat, static_cast<float>(Screen::Height() - c.top));
  }
}

}  // namespace
}  // namespace quorva::test
