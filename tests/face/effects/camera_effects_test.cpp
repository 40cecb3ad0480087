/*
 * Checks the effects that alter the front camera's picture, which meet in one
 * CameraRenderImageHelper: a shaker and a beat-driven colour split write its offset, scale or
 * material, and the tests read those values back or compare screenshots. Sound travels from an
 * AudioSource with a generated sine through a SpectrumKernel to the component that answers the
 * beat. The measured spectrum is static and outlives a test, so the test that needs silence
 * forgets it first. The image pass is added by the tests that need it, not by the fixture.
 */
#include "face/effects/camera_effects.h"

#include <numbers>

#include "face/effects/register_types.h"
#include "face/effects/spectrum.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/graphics.h"
#include "tests/support/near.h"
#include "tests/support/pixels/pixels.h"
#include "tests/support/session/session_test.h"

namespace quorva::face {
namespace {

using test::Near;

/// A sine on bin 4 of the kernel's spectrum (93.75 Hz), for as long as is asked.
AssetRef<AudioClip> Drone(float amplitude, float seconds) {
  Sound sound;
  // The cast drops a fraction of a sample; 0.5 s gives 24000 samples, and one period of the sine
  // takes 48000 / 93.75 = 512 of them.
  sound.samples.resize(static_cast<std::size_t>(seconds * 48000));
  for (std::size_t i = 0; i < sound.samples.size(); ++i) {
    sound.samples[i] = amplitude * std::sin(2 * std::numbers::pi_v<float> * 93.75f * static_cast<float>(i) / 48000);
  }
  return MakeAsset<AudioClip>(sound);
}

/// The front camera of the phone, with the image pass that a mask content adds to it.
class CameraEffects : public test::SessionTest {
 protected:
  // The effect types are registered before a test's JSON names them by $type, and the face is
  // taken away before the session restarts, so that no user stands in the picture.
  CameraEffects() {
    RegisterEffectTypes();
    ChangePhone(R"({"face": {"present": false}})");
    EXPECT_EQ(Restart(R"({"ARCameraType": "GoogleARCore_Front", "CameraDirection": "FrontFacing"})"), "");
  }

  // The pass sits on the AR camera itself. The returned reference is the one the effects write to,
  // so a test can watch it without asking the effect.
  Ref<CameraRenderImageHelper> AddPass() {
    return ar::ARCameraManager::ARCamera()->AddComponent<CameraRenderImageHelper>();
  }

  /// A source that plays the drone, and a kernel.
  void Play(float amplitude, float seconds) {
    // The source does not play on awake because its clip is set only after the spawn. Each call
    // spawns another speaker with its own kernel.
    const Ref<SceneObject> speaker = Spawn(R"({"name": "Speaker", "components": [{"$type": "AudioListener"},
        {"$type": "AudioSource", "playOnAwake": false}, {"$type": "SpectrumKernel"}]})");
    speaker->GetComponent<AudioSource>()->SetClip(Drone(amplitude, seconds));
    speaker->GetComponent<AudioSource>()->Play();
  }
};

TEST_F(CameraEffects, ThePlainPassLeavesThePictureAndItsScaleAndOffsetZoomIn) {
  Step(2);
  const Image bare = Graphics::Screenshot();
  const Ref<CameraRenderImageHelper> pass = AddPass();
  Step();
  EXPECT_EQ(Graphics::Screenshot(), bare);
  // A point at fraction f of the screen now shows what was at 0.25 + 0.5 * f: the middle stays at
  // 0.5, and 0.02 shows what was at 0.26.
  pass->scale = Vec2(0.5f);
  pass->offset = Vec2(0.25f);
  Step();
  const test::Picture zoomed(Graphics::Screenshot()), original(bare);
  EXPECT_THAT(zoomed.AtFraction(0.5f, 0.5f), test::Near(original.AtFraction(0.5f, 0.5f), 12));
  EXPECT_THAT(zoomed.AtFraction(0.02f, 0.02f), test::Near(original.AtFraction(0.26f, 0.26f), 12));
  EXPECT_NE(Graphics::Screenshot(), bare);
}

