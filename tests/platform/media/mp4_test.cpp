/*
 * Feeds pictures and sound with known contents into Mp4Writer, then mostly reads the finished file
 * back with VideoReader and DecodeSound to check times, colours and levels. The fixture gives each
 * test its own folder and a writer already open on a file there. Tests commit frames and samples
 * first and call Finish last, since that is where failures met while encoding or writing are
 * expected to surface. Several tests make writers of their own where the format, the policy on
 * falling behind or the lifetime matters.
 */
#include <gmock/gmock.h>

#include <thread>

#include "platform/base/error.h"
#include "platform/media/mp4_writer.h"
#include "platform/media/sound.h"
#include "platform/media/video_reader.h"
#include "platform/storage/files.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/pixel_near.h"
#include "tests/support/temp_folder.h"

namespace quorva::test {
namespace {

using namespace std::chrono_literals;

constexpr Pixel kGreen{30, 200, 60, 255};
constexpr Pixel kRed{220, 30, 20, 255};
constexpr Mp4Format kFormat{.width = 66, .height = 96, .keyFrameInterval = 1};

class Mp4 : public testing::Test {
 protected:
  /// Green above red, at 20 frames a second.
  void CommitFrames(int count) {
    // The buffer starts red and its first half is overwritten, so rows 0 to 47 of the 96 are
    // green. Times start from 0 in each call, so a second call goes back in time.
    Image image(kFormat.width, kFormat.height, kRed);
    std::ranges::fill(image.Pixels().first(image.Pixels().size() / 2), kGreen);
    for (int i = 0; i < count; ++i) writer.CommitFrame(image, i * 50ms);
  }

  /// Half a second of a tone in the left channel only.
  void CommitTone(std::chrono::nanoseconds time) {
    // The samples are interleaved: for two channels, sampleRate values are sampleRate / 2 frames,
    // hence half a second. Only even indices are written, which leaves the right channel at zero.
    std::vector<float> samples(kFormat.sampleRate);
    for (std::size_t i = 0; i < samples.size(); i += 2) samples[i] = 0.5f * std::sin(0.03f * i);
    writer.CommitSamples(samples, time);
  }

