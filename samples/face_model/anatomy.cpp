#include "samples/face_model/anatomy.h"

#include <algorithm>
#include <cmath>

namespace quorva::samples {
namespace {

constexpr Spot kCentre{0, -5};
constexpr Spot kHalfSize{74, 90};
constexpr double kTaper = 0.1;  // How much wider the forehead is than the jaw.

double Skull(Spot spot) {
  const Spot unit = (spot - kCentre) / Spot(78, 115);
  return 80 * std::sqrt(std::max(1 - glm::dot(unit, unit), 0.0)) - 22;
}

double Nose(Spot spot) {
  const double fromBridge = glm::smoothstep(-40.0, 12.0, -spot.y);
  const double ridge = 19 * fromBridge * glm::smoothstep(-25.0, -12.0, spot.y);
  return ridge * Bump(spot, {0, spot.y}, {6 + 4 * fromBridge, 1}) + 6 * Bump(spot, {13, -15}, {6, 6});
}

double Lips(Spot spot) {
  return 5 * Bump(spot, {0, kMouthY}, {30, 18}) + 4 * Bump(spot, {0, kMouthY + 5}, {21, 4}) +
         5 * Bump(spot, {0, kMouthY - 6}, {18, 5});
}

}  // namespace

double Bump(Spot spot, Spot centre, Spot radii) {
  const Spot unit = (spot - centre) / radii;
  return std::exp(-glm::dot(unit, unit));
}

double Arch(double u) { return std::max(1 - u * u, 0.0); }

Spot Outline(double degrees) {
  const double height = std::cos(glm::radians(degrees));
  return kCentre + kHalfSize * Spot(std::sqrt(Arch(height)) * (1 + kTaper * height), height);
}

Spot UpperLid(double u) { return kEye + Spot(kEyeHalfWidth * u, kUpperLidHeight * Arch(u)); }
Spot LowerLid(double u) { return kEye + Spot(kEyeHalfWidth * u, -kLowerLidDepth * Arch(u)); }
Spot InnerLip(double u, int side) { return {kMouthHalfWidth * u, kMouthY + side * 0.6 * Arch(u)}; }
Spot OuterLip(double u, int side) { return {(kMouthHalfWidth + 4) * u, kMouthY + (side > 0 ? 8 : -10) * Arch(u)}; }

bool IsSkin(Spot spot) {
  spot.x = std::abs(spot.x);
  Spot unit = (spot - kCentre) / kHalfSize;
  unit.x /= 1 + kTaper * unit.y;
  const auto isInside = [&](Spot centre, Spot radii) { return glm::length((spot - centre) / radii) < 1; };
  return glm::length(unit) < 0.96 && !isInside(kEye, {kEyeHalfWidth + 1, kUpperLidHeight + 1}) &&
         !isInside({0, kMouthY}, {kMouthHalfWidth + 2, 3});
}

glm::dvec3 Surface(Spot spot) {
  const Spot half{std::abs(spot.x), spot.y};
  const double eye = 4 * Bump(half, kEye, {11, 7}) - 8 * Bump(half, kEye - Spot(4, 0), {19, 12});
  const double brow = 4 * Bump(half, {32, 45}, {24, 8});
  const double cheek = 6 * Bump(half, {46, -2}, {20, 20});
  const double chin = 13 * Bump(half, {0, -80}, {24, 16});
  return {spot, -(Skull(half) + Nose(half) + Lips(half) + eye + brow + cheek + chin)};
}

std::vector<Spot> Landmarks() {
  std::vector<Spot> spots = {UpperLid(1), UpperLid(-1)};
  for (const auto lid : {UpperLid, LowerLid}) {
    for (const int third : {1, 0, -1, -2}) spots.push_back(lid(third / 3.0));
  }
  spots.insert(spots.end(), {Mirrored(UpperLid(-1)), Mirrored(UpperLid(1))});
  for (const auto lid : {UpperLid, LowerLid}) {
    for (const int third : {-2, -1, 0, 1}) spots.push_back(Mirrored(lid(third / 3.0)));
  }

  const auto addLip = [&](auto lip, int side) {
    for (const int third : {2, 1, 0, -1, -2}) spots.push_back(lip(third / 3.0, side));
  };
  addLip(OuterLip, 1);
  addLip(InnerLip, 1);
  addLip(InnerLip, -1);
  addLip(OuterLip, -1);

  spots.insert(spots.end(), {{53, 42}, {36, 45}, {13, 41}, {-53, 42}, {-36, 45}, {-13, 41}});  // Brows, lower edge.
  spots.insert(spots.end(), {{37, 51}, {13, 48}, {-37, 51}, {-13, 48}});                       // Brows, upper edge.
  spots.insert(spots.end(), {{0, 32}, {0, -22}, {17, -17}, {-17, -17}});  // Bridge, base and wings of the nose.

  for (int degrees = 60; degrees <= 180; degrees += 20) spots.push_back(Outline(degrees));
  for (int degrees = 160; degrees >= 60; degrees -= 20) spots.push_back(Mirrored(Outline(degrees)));
  return spots;
}

}  // namespace quorva::samples