TEST_F(CameraEffects, AShakeMovesThePictureAndEndsAtTheMiddleEvenWhenItIsCutOff) {
  const Ref<CameraRenderImageHelper> pass = AddPass();
  const Ref<CameraShaker> shaker = Spawn(R"({"name": "Shaker", "components": [{"$type": "CameraShaker",
      "duration": 0, "animationCurve": [[0, 1]]}]})")
                                       ->GetComponent<CameraShaker>();
  Step();
  // An offset other than zero tells the two possible ends apart: the shake starts about 0.3 but
  // must finish at zero. Shake moves the offset within the call, as no step comes before the
  // check.
  pass->offset = Vec2(0.3f, 0);
  shaker->Shake();
  EXPECT_GT(glm::length(pass->offset - Vec2(0.3f, 0)), 0) << "a random point about the origin, in the first frame";
  EXPECT_LE(glm::length(pass->offset - Vec2(0.3f, 0)), 0.008f + 1e-6f);
  Step();
  EXPECT_EQ(pass->offset, Vec2(0)) << "not back to the origin";

  // Five seconds outlast the three frames, so the shaker is destroyed in the middle of its shake.
  shaker->Duration(5);
  shaker->Shake();
  Step(3);
  EXPECT_NE(pass->offset, Vec2(0));
  Destroy(shaker->Owner());
  Step();
  EXPECT_EQ(pass->offset, Vec2(0)) << "a shake cut off by its mask's end";
}

TEST_F(CameraEffects, BeatsComeOnlyFromAKernelsSpectrum) {
  SpectrumKernel::Forget();  // What a kernel of an earlier test measured.
  Spawn(R"({"name": "Beats", "components": [{"$type": "SpectrumEvent", "audioSensibility": 0, "cooltime": 0.5,
      "onBeat": [{"target": "Counter", "method": "SetActive", "argument": true}]}],
      "children": [{"name": "Counter", "active": false}]})");
  StepSeconds(0.5f);
  EXPECT_FALSE(Named("Counter")->ActiveSelf()) << "no kernel has measured: no beat, whatever the sensibility";
}

TEST_F(CameraEffects, OnTheDrumsBeatThePictureSplitsZoomsAndShakesThenEasesBack) {
  const Ref<CameraRenderImageHelper> pass = AddPass();
  AddResource("split.json", R"({"$type": "Material", "shader": "shaders/Face/ColorSplit"})");
  const Ref<ChromaticAberrationVisualizer> split = Spawn(R"({"name": "Split", "components": [
      {"$type": "ChromaticAberrationVisualizer", "EffectMat": "split", "Scale": [0.9, 0.9], "duration": 0.3,
       "animationCurve": [[0, 1], [1, 1]]}]})")
                                                       ->GetComponent<ChromaticAberrationVisualizer>();
  Play(0.5f, 0.5f);
  Step(3);
  EXPECT_THAT(SpectrumKernel::Spect(4), testing::Optional(testing::Gt(0.1f)));
  // The offset is (1 - 0.9) / 2 = 0.05, which keeps the zoom centred.
  EXPECT_THAT(pass->scale, Near(Vec2(0.9f)));
  EXPECT_THAT(pass->offset, Near(Vec2(0.05f)));
  EXPECT_EQ(pass->material, Resources::Require<Material>("split"));
  EXPECT_GT(pass->material->GetFloat("_AberrationOffsetX"), 0.007f) << "told before each pass";
  // Longer than the half second of sound and the 0.3 s effect together.
  StepSeconds(1.5f);
  EXPECT_THAT(pass->scale, Near(Vec2(1), 0.01f)) << "eased back after the sound";
  EXPECT_EQ(pass->material->GetFloat("_AberrationOffsetX"), 0);

  // Two seconds of sound keep the beat alive when the split is destroyed, so the values below are
  // reset by its end and not by easing back.
  Play(0.5f, 2);
  Step(3);
  Destroy(split->Owner());
  Step();
  EXPECT_EQ(pass->scale, Vec2(1)) << "replaced during a beat";
  EXPECT_EQ(pass->offset, Vec2(0));
  EXPECT_FALSE(pass->material);
}

}  // namespace
}  // namespace quorva::face
