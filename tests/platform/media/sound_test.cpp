/*
 * Encodes sounds as WAV in memory and decodes them again to check the format, the mix to stereo
 * and the refusal of other input.
 */
#include "platform/media/sound.h"

#include <gmock/gmock.h>

#include "platform/base/error.h"
#include "tests/support/temp_folder.h"

namespace quorva::test {
namespace {

TEST(Sound, WavKeepsFormatAndSamples) {
  const Sound sound{22050, 2, {0.0f, 1.0f, -1.0f, 0.25f, 0.5f, -0.75f}};
  const Sound decoded = DecodeSound(EncodeWav(sound));
  EXPECT_EQ(decoded.sampleRate, 22050);
  EXPECT_EQ(decoded.channelCount, 2);
  EXPECT_THAT(decoded.samples, testing::Pointwise(testing::FloatNear(1e-4f), sound.samples));
}

TEST(Sound, SurroundIsMixedDownToStereo) {
  // 600 values in 6 channels are 100 frames, a number that the mix must keep.
  const Sound decoded = DecodeSound(EncodeWav({8000, 6, std::vector(600, 0.1f)}));
  EXPECT_EQ(decoded.channelCount, 2);
  EXPECT_EQ(decoded.FrameCount(), 100u);
}

TEST(Sound, RefusesWhatIsNoSound) {
  EXPECT_THROW(DecodeSound({}), Error);
  EXPECT_THROW(DecodeSound(AsBytes("RIFF....WAVEfmt ")), Error);
  EXPECT_THROW(DecodeSound(EncodeWav({})), Error);
}

TEST(Sound, DoesNotFollowAPlaylistToAnotherFile) {
  const TempFolder folder;
  // The listed file is real, decodable sound, so the error can only mean that the playlist was not
  // followed.
  const auto secret = folder.Write("secret.wav", AsText(EncodeWav({8000, 1, std::vector(800, 0.1f)})));
  const std::string playlist = "ffconcat version 1.0\nfile " + secret.string() + "\n";
  EXPECT_THROW(DecodeSound(AsBytes(playlist)), Error);
}

}  // namespace
}  // namespace quorva::test
