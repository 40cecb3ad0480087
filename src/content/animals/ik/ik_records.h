/*
 * Holds plain records of rig settings with their default values, gathered into one asset for the
 * solver's bones and one for spine and tail. The records have no logic, and each type names all
 * its members in its description, so a new member belongs in both places.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/math/vector.h"

/// Settings of an animal's rig that packages may carry. Nothing reads them.
namespace quorva::animals {

QUORVA_ENUM(ERotationLimit, None, Angle, Hinge);

struct IKBoneInfo {
  float Weight = 1;
  std::string BoneName;
  ERotationLimit LimitType = ERotationLimit::None;
  Vec3 Axis;
  // Both values are whole numbers, unlike `Weight`, so a fraction such as 22.5 cannot be kept.
  int FirstValue = 0;
  int SecondValue = 0;

  QUORVA_DESCRIBE(IKBoneInfo, void, Fields(Weight, BoneName, LimitType, Axis, FirstValue, SecondValue));
};

/// A model's inverse-kinematics settings: an asset, authored as a data file; `AssetRef`s share it.
class IKData final : public Asset {
 public:
  // Held by value and in order, so each asset has its own bones, and the list is empty by default.
  std::vector<IKBoneInfo> IKBone;
  // Starts at 0, whereas the weight of a single bone starts at 1.
  float TargetWeight = 0;
  bool UseRotationLimits = false;
  float Speed = 10;
  std::string Tag;

  QUORVA_DESCRIBE(IKData, Asset, Fields(IKBone, TargetWeight, UseRotationLimits, Speed, Tag));
};

struct BodySpineInfo {
  float BlendToOriginal = 0;
  bool LastBoneLeading = true;
  bool ConnectWithAnimator = true;
  bool OptimizeWithMesh = false;
  float PosSmoother = 0.3f;
  float RotSmoother = 0.3f;
  // The tail's record has members of this name and of `AngleLimit` too. The angle starts at 90 in
  // both, but the stretching at 1 here and at 0.375 there.
  float MaxStretching = 1;
  float AngleLimit = 90;
  float LimitSmoother = 0.8f;
  float StraightenSpeed = 5;
  bool TurboStraighten = false;
  float GoBackSpeed = 0.3f;
  float Slithery = 0.3f;
  bool PositionsNotAnimated = true;

  QUORVA_DESCRIBE(BodySpineInfo, void,
                  Fields(BlendToOriginal, LastBoneLeading, ConnectWithAnimator, OptimizeWithMesh, PosSmoother,
                         RotSmoother, MaxStretching, AngleLimit, LimitSmoother, StraightenSpeed, TurboStraighten,
                         GoBackSpeed, Slithery, PositionsNotAnimated));
};

struct TailSpineInfo {
  float PositionSpeed = 20;
  float RotationSpeed = 20;
  float Springiness = 20;
  float Sensitivity = 20;
  float MaxStretching = 0.375f;
  float AngleLimit = 90;
  float MotionInfluence = 1;
  float WavingSpeed = 2;
  float WavingRange = 0.3f;
  // Not of unit length: it measures the square root of 8, about 2.83, so its size counts unless a
  // reader normalizes it.
  Vec3 WavingAxis{0, 2, 2};
  bool AnimateCorrections = true;
  bool AnimateRoot = true;

  QUORVA_DESCRIBE(TailSpineInfo, void,
                  Fields(PositionSpeed, RotationSpeed, Springiness, Sensitivity, MaxStretching, AngleLimit,
                         MotionInfluence, WavingSpeed, WavingRange, WavingAxis, AnimateCorrections, AnimateRoot));
};

/// A model's spine and tail settings: an asset, authored as a data file; `AssetRef`s share it.
class FSpineData final : public Asset {
 public:
  // Both parts are values, not references, so they are present with their defaults even in a new
  // asset.
  BodySpineInfo BodySpine;
  TailSpineInfo TailSpine;

  QUORVA_DESCRIBE(FSpineData, Asset, Fields(BodySpine, TailSpine));
};

}  // namespace quorva::animals
