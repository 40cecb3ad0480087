/*
 * Provides double-precision vectors, pose mirroring between axis conventions, and clock
 * conversions. The functions are independent of each other and keep no state.
 */
#include "positioning/client/coordinates.h"

#include <fmt/format.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/base/clock.h"

namespace quorva::positioning {

Vector3d::Vector3d(const std::vector<double>& values) {
  // A list of another length is ignored, and the members keep their initial values.
  if (values.size() == 3) std::tie(x, y, z) = std::tuple(values[0], values[1], values[2]);
}

std::string Vector3d::ToString() const { return fmt::format("x: {}, y: {}, z: {}", x, y, z); }

Vector3d operator*(Quat rotation, const Vector3d& v) {
  // glm indexes as m[column][row], so each sum below runs along a row. Widening to double first
  // keeps the digits of large coordinates.
  const glm::dmat3 m(glm::mat3_cast(rotation));  // Columns.
  return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
          m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Pose CoordinateUtils::ConvertCoordinate(const Pose& pose, Vec3 direction) {
  // A component of zero or less mirrors its axis. Applying the mirror on both sides keeps the
  // result a proper rotation: with (1, -1, 1), position (1, 2, 3) becomes (1, -2, 3) and 30
  // degrees about x becomes -30.
  const glm::mat4 mirror = glm::scale(
      glm::mat4(1), {direction.x > 0 ? 1.f : -1.f, direction.y > 0 ? 1.f : -1.f, direction.z > 0 ? 1.f : -1.f});
  const glm::mat4 mirrored = mirror * ComposeMatrix(pose.position, pose.rotation) * mirror;
  return {Vec3(mirrored[3]), Normalized(glm::quat_cast(glm::mat3(mirrored)))};
}

std::uint64_t TimeUtils::GetNanoseconds() {
  // The steady clock has no calendar meaning, so only differences between two readings are useful.
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

std::uint64_t TimeUtils::GetUnixMilliseconds() { return static_cast<std::uint64_t>(Time::UnixMilliseconds()); }

std::chrono::system_clock::time_point TimeUtils::ConvertFromUnixTimestamp(std::int32_t seconds) {
  return std::chrono::system_clock::time_point(std::chrono::seconds(seconds));
}

double TimeUtils::ConvertToUnixTimestamp(std::chrono::system_clock::time_point time) {
  // Fractions are rounded down, also before 1970: half a second before the epoch gives -1.
  return static_cast<double>(std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count());
}

}  // namespace quorva::positioning
