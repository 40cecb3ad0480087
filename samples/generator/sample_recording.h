#pragma once

#include <filesystem>

namespace quorva::samples {

/// Where the sample recording lies among the cloud's products.
inline constexpr const char* kRoomWalkRecording = "room_walk.mp4";

/// Walks the simulated phone through the furnished room, past the floor and the table, and records its back camera's
/// session into `file` (docs/recording-format.md). It runs a scene of its own, so no other may be running.
void RecordRoomWalk(const std::filesystem::path& file);

}  // namespace quorva::samples
