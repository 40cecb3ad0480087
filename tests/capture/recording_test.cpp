/*
 * Records videos through the photographing rig and decodes the resulting files to check their
 * frames, times, key frames and sound. Requests go out over the message bus with Announce, Step
 * advances the scene, and the fixture's host recorder collects the answers that Await and
 * TakeEvents read back. A start takes effect only in the next frame and a finish can need further
 * ones, so the checks depend on where a test steps. A frame lasts 1/30 s unless a test sets
 * another length, and a simulated microphone supplies sound counted in those same frames.
 */
#include <condition_variable>
#include <mutex>

#include "platform/audio/microphone.h"
#include "platform/base/screen.h"
#include "platform/media/sound.h"
#include "platform/media/video_reader.h"
#include "platform/render/gl_worker.h"
#include "platform/storage/files.h"
#include "tests/capture/rig_fixture.h"
#include "tests/support/file_size_limit.h"

namespace quorva::test {
namespace {

/// Hears a tone in step with the frames.
class Hum final : public Microphone {
 public:
  void Start(int sampleRate, int channelCount) override {
    // The samples of all channels for one frame at 30 frames a second: 48000 Hz with one channel
    // gives 1600. A value above zero also serves as the running flag, so Stop only has to clear
    // it.
    samplesPerFrame_ = sampleRate * channelCount / 30;
    lastFrame_ = Time::Frame();
  }
  void Stop() override { samplesPerFrame_ = 0; }
  bool IsRunning() const override { return samplesPerFrame_ > 0; }

  std::vector<float> Read() override {
    // Covers the frames passed since the last read and moves the mark to the current one, so a
    // second read in the same frame returns nothing. Three frames of 1600 samples give 4800.
    std::vector<float> samples((Time::Frame() - std::exchange(lastFrame_, Time::Frame())) * samplesPerFrame_);
    for (float& sample : samples) sample = 0.5f * std::sin(0.02f * static_cast<float>(count_++));
    return samples;
  }

 private:
  int samplesPerFrame_ = 0;
  std::int64_t lastFrame_ = 0;
  // Start does not reset it, so the tone's phase runs on from one recording into the next.
  // Recordings compared byte for byte each need a new Hum.
  int count_ = 0;
};

class Recording : public RigTest {
 protected:
  /// A wide screen makes for small, cheap videos: 720 x 180.
  Recording() {
    Microphone::SetDefault(microphone);
    StartRig({160, 40});
  }

  // Steps one frame for the start to take effect and then the given time. The file ends up one
  // frame short of that time: Record(1) steps 1 + 30 frames and yields 29.
  void Record(float seconds, const char* keyFrameInterval = "") {
    Announce(Req_StartRecording, keyFrameInterval);
    Step();
    StepSeconds(seconds);
  }

  // Await steps further frames until the file is finished, so a test that counts frames by the
  // clock must do so before this call.
  Bytes StopAndRead() {
    Announce(Req_StopRecording);
    return ReadFile(Await(Cb_SuccessStopRecording));
  }

