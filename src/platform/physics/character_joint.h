#pragma once

#include "platform/physics/rigidbody.h"

namespace quorva {

/// A ball joint with limits, which do not bounce, between its object's body and another one, or else the world.
/// The two do not collide. Angles are degrees from the pose in which they were connected.
class CharacterJoint final : public Behaviour {
 public:
  Ref<Rigidbody> ConnectedBody() const { return connectedBody; }

  /// Joins the two as they stand now. Enabling the joint does that too.
  void SetConnectedBody(Ref<Rigidbody> body);

  float lowTwistLimit = -20;  ///< About `axis`.
  float highTwistLimit = 70;
  float swing1Limit = 40;  ///< About `swingAxis`.
  float swing2Limit = 40;  ///< About the third axis.

  /// A spring makes the limits soft: an excess is taken back at about spring / damper of itself a second.
  float limitSpring = 0;
  float limitDamper = 0;

  /// Puts the body back by force when the joint has come apart by more than that distance.
  bool enableProjection = false;
  float projectionDistance = 0.1f;

 private:
  friend class detail::Dynamics;

  void OnEnable() override;
  void OnDisable() override;

  Ref<Rigidbody> connectedBody;
  Vec3 anchor;  ///< This and the axes are in the object's space.
  Vec3 axis = kRight;
  Vec3 swingAxis = kUp;

  /// The joint as each body sees it, with x along `axis` and y along `swingAxis`.
  Pose ownFrame_;
  Pose connectedFrame_;
  bool holdsBody_ = false;

  QUORVA_DESCRIBE(CharacterJoint, Behaviour,
                  Fields(connectedBody, anchor, axis, swingAxis, lowTwistLimit, highTwistLimit, swing1Limit,
                         swing2Limit, limitSpring, limitDamper, enableProjection, projectionDistance));
};

}  // namespace quorva
