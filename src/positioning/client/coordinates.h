#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/math/rotation.h"
#include "platform/math/vector.h"

/// Plain values and functions; they own nothing.
namespace quorva::positioning {

/// Three doubles: UTM positions need more than a float's precision.
struct Vector3d {
  Vector3d() = default;
  Vector3d(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
  /// All zero unless there are exactly three.
  explicit Vector3d(const std::vector<double>& values);
  explicit Vector3d(Vec3 v) : x(v.x), y(v.y), z(v.z) {}
  explicit Vector3d(Vec4 v) : x(v.x), y(v.y), z(v.z) {}

  double sum() const { return x + y + z; }
  std::array<double, 3> ToArray() const { return {x, y, z}; }
  Vec3 ToFloat() const { return {float(x), float(y), float(z)}; }
  std::string ToString() const;

  Vector3d operator*(double scale) const { return {x * scale, y * scale, z * scale}; }
  Vector3d operator+(const Vector3d& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vector3d operator-(const Vector3d& o) const { return {x - o.x, y - o.y, z - o.z}; }

  double x = 0, y = 0, z = 0;
};

/// The vector rotated by the float rotation's matrix, in doubles.
Vector3d operator*(Quat rotation, const Vector3d& vector);

/// Between the engine's convention and the positioning service's: a mirror in y, which is its own inverse.
struct CoordinateUtils {
  static Pose ConvertCoordinate(const Pose& pose, Vec3 direction);
  static Pose ConvertToOpenGL(const Pose& pose) { return ConvertCoordinate(pose, {1, -1, 1}); }
  static Pose ConvertToUnity(const Pose& pose) { return ConvertCoordinate(pose, {1, -1, 1}); }
};

struct TimeUtils {
  /// A monotonic counter, in nanoseconds.
  static std::uint64_t GetNanoseconds();
  /// Unix time at millisecond resolution, in nanoseconds: the protocol's time stamps.
  static std::uint64_t GetUnixNanoseconds() { return GetUnixMilliseconds() * 1'000'000; }
  static std::uint64_t GetUnixMilliseconds();
  static std::chrono::system_clock::time_point ConvertFromUnixTimestamp(std::int32_t seconds);
  /// Whole seconds, rounded down.
  static double ConvertToUnixTimestamp(std::chrono::system_clock::time_point time);
};

}  // namespace quorva::positioning
