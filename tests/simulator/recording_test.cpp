/*
 * Checks the binary format of recorded frames and the search for the MP4 box that carries it.
 * Frames are encoded and decoded again and must come back equal, while data that is cut short or
 * has a broken field must raise an Error. The tests of broken fields write at fixed byte offsets,
 * so they depend on the order and width of the fields in a frame.
 */
#include "simulator/recording.h"

#include <gmock/gmock.h>

#include "platform/base/error.h"

namespace quorva::test {
namespace {

using simulator::DecodeFrames;
using simulator::EncodeFrames;
using simulator::RecordedFrame;
using simulator::RecordedPlane;

// Two frames that differ where the format branches: the first has neither planes nor a reflection,
// the second has a reflection, a plane with an outline and one without.
std::vector<RecordedFrame> TwoFrames() {
  RecordedFrame first{.timestamp = 1'000'000,
                      .status = SessionStatus::Initializing,
                      .cameraPose = {{0, 1.2f, 0}, Euler(38, 0, 0)},
                      .fieldOfView = 54.5f,
                      .imageIntrinsics = {{500, 500}, {320, 240}, {640, 480}},
                      .textureIntrinsics = {{1500, 1500}, {960, 540}, {1920, 1080}},
                      .displayUvCoords = {{0, 0.9f}, {1, 0.9f}, {0, 0.1f}, {1, 0.1f}}};
  first.light.valid = true;
  first.light.mode = LightEstimationMode::EnvironmentalHDRWithoutReflections;
  first.light.timestamp = 77;
  first.light.pixelIntensity = 0.4f;
  first.light.colorCorrection = {1, 0.9f, 0.8f, 1};
  first.light.ambientProbe = AmbientProbe::Gradient({1, 1, 1}, {0.5f, 0.5f, 0.5f}, {0.2f, 0.1f, 0});
  RecordedFrame second = first;
  // A thirtieth of a second in nanoseconds. Times have to rise from frame to frame.
  second.timestamp += 33'333'333;
  second.status = SessionStatus::Tracking;
  second.light.mode = LightEstimationMode::EnvironmentalHDRWithReflections;
  std::array<Image, 6> faces;
  // Each face has its own red, 0, 40 and so on up to 200, so faces read back in the wrong order
  // would show.
  for (std::size_t i = 0; i < faces.size(); ++i) faces[i] = Image(2, 2, {static_cast<std::uint8_t>(40 * i), 7, 9, 255});
  second.light.reflection = MakeAsset<Cubemap>(faces);
  second.planes = {{7,
                    DetectedPlaneType::HorizontalUpwardFacing,
                    TrackingState::Tracking,
                    {{0, 0, 1.5f}, Quat()},
                    {0.6f, 0.4f},
                    {{0.3f, 0, 1.7f}, {0.3f, 0, 1.3f}, {-0.3f, 0, 1.3f}}},
                   {9, DetectedPlaneType::Vertical, TrackingState::Stopped, {{2, 1, 0}, Euler(0, 90, 0)}, {1, 1}, {}}};
  return {first, second};
}

void ExpectSame(const RecordedFrame& a, const RecordedFrame& b) {
  EXPECT_EQ(a.timestamp, b.timestamp);
  EXPECT_EQ(a.status, b.status);
  EXPECT_EQ(a.cameraPose, b.cameraPose);
  EXPECT_EQ(a.fieldOfView, b.fieldOfView);
  EXPECT_EQ(a.imageIntrinsics.focalLength, b.imageIntrinsics.focalLength);
  EXPECT_EQ(a.textureIntrinsics.principalPoint, b.textureIntrinsics.principalPoint);
  EXPECT_EQ(a.textureIntrinsics.imageDimensions, b.textureIntrinsics.imageDimensions);
  EXPECT_EQ(a.displayUvCoords.TopLeftRight(), b.displayUvCoords.TopLeftRight());
  EXPECT_EQ(a.displayUvCoords.BottomLeftRight(), b.displayUvCoords.BottomLeftRight());
  EXPECT_EQ(a.light.valid, b.light.valid);
  EXPECT_EQ(a.light.mode, b.light.mode);
  EXPECT_EQ(a.light.timestamp, b.light.timestamp);
  EXPECT_EQ(a.light.pixelIntensity, b.light.pixelIntensity);
  EXPECT_EQ(a.light.colorCorrection, b.light.colorCorrection);
  EXPECT_EQ(a.light.ambientProbe, b.light.ambientProbe);
  // Must end the function on a mismatch, as the faces are read through both references below.
  ASSERT_EQ(bool(a.light.reflection), bool(b.light.reflection));
  if (a.light.reflection) {
    EXPECT_EQ(a.light.reflection->Faces(), b.light.reflection->Faces());
  }
  EXPECT_EQ(a.planes, b.planes);
}

TEST(RecordingFormat, KeepsEveryFieldOfEveryFrame) {
  const std::vector<RecordedFrame> frames = TwoFrames();
  const std::vector<RecordedFrame> read = DecodeFrames(EncodeFrames(frames));
  ASSERT_EQ(read.size(), 2u);
  for (std::size_t i = 0; i < read.size(); ++i) ExpectSame(read[i], frames[i]);
}

TEST(RecordingFormat, RefusesEveryCutAndBrokenField) {
  const Bytes good = EncodeFrames(TwoFrames());
  // Every shorter length is tried, even none at all, so no cut may pass for a smaller recording.
  for (std::size_t length = 0; length < good.size(); ++length) {
    EXPECT_THROW(DecodeFrames(ByteView(good).first(length)), Error) << length << " bytes";
  }

  // Overwrites bytes in a copy and inserts none, so the length stays right and only the value is
  // at fault.
  const auto changed = [&](std::size_t offset, std::initializer_list<std::uint8_t> bytes) {
    Bytes copy = good;
    std::ranges::copy(bytes, copy.begin() + static_cast<std::ptrdiff_t>(offset));
    return copy;
  };
  constexpr std::size_t kFrame = 8;  // After the version and the frame count.
  // Numbers are stored with the high byte first. A frame begins with 8 bytes of time and 2 of
  // status, then come 12 of position and 16 of rotation, so the field of view lies at 10 + 28. The
  // bytes 7f c0 00 00 are a NaN there, and 40 00 00 00 makes one part of the rotation 2. At 260
  // stands the reflection's size, where 200 promises six faces of 200 by 200 that the data does
  // not hold.
  const struct {
    const char* what;
    Bytes data;
  } broken[] = {
      {"another version", changed(0, {0, 0, 0, 2})},
      {"more frames than bytes", changed(4, {0xff, 0xff, 0xff, 0xff})},
      {"an unknown status", changed(kFrame + 8, {0x7f, 0x7f})},
      {"a rotation of no unit length", changed(kFrame + 10 + 12, {0x40, 0, 0, 0})},
      {"a number that is not finite", changed(kFrame + 10 + 28, {0x7f, 0xc0, 0, 0})},
      {"times that fall", changed(kFrame, {0x7f, 0, 0, 0, 0, 0, 0, 0})},
      {"a reflection too large", changed(kFrame + 260, {0, 1, 0, 0})},
      {"a reflection larger than the data", changed(kFrame + 260, {0, 0, 0, 200})},
      {"bytes after the last frame",
       [&] {
         Bytes longer = good;
         longer.push_back(0);
         return longer;
       }()},
  };
  for (const auto& [what, data] : broken) EXPECT_THROW(DecodeFrames(data), Error) << what;
}

TEST(Mp4Box, IsFoundAmongTheTopLevelBoxesOnlyIfTheyTileTheFile) {
  constexpr Mp4BoxId kOther = {1};
  const auto box = [](std::string_view type, std::string_view body) {
    // The length counts its own four bytes and the four of the type. Only its lowest byte is set,
    // so a body may have at most 247 bytes.
    Bytes bytes = {0, 0, 0, static_cast<std::uint8_t>(8 + body.size())};
    bytes.insert(bytes.end(), type.begin(), type.end());
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
  };
  std::string ours(simulator::kRecordingBox.begin(), simulator::kRecordingBox.end());
  std::string other(kOther.begin(), kOther.end());
  Bytes file = box("ftyp", "isom");
  // A uuid box starts its body with the id. The foreign one comes first, so the search must go on
  // past a box of the same type with another id.
  for (const Bytes& more : {box("uuid", other + "no"), box("uuid", ours + "yes"), box("free", "")}) {
    file.insert(file.end(), more.begin(), more.end());
  }
  EXPECT_EQ(AsText(FindMp4Box(file, simulator::kRecordingBox).value()), "yes");
  EXPECT_EQ(AsText(FindMp4Box(file, kOther).value()), "no");
  // The same id in a box that is not of type uuid is no match, and a miss in a sound file is an
  // empty result, not an error.
  EXPECT_FALSE(FindMp4Box(box("moov", ours), simulator::kRecordingBox));

  Bytes overlong = file;
  // The first box now claims 200 bytes, more than the whole file has.
  overlong[3] = 200;
  EXPECT_THROW(FindMp4Box(overlong, simulator::kRecordingBox), Error);
  // The last box says 8 bytes and has 7. The id asked for is not there, so the walk does reach it.
  EXPECT_THROW(FindMp4Box(ByteView(file).first(file.size() - 1), Mp4BoxId{2}), Error);
  // A length of 4 is less than the box's own header of 8.
  const Bytes tiny = {0, 0, 0, 4, 'f', 'r', 'e', 'e'};
  EXPECT_THROW(FindMp4Box(tiny, simulator::kRecordingBox), Error);
}

}  // namespace
}  // namespace quorva::test
