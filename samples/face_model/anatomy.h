#pragma once

#include <glm/glm.hpp>
#include <vector>

/// One face as a smooth surface, from which meshes of any density are taken. Lengths are millimetres.
namespace quorva::samples {

/// A place on the face as seen from the front: x toward the face's own left, y up.
using Spot = glm::dvec2;

inline constexpr Spot kEye{32, 28};  ///< The centre of the left one.
inline constexpr double kEyeHalfWidth = 14;
inline constexpr double kUpperLidHeight = 5.5;
inline constexpr double kLowerLidDepth = 4;
inline constexpr double kMouthY = -42;
inline constexpr double kMouthHalfWidth = 25;

inline Spot Mirrored(Spot spot) { return {-spot.x, spot.y}; }

/// 1 at the centre, falling to 1/e at `radii` from it.
double Bump(Spot spot, Spot centre, Spot radii);

/// 1 at u = 0, falling to 0 at -1 and 1, and 0 beyond.
double Arch(double u);

/// The left half of the face's border, from the top (0 degrees) to the chin (180).
Spot Outline(double degrees);

/// The edges of the left eye, from the inner corner (u = -1) to the outer (1).
Spot UpperLid(double u);
Spot LowerLid(double u);

/// The lips' edges, from the right corner (u = -1) to the left (1). `side` is 1 for the upper lip, -1 for the lower.
Spot InnerLip(double u, int side);
Spot OuterLip(double u, int side);

/// Whether a spot lies clear of the border, the eyes and the gap between the lips.
bool IsSkin(Spot spot);

/// Where a spot is in the face's own frame, whose origin lies behind the nose. The face looks along -z.
glm::dvec3 Surface(Spot spot);

/// The facial engine's landmarks, in the order of its tables.
std::vector<Spot> Landmarks();

}  // namespace quorva::samples
