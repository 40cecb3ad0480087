/*
 * Records a session into a temporary file under a fresh name, reads it back whole and removes it,
 * so that on success only the returned entry is left, under its fixed package path.
 */
#include "samples/generator/sample_playback.h"

#include "platform/storage/files.h"
#include "platform/storage/guid.h"
#include "samples/generator/sample_recording.h"

namespace quorva::samples {

Bundle::Files PlaybackRecording(const std::filesystem::path& deviceFile) {
  constexpr float kSeconds = 10;
  const std::filesystem::path file = std::filesystem::temp_directory_path() / (NewGuid() + ".mp4");
  RecordSession(file, Json::Parse(ReadTextFile(deviceFile)), kSeconds);
  Bytes bytes = ReadFile(file);
  std::filesystem::remove(file);
  return {{"playback/playback_walk.mp4", std::move(bytes)}};
}

}  // namespace quorva::samples
