#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace quorva::samples {

/// Where the simulated room lies in a site whose frame is UTM: x east, y north, z up, in metres.
struct Site {
  /// Throws one line for a file that is missing or not a site.
  static Site Read(const std::filesystem::path& file);
  /// The one that the samples share: samples/positioning/site.json.
  static Site Sample();

  /// A point of the room (x right, y up and z ahead, in metres) in UTM.
  glm::dvec3 ToUtm(glm::dvec3 room) const { return origin + Correction() * glm::dvec3(room.x, -room.y, room.z); }

  /// The correcting transform's rotation: from the room with its y mirrored, as the positioning service's convention
  /// has the AR world, into UTM. Its translation is `origin`.
  glm::dquat Correction() const;

  std::string mapName;
  glm::dvec3 origin{0};  ///< Of the room's origin.
  double north = 0;      ///< Degrees clockwise from north, of the room's +z.
};

}  // namespace quorva::samples
