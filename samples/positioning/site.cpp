/*
 * Reads a site from JSON and derives the rotation that ToUtm applies to points of the room.
 */
#include "samples/positioning/site.h"

#include <numbers>

#include "platform/base/error.h"
#include "platform/reflect/json.h"
#include "platform/storage/files.h"

namespace quorva::samples {

Site Site::Read(const std::filesystem::path& file) {
  try {
    const Json json = Json::Parse(ReadTextFile(file));
    const Json::Array& origin = json["room"]["origin"].AsArray();
    // Checked before the three elements are indexed; the handler below puts the file's path before
    // this message too.
    if (origin.size() != 3) Fail("room.origin must be [east, north, up]");
    return {.mapName = json["mapName"].AsString(),
            .origin = {origin[0].AsDouble(), origin[1].AsDouble(), origin[2].AsDouble()},
            .north = json["room"]["north"].AsDouble()};
  } catch (const std::exception& error) {
    Fail("{}: {}", file.string(), error.what());
  }
}

Site Site::Sample() { return Read(QUORVA_SAMPLE_SITE); }

glm::dquat Site::Correction() const {
  const double bearing = north * std::numbers::pi / 180;
  // With north = 90, c is 0 and s is 1: the room's z points east (1, 0, 0) and its x south (0, -1,
  // 0). Taking y downwards keeps this a proper rotation, which a quaternion can hold; with y up it
  // would be a reflection.
  const double c = std::cos(bearing), s = std::sin(bearing);
  // Columns: where the room's x, its mirrored y (down) and its z point.
  return glm::quat_cast(glm::dmat3(glm::dvec3(c, -s, 0), glm::dvec3(0, 0, -1), glm::dvec3(s, c, 0)));
}

}  // namespace quorva::samples
