// The camera image library: it turns the landscape luminance plane of the back camera into the upright image of a
// fixed pinhole camera, and hands that back as a grey PNG. Its state lives from "Initialize" to "Release"; the PNG
// that "Rectify" returns stays valid until the next call. A plane the same to the byte as the last one rectified, with
// the same cameras, gets that one's PNG again: the simulated camera hands over such planes while the phone and the room
// stay still.

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <vector>

#include "positioning/image_handler/vps_camera_data.h"

namespace {

using quorva::positioning::ImageType;
using quorva::positioning::VpsCameraData;

/// The largest side that the library takes, in pixels: it bounds what a bad record can make it allocate.
constexpr std::uint32_t kMaxSide = 8192;

/// Where one coordinate of the output falls between two of the sensor's, with the border repeated.
struct Tap {
  std::uint32_t near = 0;
  std::uint32_t far = 0;
  float weight = 0;  ///< Of `far`.
};

Tap TapAt(float at, std::uint32_t size) {
  at = std::clamp(at, 0.0f, float(size - 1));
  const auto near = static_cast<std::uint32_t>(at);
  return {near, std::min(near + 1, size - 1), at - float(near)};
}

struct State {
  std::mutex mutex;
  bool initialized = false;
  bool configured = false;
  VpsCameraData input;
  VpsCameraData output;
  /// The sampling, worked out once for each pair of cameras: for each output column the sensor rows between which
  /// it falls, as offsets into the plane, and for each output row the sensor columns.
  std::vector<Tap> sensorRows;
  std::vector<Tap> sensorColumns;
  std::vector<std::uint8_t> portrait;  ///< The resampled image, rows from the top.
  std::vector<std::uint8_t> png;
  /// The sensor plane that `png` was made from, with the cameras as they are; empty when `png` is of none.
  std::vector<std::uint8_t> pngOf;
};

State& TheState() {
  static State state;
  return state;
}

bool SaneGeometry(const VpsCameraData& camera) {
  return camera.mWidth > 0 && camera.mHeight > 0 && camera.mWidth <= kMaxSide && camera.mHeight <= kMaxSide &&
         std::isfinite(camera.mFocalLength[0]) && std::isfinite(camera.mFocalLength[1]) && camera.mFocalLength[0] > 0 &&
         camera.mFocalLength[1] > 0 && std::isfinite(camera.mPrincipalPoint[0]) &&
         std::isfinite(camera.mPrincipalPoint[1]);
}

/// The sensor lies on its side: an upright image's column runs along the sensor's rows, and its rows against the
/// sensor's columns. Each output pixel's ray is looked up in the sensor image through both cameras' intrinsics, so a
/// sensor column follows from the output's row and a sensor row from its column.
void MapSampling(State& state) {
  const VpsCameraData& in = state.input;
  const VpsCameraData& out = state.output;
  state.sensorRows.resize(out.mWidth);
  for (std::uint32_t u = 0; u < out.mWidth; ++u) {
    const float rayX = (float(u) - out.mPrincipalPoint[0]) / out.mFocalLength[0];
    Tap tap = TapAt(in.mPrincipalPoint[1] - in.mFocalLength[1] * rayX, in.mHeight);
    tap.near *= in.mWidth;
    tap.far *= in.mWidth;
    state.sensorRows[u] = tap;
  }
  state.sensorColumns.resize(out.mHeight);
  for (std::uint32_t v = 0; v < out.mHeight; ++v) {
    const float rayY = (float(v) - out.mPrincipalPoint[1]) / out.mFocalLength[1];
    state.sensorColumns[v] = TapAt(in.mPrincipalPoint[0] + in.mFocalLength[0] * rayY, in.mWidth);
  }
  state.portrait.resize(std::size_t(out.mWidth) * out.mHeight);
}

/// Each pixel is bilinear between the four sensor pixels of its taps.
void Resample(State& state) {
  const std::uint32_t width = state.output.mWidth;
  const std::uint8_t* const plane = state.input.mImageData;
  const Tap* const rows = state.sensorRows.data();
  for (std::uint32_t v = 0; v < state.output.mHeight; ++v) {
    const Tap column = state.sensorColumns[v];
    const std::uint8_t* const nearColumn = plane + column.near;
    const std::uint8_t* const farColumn = plane + column.far;
    std::uint8_t* const line = state.portrait.data() + std::size_t(v) * width;
    for (std::uint32_t u = 0; u < width; ++u) {
      const Tap row = rows[u];
      const float topNear = nearColumn[row.near], topFar = farColumn[row.near];
      const float bottomNear = nearColumn[row.far], bottomFar = farColumn[row.far];
      const float top = topNear + (topFar - topNear) * column.weight;
      const float bottom = bottomNear + (bottomFar - bottomNear) * column.weight;
      // Never negative, so adding a half and cutting rounds to the nearest, halves up.
      line[u] = static_cast<std::uint8_t>(top + (bottom - top) * row.weight + 0.5f);
    }
  }
}

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto& bytes = *static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  bytes.insert(bytes.end(), data, data + length);
}