  std::shared_ptr<Microphone> microphone = std::make_shared<Hum>();
};

/// Expects the fixture's view, on that background, in every frame, and returns the numbers of the key frames.
std::vector<int> CheckFrames(const Bytes& file, int count, Pixel background = kBlue) {
  VideoReader video(file);
  std::vector<int> keyFrames;
  int frame = 0;
  for (; video.NextFrame(); ++frame) {
    const Picture picture(video.FrameImage());
    EXPECT_NEAR(video.FrameTime(), frame / 30.0, 1e-4);
    // The middle of the green square in a 720 x 180 picture: 0.15 * 180 = 27 pixels right of and
    // above (360, 90). The next check looks as far below the middle, at 90 - 27 = 63, where only
    // background shows.
    EXPECT_THAT(picture.At(387, 117), Near(kGreen)) << frame;
    EXPECT_THAT(picture.At(387, 63), Near(background)) << frame;
    if (video.IsKeyFrame()) keyFrames.push_back(frame);
  }
  // A file without frames passes the loop untouched, so only this count catches it.
  EXPECT_EQ(frame, count);
  return keyFrames;
}

// Four seconds are 120 frames, of which 119 reach the file. With an empty interval the key frames
// lie 90 frames, or 3 s, apart.
TEST_F(Recording, HoldsEveryFrameButTheFirstAndTheMicrophonesSound) {
  Announce(Req_StartRecording, "");
  EXPECT_THAT(TakeEvents(), ElementsAre("UIElementHide"));
  Step();
  EXPECT_THAT(TakeEvents(), ElementsAre("EndStartRecording"));
  StepSeconds(4);
  EXPECT_THAT(Picture::OfScreen().At(86, 26), Near(kGreen));
  const Bytes file = StopAndRead();
  EXPECT_THAT(TakeEvents(), ElementsAre("SuccessStopRecording", "UIElementShow"));
  EXPECT_FALSE(microphone->IsRunning());
  EXPECT_THAT(scannedUris, IsEmpty());

  EXPECT_THAT(CheckFrames(file, 119), ElementsAre(0, 90));
  const Sound sound = DecodeSound(file);
  EXPECT_NEAR(sound.Duration(), 4, 0.06);
  EXPECT_NEAR(std::ranges::max(sound.samples), 0.5, 0.15);
}

TEST_F(Recording, TakesTheHostsKeyFrameIntervalAndGoesOnWithoutAMicrophone) {
  // An interval that is not a number starts nothing and does not even hide the interface. Errors
  // up to here are taken, so that the last check sees only the microphone's.
  Announce(Req_StartRecording, "soon");
  EXPECT_THAT(TakeEvents(), IsEmpty());
  TakeErrors();

  // Dropping the fixture's pointer is enough to leave the recorder without a microphone. The
  // pictures are still recorded, and the file then has no sound to decode.
  microphone.reset();
  Record(2.5f, "1");
  const Bytes file = StopAndRead();
  EXPECT_THAT(CheckFrames(file, 74), ElementsAre(0, 30, 60));
  EXPECT_THROW(DecodeSound(file), Error);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("MediaRecorder or AudioRecorder is not found!")));
}

TEST_F(Recording, StopsByItselfAtTheLimitOfItsQuality) {
  // Half-second frames keep the test short: 20 s take 40 frames instead of 600.
  Time::SetFixedFrameTime(0.5f);
  for (const auto& [quality, seconds] : {std::pair("Normal", 20), {"High", 60}}) {
    // Clears the success of the previous round, which Await would otherwise take for this round's.
    TakeEvents();
    Announce(Req_ChangeVideoQuality, quality);
    Announce(Req_StartRecording, "");
    // No stop is requested: Await steps until the recording ends by itself, one half-second frame
    // past its limit.
    VideoReader video(ReadFile(Await(Cb_SuccessStopRecording)));
    EXPECT_NEAR(video.Duration(), seconds + 0.5, 0.05);
    EXPECT_EQ(video.Width(), rig->GetVideoRowResolution());
  }
}

TEST_F(Recording, KeepsItsSizeWhenTheWindowChangesAndTheRigFollowsOnceItEnds) {
  Record(1);
  Screen::SetSize(160, 80);
  StepSeconds(1.5f);
  // The rig's texture must keep its old size while frames are being recorded. It follows the
  // window only in a frame after the recording has ended.
  EXPECT_EQ(rig->RT()->Size(), Vec2i(160, 40));
  const Bytes file = StopAndRead();
  EXPECT_EQ(VideoReader(file).Height(), 180);
  CheckFrames(file, 74);

  Step();
  EXPECT_EQ(rig->RT()->Size(), Vec2i(160, 80));
  EXPECT_EQ(camera->targetTexture, rig->RT());
}

TEST_F(Recording, OneUnderASecondOrCancelledLeavesNoFile) {
  for (const auto& [seconds, end] : {std::pair(0.9f, Req_StopRecording), {2.0f, Req_CancelRecording}}) {
    Record(seconds);
    // The name has to be read while the recording runs, since its end deletes the file. The media
    // scanner is still told of the path afterwards.
    const std::string file = MediaFiles().at(0);
    Announce(end);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("UIElementHide", "EndStartRecording", "SuccessCancelRecording", "UIElementShow"));
    EXPECT_THAT(MediaFiles(), IsEmpty());
    EXPECT_EQ(scannedUris.back(), "file://" + (MediaFolder() / file).string());
    EXPECT_FALSE(microphone->IsRunning());
  }
}

