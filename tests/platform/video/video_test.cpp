/*
 * Plays a clip whose frames each show a number, and reads that number back from the pixels to see
 * whether the picture matches the player's time. Most tests load a room with a VideoPlayer and a
 * MediaPlayer on two quads, wait until both have a picture, then seek, pause or play and step
 * frames of a thirtieth of a second. The others spawn a single player to follow its sound, its
 * notices and its state. The clip has 120 frames at 30 a second, so second 2.0 is frame 60 and the
 * loop point lies at 4 seconds.
 */
#include <gmock/gmock.h>

#include "platform/assets/template.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/register_types.h"
#include "platform/base/screen.h"
#include "platform/base/text.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/register_types.h"
#include "platform/render/window.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/video/register_types.h"
#include "platform/video/video_player.h"
#include "platform/video/video_surface.h"
#include "samples/video/balloon_clip.h"
#include "tests/support/phone/phone_test.h"
#include "tests/support/pixels/pixels.h"
#include "tests/support/virtual_display.h"

namespace quorva::test {
namespace {

using samples::BalloonClip;

// Registers the component types that the scenes name and holds the helpers that turn pixels into
// frame numbers. A test that uses the room calls LoadRoom and then StepUntilShown before it reads
// anything.
class VideoRoom : public PhoneTest {
 protected:
  VideoRoom() {
    RegisterRenderTypes();
    RegisterAudioTypes();
    RegisterVideoTypes();
    // The numbers are read from drawn pictures, so frames have to be drawn here.
    Graphics::SetDrawsFrames(true);
  }

  void LoadRoom() {
    const std::string scene = ReadTextFile(SCENE_FOLDER "/video_room.json");
    // The scene names the clip by its bare file name; the full path goes into the text before it
    // is registered, because the scene is loaded from that registered text.
    AddResource("video_room.json", Replace(scene, "balloon.mp4", Clip().string()));
    LoadScene(Resources::Require<SceneAsset>("video_room"));
  }

  /// The balloon clip, as the sample generator wrote it for the sample cloud.
  static std::filesystem::path Clip() { return InstallationPath() / "samples/products/balloon.mp4"; }

  /// The number that the quad of that name shows, read from the screen, or from what `shown` gives for a point of the
  /// screen.
  int NumberOn(std::string_view quad, std::function<Pixel(Vec2)> shown = {}) {
    // The screen is taken once, when the function is made, so that all points of one reading come
    // from the same picture.
    if (!shown) shown = [screen = Picture::OfScreen()](Vec2 point) { return screen.At(point); };
    const Ref<Transform> transform = Get(quad);
    return BalloonClip::ReadNumber([&](float across, float down) {
      // ReadNumber asks for points as fractions from the top left, while the quad's own space is
      // centred with y upwards: (0, 0) becomes (-0.5, 0.5) and (1, 1) becomes (0.5, -0.5).
      const Vec3 world = transform->TransformPoint({across - 0.5f, 0.5f - down, 0});
      return shown(Vec2(Camera::Main()->WorldToScreenPoint(world)));
    });
  }

  /// The frame that a player's time gives.
  static int FrameAt(double seconds) { return static_cast<int>(std::floor(seconds * BalloonClip::kFrameRate + 1e-4)); }

  void StepUntilShown() {
    ASSERT_TRUE(StepUntil([&] {
      // The two players become ready separately, so both conditions have to hold in the same
      // frame.
      return Get<VideoPlayer>("VideoQuad")->IsPrepared() && Get<MediaPlayer>("MediaQuad")->CurrentTexture();
    }));
  }

  /// Both fronts, alike.
  struct Front {
    std::string quad;
    std::function<double()> time;
    std::function<void(double)> seek;
    std::function<void()> pause;
    std::function<void()> play;
  };