[[noreturn]] void Abort(png_structp png, png_const_charp) { png_longjmp(png, 1); }

bool Encode(State& state) {
  state.png.clear();
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Abort, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    state.png.clear();
    return false;
  }
  png_set_write_fn(png, &state.png, AppendBytes, nullptr);
  // A camera's picture is noise over smooth shades: after each row is taken from the one above, what is left codes
  // as well with Huffman codes alone as with the search for repeats, which costs the main thread ten times as long.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_set_compression_strategy(png, Z_HUFFMAN_ONLY);
  png_set_IHDR(png, info, state.output.mWidth, state.output.mHeight, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (std::uint32_t row = 0; row < state.output.mHeight; ++row) {
    png_write_row(png, state.portrait.data() + std::size_t(row) * state.output.mWidth);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int Initialize() {
  State& state = TheState();
  const std::lock_guard lock(state.mutex);
  state.initialized = true;
  state.configured = false;
  state.pngOf.clear();
  return 1;
}

__attribute__((visibility("default"))) int SetCameraParams(VpsCameraData input, VpsCameraData output) {
  State& state = TheState();
  const std::lock_guard lock(state.mutex);
  state.configured = false;
  state.pngOf.clear();
  if (!state.initialized || !SaneGeometry(input) || !SaneGeometry(output)) return 0;
  if (input.mType != ImageType::RAW || output.mType != ImageType::PNG) return 0;
  state.input = input;
  state.output = output;
  MapSampling(state);
  state.configured = true;
  return 1;
}

__attribute__((visibility("default"))) int Rectify(VpsCameraData input, VpsCameraData* output) {
  State& state = TheState();
  const std::lock_guard lock(state.mutex);
  if (!output || !state.configured || !input.mImageData) return 0;
  if (input.mWidth != state.input.mWidth || input.mHeight != state.input.mHeight) return 0;
  if (input.mImageDataSize < std::uint64_t(input.mWidth) * input.mHeight) return 0;
  // What the resampling reads: the plane's first width x height bytes.
  const std::size_t size = std::size_t(input.mWidth) * input.mHeight;
  const bool same = state.pngOf.size() == size && std::memcmp(state.pngOf.data(), input.mImageData, size) == 0;
  if (!same) {
    state.pngOf.clear();
    state.input.mImageData = input.mImageData;
    Resample(state);
    state.input.mImageData = nullptr;
    if (!Encode(state)) return 0;
    state.pngOf.assign(input.mImageData, input.mImageData + size);
  }
  output->mImageData = state.png.data();
  output->mImageDataSize = static_cast<std::uint32_t>(state.png.size());
  return 1;
}

__attribute__((visibility("default"))) void Release() {
  State& state = TheState();
  const std::lock_guard lock(state.mutex);
  state.initialized = false;
  state.configured = false;
  state.sensorRows = {};
  state.sensorColumns = {};
  state.portrait = {};
  state.png = {};
  state.pngOf = {};
}

}  // extern "C"
