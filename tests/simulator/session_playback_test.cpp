/*
 * Plays a recorded walk through a device session and checks that poses, planes, light and pictures
 * come from the record and not from the simulated room. A second player of the same file serves as
 * the reference: the session's timestamp picks the recorded frame, and pictures are compared after
 * advancing that player to the same moment. A dataset can only be set while the session is paused,
 * so most checks start with a pause, set and resume. Damaged files are made by cutting or altering
 * the bytes of the good one.
 */
#include "platform/base/screen.h"
#include "platform/device/device_session.h"
#include "platform/device/frame.h"
#include "platform/device/session.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/render_texture.h"
#include "platform/render/texture_2d.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "samples/generator/sample_recording.h"
#include "simulator/recording_player.h"
#include "tests/support/near.h"
#include "tests/support/phone/phone_test.h"
#include "tests/support/pixels/pixels.h"

namespace quorva::test {
namespace {

using simulator::RecordedFrame;

/// A back-camera session over the simulated phone, which plays the generator's recording of a walk in the room.
class SessionPlayback : public PhoneTest {
 protected:
  // Frames have to be drawn because tests read the screen back, and this light mode is needed for
  // the comparison of reflections.
  SessionPlayback() {
    Graphics::SetDrawsFrames(true);
    session = SpawnRig(R"({"config": {"lightEstimationMode": "EnvironmentalHDRWithReflections"}})")
                  ->GetComponent<DeviceSession>();
  }

  static std::filesystem::path Sample() {
    return InstallationPath() / "samples/products" / samples::kRoomWalkRecording;
  }

  /// As a content does it: pause, set, resume.
  PlaybackResult Play(const std::filesystem::path& path) {
    session->SetEnabled(false);
    Step();
    const PlaybackResult result = Session::SetPlaybackDataset(path.string());
    // Resumes whatever the result was, so after a refused file the caller finds a running session.
    session->SetEnabled(true);
    return result;
  }

  /// The recorded frame that the session shows now.
  const RecordedFrame& Shown() {
    // Matches the timestamp exactly. The reference points into the player's own list, so its
    // address also tells the index of the frame.
    const auto found = std::ranges::find(recording.Frames(), Frame::Timestamp(), &RecordedFrame::timestamp);
    if (found == recording.Frames().end()) Fail("the session shows no recorded frame");
    return *found;
  }

  static std::vector<Shared<DetectedPlane>> Planes() {
    std::vector<Shared<DetectedPlane>> planes;
    Session::GetTrackables(planes);
    return planes;
  }

  static Vec2 ScreenCenter() { return {Screen::Width() / 2.0f, Screen::Height() / 2.0f}; }

