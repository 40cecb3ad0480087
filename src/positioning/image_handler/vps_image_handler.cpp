// The camera image library: it turns the landscape luminance plane of the back camera into the upright image of a
// fixed pinhole camera, and hands that back as a grey PNG. Its state lives from "Initialize" to "Release"; the PNG
// that "Rectify" returns stays valid until the next call.

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <mutex>
#include <queue>
#include <span>
#include <utility>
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
  std::vector<std::uint8_t> filtered;  ///< The image as the PNG codes it: each row led by its filter.
  std::vector<std::uint8_t> png;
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

/// The lengths of a prefix code for symbols seen `counts` times, none longer than `limit` bits, zero for a symbol
/// never seen. Where the best code would be longer, the counts are halved (a seen symbol keeping one) until it is not.
/// At least two symbols get a code: a decoder takes no code of one.
void CodeLengths(std::span<const std::uint32_t> counts, int limit, std::span<std::uint8_t> lengths) {
  std::vector<std::uint64_t> weights(counts.begin(), counts.end());
  auto seen = std::count_if(weights.begin(), weights.end(), [](std::uint64_t weight) { return weight != 0; });
  for (std::uint64_t& weight : weights) {
    if (seen >= 2) break;
    if (weight == 0) {
      weight = 1;
      ++seen;
    }
  }
  struct Node {
    int parent = -1;
  };
  for (;;) {
    std::vector<Node> nodes(weights.size());
    using Entry = std::pair<std::uint64_t, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    for (std::size_t s = 0; s < weights.size(); ++s) {
      if (weights[s] != 0) queue.emplace(weights[s], int(s));
    }
    while (queue.size() > 1) {
      const Entry a = queue.top();
      queue.pop();
      const Entry b = queue.top();
      queue.pop();
      const int parent = int(nodes.size());
      nodes.push_back({});
      nodes[std::size_t(a.second)].parent = nodes[std::size_t(b.second)].parent = parent;
      queue.emplace(a.first + b.first, parent);
    }
    // Parents come after their children, so each node's depth follows from its parent's, walking back.
    std::vector<int> depth(nodes.size(), 0);
    for (std::size_t n = nodes.size(); n-- > 0;) {
      if (nodes[n].parent >= 0) depth[n] = depth[std::size_t(nodes[n].parent)] + 1;
    }
    int longest = 0;
    for (std::size_t s = 0; s < weights.size(); ++s) {
      lengths[s] = weights[s] != 0 ? std::uint8_t(depth[s]) : 0;
      longest = std::max(longest, int(lengths[s]));
    }
    if (longest <= limit) return;
    for (std::uint64_t& weight : weights) {
      if (weight != 0) weight = (weight >> 1) | 1;
    }
  }
}

/// The canonical codes of those lengths, their bits reversed, as a stream that takes the lowest bit first sends them.
void Codes(std::span<const std::uint8_t> lengths, std::span<std::uint16_t> codes) {
  std::array<std::uint16_t, 16> perLength{}, next{};
  for (const std::uint8_t length : lengths) ++perLength[length];
  perLength[0] = 0;
  for (int bits = 1, code = 0; bits < 16; ++bits) {
    code = (code + perLength[std::size_t(bits) - 1]) << 1;
    next[std::size_t(bits)] = std::uint16_t(code);
  }
  for (std::size_t s = 0; s < lengths.size(); ++s) {
    if (lengths[s] == 0) continue;
    const unsigned code = next[lengths[s]]++;
    unsigned reversed = 0;
    for (int bit = 0; bit < lengths[s]; ++bit) reversed |= ((code >> bit) & 1u) << (lengths[s] - 1 - bit);
    codes[s] = std::uint16_t(reversed);
  }
}

/// Bits into bytes, lowest first, at the end of `bytes`, which has room for `room` more bytes than it holds.
class BitWriter {
 public:
  BitWriter(std::vector<std::uint8_t>& bytes, std::size_t room) : bytes_(bytes), start_(bytes.size()) {
    bytes_.resize(start_ + room + sizeof bits_);
    at_ = bytes_.data() + start_;
  }

  void Put(std::uint32_t value, int count) {  // Up to 16 bits.
    bits_ |= std::uint64_t(value) << count_;
    count_ += count;
    if (count_ >= 32) {
      const auto low = std::uint32_t(bits_);  // In the order of the stream: lowest byte first.
      for (int i = 0; i < 4; ++i) at_[i] = std::uint8_t(low >> (8 * i));
      at_ += 4;
      bits_ >>= 32;
      count_ -= 32;
    }
  }

  void Finish() {
    for (; count_ > 0; count_ -= 8, bits_ >>= 8) *at_++ = std::uint8_t(bits_);
    bytes_.resize(std::size_t(at_ - bytes_.data()));
  }

 private:
  std::vector<std::uint8_t>& bytes_;
  std::size_t start_;
  std::uint8_t* at_;
  std::uint64_t bits_ = 0;
  int count_ = 0;
};

