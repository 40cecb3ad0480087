#include "platform/media/media_decoder.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <thread>

#include "platform/media/mp4_writer.h"
#include "platform/media/video_reader.h"
#include "platform/storage/files.h"
#include "tests/support/temp_folder.h"

namespace quorva::test {
namespace {

using namespace std::chrono_literals;

constexpr int kFrameCount = 60;  // Two seconds at 30 frames a second.
constexpr int kCell = 8;
constexpr int kBits = 7;

/// Each frame carries its number in a row of black and white cells at the top, the highest bit first.
Image NumberedFrame(int number) {
  Image image(kCell * kBits, 32, Pixel{40, 90, 160, 255});
  for (int bit = 0; bit < kBits; ++bit) {
    const bool set = (number >> (kBits - 1 - bit)) & 1;
    for (int y = 0; y < kCell; ++y) {
      for (int x = 0; x < kCell; ++x)
        image.At(bit * kCell + x, y) = set ? Pixel{255, 255, 255, 255} : Pixel{0, 0, 0, 255};
    }
  }
  return image;
}

int NumberOf(const Image& image) {
  int number = 0;
  for (int bit = 0; bit < kBits; ++bit) number = number * 2 + (image.At(bit * kCell + kCell / 2, kCell / 2).g > 128);
  return number;
}

/// The sound that goes with frame `number`: silence in the first second, then a loud tone in both channels.
std::vector<float> SoundOfFrame(int number) {
  std::vector<float> samples(2 * 1600);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = number < 30 ? 0 : 0.6f * std::sin(0.05f * (i / 2));
  return samples;
}

Bytes WriteClip(const std::filesystem::path& path) {
  Mp4Writer writer(path, {.width = kCell * kBits, .height = 32, .keyFrameInterval = 0.5}, Mp4Writer::WhenBehind::Wait);
  // Sound and pictures are committed as a recorder does, side by side, so that the file interleaves them.
  for (int i = 0; i < kFrameCount; ++i) {
    writer.CommitFrame(NumberedFrame(i), i * 1'000'000'000ns / 30);
    writer.CommitSamples(SoundOfFrame(i), i * 1'000'000'000ns / 30);
  }
  writer.Finish();
  return ReadFile(path);
}

class MediaDecoderTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder.emplace();
    clip.emplace(WriteClip(folder->Path() / "clip.mp4"));
  }
  static void TearDownTestSuite() {
    clip.reset();
    folder.reset();
  }

  static float Loudness(MediaDecoder& decoder, double time) {
    std::vector<float> samples(2 * 4800);
    decoder.ReadSound(time, samples, true);
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
  }

  static inline std::optional<TempFolder> folder;
  static inline std::optional<Bytes> clip;
};

TEST_F(MediaDecoderTest, OpensFromFileOrMemoryAndTellsWhatItHolds) {
  for (MediaSource source : {MediaSource::FromFile(folder->Path() / "clip.mp4"), MediaSource::FromMemory(*clip),
                             MediaSource::Parse("file://" + (folder->Path() / "clip.mp4").string())}) {
    MediaDecoder decoder(std::move(source));
    ASSERT_TRUE(decoder.WaitUntilOpen()) << decoder.Error();
    const MediaInfo info = *decoder.Info();
    EXPECT_EQ(info.width, 56);
    EXPECT_EQ(info.height, 32);
    EXPECT_NEAR(info.frameRate, 30, 1e-6);
    EXPECT_EQ(info.frameCount, kFrameCount);
    EXPECT_NEAR(info.duration, 2.0, 0.04);
    EXPECT_TRUE(info.hasVideo && info.hasSound);
  }
  // The writer takes key frames at fractions of a second, so that every seek decodes at most half a second.
  VideoReader reader(*clip);
  std::vector<int> keyFrames;
  for (int i = 0; reader.NextFrame(); ++i) {
    if (reader.IsKeyFrame()) keyFrames.push_back(i);
  }
  EXPECT_THAT(keyFrames, testing::ElementsAre(0, 15, 30, 45));
}

TEST_F(MediaDecoderTest, WaitingConsumerGetsTheFrameDueAtEachTimeThenTheEnd) {
  MediaDecoder decoder(MediaSource::FromMemory(*clip), {.queueLength = 3});
  // Steps of a frame and a half: every other frame is skipped, and never one shown twice.
  std::vector<int> shown;
  for (double time = 0; time < 2.2; time += 1.5 / 30) {
    if (auto frame = decoder.TakeFrame(time, true)) {
      EXPECT_EQ(NumberOf(frame->image), frame->index);
      EXPECT_NEAR(frame->time, frame->index / 30.0, 1e-3);
      shown.push_back(frame->index);
    }
  }
  std::vector<int> expected;
  for (double time = 0; time < 2.2; time += 1.5 / 30) {
    const int due = std::min(static_cast<int>(std::floor(time * 30 + 1e-3)), kFrameCount - 1);
    if (expected.empty() || expected.back() != due) expected.push_back(due);
  }
  EXPECT_EQ(shown, expected);
  EXPECT_TRUE(decoder.IsAtEnd());
  EXPECT_FALSE(decoder.TakeFrame(3, true));
}

TEST_F(MediaDecoderTest, AWaitingConsumerThatJumpsFarAheadGetsTheFrameDueThere) {
  // Further than the queue holds: what is dropped makes room for the worker to decode up to the time.
  MediaDecoder decoder(MediaSource::FromMemory(*clip), {.queueLength = 2, .sound = false});
  ASSERT_TRUE(decoder.TakeFrame(0, true));
  const std::optional<VideoFrame> later = decoder.TakeFrame(1.5, true);
  ASSERT_TRUE(later);
  EXPECT_EQ(NumberOf(later->image), 45);
}

TEST_F(MediaDecoderTest, TheNextFrameComesWhateverItsTimeAndAfterItOnlyALaterOneThatIsDue) {
  MediaDecoder decoder(MediaSource::FromMemory(*clip), {.queueLength = 3, .sound = false});
  ASSERT_EQ(decoder.TakeFrame(0, true)->index, 0);
  const std::optional<VideoFrame> next = decoder.TakeNext(true);
  ASSERT_TRUE(next);
  EXPECT_EQ(NumberOf(next->image), 1);
  EXPECT_FALSE(MediaDecoder::IsDue(*next, 0.5 / 30));
  EXPECT_TRUE(MediaDecoder::IsDue(*next, 1.0 / 30));
  EXPECT_FALSE(decoder.TakeFrame(1.0 / 30, true)) << "the frame taken ahead is the one due";
  EXPECT_EQ(decoder.TakeFrame(2.5 / 30, true)->index, 2);
  EXPECT_EQ(decoder.TakeNext(true)->index, 3);
  EXPECT_EQ(decoder.TakeFrame(5.0 / 30, true)->index, 5) << "those in between are dropped";

  decoder.Seek(1.9);
  ASSERT_EQ(decoder.TakeFrame(1.9, true)->index, 57);
  EXPECT_EQ(decoder.TakeNext(true)->index, 58);
  EXPECT_EQ(decoder.TakeNext(true)->index, 59);
  EXPECT_FALSE(decoder.TakeNext(true)) << "at the end";
  EXPECT_TRUE(decoder.IsAtEnd());
}

TEST_F(MediaDecoderTest, APictureGivenBackHoldsALaterFrameWhollyAndNothingOfItsOwn) {
  MediaDecoder decoder(MediaSource::FromMemory(*clip), {.queueLength = 2, .sound = false});
  std::optional<VideoFrame> first = decoder.TakeFrame(0, true);
  ASSERT_TRUE(first);
  const Pixel* const memory = first->image.Pixels().data();
  for (Pixel& pixel : first->image.Pixels()) pixel = {255, 0, 255, 0};
  decoder.GiveBack(std::move(first->image));

  bool reused = false;
  for (int index = 1; index < kFrameCount; ++index) {
    std::optional<VideoFrame> frame = decoder.TakeFrame(index / 30.0, true);
    ASSERT_TRUE(frame) << index;
    ASSERT_EQ(frame->index, index);
    EXPECT_EQ(NumberOf(frame->image), index);
    reused |= frame->image.Pixels().data() == memory;
    // Below the number, the clip's own blue, opaque, where the scribble was.
    const Pixel below = frame->image.At(28, 24);
    EXPECT_NEAR(below.r, 40, 12) << index;
    EXPECT_NEAR(below.b, 160, 12) << index;
    EXPECT_EQ(below.a, 255) << index;
    decoder.GiveBack(std::move(frame->image));
  }
  EXPECT_TRUE(reused);
}

TEST_F(MediaDecoderTest, PicturesConvertedInBandsEqualThoseConvertedWhole) {
  // Colours that differ in every row and column, a band boundary that falls anywhere, and a width for each of the
  // converter's two ways, no multiple of 8 and a multiple of 16: the decoder's threaded converter gives the bytes that
  // a converter on one thread gives, and no row runs into the next.
  for (const int width : {58, 64}) {
    SCOPED_TRACE(width);
    constexpr int kHeight = 134;
    const auto path = folder->Path() / ("colours-" + std::to_string(width) + ".mp4");
    {
      Mp4Writer writer(path, {.width = width, .height = kHeight, .keyFrameInterval = 0.5}, Mp4Writer::WhenBehind::Wait);
      for (int i = 0; i < 8; ++i) {
        Image image(width, kHeight);
        for (int y = 0; y < kHeight; ++y) {
          for (int x = 0; x < width; ++x) {
            image.At(x, y) = Pixel{static_cast<std::uint8_t>(x * 4 + i * 9), static_cast<std::uint8_t>(y * 3 / 2),
                                   static_cast<std::uint8_t>((x * y + i * 31) % 256), 255};
          }
        }
        writer.CommitFrame(image, i * 1'000'000'000ns / 30);
      }
      writer.Finish();
    }
    VideoReader reader(ReadFile(path));
    MediaDecoder decoder(MediaSource::FromFile(path), {.queueLength = 2, .sound = false});
    // Texels are the same bytes with the rows the other way up, and those given back hold later frames.
    MediaDecoder texels(MediaSource::FromFile(path), {.queueLength = 2, .sound = false, .texels = true});
    std::vector<const std::uint8_t*> given;
    bool reused = false;
    int compared = 0;
    for (int index = 0; reader.NextFrame(); ++index, ++compared) {
      const std::optional<VideoFrame> frame = decoder.TakeFrame(index / 30.0, true);
      ASSERT_TRUE(frame) << index;
      const Image whole = reader.FrameImage();
      ASSERT_EQ(frame->image.Width(), width);
      ASSERT_EQ(frame->image.Height(), kHeight);
      ASSERT_TRUE(std::ranges::equal(std::as_bytes(frame->image.Pixels()), std::as_bytes(whole.Pixels()))) << index;
      std::optional<VideoFrame> texture = texels.TakeFrame(index / 30.0, true);
      ASSERT_TRUE(texture) << index;
      ASSERT_TRUE(texture->image.Empty());
      ASSERT_EQ(texture->width, width);
      ASSERT_EQ(texture->height, kHeight);
      Image upright = whole;
      upright.FlipVertically();
      ASSERT_TRUE(std::ranges::equal(std::as_bytes(std::span(texture->texels)), std::as_bytes(upright.Pixels())))
          << index;
      reused |= std::ranges::find(given, texture->texels.data()) != given.end();
      given.push_back(texture->texels.data());
      texels.GiveBack(std::move(texture->texels));
      // And both are the picture that was written, as far as its compression keeps it.
      const Pixel pixel = whole.At(20, 80);
      EXPECT_NEAR(pixel.g, 120, 16) << index;
      EXPECT_EQ(pixel.a, 255);
    }
    EXPECT_EQ(compared, 8);
    EXPECT_TRUE(reused);
  }
}

TEST_F(MediaDecoderTest, SeeksExactlyFromTheKeyFrameBeforeInEitherDirection) {
  MediaDecoder decoder(MediaSource::FromMemory(*clip));
  // Key frames lie every 15 frames; targets between them, on them, backwards, and past the end.
  const std::pair<double, int> seeks[] = {{1.25, 37}, {0.5, 15}, {0.2, 6}, {1.99, 59}, {7.0, 59}, {0.0, 0}};
  for (const auto& [target, number] : seeks) {
    decoder.Seek(target);
    const auto frame = decoder.TakeFrame(target, true);
    ASSERT_TRUE(frame) << target;
    EXPECT_EQ(NumberOf(frame->image), number) << target;
    EXPECT_EQ(frame->index, number) << target;
    const auto next = decoder.TakeFrame(target + 1.0 / 30, true);
    if (number + 1 < kFrameCount) {
      EXPECT_EQ(next ? next->index : -1, number + 1) << target;
    }
  }
}

TEST_F(MediaDecoderTest, SoundComesInStepWithThePicturesAndAfterASeek) {
  MediaDecoder decoder(MediaSource::FromMemory(*clip));
  EXPECT_LT(Loudness(decoder, 0.3), 0.05f);
  EXPECT_GT(Loudness(decoder, 1.3), 0.4f);
  decoder.Seek(0.5);
  EXPECT_LT(Loudness(decoder, 0.5), 0.05f);
  decoder.Seek(1.6);
  EXPECT_GT(Loudness(decoder, 1.6), 0.4f);
  // What lies before a read is gone: reading back gives silence, not stale sound.
  std::vector<float> samples(200, 1.0f);
  EXPECT_EQ(decoder.ReadSound(1.0, samples, true), 0u);
  EXPECT_THAT(samples, testing::Each(0.0f));
}

TEST_F(MediaDecoderTest, FetchesUrlsWithTheHttpClient) {
  httplib::Server server;
  server.Get("/clip.mp4", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(reinterpret_cast<const char*>(clip->data()), clip->size(), "video/mp4");
  });
  const int port = server.bind_to_any_port("127.0.0.1");
  std::jthread serving([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();

  MediaDecoder decoder(MediaSource::Parse(fmt::format("http://127.0.0.1:{}/clip.mp4", port)));
  ASSERT_TRUE(decoder.WaitUntilOpen()) << decoder.Error();
  decoder.Seek(1.0);
  EXPECT_EQ(decoder.TakeFrame(1.0, true)->index, 30);
  MediaDecoder missing(MediaSource::Parse(fmt::format("http://127.0.0.1:{}/gone.mp4", port)));
  EXPECT_FALSE(missing.WaitUntilOpen());
  EXPECT_THAT(missing.Error(), testing::HasSubstr("404"));
  server.stop();
}

TEST_F(MediaDecoderTest, BrokenCutShortOversizedAndForeignInputsEndInAnError) {
  // Cut at several lengths, and damaged in the header, the index or the pictures.
  std::vector<Bytes> spoilt;
  for (const double kept : {0.02, 0.2, 0.5, 0.9, 0.999}) {
    spoilt.emplace_back(clip->begin(), clip->begin() + static_cast<std::ptrdiff_t>(clip->size() * kept));
  }
  for (const auto& [from, stride] : {std::pair{0.0, 13}, {0.3, 7}, {0.6, 101}, {0.9, 3}}) {
    Bytes& damaged = spoilt.emplace_back(*clip);
    for (auto i = static_cast<std::size_t>(damaged.size() * from); i < damaged.size(); i += stride) damaged[i] ^= 0x5a;
  }
  const std::string playlist = "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\nclip.mp4\n#EXT-X-ENDLIST\n";
  Bytes large;
  {
    const auto path = folder->Path() / "large.mp4";
    Mp4Writer writer(path, {.width = MediaDecoder::kMaxSide + 2, .height = 16, .bitRate = 100'000},
                     Mp4Writer::WhenBehind::Wait);
    writer.CommitFrame(Image(MediaDecoder::kMaxSide + 2, 16), 0s);
    writer.Finish();
    large = ReadFile(path);
  }

  const auto huge = folder->Path() / "huge.mp4";
  WriteFile(huge, *clip);
  std::filesystem::resize_file(huge, MediaDecoder::kMaxBytes + 1);  // Sparse: it takes no room on the disk.

  const std::pair<const char*, MediaSource> inputs[] = {
      {"a file over the limit", MediaSource::FromFile(huge)},
      {"nothing", MediaSource::FromMemory({})},
      {"noise", MediaSource::FromMemory(Bytes(5000, 0x47))},
      {"a playlist", MediaSource::FromMemory(Bytes(playlist.begin(), playlist.end()))},
      {"a missing file", MediaSource::FromFile(folder->Path() / "none.mp4")},
      {"a folder", MediaSource::FromFile(folder->Path())},
      {"too large pictures", MediaSource::FromMemory(large)},
  };
  for (const auto& [what, source] : inputs) {
    MediaDecoder decoder(source);
    EXPECT_FALSE(decoder.WaitUntilOpen()) << what;
    EXPECT_FALSE(decoder.Error().empty()) << what;
    EXPECT_FALSE(decoder.TakeFrame(0.5, true)) << what;
    EXPECT_TRUE(decoder.IsAtEnd()) << what;
  }
  EXPECT_THROW(MediaSource::Parse("rtmp://127.0.0.1/live"), Error);

  // Damage past the header may open; decoding then ends, with or without an error, and every call stays safe.
  for (const Bytes& bytes : spoilt) {
    MediaDecoder decoder(MediaSource::FromMemory(bytes));
    for (double time = 0; time < 2.5; time += 0.1) {
      if (const auto frame = decoder.TakeFrame(time, true)) {
        EXPECT_EQ(frame->image.Width(), 56);
      }
      std::vector<float> samples(960);
      decoder.ReadSound(time, samples, true);
    }
    decoder.Seek(1.0);
    decoder.TakeFrame(1.0, true);
  }
}

TEST_F(MediaDecoderTest, ClosingJoinsAWorkerThatIsBusyOrBlocked) {
  // One is stopped while opening, one with its queue full, one while another thread waits on it.
  { MediaDecoder opening(MediaSource::FromMemory(*clip)); }
  {
    MediaDecoder full(MediaSource::FromMemory(*clip), {.queueLength = 2});
    full.WaitUntilOpen();
    full.Seek(0.7);
  }
  auto shared = std::make_unique<MediaDecoder>(MediaSource::FromMemory(*clip));
  std::jthread reader([&] {
    for (double time = 0; time < 2; time += 0.01) shared->TakeFrame(time, false);
  });
  for (int i = 0; i < 20; ++i) shared->Seek(i * 0.1);
  reader.join();
  shared.reset();
}

}  // namespace
}  // namespace quorva::test
