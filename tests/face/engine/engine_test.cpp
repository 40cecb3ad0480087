/*
 * Feeds synthetic tracked faces with a known pose and known weights through VisomUser::Update, and
 * checks the head pose and blend weights that come back. A user calibrates first: weights are
 * fitted from its 13th frame on, which is why many tests begin with 12 or 13 frames. Weights are
 * smoothed over frames, so expressions are held for many frames before they are compared. The fit
 * is kept in the engine and shared by its users, so tests that compare two users give each its own
 * engine.
 */
#include <gmock/gmock.h>

#include "face/engine/arcore_ext.h"
#include "face/engine/visom_engine.h"
#include "face/engine/visom_user.h"
#include "tests/face/engine/tracked_face.h"
#include "tests/support/near.h"

namespace quorva::face {
namespace {

using test::Near;
using test::TrackedFace;
using enum BlendShapeEnum;
using State = VisomUser::RefineState;

class Engine : public testing::Test {
 protected:
  // Sends the same vertices with the current place and turn; a test moves the head by changing
  // those two between calls. Update has to return true here even for frames that it can't use.
  void Track(const std::vector<Vec3>& vertices, int frames = 1) {
    for (int frame = 0; frame < frames; ++frame) {
      EXPECT_TRUE(user.Update(ARcore_ext::MakeSM(vertices), Position(place), Orientation(turn)));
    }
  }

  // A shape missing from the expected weights must be 0, so each call also checks that nothing
  // else was activated.
  void ExpectWeights(const test::Weights& expected, double tolerance) {
    for (const BlendShapeEnum shape : BlendWeight::kitBLend) {
      EXPECT_NEAR(user.BlendWeight()[shape], expected.contains(shape) ? expected.at(shape) : 0, tolerance)
          << BlendWeight::BlendShapeKeys[static_cast<int>(shape)];
    }
  }