/// The filtered image as a zlib stream of one deflate block with codes made for it and no search for repeats: a
/// camera's picture is noise over smooth shades, and after each row is taken from the one above, what is left codes
/// about as well with codes alone as with the search, which costs many times as long.
void Deflate(std::span<const std::uint8_t> data, std::vector<std::uint8_t>& out) {
  constexpr std::size_t kLiterals = 257;  // The bytes and the end of the block.
  constexpr std::size_t kDistances = 2;   // None used; a decoder wants a code of two.
  std::array<std::uint32_t, kLiterals> counts{};
  for (const std::uint8_t byte : data) ++counts[byte];
  counts[256] = 1;
  std::array<std::uint8_t, kLiterals + kDistances> lengths{};
  CodeLengths(counts, 15, std::span(lengths).first(kLiterals));
  lengths[kLiterals] = lengths[kLiterals + 1] = 1;
  std::array<std::uint16_t, kLiterals> codes{};
  Codes(std::span(lengths).first(kLiterals), codes);

  // The lengths themselves go as symbols of a code of their own, each length a symbol.
  std::array<std::uint32_t, 19> lengthCounts{};
  for (const std::uint8_t length : lengths) ++lengthCounts[length];
  std::array<std::uint8_t, 19> lengthLengths{};
  CodeLengths(lengthCounts, 7, lengthLengths);
  std::array<std::uint16_t, 19> lengthCodes{};
  Codes(lengthLengths, lengthCodes);
  constexpr std::array<std::uint8_t, 19> kOrder = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
  std::size_t sent = kOrder.size();
  while (sent > 4 && lengthLengths[kOrder[sent - 1]] == 0) --sent;

  out.push_back(0x78);  // Deflate, a 32 KB window.
  out.push_back(0x01);  // The fastest level; the check bits.
  // Room for the header's codes, and for every byte's code at its longest.
  BitWriter bits(out, 512 + (data.size() + 1) * 2);
  bits.Put(1, 1);  // The last block,
  bits.Put(2, 2);  // with codes of its own.
  bits.Put(kLiterals - 257, 5);
  bits.Put(kDistances - 1, 5);
  bits.Put(std::uint32_t(sent - 4), 4);
  for (std::size_t i = 0; i < sent; ++i) bits.Put(lengthLengths[kOrder[i]], 3);
  for (const std::uint8_t length : lengths) bits.Put(lengthCodes[length], lengthLengths[length]);
  std::array<std::uint32_t, kLiterals> symbols{};  // Each byte's code, and its length above.
  for (std::size_t s = 0; s < kLiterals; ++s) symbols[s] = codes[s] | std::uint32_t(lengths[s]) << 16;
  for (const std::uint8_t byte : data) bits.Put(symbols[byte] & 0xffff, int(symbols[byte] >> 16));
  bits.Put(codes[256], lengths[256]);
  bits.Finish();
  const auto check = std::uint32_t(adler32(adler32(0, nullptr, 0), data.data(), static_cast<uInt>(data.size())));
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(check >> shift));
}

void PutBigEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(std::uint8_t(value >> shift));
}

/// Closes the chunk whose length field starts at `start`: its length and its check.
void EndChunk(std::vector<std::uint8_t>& bytes, std::size_t start) {
  const auto length = std::uint32_t(bytes.size() - start - 8);
  for (int i = 0; i < 4; ++i) bytes[start + std::size_t(i)] = std::uint8_t(length >> (24 - 8 * i));
  const auto check = std::uint32_t(crc32(crc32(0, nullptr, 0), bytes.data() + start + 4, length + 4));
  PutBigEndian(bytes, check);
}

std::size_t StartChunk(std::vector<std::uint8_t>& bytes, const char (&type)[5]) {
  const std::size_t start = bytes.size();
  PutBigEndian(bytes, 0);
  bytes.insert(bytes.end(), type, type + 4);
  return start;
}

/// The grey PNG of the resampled image, every row filtered by the one above.
void Encode(State& state) {
  const std::uint32_t width = state.output.mWidth, height = state.output.mHeight;
  state.filtered.resize((std::size_t(width) + 1) * height);
  std::uint8_t* filtered = state.filtered.data();
  const std::uint8_t* row = state.portrait.data();
  for (std::uint32_t y = 0; y < height; ++y, row += width) {
    *filtered++ = 2;  // Up.
    if (y == 0) {
      std::memcpy(filtered, row, width);
    } else {
      const std::uint8_t* const above = row - width;
      for (std::uint32_t x = 0; x < width; ++x) filtered[x] = std::uint8_t(row[x] - above[x]);
    }
    filtered += width;
  }

  std::vector<std::uint8_t>& png = state.png;
  png.clear();
  png.reserve(state.filtered.size() + 1024);
  constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  png.insert(png.end(), std::begin(kSignature), std::end(kSignature));
  std::size_t chunk = StartChunk(png, "IHDR");
  PutBigEndian(png, width);
  PutBigEndian(png, height);
  png.insert(png.end(), {8, 0, 0, 0, 0});  // Eight bits of grey, deflated, filtered by rows, not interlaced.
  EndChunk(png, chunk);
  chunk = StartChunk(png, "IDAT");
  Deflate(state.filtered, png);
  EndChunk(png, chunk);
  EndChunk(png, StartChunk(png, "IEND"));
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int Initialize() {
  State& state = TheState();
  const std::lock_guard lock(state.mutex);
  state.initialized = true;
  state.configured = false;
  return 1;
}

__attribute__((visibility("default"))) int SetCameraParams(VpsCameraData input, VpsCameraData output) {
  State& state = TheState();
  const std::lock_guard lock(state.mutex);
  state.configured = false;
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
  state.input.mImageData = input.mImageData;
  Resample(state);
  state.input.mImageData = nullptr;
  Encode(state);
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
  state.filtered = {};
  state.png = {};
}

}  // extern "C"
