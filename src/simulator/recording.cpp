/*
 * Turns recorded frames into a binary payload and back. The payload is a version, a count and then
 * the frames, each with its light and planes nested inside. Every write function has a read
 * function that must take the same fields in the same order and widths, as nothing in the data
 * names them. The reader checks counts and sizes against the bytes left before it allocates, and
 * fails at the first value that it cannot accept.
 */
#include "simulator/recording.h"

#include <bit>
#include <cstring>

#include "platform/base/error.h"

namespace quorva::simulator {
namespace {

// `DecodeFrames` refuses any other number, so it stands for exactly the layout written below.
constexpr std::uint32_t kVersion = 1;
// The least that a frame and a plane take, before their lists.
constexpr std::size_t kFrameBytes = 8 + 2 + 7 * 4 + 4 + 2 * 6 * 4 + 8 * 4 + 2 + 8 + 4 + 4 * 4 + 27 * 4 + 4 + 4;
// Keeps the six faces of one reflection to 6 * 256 * 256 pixels at most.
constexpr std::uint32_t kMaxReflectionSide = 256;
// Id, type, state, pose, size and the count of boundary points: 50 bytes. It must follow
// `WritePlane`; too large a value would refuse good recordings.
constexpr std::size_t kPlaneBytes = 8 + 1 + 1 + 7 * 4 + 2 * 4 + 4;
constexpr std::size_t kPointBytes = 3 * 4;

/// Big-endian, as the container around it.
class Writer final {
 public:
  void U8(std::uint8_t value) { bytes_.push_back(value); }
  void U16(std::uint16_t value) { Put(value, 2); }
  void U32(std::uint32_t value) { Put(value, 4); }
  void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
  void I64(std::int64_t value) { Put(static_cast<std::uint64_t>(value), 8); }
  // The bits are kept as they are, so a finite number comes back exactly.
  void F32(float value) { U32(std::bit_cast<std::uint32_t>(value)); }
  void Vec(std::span<const float> values) {
    for (const float value : values) F32(value);
  }

  // Empties the writer, so it comes last.
  Bytes Take() { return std::move(bytes_); }

 private:
  void Put(std::uint64_t value, int size) {
    // The highest byte goes first: 0x0102 in two bytes is shifted by 8 and then by 0, giving 01
    // 02.
    for (int shift = (size - 1) * 8; shift >= 0; shift -= 8)
      bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
  }

  Bytes bytes_;
};

// Holds a view of what is still unread, and each read shortens it from the front. It owns nothing,
// so the payload must outlive it and the views that `Take` returns.
class Reader final {
 public:
  explicit Reader(ByteView bytes) : bytes_(bytes) {}

  std::uint8_t U8() { return static_cast<std::uint8_t>(Number(1)); }
  std::uint16_t U16() { return static_cast<std::uint16_t>(Number(2)); }
  std::uint32_t U32() { return static_cast<std::uint32_t>(Number(4)); }
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
  std::int64_t I64() { return static_cast<std::int64_t>(Number(8)); }
  float F32() {
    const float value = std::bit_cast<float>(U32());
    // A NaN would slip through later checks such as the one in `ReadPose`, because comparing it
    // with a limit is false.
    if (!std::isfinite(value)) Fail("The recording holds a number that is not finite");
    return value;
  }
  template <int N>
  glm::vec<N, float> Vec() {
    glm::vec<N, float> value;
    for (int i = 0; i < N; ++i) value[i] = F32();
    return value;
  }

  /// A count of items of at least `itemBytes` each, which the rest of the data must be able to hold.
  std::size_t Count(std::size_t itemBytes) { return Fits(U32(), itemBytes); }
  std::size_t Fits(std::size_t count, std::size_t itemBytes) const {
    // Dividing avoids the overflow that count * itemBytes could have. With 100 bytes left and
    // items of 50, a count of 2 passes and 3 fails. `itemBytes` must not be zero.
    if (count > bytes_.size() / itemBytes) Fail("The recording is cut short: {} items cannot follow", count);
    return count;
  }

  ByteView Take(std::size_t size) {
    // `first` and `subspan` need a size within the view, so this check has to precede them.
    Fits(size, 1);
    const ByteView taken = bytes_.first(size);
    bytes_ = bytes_.subspan(size);
    return taken;
  }

  template <DescribedEnum E>
  E Enum(std::uint32_t value) {
    // A value without a name is none of the enum's, and is refused before anyone can switch on it.
    if (EnumName(static_cast<E>(value)).empty()) Fail("The recording holds an unknown {}", DescribeEnum(E()).Name());
    return static_cast<E>(value);
  }

  bool AtEnd() const { return bytes_.empty(); }

