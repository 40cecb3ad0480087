/*
 * Checks the generated sample models by measuring their geometry: the polygonizer's surface, the
 * animals' clips, the fit of the puppy's sweater, the ball and the shadow picture. The fixture
 * spawns an animal whose animator has one state per clip and a speed of zero, so its pose changes
 * only when a test asks for a moment. The bounds of the deformed mesh then show whether the pose
 * is right. SpawnAnimal must run before Show or CheckClips, as it fills the animator and body they
 * share.
 */
#include "samples/models/sample_models.h"

#include <set>

#include "platform/animation/animator.h"
#include "platform/animation/register_types.h"
#include "platform/media/image.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "samples/models/sculpture.h"
#include "tests/support/near.h"
#include "tests/support/scene/scene_test.h"

namespace quorva::samples {
namespace {

using test::Near;

TEST(Polygonize, GivesAClosedOutwardSurfaceWithinItsBudget) {
  const Shape ring = Ring({{1, 2, 3}, Euler(20, 0, 30)}, 0.1f, 0.04f);
  const Surface surface = Polygonize(ring.field, ring.bounds, 0.01f, 400);
  EXPECT_EQ(surface.triangles.size(), 400u);

  // Holds each edge in the direction its triangle runs along it. A second triangle with the same
  // direction fails the insert, which catches flipped neighbours and edges shared by more than two
  // triangles. The loop below then asks for the reverse of each edge, so none is left open.
  std::set<std::pair<unsigned, unsigned>> edges;
  for (const Triangle& triangle : surface.triangles) {
    const auto at = [&](int corner) { return surface.vertices[triangle[corner]].position; };
    EXPECT_NEAR(ring.field(at(0)), 0, 1e-4f);
    // Positive when the corner order gives a normal on the same side as the field's own, so that
    // no triangle faces inwards.
    EXPECT_GT(Dot(Cross(at(1) - at(0), at(2) - at(0)), NormalAt(ring.field, at(0))), 0);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(edges.emplace(triangle[i], triangle[(i + 1) % 3]).second);
  }
  for (const auto& [from, to] : edges) EXPECT_TRUE(edges.contains({to, from}));
}

class SampleModelsTest : public test::SceneTest {
 protected:
  SampleModelsTest() { RegisterAnimationTypes(); }

  /// With a state for each clip.
  void SpawnAnimal(const Bytes& glb, const std::vector<std::string>& clips) {
    AddResource("animal.glb", AsText(glb));
    Json states;
    for (const std::string& clip : clips) states.Append(Json::Object({{"name", clip}, {"clip", "animal.glb#" + clip}}));
    const auto animal = Spawn(fmt::format(R"({{"template": "animal.glb", "components": [
      {{"$type": "Animator", "speed": 0, "controller": {{"states": {}}}}}]}})",
                                          states.Dump()));
    animator = animal->GetComponent<Animator>();
    body = Get<SkinnedMeshRenderer>("Body");
  }

  // The moment is a fraction of the clip, 0 at its start and 1 at its end. The step lets the
  // animator apply it before the bounds are read.
  Bounds Show(std::string_view clip, float moment) {
    animator->PlayFrom(clip, moment);
    Step();
    return body->DeformedMesh()->LocalBounds();
  }

  /// No clip sinks into the floor, and each ends as it began, so that it can loop or be left without a jerk.
  void CheckClips(float height) {
    for (const AnimatorState& state : animator->Controller()->States()) {
      SCOPED_TRACE(state.name);
      // Samples 1/8 to 7/8 of the clip; the two ends are compared below. The allowance grows with
      // the animal: 0.018 for a height of 0.45, 0.04 for a height of 1.
      for (int i = 1; i < 8; ++i) EXPECT_GT(Show(state.name, i / 8.0f).Min().y, -0.04f * height) << i;
      const Bounds first = Show(state.name, 0);
      const Bounds last = Show(state.name, 1);
      EXPECT_THAT(last.Min(), Near(first.Min(), 1e-3f));
      EXPECT_THAT(last.Max(), Near(first.Max(), 1e-3f));
    }
    EXPECT_NEAR(Show("Idle", 0).Max().y, height, 0.03f * height);
    EXPECT_THAT(log.Warnings(), testing::IsEmpty());
  }

  Ref<Animator> animator;
  Ref<SkinnedMeshRenderer> body;
};

TEST_F(SampleModelsTest, ThePuppyPlaysItsClipsAndFitsItsSweater) {
  SpawnAnimal(PuppyGlb(), {"Idle", "Sit", "Walk", "Dance", "Fall", "Land", "Wave", "Jump", "Bow", "Shake"});
  CheckClips(0.45f);
  Show("Wave", 0.5f);
  EXPECT_THAT(Get("forepawR")->Position(), Near(Vec3(0.12f, 0.25f, 0.14f), 0.03f)) << "the right paw, held up ahead";
  EXPECT_EQ(body->BlendShapeWeight(body->sharedMesh->BlendShapeIndex("Blink")), 100);

  const CostumeFiles sweater = PuppySweater();
  AddResource("sweater.glb", AsText(sweater.glb));
  const auto wool = Spawn(R"({"template": "sweater.glb"})")->GetComponentInChildren<SkinnedMeshRenderer>();
  ASSERT_EQ(wool->bones.size(), sweater.boneNames.size());
  for (std::size_t i = 0; i < wool->bones.size(); ++i) EXPECT_EQ(wool->bones[i]->Name(), sweater.boneNames[i]);

  const MeshData& mesh = body->sharedMesh->Data();
  const std::vector<uint32_t> indexes = mesh.Triangles();
  // The mask has one entry per triangle, so index i belongs to entry i / 3: indexes 6, 7 and 8 to
  // entry 2.
  ASSERT_EQ(sweater.bodyMask.size() * 3, indexes.size());
  EXPECT_GT(std::ranges::count(sweater.bodyMask, 1), 200);
  for (std::size_t i = 0; i < indexes.size(); ++i) {
    if (sweater.bodyMask[i / 3] != 1) continue;
    ASSERT_TRUE(wool->sharedMesh->LocalBounds().Contains(mesh.vertices[indexes[i]])) << "a hole outside the sweater";
  }
}

TEST_F(SampleModelsTest, TheElephantPlaysItsClips) {
  SpawnAnimal(ElephantGlb(), {"Idle", "Walk", "Fall", "Land", "Trumpet", "Bow"});
  CheckClips(1);
}

TEST_F(SampleModelsTest, TheBallIsRigidAndTheShadowHasNoEdge) {
  AddResource("ball.glb", AsText(BallGlb()));
  // Extents are half sizes, so the ball is 0.12 across on each axis.
  EXPECT_THAT(Resources::Require<Mesh>("ball.glb#Ball")->LocalBounds().Extents(), Near(Vec3(0.06f), 0.002f));
  const Image shadow = DecodeImage(ShadowPng());
  EXPECT_GT(shadow.At(shadow.Width() / 2, shadow.Height() / 2).a, 100);
  EXPECT_EQ(shadow.At(0, shadow.Height() / 2).a, 0);
}

}  // namespace
}  // namespace quorva::samples
