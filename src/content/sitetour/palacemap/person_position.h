#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/device/device.h"
#include "platform/scene/behaviour.h"

/// The components of the person marker. They make nothing but the test's corner marks, and refer to points and
/// markers authored in the map model.
namespace quorva::palacemap {

using GeoPoint = std::array<double, 2>;  ///< Longitude, latitude, in degrees.

/// Reads the phone's last fix, kept inside the palace's box.
class GPS final : public Behaviour {
 public:
  /// A fix on the box's edge stays there, except the north-west corner, which is moved 0.0003 degrees inside.
  GeoPoint ReturnGPSData();

  double detailed_num = 1;
  double longitudeMax = 0;
  double longitudeMin = 0;
  double latitudeMax = 0;
  double latitudeMin = 0;

 private:
  void Start() override;

  LocationFix currentGPSPosition{};

  QUORVA_DESCRIBE(GPS, Behaviour, Fields(detailed_num, longitudeMax, longitudeMin, latitudeMax, latitudeMin));
};

/// Puts the person marker on the map where a fix lies, from two reference points known both on the Earth and on
/// the model. Offsets are taken in whole micro-degrees, so single precision holds them.
class PalaceARMapPersonPos final : public Behaviour {
 public:
  void PlayerPositionSetting(GeoPoint gpsInfoArray);
  void SetWorldPosition(GeoPoint peopleDouble);
  static void TestPush(double pos1, double pos2, double people, float& p1, float& p2, float& p3);
  void Test(Vec3 X1, Vec3 X2, Vec3 X3, Vec3 X4);

  /// x × 10⁶ in single precision, to the nearest whole number, halves to even.
  static float Rounded(double x);

  std::vector<double> pos1Double{0, 0};  ///< Longitude, latitude.
  std::vector<double> pos2Double{0, 0};
  Ref<Transform> unityPos1;
  Ref<Transform> unityPos2;
  Ref<Transform> finalPos;
  std::vector<double> testPeopleDouble{0, 0};
  Ref<GPS> gps;
  Vec3 pos1{};
  Vec3 pos2{};
  Vec3 peoplePos{};

 private:
  void Start() override;

  QUORVA_DESCRIBE(PalaceARMapPersonPos, Behaviour,
                  Fields(pos1Double, pos2Double, unityPos1, unityPos2, finalPos, testPeopleDouble, gps));
};

/// A place on the Earth laid on the world's ground plane: x is the longitude, z the latitude.
struct ARWorldPos {
  double x = 0;
  double z = 0;

  QUORVA_DESCRIBE(ARWorldPos, void, Fields(x, z));
};

/// A check of a map's reference data that a scene may carry: on its first frame it places `people` at a fixed
/// point, mapped linearly from the box of `worldPosList` onto the box of `unityPosList` (whose local x and z span it
/// from the origin), and marks the corners of both boxes with copies of `cornerTemplate`.
class PalaceARMapPersonPosTest final : public Behaviour {
 public:
  static constexpr GeoPoint kTestPoint{126.974692, 37.565287};

  /// Cut to six decimals, then raised to whole micro-degrees a decimal at a time.
  static double CutToMicroDegrees(double degrees);

  std::vector<ARWorldPos> worldPosList;
  std::vector<Ref<Transform>> unityPosList;  ///< They share `people`'s parent.
  Ref<SceneObject> cornerTemplate;
  Ref<Transform> people;

 private:
  void Start() override;
  void MarkCorner(Vec3 position, Ref<Transform> parent);

  QUORVA_DESCRIBE(PalaceARMapPersonPosTest, Behaviour, Fields(worldPosList, unityPosList, cornerTemplate, people));
};

}  // namespace quorva::palacemap
