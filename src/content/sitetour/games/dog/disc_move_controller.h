#pragma once

#include <vector>

#include "platform/scene/behaviour.h"

namespace quorva::games {

/// Flies its disc to a destination in a given time: along a quadratic curve that bends to one side over the ground,
/// and up and down as a body thrown under the gravity `g`. The disc leans into the bend and its first child, the
/// body, spins, fast at first and slower as the flight eases out. It stands still while the game is paused.
/// It makes nothing: it moves its own object, which the practice's scenario makes and owns.
class DiscMoveController final : public Behaviour {
 public:
  /// Chooses the side and the strength of the bend for the next flight.
  void SetMovePath(Vec3 dest, float endTime);
  /// Flies to where `SetMovePath` last said, in its time; the arguments are only those of the call's form.
  void StartMoveStream(Vec3 dest, float endTime);
  void UpdateDestPos(Vec3 dest) { destPos = dest; }
  void StopMoveStream() { isMoveStart = false; }

  /// The flight from where the disc is now, in `pointCnt` steps of equal time. It starts a running flight anew from
  /// there.
  std::vector<Vec3> GetMovePath(int pointCnt);
  /// The place `t` seconds into the flight, with `p` its share of the way over the ground.
  Vec3 GetMovePos(float t, float p) const;

  bool IsMoving() const { return isMoveStart; }
  Vec3 Destination() const { return destPos; }

  float endTime = 1;  ///< Seconds.
  float g = 0;        ///< Downward, in metres per second squared.
  float minCurveFactor = 0.5f;
  float maxCurveFactor = 2;
  float maxRotSpeed = 8;  ///< Degrees per frame.
  float slopeValue = 40;  ///< Degrees of lean at the most.

 private:
  void Update() override;
  void PreCalculate();

  float timer = 0;
  bool isTurnRight = false;
  float bezierFactor = 0;
  float curRotSpeed = 0;
  bool isMoveStart = false;
  float dh = 0;
  float vy = 0;
  Vec3 startPos;
  Vec3 destPos;
  Vec2 strXZ;
  Vec2 midXZ;
  Vec2 dstXZ;

  QUORVA_DESCRIBE(DiscMoveController, Behaviour,
                  Fields(endTime, g, minCurveFactor, maxCurveFactor, maxRotSpeed, slopeValue), Methods(StopMoveStream));
};

/// Throws its disc at a target, for trying a flight out in a scene.
/// It only refers to the disc and the target, authored with it.
class LandingTest final : public Behaviour {
 public:
  void StartMove();

  Ref<DiscMoveController> moveController;
  Ref<Transform> targetDest;
  float endTime = 1;

 private:
  QUORVA_DESCRIBE(LandingTest, Behaviour, Fields(moveController, targetDest, endTime), Methods(StartMove));
};

}  // namespace quorva::games