 private:
  std::uint64_t Number(std::size_t size) {
    if (bytes_.size() < size) Fail("The recording is cut short");
    std::uint64_t value = 0;
    // Undoes `Put`: 01 02 becomes 1, then 1 * 256 + 2 = 258.
    for (const std::uint8_t byte : bytes_.first(size)) value = value << 8 | byte;
    bytes_ = bytes_.subspan(size);
    return value;
  }

  ByteView bytes_;
};

void WritePose(Writer& out, const Pose& pose) {
  out.Vec({&pose.position.x, 3});
  // Written by name as x, y, z, w, so the file does not depend on how the quaternion lies in
  // memory.
  for (const float value : {pose.rotation.x, pose.rotation.y, pose.rotation.z, pose.rotation.w}) out.F32(value);
}

Pose ReadPose(Reader& in) {
  const Vec3 position = in.Vec<3>();
  const Vec4 q = in.Vec<4>();
  // The constructor takes w first, unlike the file.
  const Quat rotation(q.w, q.x, q.y, q.z);
  // Leaves room for rounding: a length of 1.0005 passes, one of 1.002 does not. The rotation is
  // kept as read.
  if (std::abs(glm::length(q) - 1) > 1e-3f) Fail("The recording holds a rotation that is no unit quaternion");
  return {position, rotation};
}

void WriteIntrinsics(Writer& out, const CameraIntrinsics& intrinsics) {
  out.Vec({&intrinsics.focalLength.x, 2});
  out.Vec({&intrinsics.principalPoint.x, 2});
  out.I32(intrinsics.imageDimensions.x);
  out.I32(intrinsics.imageDimensions.y);
}

CameraIntrinsics ReadIntrinsics(Reader& in) {
  // Braces evaluate from left to right, so the focal length is surely read before the principal
  // point; the arguments of a plain call would have no fixed order.
  CameraIntrinsics intrinsics{in.Vec<2>(), in.Vec<2>()};
  intrinsics.imageDimensions = {in.I32(), in.I32()};
  return intrinsics;
}

void WriteLight(Writer& out, const LightEstimate& light) {
  out.U8(light.valid);
  out.U8(static_cast<std::uint8_t>(light.mode));
  out.I64(light.timestamp);
  out.F32(light.pixelIntensity);
  out.Vec({&light.colorCorrection.r, 4});
  for (const Vec3& coefficient : light.ambientProbe.coefficients) out.Vec({&coefficient.x, 3});
  const AssetRef<Cubemap>& reflection = light.reflection;
  // A side of 0 says that there is no reflection, and no pixels follow. Otherwise the first face's
  // width stands for all six square faces.
  out.U32(reflection ? static_cast<std::uint32_t>(reflection->Faces().front().Width()) : 0);
  if (!reflection) return;
  for (const Image& face : reflection->Faces()) {
    for (const Pixel& pixel : face.Pixels()) {
      for (const std::uint8_t channel : {pixel.r, pixel.g, pixel.b, pixel.a}) out.U8(channel);
    }
  }
}

/// Frames in a row mostly share one, which is then read once.
AssetRef<Cubemap> ReadReflection(Reader& in, const AssetRef<Cubemap>& before) {
  const std::uint32_t side = in.U32();
  if (side == 0) return {};
  if (side > kMaxReflectionSide) Fail("A recorded reflection of {} pixels a side is too large", side);
  // Widened before multiplying, and the side is already limited, so the product cannot overflow.
  const std::size_t faceBytes = std::size_t(side) * side * sizeof(Pixel);
  // All six faces must fit before any image is made: a side of 2 has 16 bytes a face with
  // four-byte pixels, and takes 96.
  const ByteView bytes = in.Take(in.Fits(6, faceBytes) * faceBytes);
  std::array<Image, 6> faces;
  for (std::size_t i = 0; i < faces.size(); ++i) {
    faces[i] = Image(static_cast<int>(side), static_cast<int>(side));
    std::memcpy(faces[i].Pixels().data(), bytes.data() + i * faceBytes, faceBytes);
  }
  // Compared by content. Handing on the earlier asset lets a whole run of equal frames share one,
  // as each passes it to the next.
  if (before && before->Faces() == faces) return before;
  return MakeAsset<Cubemap>(std::move(faces));
}

LightEstimate ReadLight(Reader& in, const AssetRef<Cubemap>& before) {
  LightEstimate light;
  light.valid = in.U8() != 0;
  light.mode = in.Enum<LightEstimationMode>(in.U8());
  light.timestamp = in.I64();
  light.pixelIntensity = in.F32();
  const Vec4 color = in.Vec<4>();
  light.colorCorrection = {color.x, color.y, color.z, color.w};
  for (Vec3& coefficient : light.ambientProbe.coefficients) coefficient = in.Vec<3>();
  light.reflection = ReadReflection(in, before);
  return light;
}

void WritePlane(Writer& out, const RecordedPlane& plane) {
  out.I64(static_cast<std::int64_t>(plane.id));
  out.U8(static_cast<std::uint8_t>(plane.type));
  out.U8(static_cast<std::uint8_t>(plane.state));
  WritePose(out, plane.pose);
  out.Vec({&plane.size.x, 2});
  out.U32(static_cast<std::uint32_t>(plane.boundary.size()));
  for (const Vec3& point : plane.boundary) out.Vec({&point.x, 3});
}

RecordedPlane ReadPlane(Reader& in) {
  RecordedPlane plane;
  plane.id = static_cast<TrackableId>(in.I64());
  plane.type = in.Enum<DetectedPlaneType>(in.U8());
  plane.state = in.Enum<TrackingState>(in.U8());
  plane.pose = ReadPose(in);
  plane.size = in.Vec<2>();
  // The count is checked at 12 bytes a point before the list is resized, so a false count cannot
  // ask for huge memory.
  plane.boundary.resize(in.Count(kPointBytes));
  for (Vec3& point : plane.boundary) point = in.Vec<3>();
  return plane;
}

void WriteFrame(Writer& out, const RecordedFrame& frame) {
  out.I64(frame.timestamp);
  out.U16(static_cast<std::uint16_t>(frame.status));
  WritePose(out, frame.cameraPose);
  out.F32(frame.fieldOfView);
  WriteIntrinsics(out, frame.imageIntrinsics);
  WriteIntrinsics(out, frame.textureIntrinsics);
  const DisplayUvCoords& uv = frame.displayUvCoords;
  // The order of the corners is part of the format, and `ReadFrame` repeats it.
  for (const Vec2& corner : {uv.topLeft, uv.topRight, uv.bottomLeft, uv.bottomRight}) out.Vec({&corner.x, 2});
  WriteLight(out, frame.light);
  out.U32(static_cast<std::uint32_t>(frame.planes.size()));
  for (const RecordedPlane& plane : frame.planes) WritePlane(out, plane);
}

RecordedFrame ReadFrame(Reader& in, const AssetRef<Cubemap>& reflectionBefore) {
  RecordedFrame frame;
  frame.timestamp = in.I64();
  frame.status = in.Enum<SessionStatus>(in.U16());
  frame.cameraPose = ReadPose(in);
  frame.fieldOfView = in.F32();
  frame.imageIntrinsics = ReadIntrinsics(in);
  frame.textureIntrinsics = ReadIntrinsics(in);
  DisplayUvCoords& uv = frame.displayUvCoords;
  for (Vec2* corner : {&uv.topLeft, &uv.topRight, &uv.bottomLeft, &uv.bottomRight}) *corner = in.Vec<2>();
  frame.light = ReadLight(in, reflectionBefore);
  // At 50 bytes a plane, 100 remaining bytes allow a count of 2 at most.
  frame.planes.resize(in.Count(kPlaneBytes));
  for (RecordedPlane& plane : frame.planes) plane = ReadPlane(in);
  return frame;
}

}  // namespace

// No frames still give a valid payload of eight bytes, the version and a zero count.
Bytes EncodeFrames(const std::vector<RecordedFrame>& frames) {
  Writer out;
  out.U32(kVersion);
  out.U32(static_cast<std::uint32_t>(frames.size()));
  for (const RecordedFrame& frame : frames) WriteFrame(out, frame);
  return out.Take();
}

std::vector<RecordedFrame> DecodeFrames(ByteView payload) {
  Reader in(payload);
  // Checked before anything else is read, since the meaning of the rest depends on it.
  if (const std::uint32_t version = in.U32(); version != kVersion) {
    Fail("A recording of version {} is unknown", version);
  }
  // A frame takes at least 268 bytes, so a short payload that claims a million frames fails here,
  // before the vector is made.
  std::vector<RecordedFrame> frames(in.Count(kFrameBytes));
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // The first frame has none before it; a frame without a reflection also ends the sharing for
    // the next.
    frames[i] = ReadFrame(in, i > 0 ? frames[i - 1].light.reflection : AssetRef<Cubemap>());
    // Equal times are refused as well, so each frame has a moment of its own.
    if (i > 0 && frames[i].timestamp <= frames[i - 1].timestamp) Fail("The recording's times do not rise");
  }
  // Leftover bytes mean that the count and the data disagree, so the whole payload is refused.
  if (!in.AtEnd()) Fail("The recording has bytes after its last frame");
  return frames;
}

}  // namespace quorva::simulator
