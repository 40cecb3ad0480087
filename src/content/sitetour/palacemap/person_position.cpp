#include "content/sitetour/palacemap/person_position.h"

#include <cfenv>
#include <cmath>

#include "platform/device/location.h"
#include "platform/device/permissions.h"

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
  if (LocationAllowed()) currentGPSPosition = LocationService::LastData();
  // The fix is kept in single precision, as the phone reports it.
  double lon = detailed_num * static_cast<float>(currentGPSPosition.longitude);
  double lat = detailed_num * static_cast<float>(currentGPSPosition.latitude);
  if (lon + lat != 0) {
    if (lon > longitudeMax) {
      lon = longitudeMax;
    } else if (!(lon > longitudeMin)) {
      lon = longitudeMin;
    }
    if (lat > latitudeMax) {
      lat = latitudeMax;
    } else if (!(lat > latitudeMin)) {
      lat = latitudeMin;
    }
  }
  if (lat == latitudeMax && lon == longitudeMin) {
    lon = longitudeMin + 0.0003;
    lat = latitudeMax - 0.0003;
  }
  return {lon, lat};
}

float PalaceARMapPersonPos::Rounded(double x) {
  const float y = static_cast<float>(x) * kMicro;
  return std::nearbyint(y);  // the default rounding mode takes halves to the even neighbour
}

void PalaceARMapPersonPos::Start() {
  std::optional<GeoPoint> fix;
  if (gps) fix = gps->ReturnGPSData();
  if (!fix || (*fix)[0] + (*fix)[1] == 0) fix = Pair(testPeopleDouble);
  PlayerPositionSetting(*fix);
}

void PalaceARMapPersonPos::PlayerPositionSetting(GeoPoint gpsInfoArray) {
  SetWorldPosition(gpsInfoArray);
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
  const float g = Distance(Vec2(X1), Vec2(X3));
  const float m = Distance(unityPos1->LocalPosition(), unityPos2->LocalPosition());
  if (g <= 0) return;  // the two references must differ

  // Where the line through X1 and X2 meets the one through X3 and X4; lines that do not cross meet at X2.
  const Vec2 d1 = Vec2(X2) - Vec2(X1);
  const Vec2 d2 = Vec2(X4) - Vec2(X3);
  const float cross = d1.x * d2.y - d1.y * d2.x;
  Vec2 P(X2);
  if (std::abs(cross) > 1e-6f) {
    const Vec2 w = Vec2(X3) - Vec2(X1);
    P = Vec2(X1) + d1 * ((w.x * d2.y - w.y * d2.x) / cross);
  }
  const Vec2 V = Vec2(X3) - P;
  const Vec3 at = unityPos2->LocalPosition();
  finalPos->SetLocalPosition({at.x + V.x * m / g, 0.1f, at.z + V.y * m / g});
}

}  // namespace quorva::palacemap
