/*
 * Writes a sample take once for each frame count asked for and hands out its cached path.
 */
#include "tests/content/volumetric/performer/scene/performer_take.h"

#include <fmt/format.h>

#include <map>

#include "samples/performer/performer.h"
#include "tests/support/temp_folder.h"

namespace quorva::test {

const std::filesystem::path& PerformerTakeFile(int frames) {
  static const TempFolder folder;
  static std::map<int, std::filesystem::path> written;
  // A new count starts as an empty path. Map nodes stay put, so returned references survive later
  // insertions.
  std::filesystem::path& path = written[frames];
  if (path.empty()) {
    path = folder / fmt::format("take-{}.mp4", frames);
    samples::WritePerformerFile(path, {.frameCount = frames});
  }
  return path;
}

}  // namespace quorva::test
