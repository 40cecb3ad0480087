/*
 * Spawns particle systems and trails from JSON, advances them by fixed steps, then checks their
 * state or samples the drawn picture. Expected values rest on a step of 1/30 s, so changing that
 * step shifts the counts and times below.
 */
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "tests/platform/render/render_fixture.h"

namespace quorva::test {
namespace {

class Effects : public RenderTest {
 protected:
  // `fields` is spliced into the component's JSON object, so it must be comma-separated members
  // without outer braces; doubled braces are fmt escapes.
  Ref<ParticleSystem> Particles(std::string_view fields, Ref<Transform> parent = {}) {
    return Spawn(fmt::format(R"({{"components": [{{"$type": "ParticleSystem", {}}}]}})", fields), parent)
        ->GetComponent<ParticleSystem>();
  }
};

TEST_F(Effects, ParticlesAreBornByRateAndBurstAndDieOfAge) {
  const auto system = Particles(R"("duration": 1, "loop": false, "startDelay": 0.5, "rateOverTime": 10.5,
                                   "bursts": [{"time": 0, "count": 5}], "startLifetime": {"min": 2})");
  // 14 steps are 0.47 s, just short of the 0.5 s delay.
  Step(14);
  EXPECT_TRUE(system->Particles().empty());
  // At 1.8 s emission has ended: 5 from the burst plus 10 whole births from 10.5 make 15, none yet
  // 2 s old.
  Step(40);
  EXPECT_EQ(system->Particles().size(), 15u);
  EXPECT_TRUE(system->IsPlaying());
  Step(60);
  EXPECT_FALSE(system->IsPlaying());

  system->loop = true;
  system->maxParticles = 8;
  system->Play();
  Step(150);
  EXPECT_NEAR(system->Particles().size(), 8, 1);
}

TEST_F(Effects, PlayPauseAndStopReachTheSystemsBelow) {
  const auto parent = Particles(R"("playOnAwake": false)");
  const auto child = Particles(R"("playOnAwake": false, "rateOverTime": 60)", parent->GetTransform());
  parent->Play();
  Step(10);
  parent->Pause();
  const std::vector<Particle> frozen = child->Particles();
  ASSERT_FALSE(frozen.empty());
  Step(10);
  EXPECT_EQ(child->Particles().front().position, frozen.front().position);

  parent->Play();
  // Only the 10 steps before the pause count: 10/30 s.
  EXPECT_NEAR(child->PlayTime(), 1.0f / 3, 1e-4f);
  parent->Stop();
  // Stopping ends births, but living particles keep moving.
  Step(10);
  EXPECT_EQ(child->Particles().size(), frozen.size());
  EXPECT_GT(child->Particles().front().position.z, frozen.front().position.z);

  // 1.01 s at 60 per second gives 60.6, hence 60 whole births; the earlier particles are not
  // added.
  parent->Simulate(1.01f);
  EXPECT_EQ(child->Particles().size(), 60u);
  parent->Owner()->SetActive(false);
  EXPECT_TRUE(child->Particles().empty());
}

TEST_F(Effects, ParticlesFaceTheCameraAndStayInTheirSpace) {
  const std::string still = R"("rateOverTime": 0, "bursts": [{"count": 1}], "startSpeed": {"min": 0},
                                         "startSize": {"min": 0.5}, )";
  const auto local = Particles(still + R"("startColor": {"min": "#FF0000"})");
  const auto world =
      Particles(still + R"("simulationSpace": "World", "colorOverLifetime": ["#00FF00", "#00FF00", "#0000FF"])");
  Step();
  // Moved after the birth: the local particle follows to x = 0.6, the world one stays at the
  // centre. The quarter turn would show them edge-on if they did not face the camera.
  for (const auto system : {local, world}) system->GetTransform()->SetWorldPose({{0.6f, 0, 0}, Euler(0, 90, 0)});
  const Picture picture = Draw();
  EXPECT_THAT(At(picture, {0.6f, 0, 0}), Near(kRed));
  EXPECT_THAT(picture.Center(), Near(kGreen));
  // Inside the 0.5 square but 0.31 from its centre, beyond the 0.25 radius, so the particle must
  // be round.
  EXPECT_THAT(At(picture, {0.22f, 0.22f, 0}), Near(kBlack));
}

TEST_F(Effects, ATrailNarrowsBehindItsObjectAndFadesAway) {
  const auto trail = Spawn(R"({"position": [-1, 0, 0], "components": [{"$type": "TrailRenderer", "time": 1,
                               "startWidth": 0.8, "startColor": "#FF0000", "endColor": "#FF0000"}]})");
  for (int i = 0; i < 20; ++i) {
    Step();
    trail->GetTransform()->Translate({0.1f, 0, 0});
  }
  const Picture picture = Draw();
  EXPECT_THAT(At(picture, {0.8f, 0.3f, 0}), Near(kRed));
  EXPECT_THAT(At(picture, {-0.5f, 0, 0}), Near(kRed));
  EXPECT_THAT(At(picture, {-0.5f, 0.3f, 0}), Near(kBlack));
  // 35 steps outlast the trail's 1 s.
  Step(35);
  EXPECT_EQ(Draw().Count(kRed), 0);
}

}  // namespace
}  // namespace quorva::test
