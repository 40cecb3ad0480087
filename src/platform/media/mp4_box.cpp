/*
 * Builds `uuid` boxes and finds them again by walking an MP4 file's top-level boxes. A box is
 * written with 32 bytes ahead of its payload: 16 of header and 16 of id. The walk goes from size
 * to size without looking inside other boxes, and what it finds is a view into the caller's bytes,
 * valid only as long as those are.
 */
#include "platform/media/mp4_box.h"

#include <algorithm>
#include <fstream>

#include "platform/base/error.h"

namespace quorva {
namespace {

constexpr std::size_t kHeader = 8;       // Size and type.
constexpr std::size_t kLongHeader = 16;  // With a 64-bit size after the type.

// The first byte weighs most: 00 00 01 10 gives 272. More than eight bytes would push the first
// ones out of the value.
std::uint64_t BigEndian(ByteView bytes) {
  std::uint64_t value = 0;
  for (const std::uint8_t byte : bytes) value = value << 8 | byte;
  return value;
}

void PutBigEndian(Bytes& out, std::uint64_t value, int size) {
  for (int shift = (size - 1) * 8; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

}  // namespace

Bytes MakeMp4Box(const Mp4BoxId& id, ByteView payload) {
  Bytes box;
  const std::uint64_t size = kLongHeader + id.size() + payload.size();
  PutBigEndian(box, 1, 4);  // The size follows the type, in 64 bits.
  box.insert(box.end(), {'u', 'u', 'i', 'd'});
  PutBigEndian(box, size, 8);
  box.insert(box.end(), id.begin(), id.end());
  box.insert(box.end(), payload.begin(), payload.end());
  return box;
}

void AppendMp4Box(const std::filesystem::path& file, const Mp4BoxId& id, ByteView payload) {
  const Bytes box = MakeMp4Box(id, payload);
  std::ofstream out(file, std::ios::binary | std::ios::app);
  out.write(reinterpret_cast<const char*>(box.data()), static_cast<std::streamsize>(box.size()));
  if (!out.flush()) Fail("Could not add a box to {}", file.string());
}

std::optional<ByteView> FindMp4Box(ByteView file, const Mp4BoxId& id) {
  while (!file.empty()) {
    if (file.size() < kHeader) Fail("The file ends inside a box's header");
    std::uint64_t size = BigEndian(file.first(4));
    const ByteView type = file.subspan(4, 4);
    std::size_t header = kHeader;
    if (size == 1) {
      if (file.size() < kLongHeader) Fail("The file ends inside a box's header");
      size = BigEndian(file.subspan(8, 8));
      header = kLongHeader;
    } else if (size == 0) {
      size = file.size();  // The last box runs to the end.
    }
    // A size below the header, such as 4, would make `size - header` wrap around; one above what
    // is left would put the view past the end.
    if (size < header || size > file.size()) Fail("A box of {} bytes does not fit the file", size);

    const ByteView body = file.subspan(header, size - header);
    // A `uuid` box too short for an id is passed over like any other type.
    if (std::ranges::equal(type, AsBytes("uuid")) && body.size() >= id.size() &&
        std::ranges::equal(body.first(id.size()), id)) {
      return body.subspan(id.size());
    }
    file = file.subspan(size);
  }
  return std::nullopt;
}

}  // namespace quorva