  Ref<DeviceSession> session;
  simulator::RecordingPlayer recording{Sample()};
};

TEST_F(SessionPlayback, ShowsTheRecordedPicturePoseAndPlanesInsteadOfTheRoom) {
  // A live plane has to exist before playback, so that the test can see it stop and compare its id
  // with those of the recorded planes.
  const Shared<DetectedPlane> live = StepUntilPlane();
  // Moves the phone well away from the recorded path. A live pose that came through would then
  // differ from the record, which the distance check after the loop relies on.
  ChangePhone(R"({"camera": {"position": [-1, 1.5, 1], "rotation": [-50, 180, 0]}})");
  ASSERT_EQ(Play(Sample()), PlaybackResult::OK);
  EXPECT_EQ(live->trackingState, TrackingState::Stopped);

  std::int64_t last = 0;
  for (int frame = 0; frame < 150; ++frame) {
    Step();
    ASSERT_EQ(Session::GetPlaybackStatus(), PlaybackStatus::OK);
    const RecordedFrame& shown = Shown();
    EXPECT_GT(shown.timestamp, last) << "each frame shows the next picture";
    last = shown.timestamp;
    EXPECT_EQ(Frame::CameraPose(), shown.cameraPose);
    EXPECT_EQ(Frame::FieldOfView(), shown.fieldOfView);
    EXPECT_EQ(Session::Status(), shown.status);
    EXPECT_EQ(Frame::ImageIntrinsics().focalLength, shown.imageIntrinsics.focalLength);
    EXPECT_EQ(Frame::EstimateLight().ambientProbe, shown.light.ambientProbe);
    // The record holds a reflection just for the frames that were tracking, so the faces are
    // compared only there.
    ASSERT_EQ(bool(shown.light.reflection), shown.status == SessionStatus::Tracking);
    if (shown.light.reflection) {
      EXPECT_EQ(Frame::EstimateLight().reflection->Faces(), shown.light.reflection->Faces());
    }

    const std::vector<Shared<DetectedPlane>> planes = Planes();
    std::vector<simulator::RecordedPlane> recorded = shown.planes;
    // The session does not list stopped planes, so they are taken out of the record first. What
    // remains is compared by index, which means the order has to agree too.
    std::erase_if(recorded, [](const auto& plane) { return plane.state == TrackingState::Stopped; });
    ASSERT_EQ(planes.size(), recorded.size());
    for (std::size_t i = 0; i < planes.size(); ++i) {
      EXPECT_EQ(planes[i]->centerPose, recorded[i].pose);
      EXPECT_EQ(planes[i]->size, recorded[i].size);
      EXPECT_EQ(planes[i]->boundary, recorded[i].boundary);
      EXPECT_NE(planes[i]->id, live->id);
    }
    // Only what was recorded can be hit: the room has no features here.
    EXPECT_FALSE(Frame::Raycast(ScreenCenter(), HitFlags::FeaturePoint));
    // A ray that hits nothing passes; any hit there is must belong to a plane of this frame.
    for (const TrackableHit& hit : Frame::RaycastAll(Frame::ScreenPointToRay(ScreenCenter()), HitFlags::AnyPlane)) {
      EXPECT_THAT(planes, testing::Contains(hit.HitPlane()));
    }
  }
  EXPECT_GE(std::ranges::count(Planes(), DetectedPlaneType::HorizontalUpwardFacing, &DetectedPlane::type), 2)
      << "the floor and the table were seen";
  EXPECT_THAT(Frame::CameraPose().position, testing::Not(Near(simulator::Phone::Get().TruePose().position, 0.5f)));

  // The picture is the recorded one, of the same moment, and the screen shows it.
  recording.Advance(static_cast<double>(Frame::Timestamp() - recording.Frames().front().timestamp) * 1e-9);
  const Image expected = recording.Picture()->ToImage();
  EXPECT_TRUE(Frame::CameraTexture().As<Texture2D>()->ToImage() == expected);
  const Pixel center = expected.At(expected.Width() / 2, expected.Height() / 2);
  // The centre is compared because it stays the centre when the picture is scaled or cut evenly to
  // the screen. The tolerance leaves room for scaling.
  EXPECT_THAT(Picture::OfScreen().Center(), Near(center, 12));
}

TEST_F(SessionPlayback, PlaysToItsEndAndGivesTheLiveRoomBackWhenCleared) {
  ASSERT_EQ(Play(Sample()), PlaybackResult::OK);
  const double started = Time::Unscaled();
  Step(30);
  EXPECT_EQ(Session::GetPlaybackStatus(), PlaybackStatus::OK);

  // While the session is paused the recording waits, and it goes on from there.
  const std::size_t before = static_cast<std::size_t>(&Shown() - recording.Frames().data());
  session->SetEnabled(false);
  Step(20);
  EXPECT_EQ(Session::Status(), SessionStatus::NotTracking);
  session->SetEnabled(true);
  Step();
  // Twenty frames went by while paused, yet the first one after resuming shows the very next
  // record, so paused time does not count.
  EXPECT_EQ(&Shown(), &recording.Frames()[before + 1]);

  ASSERT_TRUE(StepUntil([] { return Session::GetPlaybackStatus() != PlaybackStatus::OK; }));
  EXPECT_EQ(Session::GetPlaybackStatus(), PlaybackStatus::FinishedSuccess);
  // Playing takes at least the length of the recording plus the twenty paused frames.
  EXPECT_GE(Time::Unscaled() - started, recording.Duration() + 20 * Time::FixedFrameTime().value());
  EXPECT_EQ(Frame::Timestamp(), recording.Frames().back().timestamp);

  // Pausing does not clear the dataset; setting none does, and then the camera and the room are live again.
  session->SetEnabled(false);
  Step();
  EXPECT_EQ(Session::GetPlaybackStatus(), PlaybackStatus::FinishedSuccess);
  // An empty path clears the dataset. The status and the planes are checked before the session
  // resumes, so clearing must work at once.
  ASSERT_EQ(Session::SetPlaybackDataset(""), PlaybackResult::OK);
  EXPECT_EQ(Session::GetPlaybackStatus(), PlaybackStatus::None);
  EXPECT_THAT(Planes(), testing::IsEmpty());
  session->SetEnabled(true);
  StepUntilPlane();
  EXPECT_EQ(Frame::CameraPose(), simulator::Phone::Get().TruePose());
  // The type tells the sources apart: the live camera gives a render texture, a recording a plain
  // 2D texture.
  EXPECT_TRUE(Frame::CameraTexture().As<RenderTexture>());
}

TEST_F(SessionPlayback, KeepsAnObjectAnchoredOnARecordedPlaneOnIt) {
  ASSERT_EQ(Play(Sample()), PlaybackResult::OK);
  // The table, once it has been found.
  std::optional<TrackableHit> hit;
  ASSERT_TRUE(StepUntil([&] {
    // Aims left of the centre, at 0.6 of half the width, or 30 percent of the screen. The height
    // test then passes over the floor and waits for a hit above 0.3. `hit` keeps the last result
    // for the anchor below.
    hit = Frame::Raycast(ScreenCenter() * Vec2(0.6f, 1), HitFlags::PlaneWithinPolygon);
    return hit && hit->pose.position.y > 0.3f;
  }));
  const Ref<DeviceAnchor> anchor = Session::CreateAnchor(hit->pose, hit->trackable);
  const Ref<SceneObject> marker = Spawn(R"({"name": "Marker", "position": [0, 0.04, 0], "components": [
      {"$type": "MeshFilter", "mesh": "builtin/cube"},
      {"$type": "MeshRenderer", "materials": [{"shader": "shaders/Unlit", "colors": {"_Color": "#FF0000"}}]}]})",
                                        anchor->GetTransform());
  // The marker's offset of 0.04 is half of this scale, so that the cube rests on the plane and
  // does not sink into it.
  marker->GetTransform()->SetLocalScale(Vec3(0.08f));
  const Vec3 place = marker->GetTransform()->Position();

  std::vector<Vec3> cameraAt;
  // Steps on, then checks that anchor, marker and plane have held. It returns where the marker is
  // on the screen at that frame, so the picture must be taken before the next call steps further.
  const auto shoot = [&](int frames, const char* name) {
    Step(frames);
    cameraAt.push_back(Frame::CameraPose().position);
    EXPECT_EQ(anchor->State(), TrackingState::Tracking);
    EXPECT_THAT(marker->GetTransform()->Position(), Near(place, 1e-4f));
    EXPECT_TRUE(hit->HitPlane()->IsTracking());
    EXPECT_TRUE(hit->HitPlane()->PolygonContains(place)) << "it stands within the plane";
    Graphics::SaveScreenshot(InstallationPath() / "test" / name);
    return Vec2(Camera::Main()->WorldToScreenPoint(place));
  };
  const Vec2 first = shoot(15, "session_playback_anchor_1.png");
  const Picture one = Picture::OfScreen();
  const Vec2 second = shoot(60, "session_playback_anchor_2.png");
  const Picture two = Picture::OfScreen();

  // Without enough camera movement a marker that merely stuck to the screen would pass, so both
  // the camera and the marker's screen point must have moved.
  EXPECT_GT(Distance(cameraAt[0], cameraAt[1]), 0.2f) << "the recorded camera has moved";
  EXPECT_GT(Distance(first, second), 20);
  EXPECT_THAT(one.At(first), Near(kRed, 1));
  EXPECT_THAT(two.At(second), Near(kRed, 1));
  // The recorded table top lies beside it in both pictures.
  for (const Vec2& beside : {Vec2(-45, 0), Vec2(50, 0), Vec2(0, 50)}) {
    // The offsets are pixels from the marker's centre and must land outside the cube; the same
    // spots must then look alike from both camera positions.
    EXPECT_THAT(one.At(first + beside), testing::Not(Near(kRed, 60)));
    EXPECT_THAT(two.At(second + beside), Near(one.At(first + beside), 20));
  }
}

