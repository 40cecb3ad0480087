#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/base/bytes.h"

namespace quorva {

/// Names a top-level `uuid` box of an MP4 file, which players that do not know it pass over.
using Mp4BoxId = std::array<std::uint8_t, 16>;

/// A whole `uuid` box of that id around `payload`, in the 64-bit size form.
Bytes MakeMp4Box(const Mp4BoxId& id, ByteView payload);

/// Adds a box of that id with `payload` to the end of a finished MP4 file. Throws when the file cannot be written.
void AppendMp4Box(const std::filesystem::path& file, const Mp4BoxId& id, ByteView payload);

/// The payload of the first top-level box of that id, which lies within `file`; none when there is none.
/// Throws when the boxes that it passes over to find it, or all when there is none, do not tile the file.
std::optional<ByteView> FindMp4Box(ByteView file, const Mp4BoxId& id);

}  // namespace quorva