  // The functions hold their player by value, so a Front may outlive this call. The order is
  // fixed, VideoQuad first, and the pause test relies on it when it matches saved times by index.
  std::vector<Front> Fronts() {
    const Ref<VideoPlayer> video = Get<VideoPlayer>("VideoQuad");
    const Ref<MediaPlayer> media = Get<MediaPlayer>("MediaQuad");
    return {{"VideoQuad", [=] { return video->Time(); }, [=](double t) { video->SetTime(t); }, [=] { video->Pause(); },
             [=] { video->Play(); }},
            {"MediaQuad", [=] { return media->CurrentTime(); }, [=](double t) { media->Seek(t); },
             [=] { media->Pause(); }, [=] { media->Play(); }}};
  }

  /// Each front shows the frame that its time gives, within one.
  void ExpectDueFrames(const char* when) {
    const Image screen = Graphics::Screenshot();
    for (const Front& front : Fronts()) {
      // The remainder brings a time right at the end, frame 120, back to 0. The comparison itself
      // does not wrap: 119 against 0 counts as 119 apart, so look a few frames away from the loop
      // point or where both numbers are on the same side of it.
      const int due = FrameAt(front.time()) % BalloonClip::kFrameCount;
      EXPECT_NEAR(NumberOn(front.quad), due, 1) << front.quad << " " << when << " at " << front.time();
    }
  }
};

/// Takes a thirtieth of a second in every frame, in whole buffers, and keeps it.
class Tape final : public AudioOutput {
 public:
  // Each call moves the clock on by a thirtieth of a second and answers what is still owed, so a
  // remainder too small for a whole buffer carries over to the next call. The difference is
  // unsigned: given_ must not run ahead of played_.
  std::size_t FramesWanted() override {
    played_ += kSampleRate / 30;
    return played_ - given_;
  }
  void Play(std::span<const float> block) override {
    // Channels are interleaved, so the block's size is divided to count in frames, the unit of
    // played_ and given_.
    given_ += block.size() / kChannelCount;
    samples.insert(samples.end(), block.begin(), block.end());
  }

  // The loudest sample of any channel, or 0 if nothing was handed over.
  float Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
  }

  std::vector<float> samples;

