/*
 * Turns a GPS fix into a place on the map model. GPS scales the fix and holds it within the
 * authored bounds; PalaceARMapPersonPos then reduces it and two reference coordinates to small
 * offsets and carries them over to the map by the two nodes that stand for the references.
 * PalaceARMapPersonPosTest places a fixed point by another way, as a fraction of the box around
 * its reference coordinates. Pairs hold longitude first, then latitude.
 */
#include "content/sitetour/palacemap/person_position.h"

#include <cfenv>
#include <cmath>

#include "platform/base/log.h"
#include "platform/device/location.h"
#include "platform/device/permissions.h"
#include "platform/scene/instantiate.h"

namespace quorva::palacemap {
namespace {

constexpr float kMicro = 1000000.0f;

/// An authored pair; a short list is read as zeros.
GeoPoint Pair(const std::vector<double>& authored) {
  return {authored.size() > 0 ? authored[0] : 0.0, authored.size() > 1 ? authored[1] : 0.0};
}

bool LocationAllowed() { return HasPermission(Permission::FineLocation) && LocationService::IsEnabledByUser(); }

}  // namespace

void GPS::Start() {
  if (LocationAllowed()) LocationService::Start(10, 10);
}

GeoPoint GPS::ReturnGPSData() {
  // When location is not allowed, the position stored last is used again.
  if (LocationAllowed()) currentGPSPosition = LocationService::LastData();
  // The fix is kept in single precision, as the phone reports it.
  double lon = detailed_num * static_cast<float>(currentGPSPosition.longitude);
  double lat = detailed_num * static_cast<float>(currentGPSPosition.latitude);
  // A zero sum means no fix and must stay zero: clamping would turn it into a point on the border,
  // and callers could no longer tell.
  if (lon + lat != 0) {
    if (lon > longitudeMax) {
      lon = longitudeMax;
    } else if (!(lon > longitudeMin)) {
      // The negated comparison also sends a NaN to the minimum.
      lon = longitudeMin;
    }
    if (lat > latitudeMax) {
      lat = latitudeMax;
    } else if (!(lat > latitudeMin)) {
      lat = latitudeMin;
    }
  }
  // A fix held at both of these limits sits exactly on the corner, so it is moved 0.0003 inwards
  // on each axis. The exact comparison works because the clamp assigns the limits themselves.
  if (lat == latitudeMax && lon == longitudeMin) {
    lon = longitudeMin + 0.0003;
    lat = latitudeMax - 0.0003;
  }
  return {lon, lat};
}

// Returns the value in millionths, so callers divide by kMicro to get back to the unit: 1.25 gives
// 1250000. From about 16.8 upwards the product passes 2^24, where floats hold whole numbers only,
// and the float's own step sets the precision.
float PalaceARMapPersonPos::Rounded(double x) {
  const float y = static_cast<float>(x) * kMicro;
  return std::nearbyint(y);  // the default rounding mode takes halves to the even neighbour
}

void PalaceARMapPersonPos::Start() {
  std::optional<GeoPoint> fix;
  if (gps) fix = gps->ReturnGPSData();
  // Without a GPS object or a fix, the person starts at the authored test point.
  if (!fix || (*fix)[0] + (*fix)[1] == 0) fix = Pair(testPeopleDouble);
  PlayerPositionSetting(*fix);
}

void PalaceARMapPersonPos::PlayerPositionSetting(GeoPoint gpsInfoArray) {
  SetWorldPosition(gpsInfoArray);
  // Both lines end at the person, so they meet there, and Test works from the offset between the
  // person and the second reference.
  Test(pos1, peoplePos, pos2, peoplePos);
}

void PalaceARMapPersonPos::SetWorldPosition(GeoPoint peopleDouble) {
  const float longitude = Rounded(peopleDouble[0]) / kMicro;
  const float latitude = Rounded(peopleDouble[1]) / kMicro;
  float x1 = 0, x2 = 0, xp = 0, y1 = 0, y2 = 0, yp = 0;
  const GeoPoint reference1 = Pair(pos1Double);
  const GeoPoint reference2 = Pair(pos2Double);
  TestPush(reference1[0], reference2[0], longitude, x1, x2, xp);
  TestPush(reference1[1], reference2[1], latitude, y1, y2, yp);
  pos1 = {x1, y1, 0};
  pos2 = {x2, y2, 0};
  peoplePos = {xp, yp, 0};
}

// Takes one shared base off the three values of an axis, so that their differences survive in
// single precision, and returns them in millionths. If all lie in the same whole degree, the base
// is that degree: 126.976, 126.978 and 126.977 give about 976000, 978000 and 977000. Otherwise it
// is the smallest value: 36.9, 37.1 and 37.0 give about 0, 200000 and 100000.
void PalaceARMapPersonPos::TestPush(double a, double b, double c, float& p1, float& p2, float& p3) {
  const double hi = std::max({a, b, c});
  const double lo = std::min({a, b, c});
  const float hiFloor = std::floor(static_cast<float>(hi));
  const float loFloor = std::floor(static_cast<float>(lo));
  const double base = hiFloor - loFloor <= 0 ? loFloor : lo;
  p1 = Rounded(a - base) / kMicro * kMicro;
  p2 = Rounded(b - base) / kMicro * kMicro;
  p3 = Rounded(c - base) / kMicro * kMicro;
}

void PalaceARMapPersonPos::Test(Vec3 X1, Vec3 X2, Vec3 X3, Vec3 X4) {
  if (!unityPos1 || !unityPos2 || !finalPos) return;
  // m / g is the map's scale: the distance between the two nodes over the distance between the two
  // references.
  const float g = Distance(Vec2(X1), Vec2(X3));
  const float m = Distance(unityPos1->LocalPosition(), unityPos2->LocalPosition());
  if (g <= 0) return;  // the two references must differ

  // Where the line through X1 and X2 meets the one through X3 and X4; lines that do not cross meet at X2.
  const Vec2 d1 = Vec2(X2) - Vec2(X1);
  const Vec2 d2 = Vec2(X4) - Vec2(X3);
  const float cross = d1.x * d2.y - d1.y * d2.x;
  Vec2 P(X2);
  // A person in line with both references makes the cross product zero; P then stays at X2, which
  // is the person's own point.
  if (std::abs(cross) > 1e-6f) {
    const Vec2 w = Vec2(X3) - Vec2(X1);
    P = Vec2(X1) + d1 * ((w.x * d2.y - w.y * d2.x) / cross);
  }
  const Vec2 V = Vec2(X3) - P;
  const Vec3 at = unityPos2->LocalPosition();
  // V runs from P to the second reference, so a longitude above the reference's gives a smaller
  // local x. With g at 2000 and m at 4, being 500 above it moves the person by -1. The height is
  // fixed at 0.1.
  finalPos->SetLocalPosition({at.x + V.x * m / g, 0.1f, at.z + V.y * m / g});
}

// Six steps of ten, each rounded again, turn degrees into millionths: 0.0025 becomes about 2500.
// The caller divides two such values, so the factor cancels out.
double PalaceARMapPersonPosTest::CutToMicroDegrees(double degrees) {
  double value = PalaceARMapPersonPos::Rounded(degrees) / kMicro;
  for (int step = 0; step < 6; ++step) value = PalaceARMapPersonPos::Rounded(value * 10) / kMicro;
  return value;
}

void PalaceARMapPersonPosTest::Start() {
  if (worldPosList.empty() || unityPosList.empty() || !people) {
    LogError("PalaceARMapPersonPosTest needs reference coordinates, map nodes and a person");
    return;
  }
  double lonMin = worldPosList[0].x, lonMax = lonMin, latMin = worldPosList[0].z, latMax = latMin;
  for (const ARWorldPos& place : worldPosList) {
    lonMin = std::min(lonMin, place.x);
    lonMax = std::max(lonMax, place.x);
    latMin = std::min(latMin, place.z);
    latMax = std::max(latMax, place.z);
  }
  Vec2 mapMin(0), mapMax(0);
  for (const Ref<Transform>& node : unityPosList) {
    if (!node) continue;
    const Vec3 at = node->LocalPosition();
    mapMin = glm::min(mapMin, Vec2(at.x, at.z));
    mapMax = glm::max(mapMax, Vec2(at.x, at.z));
  }
  // The coordinate corners have no parent and are set in world space, while the map corners are
  // set in the local space of the person's parent.
  MarkCorner(Vec3(static_cast<float>(lonMin), 0, static_cast<float>(latMin)), {});
  MarkCorner(Vec3(static_cast<float>(lonMax), 0, static_cast<float>(latMax)), {});
  MarkCorner(Vec3(mapMin.x, 0, mapMin.y), people->Parent());
  MarkCorner(Vec3(mapMax.x, 0, mapMax.y), people->Parent());

  // A box without width along an axis puts the person on its near edge.
  const auto fraction = [](double offset, double size) {
    const double cutSize = CutToMicroDegrees(size);
    return cutSize > 0 ? CutToMicroDegrees(offset) / cutSize : 0.0;
  };
  // An offset of 0.001 in a width of 0.004 gives 0.25; on a map from x = -2 with a width of 8,
  // that is x = 0. Fractions are not clamped, so a point outside the box lands outside the map's
  // box.
  const double u = fraction(kTestPoint[0] - lonMin, lonMax - lonMin);
  const double v = fraction(kTestPoint[1] - latMin, latMax - latMin);
  const Vec2 size = mapMax - mapMin;
  people->SetLocalPosition(
      {mapMin.x + static_cast<float>(u) * size.x, 0.1f, mapMin.y + static_cast<float>(v) * size.y});
}

void PalaceARMapPersonPosTest::MarkCorner(Vec3 position, Ref<Transform> parent) {
  // The markers are optional: without a template the person is still placed.
  if (!cornerTemplate) return;
  const Ref<SceneObject> corner = Instantiate(cornerTemplate, parent);
  corner->SetActive(true);
  if (parent) {
    corner->GetTransform()->SetLocalPosition(position);
  } else {
    corner->GetTransform()->SetPosition(position);
  }
}

}  // namespace quorva::palacemap