TEST_F(SessionPlayback, FitsItsPicturesToAScreenOfAnotherShape) {
  // The two screens have width to height ratios of 0.72 and about 0.47.
  for (const Vec2i& screen : {Vec2i(720, 1000), Vec2i(600, 1280)}) {
    Screen::SetSize(screen.x, screen.y);
    ASSERT_EQ(Play(Sample()), PlaybackResult::OK);
    Step(110);
    const RecordedFrame& shown = Shown();
    recording.Advance(static_cast<double>(shown.timestamp - recording.Frames().front().timestamp) * 1e-9);
    const Image whole = recording.Picture()->ToImage();
    const Image cut = Frame::CameraTexture().As<Texture2D>()->ToImage();
    // The cut is made in whole pixels, so its shape only comes close to that of the screen.
    EXPECT_NEAR(float(cut.Width()) / float(cut.Height()), Screen::Aspect(), 0.01f);
    ASSERT_TRUE(cut.Width() == whole.Width() || cut.Height() == whole.Height()) << "the picture is cut one way only";
    // The cut is centred, so half of what was removed lies before it. A picture 360 wide cut to
    // 300 would start at column 30.
    const Vec2i from = (Vec2i(whole.Width(), whole.Height()) - Vec2i(cut.Width(), cut.Height())) / 2;
    EXPECT_EQ(cut.At(0, 0), whole.At(from.x, from.y));
    // With the first and the last pixel both in place, the cut is a plain crop and has not been
    // scaled.
    EXPECT_EQ(cut.At(cut.Width() - 1, cut.Height() - 1), whole.At(from.x + cut.Width() - 1, from.y + cut.Height() - 1));

    // Points of the recorded planes appear on this screen where the recorded picture has them.
    const float focal = 0.5f / std::tan(shown.fieldOfView * 0.5f * kDegToRad);  // In picture heights.
    for (const Vec3& point : Planes().back()->boundary) {
      const Vec3 seen = shown.cameraPose.Inverse() * point;
      // Points behind the camera or very near it are skipped, since the projection below divides
      // by this depth.
      if (seen.z < 0.1f) continue;
      const Vec2 inWhole =
          Vec2(whole.Width(), whole.Height()) * 0.5f + Vec2(seen) / seen.z * focal * float(whole.Height());
      const Vec2 onScreen = Vec2(Camera::Main()->WorldToScreenPoint(point)) / Vec2(screen);
      // The screen point is a fraction from 0 to 1. It is scaled to the cut and shifted by the
      // cut's start, which gives pixels of the whole picture.
      const Vec2 inCut = Vec2(from) + onScreen * Vec2(cut.Width(), cut.Height());
      EXPECT_THAT(inCut, Near(inWhole, 1.0f))
          << "pixels from the bottom left, on a screen of " << screen.x << " x " << screen.y;
    }
  }
}