 private:
  std::size_t played_ = 0;
  std::size_t given_ = 0;
};

TEST_F(VideoRoom, EachFrontShowsTheFrameItsTimeGivesAcrossTheLoopAfterASeekAPauseAndAResume) {
  LoadRoom();
  StepUntilShown();
  Step(3);
  ExpectDueFrames("playing");
  Graphics::SaveScreenshot("video_room_playing.png");

  // 3.8 seconds is frame 114. Five steps stay just short of frame 120, and the four after them
  // carry both players over the loop point.
  for (const Front& front : Fronts()) front.seek(3.8);
  Step(1);
  ExpectDueFrames("after a seek");
  Step(4);
  ExpectDueFrames("before the loop point");
  Step(4);
  // About nine steps after 3.8 seconds the time is near 0.1; a player that had not looped would
  // stand at 4 or more.
  for (const Front& front : Fronts()) EXPECT_LT(front.time(), 0.5) << front.quad;
  ExpectDueFrames("after the loop point");
  Graphics::SaveScreenshot("video_room_looped.png");

  for (const Front& front : Fronts()) front.seek(2.0);
  Step(1);
  ExpectDueFrames("after a seek back");
  for (const Front& front : Fronts()) front.pause();
  // Taken after the pause and before any further step, so that the ten steps below can be held
  // against it pixel by pixel.
  const Image paused = Graphics::Screenshot();
  std::vector<double> times;
  for (const Front& front : Fronts()) times.push_back(front.time());
  Step(10);
  ExpectDueFrames("paused");
  for (std::size_t i = 0; i < times.size(); ++i) EXPECT_EQ(Fronts()[i].time(), times[i]);
  EXPECT_TRUE(Graphics::Screenshot() == paused);
  Graphics::SaveScreenshot("video_room_paused.png");

  for (const Front& front : Fronts()) front.play();
  Step(6);
  ExpectDueFrames("resumed");
  // Six steps may add between 3.5 and 6.5 frames of time, which leaves room for a player that
  // needs a frame to get going again.
  for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(Fronts()[i].time(), times[i] + 5.0 / 30, 1.5 / 30);
  EXPECT_EQ(Get<VideoPlayer>("VideoQuad")->Frame(), NumberOn("VideoQuad"));
}

TEST_F(VideoRoom, ARenderTargetHasTheNewPictureBeforeTheCamerasDrawAndKeepsTheLastOneShown) {
  LoadRoom();
  StepUntilShown();
  Step(3);
  const Ref<VideoPlayer> player = Get<VideoPlayer>("VideoQuad");
  const auto target = MakeAsset<RenderTexture>(BalloonClip::kWidth, BalloonClip::kHeight);
  player->targetTexture = target;
  player->renderMode = VideoRenderMode::RenderTexture;
  // The quad now shows the target instead of the player's own picture, so what the screen shows
  // has passed through the target.
  Get<MeshRenderer>("VideoQuad")->OwnMaterial()->SetMainTexture(target);
  // Reads the target directly, without a camera, for the case where no frame is drawn.
  const auto numberInTarget = [&] {
    const Image picture = target->ReadPixels();
    return BalloonClip::ReadNumber([&](float across, float down) {
      return picture.At(FloorToInt(across * picture.Width()), FloorToInt(down * picture.Height()));
    });
  };

  // The camera shows the picture of the frame that drew it, not the one before.
  for (const double seconds : {2.0, 3.0}) {
    player->SetTime(seconds);
    Step(1);
    // Exact on purpose: if the target were filled after the cameras had drawn, the quad would
    // still show the picture from before the seek.
    EXPECT_EQ(NumberOn("VideoQuad"), player->Frame()) << seconds;
    EXPECT_NEAR(player->Frame(), FrameAt(seconds), 1) << seconds;
  }

  // A picture shown in a frame with nothing drawn reaches the target in the next drawn frame, though the player has
  // paused meanwhile, or as the player is disabled.
  Graphics::SetDrawsFrames(false);
  player->SetTime(2.5);
  Step(1);
  const std::int64_t paused = player->Frame();
  player->Pause();
  Graphics::SetDrawsFrames(true);
  Step(1);
  EXPECT_NEAR(paused, FrameAt(2.5), 1);
  // The pause came before any frame was drawn, so the picture of 2.5 seconds, about frame 75, had
  // to be kept for the target until now.
  EXPECT_EQ(NumberOn("VideoQuad"), paused);
  Graphics::SetDrawsFrames(false);
  player->Play();
  player->SetTime(1.0);
  Step(1);
  const std::int64_t left = player->Frame();
  // No step follows, so disabling the player must itself bring the waiting picture, about frame
  // 30, into the target.
  player->SetEnabled(false);
  EXPECT_NEAR(left, FrameAt(1.0), 1);
  EXPECT_EQ(numberInTarget(), left);
  Graphics::SetDrawsFrames(true);
}

TEST_F(VideoRoom, LooksTheSameInAWindow) {
  // The display has to exist before the window that opens on it, and being declared first it also
  // outlives the window.
  const VirtualDisplay display;
  Window window("Video", Screen::kDefaultWidth, Screen::kDefaultHeight);
  // Waits for the window and moves it to the display's corner, so that a pixel of the window has
  // the same coordinates on the display.
  display.Act("search --sync --name Video windowmove 0 0");
  LoadRoom();
  StepUntilShown();
  for (const Front& front : Fronts()) front.seek(1.5);
  // No step lies between seek and pause, so the time stays at 1.5 seconds, which is frame 45
  // exactly.
  for (const Front& front : Fronts()) front.pause();
  const auto onDisplay = [&](Vec2 point) {
    // The display counts rows from the top and the screen from the bottom: point y = 0 is row
    // Height() - 1. The colour comes packed as red, green, blue, so 0x102030 gives 16, 32, 48.
    const unsigned rgb = display.ColorAt(FloorToInt(point.x), Screen::Height() - 1 - FloorToInt(point.y));
    return Pixel{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                 static_cast<std::uint8_t>(rgb), 255};
  };
  // Tried again frame after frame, since a presented picture need not be on the display at once.
  EXPECT_TRUE(StepUntil([&] {
    window.PollEvents();
    window.Present();
    return NumberOn("VideoQuad", onDisplay) == 45 && NumberOn("MediaQuad", onDisplay) == 45;
  }));
}

TEST_F(VideoRoom, TrackVolumeOwnMuteAndGlobalMuteSilenceTheMixedSound) {
  struct Case {
    // Spliced into the JSON right after "$type": and followed by the clip's path, so it must start
    // with the type's name and end with the key that takes the path.
    const char* fields;
    bool trackVolumeZero = false;
    bool globalMute = false;
    bool heard = false;
  };
  const Case cases[] = {
      {.fields = R"("VideoPlayer", "renderMode": "APIOnly", "url")", .heard = true},
      {.fields = R"("VideoPlayer", "renderMode": "APIOnly", "url")", .trackVolumeZero = true},
      {.fields = R"("MediaPlayer", "path")", .heard = true},
      {.fields = R"("MediaPlayer", "muted": true, "path")"},
      {.fields = R"("MediaPlayer", "path")", .globalMute = true},
      {.fields = R"("MediaPlayer", "volume": 0, "path")"},
  };
  for (const Case& test : cases) {
    Tape tape;
    // Set in every case, on or off, because the mute is shared by all media players; the last case
    // leaves it off for the tests that follow.
    MediaPlayer::SetGlobalMute(test.globalMute);
    const Ref<SceneObject> player = Spawn(
        fmt::format(R"({{"name": "Player", "components": [{{"$type": {}: "{}"}}]}})", test.fields, Clip().string()));
    if (test.trackVolumeZero) player->GetComponent<VideoPlayer>()->SetDirectAudioVolume(0, 0);
    Step(20);  // The chime strikes at the start.
    EXPECT_EQ(tape.Peak() > 0.05f, test.heard) << test.fields << " " << test.trackVolumeZero << test.globalMute;
    // The player is gone before the next case begins, and each case has a Tape of its own, so no
    // sound is counted twice.
    Destroy(player);
    Step(1);
  }
}

TEST_F(VideoRoom, ThePreparedNoticeComesInALaterFrameAndTheLoopPointAtEachEnd) {
  const Ref<VideoPlayer> player = Spawn(R"({"name": "Player", "components": [
      {"$type": "VideoPlayer", "playOnAwake": false, "renderMode": "APIOnly", "isLooping": true}]})")
                                      ->GetComponent<VideoPlayer>();
  player->url = Clip().string();
  std::vector<std::int64_t> prepared, loops;
  player->prepareCompleted.Connect([&] { prepared.push_back(Time::Frame()); });
  player->loopPointReached.Connect([&] { loops.push_back(Time::Frame()); });
  player->SetTime(2);  // Not prepared: nothing to seek.
  player->Play();
  EXPECT_FALSE(player->IsPrepared());
  const std::int64_t asked = Time::Frame();
  Step(1);
  ASSERT_THAT(prepared, testing::ElementsAre(asked + 1));
  EXPECT_TRUE(player->IsPrepared() && player->IsPlaying());
  EXPECT_EQ(player->Width(), BalloonClip::kWidth);
  EXPECT_EQ(player->Height(), BalloonClip::kHeight);
  EXPECT_EQ(player->FrameCount(), BalloonClip::kFrameCount);
  EXPECT_FLOAT_EQ(player->FrameRate(), BalloonClip::kFrameRate);
  // Frame 0 also shows that the seek to second 2 was dropped: had it been kept, this would be
  // frame 60.
  EXPECT_EQ(player->Frame(), 0);
  EXPECT_EQ(player->GetTexture()->Width(), BalloonClip::kWidth);

  Step(BalloonClip::kFrameCount * 2);
  // Frame 0 is up at asked + 1, and each pass takes 120 steps; the second end falls in the very
  // last of the 240.
  EXPECT_THAT(loops, testing::ElementsAre(asked + 1 + 120, asked + 1 + 240));
  player->Stop();
  Step(1);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(player->Time(), 0);
  EXPECT_EQ(player->Frame(), 0);

  // Into a render texture, as face video has it: the target is the texture, and shows the frame after a seek.
  const auto target = MakeAsset<RenderTexture>(BalloonClip::kWidth / 2, BalloonClip::kHeight / 2);
  player->targetTexture = target;
  player->renderMode = VideoRenderMode::RenderTexture;
  player->SetTime(2.0);
  Step(1);
  EXPECT_EQ(player->GetTexture(), AssetRef<Texture>(target));
  const Image picture = target->ReadPixels();
  // The target is half the clip's size, but the number is read by fractions of the picture, so the
  // size does not matter. Frame 60 appears although the player was stopped.
  EXPECT_EQ(BalloonClip::ReadNumber([&](float across, float down) {
              return picture.At(FloorToInt(across * picture.Width()), FloorToInt(down * picture.Height()));
            }),
            60);
}

