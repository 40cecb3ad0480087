#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "simulator/phone_settings.h"

namespace quorva::simulator {

/// Something flat on which a plane can be found: a rectangle in the x and z of a pose whose y is its normal.
struct Surface {
  bool operator==(const Surface&) const = default;

  DetectedPlaneType type;
  Pose pose;
  Vec2 size;
};

/// The shape of the room. Its floor is at y = 0. To rays, every piece is its box.
class Room final {
 public:
  struct Hit {
    float distance;
    Vec3 normal;
  };

  explicit Room(const RoomSettings& settings);

  /// The space between floor, walls and ceiling.
  static Bounds Inside() { return Bounds::FromMinMax({-2.6f, 0, -2}, {2.6f, 2.6f, 3.4f}); }
  /// How near the walls a phone is held, at the most.
  static constexpr float kClearance = 0.2f;

  /// Which room this is: no two made in a run share one, and a room never changes.
  std::uint64_t Serial() const { return serial_; }
  const std::vector<Piece>& Pieces() const { return pieces_; }
  const std::vector<Surface>& Surfaces() const { return surfaces_; }

  /// The first thing met. From outside the room, its far sides are.
  std::optional<Hit> Raycast(const Ray& ray) const;
  /// Whether nothing lies between the two.
  bool InSight(Vec3 eye, Vec3 point) const;

 private:
  std::uint64_t serial_;
  std::vector<Piece> pieces_;
  std::vector<Bounds> obstacles_;
  std::vector<Surface> surfaces_;
};

}  // namespace quorva::simulator