TEST_F(Recording, WhenIdleAStopOrAPauseFailsAndACancelIsSilent) {
  Announce(Req_CancelRecording);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  Announce(Req_StopRecording);
  // Nothing in this test lifts the pause, and the start requested below only hides and shows the
  // interface again, without an EndStartRecording.
  scene->SetPaused(true);
  EXPECT_THAT(TakeEvents(), ElementsAre("FailStopRecording", "UIElementShow", "FailStopRecording", "UIElementShow"));

  Record(0.2f);
  EXPECT_THAT(TakeEvents(), ElementsAre("UIElementHide", "UIElementShow"));
}

TEST_F(Recording, ASecondStartOrAPauseStopsItAndFurtherStopsAreIgnored) {
  const std::function<void()> ends[] = {[] { Announce(Req_StartRecording, ""); }, [&] { scene->SetPaused(true); }};
  for (const auto& end : ends) {
    Record(1);
    end();
    // Drops what the ending itself announced. The success must not be among it: it comes in a
    // later frame, and Await below waits for it. The extra stop sent meanwhile adds no
    // FailStopRecording.
    TakeEvents();
    Announce(Req_StopRecording);
    CheckFrames(ReadFile(Await(Cb_SuccessStopRecording)), 29);
    EXPECT_THAT(TakeEvents(), ElementsAre("SuccessStopRecording", "UIElementShow"));
  }
}

TEST_F(Recording, APendingStartIsCancelledByWhateverComesInTheSameFrame) {
  const std::function<void()> interruptions[] = {[&] { rig->Start_Recording(3); }, [] { Announce(Req_StopRecording); },
                                                 [] { Announce(Req_CancelRecording); },
                                                 [&] { scene->SetPaused(true); }};
  for (const auto& interrupt : interruptions) {
    Announce(Req_StartRecording, "");
    interrupt();
    // The start would have taken effect in the first of these frames. That no EndStartRecording
    // appears shows that it was dropped and not merely delayed.
    Step(3);
    EXPECT_THAT(TakeEvents(), ElementsAre("UIElementHide", "SuccessCancelRecording", "UIElementShow"));
    EXPECT_FALSE(rig->isRecording());
  }
}

TEST_F(Recording, APhotoInItsMiddleSharesItsFramingAndLeavesItWhole) {
  Record(0.5f);
  const std::int64_t halfway = Time::Frame();
  // Neither request may touch the running recording: the photo keeps the video's width of 720 and
  // shows the square in the same place.
  Announce(Req_ChangeVideoQuality, "High");
  Announce(Req_SetSquareScreen);
  const Image photo = TakePhoto();
  EXPECT_EQ(photo.Width(), 720);
  EXPECT_THAT(Picture(photo).At(387, 117), Near(kGreen));
  StepSeconds(1);
  // The half second before the photo left 15 - 1 = 14 frames in the file. The photo takes a number
  // of frames not known beforehand, so the rest is counted by the clock, before StopAndRead steps
  // any further.
  const int frames = static_cast<int>(Time::Frame() - halfway) + 14;
  CheckFrames(StopAndRead(), frames);
}