  // The order of these three matters: path is built from folder, and writer from path. Destruction
  // runs the other way, so the writer is gone before its folder is.
  TempFolder folder;
  std::filesystem::path path = folder / "a: video.mp4";
  Mp4Writer writer{path, kFormat, Mp4Writer::WhenBehind::Wait};
};

// Gives the highest positive sample of one channel in the 1000 frames from the given time. The
// index 2 * i + channel assumes stereo, and at() throws if the sound ends too early. CommitTone
// advances 0.06 radians a frame, so the window spans about nine periods and surely meets a crest.
float PeakAt(const Sound& sound, double seconds, int channel) {
  const auto start = static_cast<std::size_t>(seconds * sound.sampleRate);
  float peak = 0;
  for (std::size_t i = start; i < start + 1000; ++i) peak = std::max(peak, sound.samples.at(2 * i + channel));
  return peak;
}

TEST_F(Mp4, KeepsEveryFrameWithItsTimeAndColoursAndCountsKeyFramesInSeconds) {
  CommitFrames(50);
  // This frame has time 0 after one at 2450 ms. It must be left out without an error, which is why
  // 50 frames are expected below and not 51.
  CommitFrames(1);  // Back in time.
  writer.Finish();

  VideoReader video(ReadFile(path));
  EXPECT_EQ(video.CodecName(), "h264");
  EXPECT_NEAR(video.Duration(), 2.5, 0.03);
  std::vector<int> keyFrames;
  int count = 0;
  for (; video.NextFrame(); ++count) {
    EXPECT_NEAR(video.FrameTime(), count * 0.05, 1e-4);
    if (video.IsKeyFrame()) keyFrames.push_back(count);
    const Image frame = video.FrameImage();
    // Both points lie at the picture's outer columns, 65 and 0, so a picture cropped or shifted
    // sideways would show. Rows 10 and 90 stay well away from the colour border at row 48.
    EXPECT_THAT(frame.At(65, 10), Near(kGreen));
    EXPECT_THAT(frame.At(0, 90), Near(kRed));
  }
  EXPECT_EQ(count, 50);
  // An interval of 1 is one second, which at 50 ms a frame is 20 frames.
  EXPECT_THAT(keyFrames, testing::ElementsAre(0, 20, 40));
  // No samples were committed, so the file must hold no sound that can be decoded.
  EXPECT_THROW(DecodeSound(ReadFile(path)), Error);
}

TEST_F(Mp4, JoinsSoundDespiteJitterAndFillsARealGapWithSilence) {
  CommitFrames(2);
  CommitTone(0ms);
  // The first tone ends at 500 ms, so this one comes 40 ms late. That counts as jitter and the two
  // are joined, which the peak at 0.51 s shows. The next tone leaves about half a second open, and
  // that gap must stay silent for the tone to sound at 1.6 s.
  CommitTone(540ms);
  CommitTone(1500ms);
  writer.Finish();

  const Sound sound = DecodeSound(ReadFile(path));
  EXPECT_NEAR(sound.Duration(), 2.0, 0.03);
  EXPECT_NEAR(PeakAt(sound, 0.51, 0), 0.5, 0.1);
  EXPECT_NEAR(PeakAt(sound, 1.2, 0), 0.0, 0.01);
  EXPECT_NEAR(PeakAt(sound, 1.6, 0), 0.5, 0.1);
  EXPECT_NEAR(PeakAt(sound, 1.6, 1), 0.0, 0.05);
}

TEST_F(Mp4, ALateFrameKeepsItsPlaceAmongTheSoundAndOneNeverFilledIsLeftOut) {
  // Writes the same film in one of two ways and returns the file's bytes. With late set, each
  // frame is committed as an empty place that another thread fills, in whatever order the threads
  // run; otherwise finished images are committed and frame 5 is skipped.
  const auto write = [&](const std::filesystem::path& file, bool late) {
    Mp4Writer out(file, kFormat, Mp4Writer::WhenBehind::Wait);
    std::vector<float> samples(4800);
    std::vector<std::jthread> fills;
    for (int i = 0; i < 30; ++i) {
      Image image(kFormat.width, kFormat.height, i % 2 ? kGreen : kRed);
      const std::chrono::nanoseconds time = i * 50ms;
      // The fifth frame's pixels never come.
      if (late) {
        const std::shared_ptr<Mp4Writer::LateFrame> frame = out.NewLateFrame();
        out.CommitFrame(*frame, time);
        // The thread holds its own reference to the frame and owns the image, because both locals
        // end with this round of the loop. For i = 5 no thread is started, so the last outside
        // reference goes without a Fill.
        if (i != 5) fills.emplace_back([frame, image = std::move(image)] { frame->Fill(PixelRows::Of(image)); });
      } else if (i != 5) {
        out.CommitFrame(image, time);
      }
      // The phase counts on from block to block (i * 4800 + s), so the tone has no jump where two
      // blocks meet.
      for (std::size_t s = 0; s < samples.size(); s += 2) samples[s] = 0.5f * std::sin(0.03f * (i * 4800 + s));
      out.CommitSamples(samples, time);
    }
    // Destroying the jthreads joins them, so all the fills are done before Finish.
    fills.clear();
    out.Finish();
    return ReadFile(file);
  };
  const Bytes inOrder = write(folder / "in order.mp4", false);
  const Bytes late = write(folder / "late.mp4", true);
  EXPECT_TRUE(late == inOrder) << "the files differ";

  // One filled after the writer is gone does no harm.
  std::shared_ptr<Mp4Writer::LateFrame> frame;
  {
    Mp4Writer out(folder / "gone.mp4", kFormat, Mp4Writer::WhenBehind::Wait);
    frame = out.NewLateFrame();
    out.CommitFrame(*frame, 0ms);
    // A late frame takes one place only; committing it a second time is an error.
    EXPECT_THROW(out.CommitFrame(*frame, 1ms), Error);
  }
  frame->Fill(PixelRows::Of(Image(kFormat.width, kFormat.height)));
}

TEST_F(Mp4, WhatIsCommittedWhileTheEncodersAreSetUpKeepsItsPlace) {
  // At once after the file is made, the encoders still being set up (and their libraries loaded, in this process),
  // as many frames as the queue holds, one of them filled late on another thread, each with its sound.
  const std::filesystem::path file = folder / "early.mp4";
  // With DropFrame a frame that finds the queue full is lost, so the count of six at the end also
  // shows that the queue had room for them all.
  Mp4Writer out(file, kFormat, Mp4Writer::WhenBehind::DropFrame);
  constexpr int kFrames = 6;
  // Gives each frame a red level of its own, 0, 40 and so on up to 200, so a swapped or lost frame
  // shows in the colours read back.
  const auto shade = [](int frame) { return Pixel{static_cast<std::uint8_t>(40 * frame), 90, 160, 255}; };
  std::jthread fill;
  for (int i = 0; i < kFrames; ++i) {
    Image image(kFormat.width, kFormat.height, shade(i));
    if (i == 2) {
      const std::shared_ptr<Mp4Writer::LateFrame> frame = out.NewLateFrame();
      out.CommitFrame(*frame, i * 100ms);
      fill = std::jthread([frame, image = std::move(image)] { frame->Fill(PixelRows::Of(image)); });
    } else {
      out.CommitFrame(image, i * 100ms);
    }
    // For stereo, sampleRate / 5 values are a tenth of a second, so six blocks join into 0.6 s
    // without a gap.
    out.CommitSamples(std::vector<float>(kFormat.sampleRate / 5, 0.25f), i * 100ms);
  }
  fill.join();
  out.Finish();

  VideoReader video(ReadFile(file));
  int count = 0;
  for (; video.NextFrame(); ++count) {
    EXPECT_NEAR(video.FrameTime(), count * 0.1, 1e-4);
    EXPECT_THAT(video.FrameImage().At(30, 40), Near(shade(count))) << count;
  }
  EXPECT_EQ(count, kFrames);
  EXPECT_NEAR(DecodeSound(ReadFile(file)).Duration(), 0.6, 0.03);
}

TEST_F(Mp4, AbortRemovesOnlyItsOwnUnfinishedFile) {
  EXPECT_TRUE(std::filesystem::exists(path));
  CommitFrames(20);
  writer.Abort();
  EXPECT_FALSE(std::filesystem::exists(path));
  // Committing after Abort must not throw; the failure is reported by Finish.
  CommitFrames(20);
  EXPECT_THROW(writer.Finish(), Error);

  {
    Mp4Writer successor(path, kFormat, Mp4Writer::WhenBehind::DropFrame);
    successor.CommitFrame(Image(kFormat.width, kFormat.height), 0ms);
    successor.Finish();
  }
  // The path now belongs to the successor's finished file, so a second Abort of the old writer
  // must leave it alone.
  writer.Abort();
  EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(Mp4, FinishFailsWithoutAFrame) { EXPECT_THROW(writer.Finish(), Error); }

TEST_F(Mp4, FinishFailsWhenTheFileIsGone) {
  CommitFrames(3);
  std::filesystem::remove(path);
  EXPECT_THROW(writer.Finish(), Error);
}

TEST_F(Mp4, FinishFailsOnAFullDisk) {
  const FileSizeLimit full(500);
  // The commits stand outside the expectation: a failed write must not throw here but wait for
  // Finish.
  CommitFrames(100);
  EXPECT_THROW(writer.Finish(), Error);
}

TEST_F(Mp4, WritesEveryFormatThatItTakes) {
  // The encoders are set up after the writer is made; a format that they refused would fail only at the end.
  std::vector<Mp4Format> formats;
  for (const int rate : {7350, 8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 64000, 88200, 96000}) {
    // The bit rate of 1000 is the lowest accepted, as 999 is refused in RefusesBadArguments.
    formats.push_back({.width = 2, .height = 2, .sampleRate = rate, .bitRate = 1000});
  }
  for (int channels = 1; channels <= 8; ++channels) {
    formats.push_back({.width = 2, .height = Image::kMaxSide, .channelCount = channels});
  }
  for (const Mp4Format& format : formats) {
    SCOPED_TRACE(testing::Message() << format.width << " x " << format.height << ", " << format.channelCount
                                    << " channels at " << format.sampleRate << " Hz");
    const std::filesystem::path file = folder / "format.mp4";
    Mp4Writer out(file, format, Mp4Writer::WhenBehind::Wait);
    out.CommitFrame(Image(format.width, format.height, kGreen), 0ms);
    out.CommitSamples(std::vector<float>(format.sampleRate / 10 * format.channelCount, 0.25f), 0ms);
    EXPECT_NO_THROW(out.Finish());
    const Sound sound = DecodeSound(ReadFile(file));
    EXPECT_EQ(sound.sampleRate, format.sampleRate);
    // Decoding mixes more than two channels down to stereo, so 8 channels written come back as 2,
    // while mono stays 1.
    EXPECT_EQ(sound.channelCount, std::min(format.channelCount, 2));
  }
}

TEST_F(Mp4, RefusesBadArguments) {
  const auto wait = Mp4Writer::WhenBehind::Wait;
  // Refused at once, before the file is made.
  const Mp4Format refused[] = {
      {.width = 65, .height = 96},
      {.width = 66, .height = Image::kMaxSide + 2},
      {.width = 66, .height = 96, .frameRate = 0},
      {.width = 66, .height = 96, .sampleRate = 44000},
      {.width = 66, .height = 96, .sampleRate = 192000},
      {.width = 66, .height = 96, .channelCount = 0},
      {.width = 66, .height = 96, .channelCount = 9},
      {.width = 66, .height = 96, .bitRate = 999},
  };
  for (const Mp4Format& format : refused) {
    EXPECT_THROW(Mp4Writer(folder / "refused.mp4", format, wait), Error) << format.width << " x " << format.height;
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "refused.mp4"));
  EXPECT_THROW(Mp4Writer(folder / "missing/a.mp4", kFormat, wait), Error);
  EXPECT_THROW(writer.CommitFrame(Image(8, 8), 0ms), Error);
  // One value is not a whole frame of two channels.
  EXPECT_THROW(writer.CommitSamples({0.0f}, 0ms), Error);
  EXPECT_THROW(VideoReader(EncodeWav({8000, 1, std::vector(80, 0.0f)})), Error);
}

}  // namespace
}  // namespace quorva::test
