/*
 * Drives the audio code through whole scene frames and checks the samples, spectra and play
 * positions that come out. Tests that judge samples put a recording output in place of a device;
 * merely constructing it is enough for the mix to reach it. Sources are spawned from JSON text,
 * frames are stepped, and the expected levels are worked out by hand from clips of known shape.
 * Tests of timing run with no output, where the clock decides how many whole buffers are mixed.
 * The two history tests need no scene and push buffers straight into the ring.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <numbers>

#include "platform/assets/bundle.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/register_types.h"
#include "platform/audio/sound_history.h"
#include "platform/audio/speaker.h"
#include "platform/storage/files.h"
#include "tests/support/near.h"
#include "tests/support/scene/scene_test.h"
#include "tests/support/temp_folder.h"

namespace quorva::test {
namespace {

/// Plays a thirtieth of a second in every frame, as a device would, and keeps all that it was given.
class Tape final : public AudioOutput {
 public:
  std::size_t FramesWanted() override {
    // Each call moves the clock on by 1600 frames at 48000 Hz. Frames not yet delivered stay in
    // the difference, so a remainder smaller than a buffer is asked for again next time and not
    // lost.
    played_ += kSampleRate / 30;
    return played_ - given_;
  }
  void Play(std::span<const float> block) override {
    // Blocks hold whole buffers of interleaved samples, so a partial buffer from the mixer is an
    // error even where the levels are right.
    EXPECT_EQ(block.size() % (kBufferLength * kChannelCount), 0);
    given_ += block.size() / kChannelCount;
    samples.insert(samples.end(), block.begin(), block.end());
  }

  Vec2 At(double seconds) const {
    // Two samples make a frame, left first: 1.25 seconds is frame 60000, at indices 120000 and
    // 120001. The bounds-checked at() throws when the tape has not run that far.
    const auto frame = static_cast<std::size_t>(seconds * kSampleRate);
    return {samples.at(2 * frame), samples.at(2 * frame + 1)};
  }
  // The newest frame, left then right. At least one buffer must have been played, since an empty
  // vector has no end to step back from.
  Vec2 Last() const { return {samples.end()[-2], samples.back()}; }

  std::vector<float> samples;

 private:
  std::size_t played_ = 0;
  std::size_t given_ = 0;
};

/// Seconds of sound mixed in the first `frames` frames without an output: the whole buffers that the clock covered.
float MixedIn(int frames) {
  // A stepped frame is 1600 output frames. The integer division below drops the buffer that the
  // clock has begun but not yet covered.
  constexpr int kFrame = AudioOutput::kSampleRate / 30;
  return static_cast<float>(frames * kFrame / AudioOutput::kBufferLength * AudioOutput::kBufferLength) /
         AudioOutput::kSampleRate;
}

// The fixture that gives each test its clips. "level.wav" is one second of mono at a constant 0.5,
// so a heard level is 0.5 times the gains. "ramp.wav" is one second of stereo whose left channel
// equals the time in seconds and whose right stays at -0.25, so a sample tells both the play
// position and the channel.
class Audio : public SceneTest {
 protected:
  Audio() {
    // Comes first so that "AudioSource" and "AudioListener" in the spawned JSON can be resolved to
    // types.
    RegisterAudioTypes();
    AddResource("level.wav", AsText(EncodeWav({8000, 1, std::vector(8000, 0.5f)})));
    Sound ramp{8000, 2, {}};
    for (int i = 0; i < 8000; ++i) ramp.samples.insert(ramp.samples.end(), {i / 8000.0f, -0.25f});
    AddResource("ramp.wav", AsText(EncodeWav(ramp)));
  }

  /// A sine that repeats seamlessly when looped.
  void AddTone(const std::string& name, float hertz, float amplitude, int frames) {
    // It is seamless only if `frames` holds whole cycles: 440 Hz over 48000 frames makes 440 of
    // them, and 468.75 Hz over 4096 frames makes 40.
    Sound tone{AudioOutput::kSampleRate, 1, {}};
    for (int i = 0; i < frames; ++i) {
      tone.samples.push_back(amplitude * std::sin(2 * std::numbers::pi_v<float> * hertz * i / tone.sampleRate));
    }
    AddResource(name, AsText(EncodeWav(tone)));
  }

  // Spawns an object whose one listed component is a source and returns that source. `fields` is
  // raw JSON put after the type, so it must be a valid list of members; the doubled braces are
  // fmt's escape for single ones. Unless "playOnAwake" is false, the source starts by itself.
  Ref<AudioSource> Source(std::string_view fields) {
    return Spawn(fmt::format(R"({{"components": [{{"$type": "AudioSource", {}}}]}})", fields))
        ->GetComponent<AudioSource>();
  }
};

auto Sounds(float left, float right) { return Near(Vec2(left, right), 0.002f); }

// The task writes through `bundle` when the opening is done, so the caller's variable must outlive
// it. The path is taken by value because a coroutine may still need it after the caller's
// temporary is gone.
Task OpenInto(Shared<Bundle>& bundle, std::filesystem::path file) { bundle = co_await Bundle::OpenAsync(file); }

// Opens one bundle twice, at once and then through a task, and expects the same samples and the
// same errors both ways.
TEST_F(Audio, ABundlesSoundsDecodedAheadLoadAsOnesDecodedWhenLoaded) {
  const Sound ramp{8000, 2, {0.5f, -0.25f, 0.75f, 0, -1, 1}};
  const std::filesystem::path file = dataFolder / "sounds.bundle";
  // The bad asset is 64 bytes of 7, which has no WAV header, so decoding it must fail. The good
  // one is stored as "Ramp" but asked for as "ramp", so names are matched without regard to case.
  Bundle::Write(file, {.assets = {{"Ramp", "ramp.wav"}, {"Bad", "bad.wav"}}},
                {{"ramp.wav", EncodeWav(ramp)}, {"bad.wav", Bytes(64, 7)}});
  std::vector<std::string> errors[2];
  for (const bool ahead : {false, true}) {
    Shared<Bundle> bundle;
    if (ahead) {
      StartOwnerlessTask(OpenInto(bundle, file));
      // The task finishes over later frames, so the scene is stepped until it has filled in the
      // bundle.
      ASSERT_TRUE(StepUntil([&] { return bool(bundle); }));
    } else {
      bundle = Bundle::Open(file);
    }
    const auto clip = bundle->LoadNamed<AudioClip>("ramp");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Data().channelCount, 2);
    EXPECT_THAT(clip->Data().samples, testing::Pointwise(testing::FloatNear(1e-4f), ramp.samples));
    EXPECT_FALSE(bundle->LoadNamed<AudioClip>("bad"));
    // Taken in each pass, so that the two lists can be compared; false and true serve as indices 0
    // and 1.
    errors[ahead] = TakeErrors();
    bundle->Unload(true);
  }
  EXPECT_THAT(errors[true], testing::ElementsAre(testing::HasSubstr("bad.wav")));
  EXPECT_EQ(errors[true], errors[false]);
}

// An 8000 Hz clip played at 48000 Hz must keep its timing: at 0.3 seconds the left channel reads
// 0.3, and at 1.01 seconds the clip is over and silence follows.
TEST_F(Audio, ResamplesAClipAndEndsOrLoopsIt) {
  Tape tape;
  const Ref<AudioSource> source = Source(R"("clip": "ramp.wav")");
  StepSeconds(1.5f);
  EXPECT_THAT(tape.At(0.3), Sounds(0.3f, -0.25f));
  EXPECT_THAT(tape.At(0.91), Sounds(0.91f, -0.25f));
  EXPECT_THAT(tape.At(1.01), Sounds(0, 0));

  // Clearing the samples makes At() count from here, while the tape's own counters run on and the
  // pacing is undisturbed.
  tape.samples.clear();
  source->loop = true;
  source->Play();
  StepSeconds(1.5f);
  // A second and a quarter into a looped one-second ramp is a quarter into its second round.
  EXPECT_THAT(tape.At(1.25), Sounds(0.25f, -0.25f));
  EXPECT_LT(source->Time(), source->Clip()->Length());
}

// A clip at the output's rate plays frame for frame, a buffer's end and the clip's wrap or end falling anywhere.
TEST_F(Audio, AClipAtTheOutputsRatePlaysFrameForFrameToItsEndOrRoundAgain) {
  constexpr int kFrames = 1500;  // Neither a buffer's length nor a multiple of it.
  for (const int channels : {1, 2}) {
    for (const bool loop : {false, true}) {
      Sound sound{AudioOutput::kSampleRate, channels, {}};
      // A sawtooth from -0.4 to 0.596, inside the range that is not clipped. Its period of 997
      // does not divide the clip's length, so a wrap at the wrong frame shows as a wrong value.
      for (int i = 0; i < kFrames * channels; ++i) sound.samples.push_back(static_cast<float>(i % 997) / 1000 - 0.4f);
      const std::string name = fmt::format("clip{}{}.wav", channels, loop);
      AddResource(name, AsText(EncodeWav(sound)));
      Tape tape;
      const Ref<AudioSource> source = Source(fmt::format(R"("clip": "{}", "loop": {})", name, loop));
      StepSeconds(0.2f);
      // More than twice the clip's length, so the loop has wrapped at least once, or silence has
      // followed the end for as long as the clip lasted.
      ASSERT_GT(tape.samples.size(), 2u * 2 * kFrames);
      // Compared with the decoded clip and not with `sound`, so that rounding in the WAV encoding
      // does not count against the mixer.
      const Sound& played = source->Clip()->Data();
      for (std::size_t frame = 0; frame < tape.samples.size() / 2; ++frame) {
        // Frame 1600 is frame 100 of the second round when looped, and past the end, thus silent,
        // when not. For a mono clip the right sample below has the same index as the left.
        const std::size_t at = loop ? frame % kFrames : frame;
        const float left = at < kFrames ? played.samples[at * channels] : 0;
        const float right = at < kFrames ? played.samples[at * channels + channels - 1] : 0;
        // Neighbouring frames differ by a thousandth; the clock's rounding moves a sample by far less.
        ASSERT_NEAR(tape.samples[2 * frame], left, 1e-5f) << channels << loop << " at " << frame;
        ASSERT_NEAR(tape.samples[2 * frame + 1], right, 1e-5f) << channels << loop << " at " << frame;
      }
      // The next case's tape must hear its own source alone.
      Destroy(source->Owner());
    }
  }
}

TEST_F(Audio, MultipliesTheVolumesOfSourceGroupsAndListenerAndClipsTheSum) {
  Tape tape;
  // The volume of 7 counts as 1, and the groups multiply down the tree, 0.8 for Master and 0.5 for
  // BGM: 0.5 * 1 * 0.8 * 0.5 = 0.2.
  const Ref<AudioSource> source = Source(R"("clip": "level.wav", "volume": 7, "outputGroup": "BGM", "outputMixer": {
      "groups": [{"name": "Master", "volume": 0.8, "groups": [{"name": "Effects"}, {"name": "BGM", "volume": 0.5}]}]})");
  Step();
  EXPECT_THAT(tape.Last(), Sounds(0.2f, 0.2f));

  // A group name that the mixer does not have leaves the source without any group's volume: 0.5 *
  // 0.5 * 0.4 = 0.1.
  source->outputGroup = "Missing";
  source->SetVolume(0.5f);
  AudioListener::SetVolume(0.4f);
  Step();
  EXPECT_THAT(tape.Last(), Sounds(0.1f, 0.1f));

  AudioListener::SetVolume(1);
  // The source alone gives 0.25 now; with five more copies of the clip on top the sum passes 1 and
  // is cut there.
  for (int i = 0; i < 5; ++i) source->PlayOneShot(source->Clip());
  Step();
  EXPECT_THAT(tape.Last(), Sounds(1, 1));
}

// Where every source is silent, sound that no source holds (a video's) is mixed still, after the volume.
TEST_F(Audio, SoundOfTheMixItselfIsHeardWhileEverySourceIsSilent) {
  Tape tape;
  const Ref<AudioSource> source = Source(R"("clip": "level.wav", "playOnAwake": false)");
  Step();
  EXPECT_THAT(tape.Last(), Sounds(0, 0));
  const Ref<SceneObject> video = Spawn(R"({"name": "Video"})");
  // The connection is tied to `video`, so destroying that object below ends its sound. The
  // callback adds to the block and does not assign, which keeps what is already mixed.
  AudioSystem::Get().mixing.Connect(video, [](const MixBlock& block) {
    for (float& sample : block.samples) sample += 0.5f;
  });
  AudioListener::SetVolume(0.4f);
  Step();
  // The callback's 0.5 is scaled by the listener's 0.4 like any source's sound.
  EXPECT_THAT(tape.Last(), Sounds(0.2f, 0.2f));
  std::vector<float> heard(64);
  // A constant level has frequency 0, so it shows up in bin 0 at its own height.
  AudioListener::GetSpectrum(heard, 1, FftWindow::Blackman);
  EXPECT_NEAR(heard[0], 0.2f, 1e-4f) << "the listener's history holds it";
  Destroy(video);
  // Several frames are needed for silence to push the old sound out of the history; only then does
  // the spectrum read exactly 0.
  Step(3);
  EXPECT_THAT(tape.Last(), Sounds(0, 0));
  AudioListener::GetSpectrum(heard, 1, FftWindow::Blackman);
  EXPECT_EQ(*std::ranges::max_element(heard), 0);
  source->Play();
  Step();
  EXPECT_THAT(tape.Last(), Sounds(0.2f, 0.2f));
}

// The first source to sound in a buffer writes it and the rest add to it; in a buffer where none sounds there is only
// the mix's own sound. Whatever a buffer held before, none of it is heard again.
TEST_F(Audio, EachBufferHoldsOnlyWhatSoundsInIt) {
  Tape tape;
  const Ref<AudioSource> first = Source(R"("clip": "level.wav", "volume": 0.4, "loop": true)");
  const Ref<AudioSource> second = Source(R"("clip": "level.wav", "volume": 0.2, "loop": true)");
  const Ref<SceneObject> video = Spawn(R"({"name": "Video"})");
  // Captured by reference, so changing it between steps changes what the callback adds to later
  // blocks.
  float fromVideo = 0;
  AudioSystem::Get().mixing.Connect(video, [&](const MixBlock& block) {
    for (float& sample : block.samples) sample += fromVideo;
  });
  // Makes a change, steps one frame and checks every sample mixed since, not just the last, so a
  // leftover anywhere in a buffer is caught. A failed assertion leaves only this lambda, and the
  // later calls still run.
  const auto hears = [&](const std::function<void()>& change, float level) {
    change();
    const std::size_t before = tape.samples.size();
    Step();
    ASSERT_GT(tape.samples.size(), before);
    for (std::size_t i = before; i < tape.samples.size(); ++i) ASSERT_NEAR(tape.samples[i], level, 1e-5f) << i;
  };
  // 0.5 * 0.4 + 0.5 * 0.2 = 0.3; each source's share then falls away or returns as it is stopped
  // or played.
  hears([] {}, 0.3f);
  hears([&] { first->Stop(); }, 0.1f);
  hears([&] { second->Stop(); }, 0);
  hears([&] { fromVideo = 0.25f; }, 0.25f);
  hears([&] { second->Play(); }, 0.35f);
  hears([&] { second->Stop(); }, 0.25f);
  hears([&] { fromVideo = 0; }, 0);
}

TEST_F(Audio, PlacesASpatialSourceRelativeToTheListener) {
  Tape tape;
  const Ref<AudioSource> source = Source(R"("clip": "level.wav", "spatialBlend": 1, "maxDistance": 10)");
  // Turned by 90 degrees about the vertical, the listener faces along +x, and +z is to its left.
  Spawn(R"({"position": [0, 0, 1], "rotation": [0, 90, 0], "components": [{"$type": "AudioListener"}]})");
  // The level falls as one over the distance: 4 away gives 0.5 / 4 = 0.125. Nearer than 1 it does
  // not rise above 0.5, and beyond maxDistance it falls no further, so 50 away sounds like 10. Two
  // to the left gives 0.25 in the left ear alone, and a source at the listener's own place has no
  // direction and is centred.
  const std::pair<Vec3, Vec2> cases[] = {
      {{0.5f, 0, 1}, {0.5f, 0.5f}}, {{4, 0, 1}, {0.125f, 0.125f}}, {{50, 0, 1}, {0.05f, 0.05f}},
      {{0, 0, 3}, {0.25f, 0}},      {{0, 0, 1}, {0.5f, 0.5f}},
  };
  for (const auto& [position, heard] : cases) {
    source->GetTransform()->SetPosition(position);
    Step();
    EXPECT_THAT(tape.Last(), Sounds(heard.x, heard.y)) << ToString(position);
  }
}

TEST_F(Audio, AFilterTakesWholeBuffersOfItsSourceAfterVolumeAndPanningAndIsHeard) {
  Tape tape;
  const Ref<AudioSource> filtered = Source(R"("clip": "level.wav", "volume": 0.5, "spatialBlend": 1, "loop": true)");
  filtered->GetTransform()->SetPosition({0, 0, 3});
  Spawn(R"({"position": [0, 0, 1], "rotation": [0, 90, 0], "components": [{"$type": "AudioListener"}]})");
  Source(R"("clip": "level.wav", "volume": 0.2, "loop": true)");

  int calls = 0;
  std::vector<Vec2> seen;
  // Runs inside the mix on this source's own sound, and what it writes there is what gets heard.
  // The left channel is computed from the input and the right overwritten, so the test can tell
  // both that the input arrived and that the output was used.
  filtered->filter = [&](std::span<float> samples, int channelCount) {
    ++calls;
    ASSERT_EQ(channelCount, 2);
    ASSERT_EQ(samples.size(), AudioOutput::kBufferLength * 2);
    seen.emplace_back(samples[0], samples[1]);
    for (std::size_t i = 0; i < samples.size(); i += 2) samples[i] = 0.3f - samples[i], samples[i + 1] = -0.5f;
  };
  Step(30);
  // One call for each buffer on the tape, none skipped and none doubled.
  ASSERT_EQ(std::size_t(calls) * AudioOutput::kBufferLength * 2, tape.samples.size());
  // Thirty steps are one second, of which less than a buffer may still be outstanding.
  EXPECT_GE(tape.samples.size(), (AudioOutput::kSampleRate - AudioOutput::kBufferLength) * 2);
  // Half the level, at half volume, from the listener's left; the other source is not in it.
  EXPECT_THAT(seen.back(), Sounds(0.125f, 0));
  // The filter's result plus the other source's 0.5 * 0.2 = 0.1 on each side.
  EXPECT_THAT(tape.Last(), Sounds(0.3f - 0.125f + 0.1f, -0.5f + 0.1f));

  filtered->Pause();
  Step(3);
  // Counted a few frames after the pause; from then on the filter must not be called, while the
  // other source plays on.
  const int paused = calls;
  Step(3);
  EXPECT_EQ(calls, paused);
  EXPECT_THAT(tape.Last(), Sounds(0.1f, 0.1f));
}

// Index of the highest bin, the first one where several are equal.
std::size_t Peak(std::span<const float> bins) { return std::ranges::max_element(bins) - bins.begin(); }

TEST_F(Audio, SpectraOfTheListenerAndOfASourcePeakAtATonesBinWithOrWithoutADevice) {
  AddTone("a440.wav", 440, 0.5f, AudioOutput::kSampleRate);
  // 48000 / 1024 Hz a bin, in the source's spectrum of 512 bins, and half that in the listener's of 1024.
  AddTone("centred.wav", 10 * 46.875f, 0.25f, 4096);
  for (const bool device : {false, true}) {
    SCOPED_TRACE(device ? "with a device" : "without a device");
    // SDL's dummy driver takes sound at a device's pace without needing any hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::unique_ptr<AudioOutput> speaker = device ? OpenSpeaker() : nullptr;
    ASSERT_EQ(bool(speaker), device);
    const Ref<AudioSource> source = Source(R"("clip": "a440.wav", "loop": true)");
    // Counts the buffers mixed, since a device takes them at its own pace.
    const Ref<AudioSource> metronome = Source(R"("clip": "level.wav", "volume": 0, "loop": true)");
    int buffers = 0;
    // A source at volume 0 is still mixed, so its filter is called for each buffer and serves as a
    // counter.
    metronome->filter = [&](std::span<float>, int) { ++buffers; };
    const auto mixTwoBuffers = [&] {
      // Two buffers fill the listener's whole history, so what was heard before the latest change
      // no longer colours its spectrum.
      buffers = 0;
      return StepUntil([&] { return buffers >= 2; });
    };
    std::vector<float> heard(1024), played(512);
    ASSERT_TRUE(mixTwoBuffers());
    AudioListener::GetSpectrum(heard, 0, FftWindow::BlackmanHarris);
    source->GetSpectrum(played, 0, FftWindow::Blackman);
    EXPECT_EQ(Peak(heard), 19);  // 440 / 23.4375 = 18.8
    EXPECT_EQ(Peak(played), 9);  // 440 / 46.875 = 9.4
    EXPECT_GT(heard[19], 0.3f);
    // Blackman-Harris leaks far less into bins well away from the tone.
    std::vector<float> blackman(1024);
    AudioListener::GetSpectrum(blackman, 0, FftWindow::Blackman);
    // Bin 26 is seven bins above the peak, where only the window's leakage is left to measure.
    EXPECT_LT(heard[26], 0.1f * blackman[26]);

    source->SetClip(Resources::Load<AudioClip>("centred.wav"));
    source->Play();
    ASSERT_TRUE(mixTwoBuffers());
    AudioListener::GetSpectrum(heard, 1, FftWindow::BlackmanHarris);
    source->GetSpectrum(played, 0, FftWindow::Blackman);
    // 468.75 Hz falls exactly on bin 20 of 1024 and bin 10 of 512, so the peak bin reads the
    // tone's full amplitude. The 440 Hz tone lies between bins and reads lower.
    EXPECT_NEAR(heard[20], 0.25f, 0.002f);
    EXPECT_NEAR(played[10], 0.25f, 0.002f);
    EXPECT_LT(played[30], 1e-4f);

    source->Stop();
    ASSERT_TRUE(mixTwoBuffers());
    source->GetSpectrum(played, 0, FftWindow::Blackman);
    EXPECT_EQ(*std::ranges::max_element(played), 0);
    // The metronome's filter writes to `buffers`, a local of this pass, so it must go before the
    // pass ends.
    Destroy(metronome);
    Destroy(source);
    Step();
  }
  // A spectrum of 100 bins is refused, though 64, 512 and 1024 are accepted; a channel must be 0
  // or 1.
  std::vector<float> odd(100);
  EXPECT_THROW(AudioListener::GetSpectrum(odd, 0, FftWindow::Blackman), Error);
  std::vector<float> right(64);
  EXPECT_THROW(AudioListener::GetSpectrum(right, 2, FftWindow::Blackman), Error);
}

// The history is a ring, overwritten buffer by buffer: whatever came before its latest frames, their spectrum is the
// same to the bit; it is taken afresh once anything has come in, and silence reads 0 only once it fills the history.
/// Two channels of tones, the second with a constant under it.
std::vector<float> Tones(std::size_t frames, float left, float right) {
  std::vector<float> samples;
  for (std::size_t i = 0; i < frames; ++i) {
    // Time in seconds, which makes `left` and `right` angular frequencies in radians per second:
    // 3000 is about 477 Hz.
    const auto t = static_cast<float>(i) / AudioOutput::kSampleRate;
    samples.insert(samples.end(), {0.5f * std::sin(left * t), 0.25f * std::cos(right * t) + 0.1f});
  }
  return samples;
}

TEST(SoundHistory, TheSpectrumIsOfTheLatestFramesWhateverCameBefore) {
  const auto sound = Tones;
  constexpr std::size_t kBuffer = AudioOutput::kBufferLength;
  const std::vector<float> a = sound(kBuffer, 3000, 700), b = sound(kBuffer, 9000, 1300);
  SoundHistory fresh, used;
  // Two buffers fill this ring exactly from its start, which makes it the reference for the other,
  // whose same last two buffers lie at different positions.
  fresh.Push(a);
  fresh.Push(b);
  used.Push(sound(300, 500, 500));  // The buffers that follow wrap around the end of the ring.
  used.Push(sound(kBuffer, 20000, 100));
  used.Push(a);
  std::vector<float> before(512), after(512);
  // Taken before the last push so that a result remembered from here would be noticed if it were
  // handed out again afterwards.
  used.Spectrum(before, 0, FftWindow::Blackman);
  used.Push(b);
  used.Spectrum(after, 0, FftWindow::Blackman);
  EXPECT_NE(before, after) << "a spectrum taken again after a push is new";
  for (const std::size_t bins : {64, 512, 1024}) {
    for (const int channel : {0, 1}) {
      for (const FftWindow window : {FftWindow::Blackman, FftWindow::BlackmanHarris}) {
        SCOPED_TRACE(fmt::format("{} bins of channel {}", bins, channel));
        std::vector<float> expected(bins), measured(bins), again(bins);
        fresh.Spectrum(expected, channel, window);
        used.Spectrum(measured, channel, window);
        // Asked for twice with nothing pushed between, the spectrum must not change by a single
        // bit.
        used.Spectrum(again, channel, window);
        EXPECT_EQ(measured, expected);
        EXPECT_EQ(again, expected);
        EXPECT_GT(*std::ranges::max_element(measured), 0.05f);
      }
    }
  }

  std::vector<float> bins(1024);
  // One call stands for one buffer of silence, half of what the ring holds.
  used.PushSilence();
  used.Spectrum(bins, 1, FftWindow::Blackman);
  EXPECT_GT(bins[0], 0.01f) << "half of the history still holds sound";
  used.PushSilence();
  EXPECT_TRUE(used.IsSilent());
  used.Spectrum(bins, 1, FftWindow::Blackman);
  EXPECT_EQ(*std::ranges::max_element(bins), 0);
  // Sound after silence must read as if the silence had never been, again to the bit.
  used.Push(a);
  used.Push(b);
  used.Spectrum(bins, 1, FftWindow::Blackman);
  std::vector<float> expected(1024);
  fresh.Spectrum(expected, 1, FftWindow::Blackman);
  EXPECT_EQ(bins, expected);
}

// A stretch kept for single bins reads, bin by bin, what the whole spectrum read when it was kept, to about a float's
// rounding, however the history moves on after.
TEST(SoundHistory, AKeptStretchsBinsAreTheSpectrumsOfWhenItWasKept) {
  constexpr std::size_t kBuffer = AudioOutput::kBufferLength;
  SoundHistory history;
  history.Push(Tones(300, 500, 500));  // The stretch wraps around the end of the ring.
  history.Push(Tones(kBuffer, 3000, 700));
  history.Push(Tones(kBuffer, 9000, 1300));
  for (const std::size_t bins : {64, 1024}) {
    for (const int channel : {0, 1}) {
      for (const FftWindow window : {FftWindow::Blackman, FftWindow::BlackmanHarris}) {
        SCOPED_TRACE(fmt::format("{} bins of channel {}", bins, channel));
        std::vector<float> expected(bins);
        history.Spectrum(expected, channel, window);
        // One stretch starts empty and the other is made with its size given; Take() must fill
        // either.
        WindowedSound kept;
        history.Take(kept, bins, channel, window);
        // Pushing into a copy leaves `history` as it was for the cases that follow.
        SoundHistory moved = history;
        moved.Push(Tones(kBuffer, 20000, 100));
        WindowedSound again(bins);
        moved.Take(again, bins, channel, window);
        const float peak = *std::ranges::max_element(expected);
        ASSERT_GT(peak, 0.05f);
        float apart = 0;
        for (std::size_t k = 0; k < bins; ++k) {
          // The tolerance is relative to the highest bin, since rounding in a sum grows with its
          // largest terms and not with the small bin being read.
          EXPECT_NEAR(kept.Bin(k), expected[k], 2e-6f * peak) << "bin " << k;
          // The largest difference in any bin between the old stretch and one taken after the
          // push. Without it, the match above would prove little if the push had changed nothing.
          apart = std::max(apart, std::abs(again.Bin(k) - kept.Bin(k)));
        }
        EXPECT_GT(apart, 0.01f) << "the new sound's, not the kept";
        // The valid bins run from 0 to one less than the count.
        EXPECT_THROW((void)kept.Bin(bins), Error);
      }
    }
  }
  WindowedSound silent;
  EXPECT_THROW(history.Take(silent, 100, 0, FftWindow::Blackman), Error);
  EXPECT_THROW(history.Take(silent, 64, 2, FftWindow::Blackman), Error);
  // A history that has had nothing pushed reads as silence and is no error.
  SoundHistory().Take(silent, 512, 1, FftWindow::Blackman);
  EXPECT_EQ(silent.Bin(0), 0);
  EXPECT_EQ(silent.Bin(511), 0);
}

TEST_F(Audio, WithoutAnOutputASourceFollowsTheClockAndStaysAtItsEnd) {
  const Ref<AudioSource> source = Source(R"("clip": "level.wav", "playOnAwake": false)");
  // The clock runs for five frames before the source starts, so playing does not begin at zero.
  Step(5);
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  Step(15);
  // Whole buffers are counted from the start of the test, so the time played is a difference of
  // two counts; MixedIn(15) could be a buffer off.
  EXPECT_NEAR(source->Time(), MixedIn(20) - MixedIn(5), 1e-4f);

  AudioListener::SetPaused(true);
  // Two seconds, twice the clip's length: a source that moved on while the listener is paused
  // would have ended.
  Step(60);
  EXPECT_TRUE(source->IsPlaying());
  AudioListener::SetPaused(false);
  AudioListener::SetVolume(0);
  // With the 15 frames before the pause this makes 31, or 1.03 seconds, just past the clip's end.
  // Volume 0 silences the source but does not hold it back.
  Step(16);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Time(), source->Clip()->Length());
}

TEST_F(Audio, PlayResumesAfterAPauseOrASeekAndOtherwiseRestarts) {
  const Ref<AudioSource> source = Source(R"("clip": "level.wav")");
  Step(6);
  source->Pause();
  Step(6);
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  // The six paused frames add nothing, and Play() goes on from where Pause() left off.
  EXPECT_NEAR(source->Time(), MixedIn(6), 1e-4f);

  source->SetTime(0.7f);
  // The source is already playing, but the seek just before makes this call keep the new position.
  source->Play();
  Step(3);
  // Twelve frames had passed at the seek and fifteen have now, so only the buffers completed
  // between them are added.
  EXPECT_NEAR(source->Time(), 0.7f + MixedIn(15) - MixedIn(12), 1e-4f);
  // With neither a pause nor a seek since the last call, Play() goes back to the start.
  source->Play();
  EXPECT_EQ(source->Time(), 0);

  source->SetEnabled(false);
  // On a disabled source Play() has no effect.
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Audio, ABrokenFileIsLoggedAndAbsent) {
  // It opens with the Ogg signature, so the failure comes from what should follow it.
  AddResource("broken.ogg", "OggS, and then nothing of the kind");
  EXPECT_FALSE(Resources::Load<AudioClip>("broken.ogg"));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken.ogg")));
}

TEST_F(Audio, TheSpeakerSetsThePaceAndItsAbsenceCostsOneLine) {
  // SDL has no driver of this name, so opening fails whatever machine the test runs on. The result
  // is null and one line in the log.
  setenv("SDL_AUDIODRIVER", "none of those", 1);
  EXPECT_FALSE(OpenSpeaker());
  EXPECT_EQ(log.Count("No sound device"), 1);

  // A sound library that cannot find its device says why on standard error by itself; it must not.
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  setenv("AUDIODEV", "no such device", 1);
  const TempFolder folder;
  // The redirection is done on the descriptor because a C library writes there directly, past any
  // C++ stream. The duplicate keeps the real standard error so that it can be put back.
  const int kept = dup(STDERR_FILENO);
  const int captured = open((folder.Path() / "stderr").c_str(), O_WRONLY | O_CREAT, 0600);
  dup2(captured, STDERR_FILENO);
  EXPECT_FALSE(OpenSpeaker());
  // Put back before the checks below, so that nothing else ends up in the captured file.
  dup2(kept, STDERR_FILENO);
  close(captured);
  close(kept);
  unsetenv("AUDIODEV");
  EXPECT_EQ(ReadTextFile(folder.Path() / "stderr"), "");
  // The log's count covers the whole test, so 2 means one line for each failed opening.
  EXPECT_EQ(log.Count("No sound device"), 2);

  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::unique_ptr<AudioOutput> speaker = OpenSpeaker();
  ASSERT_TRUE(speaker);
  const Ref<AudioSource> source = Source(R"("clip": "level.wav")");
  Step();
  // It keeps whole buffers queued.
  EXPECT_NEAR(source->Time(), float{AudioOutput::kBufferCount * AudioOutput::kBufferLength} / AudioOutput::kSampleRate,
              1e-4f);
  // From here on, time advances only as the device drains its queue, so the number of frames
  // needed is not fixed.
  EXPECT_TRUE(StepUntil([&] { return source->Time() > 0.2f; }));
}

}  // namespace
}  // namespace quorva::test