TEST_F(Recording, FramesReadOnTheGlWorkerAreTheMainThreadsToTheByteAndInTheirOrder) {
  microphone.reset();
  constexpr int kShades = 8;
  // Each frame a shade of its own, so that a frame read late, twice or overwritten shows.
  const auto record = [&] {
    Announce(Req_StartRecording, "");
    for (int frame = 0; frame < 60; ++frame) {
      camera->backgroundColor = {0, 0, static_cast<float>(frame % kShades) / (kShades - 1), 1};
      Step();
    }
    return StopAndRead();
  };
  ASSERT_NE(GlWorker::Get(), nullptr);
  const Bytes onWorker = record();
  // The refusal comes before the stop, and the assertion confirms that no worker is available, so
  // that the second recording reads its frames on the main thread.
  GlWorker::RefuseSharedContexts(true);
  GlWorker::Stop();
  ASSERT_EQ(GlWorker::Get(), nullptr);
  const Bytes onMainThread = record();
  GlWorker::RefuseSharedContexts(false);
  GlWorker::Stop();
  EXPECT_TRUE(onWorker == onMainThread) << "the two recordings differ";

  VideoReader video(onWorker);
  std::optional<int> first;
  int frame = 0;
  for (; video.NextFrame(); ++frame) {
    // Rounds the blue channel back to its shade: shade 3 is drawn as 3/7, about 109 of 255, and
    // (109 * 7 + 127) / 255 gives 3 again. The sequence is checked from whichever shade the file
    // begins with.
    const int shade = (Picture(video.FrameImage()).At(387, 63).b * (kShades - 1) + 127) / 255;
    if (!first) first = shade;
    EXPECT_EQ(shade, (*first + frame) % kShades) << frame;
  }
  EXPECT_GE(frame, 55);
  TakeErrors();  // No microphone.
}

/// Keeps the GL worker on a read of its own until it is let go, so that the reads asked for after it come back late.
class WorkerHold {
 public:
  // The callback blocks the thread that runs it until LetGo. Testing the flag inside the wait also
  // covers a LetGo that comes before the callback has started.
  WorkerHold() {
    texture_->Clear();
    texture_->ReadRowsAsync({}, [this](PixelRows) {
      std::unique_lock lock(mutex_);
      letGo_.wait(lock, [this] { return isLetGo_; });
    });
  }
  // The order matters: waiting for the read before letting it go would never end. The wait itself
  // is needed because the callback uses this object's mutex and condition.
  ~WorkerHold() {
    LetGo();
    texture_->FinishReads();
  }
  WorkerHold(const WorkerHold&) = delete;
  WorkerHold& operator=(const WorkerHold&) = delete;

  // May be called more than once; the layout handler and the destructor both do so.
  void LetGo() {
    {
      const std::scoped_lock lock(mutex_);
      isLetGo_ = true;
    }
    letGo_.notify_all();
  }

 private:
  AssetRef<RenderTexture> texture_ = MakeAsset<RenderTexture>(2, 2);
  std::mutex mutex_;
  std::condition_variable letGo_;
  bool isLetGo_ = false;
};

TEST_F(Recording, AFrameThatTheWorkerReadsLateKeepsItsPlaceAmongTheSound) {
  ASSERT_NE(GlWorker::Get(), nullptr);
  // Each frame a shade of its own, and the tone in step with the frames, from its start in each recording.
  const auto record = [&](bool late) {
    // A new Hum starts its tone at zero. With the old one, the second recording would differ in
    // its sound even if every picture were in place.
    microphone = std::make_shared<Hum>();
    Microphone::SetDefault(microphone);
    TakeEvents();
    Announce(Req_StartRecording, "");
    std::optional<WorkerHold> hold;
    std::int64_t heldUntil = 0;
    // Every other frame's picture is read only once the next frame has committed its sound.
    scene->On(Phase::Layout).Connect(camera, [&] {
      if (hold && Time::Frame() >= heldUntil) hold->LetGo();
    });
    for (int frame = 0; frame < 60; ++frame) {
      camera->backgroundColor = {0, 0, static_cast<float>(frame % 8) / 7, 1};
      if (late && frame % 2 == 0) {
        hold.emplace();
        // Two frame numbers on, so the hold outlasts the even frame's own step. It ends in the odd
        // frame's layout or, at the latest, with the reset after that step.
        heldUntil = Time::Frame() + 2;
      }
      Step();
      if (frame % 2 == 1) hold.reset();
    }
    // The handler refers to locals of this lambda and must be gone before they are.
    scene->On(Phase::Layout).DisconnectAll(camera);
    return StopAndRead();
  };
  const Bytes inTime = record(false);
  const Bytes late = record(true);
  EXPECT_TRUE(late == inTime) << "the recordings differ";
  VideoReader video(late);
  std::optional<int> first;
  int frame = 0;
  for (; video.NextFrame(); ++frame) {
    const int shade = (Picture(video.FrameImage()).At(387, 63).b * 7 + 127) / 255;
    if (!first) first = shade;
    EXPECT_EQ(shade, (*first + frame) % 8) << frame;
  }
  // Of the 60 steps the first lets the start take effect and the next frame is not kept, which
  // leaves 58.
  EXPECT_EQ(frame, 58);
  EXPECT_NEAR(DecodeSound(late).Duration(), 2, 0.06);
}