TEST_F(SessionPlayback, DrawsEachPictureWhenItIsDueWhileTheNextGoesAhead) {
  const AssetRef<Texture2D> picture = recording.Picture();
  // Point filtering at equal size copies each pixel unchanged, which lets the loop compare for
  // exact equality.
  picture->filterMode = FilterMode::Point;
  const auto drawn = [&] {
    const auto target = MakeAsset<RenderTexture>(picture->Width(), picture->Height());
    Graphics::Blit(picture, target);
    return target->ReadPixels();
  };
  const std::vector<RecordedFrame>& frames = recording.Frames();
  const float aspect = float(picture->Width()) / float(picture->Height());
  drawn();  // The texture has its storage on the GPU, which a picture can be uploaded ahead into.
  for (std::size_t frame = 1; frame < 30; ++frame) {
    // A change of shape drops the picture that went ahead, which goes again cut the new way.
    if (frame == 10) recording.ShowOn(aspect * 1.25f);
    if (frame == 20) recording.ShowOn(aspect);
    // Timestamps are in nanoseconds and the player counts seconds from its first frame, so
    // 33,333,333 becomes about 0.033.
    recording.Advance(static_cast<double>(frames[frame].timestamp - frames.front().timestamp) * 1e-9);
    ASSERT_EQ(recording.Current(), frame);
    EXPECT_EQ(drawn(), picture->ToImage()) << "frame " << frame << " is drawn as it is due, and only it";
  }
  // What was staged for upload is as large as a full picture, so after the last step the next one
  // was already waiting.
  EXPECT_EQ(picture->Unstage().size(), picture->Data().size()) << "the next picture went ahead";
}