  VisomEngine_GoogleARCore engine;
  // Holds on to the engine, so it must be declared after it.
  VisomUser user{engine};
  Vec3 place{0.03f, -0.02f, 0.45f};
  Quat turn = Euler(8, -20, 5);
};

// The vertices are shifted by a fixed offset in the face's own frame, as if the service reported a
// pose beside the real head. Frames 1 to 11 are before the core refinement, 12 to 32 after it, and
// from 33 on the last state holds.
TEST_F(Engine, WarmsUpAndThenFindsTheHeadBehindAnOffCentrePose) {
  const Vec3 offset(0.004f, -0.01f, 0.015f);
  std::vector<Vec3> vertices = TrackedFace();
  for (Vec3& vertex : vertices) vertex += offset;

  for (int frame = 1; frame <= 36; ++frame) {
    SCOPED_TRACE(frame);
    // Pose and turn change on each frame, so a result left over from an earlier frame would fail.
    place.x += 0.002f;
    turn = Euler(8, frame - 20.0f, 5);
    Track(vertices);
    EXPECT_EQ(user.refinestate, frame < 12   ? State::BeforeCoreRefine
                                : frame < 33 ? State::AfterCoreRefine
                                             : State::VisomEngine);
    EXPECT_THAT(user.rot.quat(), Near(turn, 0.1f));
    if (frame <= 13) {
      // Up to frame 12 the reported place is passed on as it is; frame 13 is the first to add the
      // offset, turned with the head.
      EXPECT_THAT(user.pos.vec3(), Near(frame < 13 ? place : place + turn * offset, 1e-5f));
    }
  }
  EXPECT_EQ(user.count, 0);
}

TEST_F(Engine, KeepsANeutralFaceNeutralAndInPlace) {
  Track(TrackedFace(), 40);
  EXPECT_THAT(user.pos.vec3(), Near(place, 1e-5f));
  ExpectWeights({}, 1e-3);
}

TEST_F(Engine, RecoversExpressionsOneAfterAnother) {
  // Twelve frames with an open jaw must leave all weights at exactly 0, since nothing is fitted
  // yet.
  Track(TrackedFace({{jawOpen, 0.8}}), 12);
  ExpectWeights({}, 0);
  for (const test::Weights& weights : std::initializer_list<test::Weights>{
           {{jawOpen, 0.8}},
           {{eyeBlink_L, 1}},
           {{mouthSmile_L, 0.9}, {mouthSmile_R, 0.9}},
           {{mouthFrown_L, 0.9}, {mouthFrown_R, 0.9}},
           {{browInnerUp, 1}, {eyeWide_L, 0.7}, {eyeWide_R, 0.7}, {jawOpen, 0.5}},
       }) {
    // The neutral frames let the previous expression fade, and the 90 that follow give smoothing
    // time to settle within 0.1.
    Track(TrackedFace(), 30);
    Track(TrackedFace(weights), 90);
    ExpectWeights(weights, 0.1);
    EXPECT_THAT(user.pos.vec3(), Near(place, 0.001f));
    // The model and the tracked mesh number their vertices differently: 25 and 14 are the same
    // point.
    EXPECT_THAT(user.reconSM().shape.ToUVector3Array()[25], Near(TrackedFace(weights)[14], 0.001f)) << "the lower lip";
  }
}

TEST_F(Engine, TellsEveryFittedShapeFromTheOthers) {
  Track(TrackedFace(), 12);
  for (const BlendShapeEnum shape : QPnonConvexBoxC_exclusiveConstraint::activeBS) {
    Track(TrackedFace(), 20);
    Track(TrackedFace({{shape, 1}}), 20);
    const BlendWeight& weights = user.BlendWeight();
    // Compares names rather than indices so that a failure tells which shape was mistaken for
    // which.
    EXPECT_EQ(kBlendShapeNames[std::ranges::max_element(weights) - weights.begin()],
              kBlendShapeNames[static_cast<int>(shape)]);
  }
}

// Only the 13th frame is fitted. The blink must arrive in full at once, while the brow, at the
// same true weight of 1, may have covered only part of the way.
TEST_F(Engine, SmoothsAllButBlinksAndKeepsToBoundsAndExclusions) {
  Track(TrackedFace({{eyeBlink_R, 1}, {browOuterUp_L, 1}}), 13);
  EXPECT_NEAR(user.BlendWeight()[eyeBlink_R], 1, 0.01);
  EXPECT_THAT(user.BlendWeight()[browOuterUp_L], testing::AllOf(testing::Gt(0.1), testing::Lt(0.5)));

  // The jaw is asked for 2 and stops at its bound of 1.5. The two brow shapes exclude each other,
  // so at least one must be 0. The cheek puff stays at 0 though the face shows it in full.
  Track(TrackedFace({{jawOpen, 2}, {browInnerUp, 1}, {browDown_L, 1}, {cheekPuff, 1}}), 30);
  EXPECT_EQ(user.BlendWeight()[jawOpen], 1.5);
  EXPECT_EQ(user.BlendWeight()[browInnerUp] * user.BlendWeight()[browDown_L], 0);
  EXPECT_EQ(user.BlendWeight()[cheekPuff], 0);
}

TEST_F(Engine, UsersShareTheLatestFit) {
  VisomUser other(engine);
  Track(TrackedFace(), 13);
  for (int frame = 0; frame < 13; ++frame) {
    // Checked before each update of the other user, so its first 12 frames must leave the neutral
    // fit alone; its 13th then replaces the weights that this user reads.
    EXPECT_NEAR(user.BlendWeight()[eyeBlink_L], 0, 0.01);
    other.Update(ARcore_ext::MakeSM(TrackedFace({{eyeBlink_L, 1}})), Position(place), Orientation(turn));
  }
  EXPECT_NEAR(user.BlendWeight()[eyeBlink_L], 1, 0.01);
}

// The calibration takes the model's landmarks from the whole mesh where a reader has made it, and works them out
// alone where none has: both must give the same pose and weights to the bit.
TEST_F(Engine, CalibratesToTheSameBitsWhetherOrNotTheWholeMeshWasMade) {
  // A separate engine keeps the two fits apart; sharing one would make the weights equal whatever
  // was calculated.
  VisomEngine_GoogleARCore unread;
  VisomUser other(unread);
  int frame = 0;
  for (const test::Weights& weights : std::initializer_list<test::Weights>{
           {}, {{jawOpen, 0.8}}, {{mouthSmile_L, 0.9}, {eyeBlink_R, 1}}, {{browInnerUp, 1}, {jawOpen, 0.3}}}) {
    for (int step = 0; step < 16; ++step, ++frame) {
      place.x += 0.001f;
      turn = Euler(8, static_cast<float>(step) - 10.0f, 5);
      Track(TrackedFace(weights));
      (void)user.reconSM();
      EXPECT_TRUE(other.Update(ARcore_ext::MakeSM(TrackedFace(weights)), Position(place), Orientation(turn)));
      ASSERT_EQ(other.pos.ev().ToArray(), user.pos.ev().ToArray()) << "frame " << frame;
      ASSERT_EQ(other.rot.quat(), user.rot.quat()) << "frame " << frame;
      ASSERT_EQ(*other.BlendWeight().weights(), *user.BlendWeight().weights()) << "frame " << frame;
    }
  }
  EXPECT_EQ(user.refinestate, State::VisomEngine);
  EXPECT_GT(user.BlendWeight()[jawOpen], 0.1) << "the last frames fit an expression";
}

// The model's landmarks are picked out once for each model: another person makes them again, for both the calibration
// and the fit.
TEST_F(Engine, TakesTheLandmarksOfANewPersonsModel) {
  VisomEngine_GoogleARCore unread;
  VisomUser other(unread);
  BlendWeight smile;
  smile[mouthSmile_L] = 0.9;
  const auto landmarksOf = [&](VisomUser& reader) {
    return VisomEngine::ModelLandmarks(reader.modelLandmarks(), smile).ToArray();
  };
  const DenseVector<double> average = landmarksOf(user);
  for (int frame = 0; frame < 48; ++frame) {
    if (frame == 20) {
      // Frame 20 comes after the landmarks were first used and before calibration ends, so
      // landmarks kept from the average face would spoil both stages.
      for (VisomUser* person : {&user, &other}) person->pca_coord.SetCoef({0.8, -0.5, 0.3});
    }
    const std::vector<Vec3> face = TrackedFace({{jawOpen, 0.2 + 0.01 * frame}});
    Track(face);
    (void)user.reconSM();
    other.Update(ARcore_ext::MakeSM(face), Position(place), Orientation(turn));
    ASSERT_EQ(other.pos.ev().ToArray(), user.pos.ev().ToArray()) << "frame " << frame;
    ASSERT_EQ(*other.BlendWeight().weights(), *user.BlendWeight().weights()) << "frame " << frame;
  }
  // The first check shows that the new person's landmarks replaced the old ones, the second that
  // they match those picked from a whole mesh.
  EXPECT_NE(landmarksOf(other), average);
  EXPECT_EQ(landmarksOf(other), engine.ModelLandmarks(other.expressionsBlender().MakeExpression(smile)).ToArray());
}

// The jaw is open, so the weights to be preserved aren't 0, and the place moves 0.1 before the bad
// frames, so a pose taken from one of them would show.
TEST_F(Engine, AnUnusableFrameChangesNothing) {
  const std::vector<Vec3> good = TrackedFace({{jawOpen, 1}});
  turn = Quat();
  Track(good, 20);
  const Vec3 position = user.pos;
  const BlendWeight::Weights weights = *user.BlendWeight().weights();

  place.y += 0.1f;
  std::vector<Vec3> atCamera = good;
  // With no turn, a vertex lies at place plus its own position, so this one lands at the origin,
  // where the camera is.
  atCamera[33] = -place;
  Track(atCamera);
  Track(std::vector(good.size(), Vec3(0)));  // All on one line of sight.
  // Too few vertices is an error of the caller and throws, unlike a bad frame, which is skipped.
  EXPECT_THROW(Track({good.begin(), good.begin() + 454}), Error);
  // Calls the fit directly as well, so that it must reject the frame without relying on Update.
  engine.FitBlendWeight(ARcore_ext::MakeSM(atCamera), Orientation(), Position(place), user);
  EXPECT_EQ(user.pos.vec3(), position);
  EXPECT_EQ(*user.BlendWeight().weights(), weights);

  // Good frames afterwards must bring pose and weights back, so the bad ones left nothing behind
  // that spreads.
  Track(TrackedFace(), 30);
  EXPECT_THAT(user.pos.vec3(), Near(place, 0.001f));
  ExpectWeights({}, 0.05);
}

}  // namespace
}  // namespace quorva::face