TEST_F(Recording, NoFrameOfACancelledOneReachesTheNext) {
  Record(1.5f);
  Announce(Req_CancelRecording);
  // The cancelled recording was blue, so one of its frames turning up in the next file would fail
  // the check for red.
  camera->backgroundColor = {1, 0, 0, 1};
  Record(1);
  CheckFrames(StopAndRead(), 29, kRed);
}

TEST_F(Recording, AFinishThatWasCancelledLeavesTheNextRecordingAlone) {
  Record(1.5f);
  TakeEvents();
  Announce(Req_StopRecording);
  Announce(Req_CancelRecording);
  EXPECT_THAT(MediaFiles(), IsEmpty());
  Record(1);
  // One cancel was requested, but two are reported. Neither may end the new recording, and no
  // success may come from the old one, as StopAndRead would take it for its own.
  ASSERT_TRUE(StepUntil([&] { return host->Count(Cb_SuccessCancelRecording) == 2; }));
  EXPECT_EQ(host->Count(Cb_SuccessStopRecording), 0);
  EXPECT_TRUE(rig->isRecording());

  EXPECT_GT(VideoReader(StopAndRead()).Duration(), 0.9);
  EXPECT_EQ(MediaFiles().size(), 1u);
}

TEST_F(Recording, AFullDiskOrADeletedFolderEndsAsACancel) {
  const auto expectCancelledStop = [&] {
    // Clears any earlier UIElementShow, because the wait below is for that event: no success ever
    // comes here.
    TakeEvents();
    Announce(Req_StopRecording);
    Await(Cb_UIElementShow);
    EXPECT_THAT(TakeEvents(), ElementsAre("SuccessCancelRecording", "UIElementShow"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Finish writing error - ")));
  };
  {
    // The limit applies only within this block. 1.5 s is more than the second below which a stop
    // cancels anyway, so the cancel here comes from the failed write.
    const FileSizeLimit full(2000);
    Record(1.5f);
    expectCancelledStop();
  }
  EXPECT_THAT(MediaFiles(), IsEmpty());

  Record(1.5f);
  Announce(Req_DeleteAllMediaFiles);
  expectCancelledStop();
}

TEST_F(Recording, AnUnwritableFolderStartsNothingAndBringsTheInterfaceBack) {
  // A plain file takes the media folder's name, so the folder cannot be created.
  dataFolder.Write("QUORVA", "a file in the folder's place");
  Record(0.2f);
  EXPECT_THAT(TakeEvents(), ElementsAre("UIElementHide", "UIElementShow"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("did not start")));
  EXPECT_FALSE(rig->isRecording());
}

TEST_F(Recording, QuittingInItsMiddleLeavesNoFile) {
  Record(1.5f);
  host.reset();
  // Destroying the scene stands for quitting; neither a stop nor a cancel is sent. The fixture
  // still owns the microphone and can ask it afterwards.
  scene.reset();
  EXPECT_THAT(MediaFiles(), IsEmpty());
  EXPECT_FALSE(microphone->IsRunning());
}

TEST_F(Recording, APhotoDuringItLeavesTheInterfaceHiddenUntilItEnds) {
  Record(0.5f);
  // Removes the recording's own UIElementHide, so that the one expected below is the photo's.
  TakeEvents();
  Announce(Req_PhotoCapture);
  Await(Cb_EndPhotoCapture);
  // Gives a late UIElementShow time to appear, and brings the recording past one second so that
  // the stop succeeds.
  StepSeconds(0.7f);
  EXPECT_THAT(TakeEvents(), ElementsAre("UIElementHide", "EndPhotoCapture"));
  StopAndRead();
  EXPECT_THAT(TakeEvents(), ElementsAre("SuccessStopRecording", "UIElementShow"));
}

}  // namespace
}  // namespace quorva::test