TEST_F(SessionPlayback, RefusesARunningFrontOrCrossVendorSessionAndABrokenRecording) {
  const Bytes sample = ReadFile(Sample());
  const ByteView box = FindMp4Box(sample, simulator::kRecordingBox).value();
  // The view points into `sample`, so subtracting gives the offset of the payload. The box begins
  // 32 bytes earlier, with its header, which is why the cuts below use `boxAt - 32`.
  const std::size_t boxAt = static_cast<std::size_t>(box.data() - sample.data());
  const auto changed = [&](std::size_t at, std::initializer_list<std::uint8_t> bytes) {
    Bytes copy = sample;
    std::ranges::copy(bytes, copy.begin() + static_cast<std::ptrdiff_t>(at));
    return copy;
  };
  // The files are empty, cut in half, without the box, or the box alone; the others have single
  // fields overwritten. The bytes at `boxAt + 4` become 0x7fffffff, or 2,147,483,647, far more
  // frames than the box has room for.
  const struct {
    const char* name;
    Bytes bytes;
  } broken[] = {
      {"empty.mp4", {}},
      {"cut.mp4", Bytes(sample.begin(), sample.begin() + static_cast<std::ptrdiff_t>(sample.size() / 2))},
      {"unboxed.mp4", Bytes(sample.begin(), sample.begin() + static_cast<std::ptrdiff_t>(boxAt - 32))},
      {"version.mp4", changed(boxAt + 3, {9})},
      {"count.mp4", changed(boxAt + 4, {0x7f, 0xff, 0xff, 0xff})},
      {"no_video.mp4", Bytes(sample.begin() + static_cast<std::ptrdiff_t>(boxAt - 32), sample.end())},
      {"box_size.mp4", changed(boxAt - 24, {0x7f})},
  };
  StepUntilPlane();
  for (const auto& [name, bytes] : broken) {
    dataFolder.Write(name, AsText(bytes));
    EXPECT_EQ(Play(dataFolder / name), PlaybackResult::ErrorPlaybackFailed) << name;
    // A refused file must leave no dataset behind, and the live room is checked once they have all
    // been tried.
    EXPECT_EQ(Session::GetPlaybackStatus(), PlaybackStatus::None) << name;
  }
  EXPECT_EQ(Play(dataFolder / "absent.mp4"), PlaybackResult::ErrorPlaybackFailed);
  StepUntilPlane();
  EXPECT_EQ(Frame::CameraPose(), simulator::Phone::Get().TruePose()) << "the camera stays live";

  // The session is running here, and that is reported before anything else is looked at.
  EXPECT_EQ(Session::SetPlaybackDataset(Sample().string()), PlaybackResult::ErrorSessionNotPaused);
  session->SetEnabled(false);
  session->cameraDirection = CameraDirection::FrontFacing;
  EXPECT_EQ(Session::SetPlaybackDataset(Sample().string()), PlaybackResult::ErrorSessionUnsupported);
  // Back from the front camera, it can.
  session->SetEnabled(true);
  Step(5);
  // `Play` pauses the session itself, so the refusal comes from the front camera, which is still
  // chosen.
  EXPECT_EQ(Play(Sample()), PlaybackResult::ErrorSessionUnsupported);
  session->SetEnabled(false);
  session->cameraDirection = CameraDirection::BackFacing;
  EXPECT_EQ(Session::SetPlaybackDataset(Sample().string()), PlaybackResult::OK);
  session->SetEnabled(true);
  Step(5);
  EXPECT_EQ(Session::GetPlaybackStatus(), PlaybackStatus::OK);
  EXPECT_EQ(Frame::CameraTexture().As<Texture2D>()->Width(), 360);

  session->SetEnabled(false);
  // The other session's object is inactive, yet its presence in the scene is enough for a refusal,
  // and a reset does not change that.
  Spawn(R"({"name": "Other", "components": [{"$type": "XrSession"}]})")->SetActive(false);
  EXPECT_EQ(Session::SetPlaybackDataset(Sample().string()), PlaybackResult::ErrorSessionUnsupported);
  Session::Reset();
  EXPECT_EQ(Session::SetPlaybackDataset(Sample().string()), PlaybackResult::ErrorSessionUnsupported);
  EXPECT_EQ(Session::GetPlaybackStatus(), PlaybackStatus::None);
}

TEST_F(SessionPlayback, StopsWithAnErrorWhereTheVideoEndsBeforeTheRecord) {
  // The same pictures, with a second more of records after them.
  const Bytes sample = ReadFile(Sample());
  const ByteView box = FindMp4Box(sample, simulator::kRecordingBox).value();
  std::vector<RecordedFrame> frames = simulator::DecodeFrames(box);
  for (int extra = 1; extra <= 30; ++extra) {
    // Each copy of the last record is one step of 33,333,333 ns later, so thirty of them add about
    // a second that has no pictures.
    frames.push_back(frames.back());
    frames.back().timestamp += 33'333'333;
  }
  const std::filesystem::path longer = dataFolder / "longer.mp4";
  // Writes the file up to the start of the old box, so the longer record appended next is the only
  // one in it.
  WriteFile(longer, ByteView(sample).first(static_cast<std::size_t>(box.data() - sample.data()) - 32));
  AppendMp4Box(longer, simulator::kRecordingBox, simulator::EncodeFrames(frames));

  ASSERT_EQ(Play(longer), PlaybackResult::OK);
  ASSERT_TRUE(StepUntil([] { return Session::GetPlaybackStatus() != PlaybackStatus::OK; }));
  EXPECT_EQ(Session::GetPlaybackStatus(), PlaybackStatus::IOError);
  EXPECT_EQ(Frame::Timestamp(), recording.Frames().back().timestamp) << "it stops on the last picture";
  EXPECT_THAT(log.Warnings(), testing::Contains(testing::HasSubstr("cannot be played on")));
}

}  // namespace
}  // namespace quorva::test
