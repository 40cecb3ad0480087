#pragma once

#include <filesystem>

#include "platform/reflect/json.h"

namespace quorva::samples {

/// Where the sample recording lies among the cloud's products.
inline constexpr const char* kRoomWalkRecording = "room_walk.mp4";

/// Walks the simulated phone through the furnished room, past the floor and the table, and records its back camera's
/// session into `file` (docs/recording-format.md). It runs a scene of its own, so no other may be running.
void RecordRoomWalk(const std::filesystem::path& file);

/// Records the back camera's session of the simulated phone as `device` (the keys of a device file) sets it, for that
/// many seconds. It runs a scene of its own, so no other may be running.
void RecordSession(const std::filesystem::path& file, const Json& device, float seconds);

}  // namespace quorva::samples
