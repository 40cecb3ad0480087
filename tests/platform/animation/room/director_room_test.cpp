/*
 * Draws a puppy in a room while a director poses it, and compares bones and screen pixels with the
 * resting picture. The fixture loads the room and the show, then steps until the plane is there.
 * Each shot freezes the director at a chosen time, so the same pose can be drawn and measured.
 */
#include "platform/animation/director.h"
#include "platform/animation/register_types.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "samples/models/sample_models.h"
#include "tests/support/near.h"
#include "tests/support/phone/phone_test.h"
#include "tests/support/pixels/pixels.h"

namespace quorva::test {
namespace {

/// A puppy on the room's floor, with a director that nods it, then bows it while a ball lies beside it.
class DirectorInRoom : public PhoneTest {
 protected:
  DirectorInRoom() {
    Graphics::SetDrawsFrames(true);
    RegisterAnimationTypes();
    AddResource("puppy.glb", AsText(samples::PuppyGlb()));
    AddResource("ball.glb", AsText(samples::BallGlb()));
    Resources::AddFolder(SCENE_FOLDER);
    LoadScene(Resources::Require<SceneAsset>("room"));
    show = Instantiate(Resources::Require<Template>("puppy_show"));
    director = show->GetComponent<Director>();
    StepUntilPlane();
  }

  Ref<Transform> Bone(std::string_view path) const { return show->GetTransform()->Find("Puppy")->Find(path); }
  Vec2 OnScreen(Vec3 point) const { return Vec2(Camera::Main()->WorldToScreenPoint(point)); }

  /// Paused at that time, drawn, and saved for a person to look at.
  Image ShotAt(double seconds, const std::string& name) {
    // Pausing first keeps the step below from moving the time. A paused director writes no pose by
    // itself, so Evaluate has to follow SetTime, and the step then draws the frame that is saved
    // and returned.
    director->Pause();
    director->SetTime(seconds);
    director->Evaluate();
    Step();
    Graphics::SaveScreenshot(std::filesystem::path(PICTURE_FOLDER) / name);
    return Graphics::Screenshot();
  }

  Ref<SceneObject> show;
  Ref<Director> director;
};

TEST_F(DirectorInRoom, ShowsTheNodAndTheBowAtTheirTimes) {
  const Ref<Transform> head = Bone("hips/spine/chest/neck/head");
  const Ref<SceneObject> ball = show->GetTransform()->Find("Ball")->Owner();
  // Positions and picture are taken before Play, as the later shots are measured against the
  // resting pose.
  const Vec3 restingHead = head->Position();
  const Vec2 ballOnScreen = OnScreen(ball->GetTransform()->Position());
  const Picture resting = Picture::OfScreen();
  EXPECT_TRUE(director->GetBinding("Puppy Animation") == show->GetTransform()->Find("Puppy")->Owner());

  director->Play();
  StepSeconds(0.2f);
  EXPECT_TRUE(director->IsPlaying());

  const Picture nod(ShotAt(0.4, "director_nod.png"));
  EXPECT_THAT(head->LocalRotation(), Near(Euler(30, 0, 0), 1e-3f));
  // Looking down by 40 degrees gives y = -sin 40 = -0.64, just under the bound.
  EXPECT_LT(head->Forward().y, -0.6f) << "it looks down, 40 degrees with the neck's turn";
  EXPECT_FALSE(ball->ActiveSelf());
  // The ball is still hidden during the nod, so the picture at its place must match the resting
  // one exactly.
  EXPECT_EQ(nod.At(ballOnScreen), resting.At(ballOnScreen));

  const Image bowImage = ShotAt(3.1, "director_bow.png");
  const Picture bow(bowImage);
  // For a turn about x, 0.05 in the quaternion's x is a tilt of about 6 degrees, as x is the sine
  // of half the angle.
  EXPECT_THAT(Bone("hips")->LocalRotation().x, testing::Not(testing::FloatNear(0, 0.05f))) << "the bow tilts the hips";
  EXPECT_THAT(head->LocalRotation(), testing::Not(Near(Euler(30, 0, 0), 0.05f)));
  EXPECT_TRUE(ball->ActiveSelf());
  EXPECT_THAT(bow.At(ballOnScreen), testing::Not(Near(resting.At(ballOnScreen), 20)));

  const Vec2 headOnScreen = OnScreen(restingHead);
  EXPECT_THAT(nod.At(headOnScreen), testing::Not(Near(resting.At(headOnScreen), 4)));

  Step(10);
  // The comparison is exact, so nothing at all in the picture may change over ten frames.
  EXPECT_TRUE(Graphics::Screenshot() == bowImage) << "paused, it holds the pose";
  EXPECT_NEAR(director->Time(), 3.1, 1e-9);
}

}  // namespace
}  // namespace quorva::test