TEST_F(VideoRoom, TheMediaPlayerTellsItsListenersAndDoesNothingWhileClosed) {
  const Ref<MediaPlayer> player =
      Spawn(R"({"name": "Player", "components": [{"$type": "MediaPlayer"}]})")->GetComponent<MediaPlayer>();
  std::vector<std::string> heard;
  player->events.Connect(
      [&](MediaPlayerEvent event) { heard.push_back(fmt::format("{} {}", EnumName(event), Time::Frame())); });

  player->Play();
  player->Seek(2);
  Step(1);
  EXPECT_FALSE(player->IsOpen() || player->IsPlaying() || player->IsPaused());
  EXPECT_EQ(player->CurrentTime(), 0);

  // With false the medium opens paused on its first frame instead of playing.
  ASSERT_TRUE(player->OpenMedia(Clip().string(), false));
  const std::int64_t opened = Time::Frame();
  Step(1);
  EXPECT_THAT(heard, testing::ElementsAre(fmt::format("ResolutionChanged {}", opened + 1),
                                          fmt::format("FirstFrameReady {}", opened + 1)));
  EXPECT_TRUE(player->IsOpen() && player->IsPaused() && !player->IsPlaying());
  EXPECT_EQ(player->VideoWidth(), BalloonClip::kWidth);
  EXPECT_NEAR(player->Duration(), 4.0, 0.02);

  heard.clear();
  player->Seek(3.5);
  player->Play();
  // From 3.5 seconds 15 steps reach the end, so 20 are enough. The only event is the finish;
  // neither the seek nor the start of playing sends one.
  Step(20);
  EXPECT_THAT(heard, testing::ElementsAre(testing::StartsWith("FinishedPlaying")));
  EXPECT_FALSE(player->IsPlaying() || player->IsPaused());
  // A finished player keeps its time at the end; closing it is what brings the time back to 0.
  EXPECT_NEAR(player->CurrentTime(), 4.0, 0.02);

  player->CloseMedia();
  EXPECT_FALSE(player->IsOpen());
  player->Play();
  player->Seek(1);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(player->CurrentTime(), 0);

  heard.clear();
  const auto broken = resourceFolder.Write("broken.mp4", "not a video");
  // True only means that opening has begun: bad content comes out later as an Error event, while
  // an address of the wrong kind is refused at once with false.
  EXPECT_TRUE(player->OpenMedia(broken.string()));
  EXPECT_FALSE(player->OpenMedia("ftp://127.0.0.1/clip.mp4"));
  player->OpenMedia(broken.string());
  Step(2);
  // Three calls to open leave a single Error event, since the opening replaced before the first
  // step sends none.
  EXPECT_THAT(heard, testing::ElementsAre(testing::StartsWith("Error")));
  EXPECT_FALSE(player->IsOpen());
  EXPECT_EQ(TakeErrors().size(), 2u);
}

}  // namespace
}  // namespace quorva::test
