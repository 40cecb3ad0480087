/*
 * Runs, in one template, many components of mask content, to show that each can be authored in
 * JSON and does its work on the front camera. The test spawns the tree, starts the fades and
 * tweens by hand, and looks twice: after three frames, while they run, and after a further second,
 * when they have ended. One generated tone feeds the kernel, whose spectrum drives the swelling
 * object. A last part gives a separate camera a texture to draw into and releases it again.
 */
#include <numbers>

#include "face/effects/camera_space.h"
#include "face/effects/event_helpers.h"
#include "face/effects/register_types.h"
#include "face/effects/spectrum.h"
#include "face/engine/register_types.h"
#include "face/mask/register_types.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "tests/support/near.h"
#include "tests/support/session/session_test.h"

namespace quorva::face {
namespace {

using test::Near;

// A steady tone at half of full amplitude. Its pitch and length matter to the checks: it must give
// a beat in the first frames and be over when the scale is seen easing back.
AssetRef<AudioClip> Drone(float seconds) {
  Sound sound;
  sound.samples.resize(static_cast<std::size_t>(seconds * 48000));
  for (std::size_t i = 0; i < sound.samples.size(); ++i) {
    sound.samples[i] = 0.5f * std::sin(2 * std::numbers::pi_v<float> * 93.75f * static_cast<float>(i) / 48000);
  }
  return MakeAsset<AudioClip>(sound);
}

/// One template that authors the components of the masks' content that other tests do not, and runs it on the
/// phone's front camera.
class EveryComponent : public test::SessionTest {
 protected:
  // The template mixes components from the engine, effect and mask sets, so all three are
  // registered before anything is spawned.
  EveryComponent() {
    RegisterEngineTypes();
    RegisterEffectTypes();
    RegisterMaskTypes();
    ChangePhone(R"({"face": {"present": false}})");
    EXPECT_EQ(Restart(R"({"ARCameraType": "GoogleARCore_Front", "CameraDirection": "FrontFacing"})"), "");
  }
};

TEST_F(EveryComponent, WorksWhenAuthoredInATemplate) {
  // The ring names this template, so it must exist before the content is spawned; the next one is
  // only asked for at the end of the test.
  AddResource("cube.json", R"({"name": "Cube"})");
  AddResource("sub.json", R"({"name": "Sub", "components": [{"$type": "Camera", "enabled": false}]})");
  Spawn(R"({"name": "Content", "components": [{"$type": "ARFoundationMaskHelper"}], "children": [
      {"name": "Speaker", "components": [{"$type": "AudioListener"}, {"$type": "AudioSource", "playOnAwake": false},
        {"$type": "SpectrumKernel"}, {"$type": "AudioBandSampler"},
        {"$type": "AudioSourceHelper"}, {"$type": "SpectrumSize", "theObject": "Swell", "scaleFactorY": 2}]},
      {"name": "Swell"},
      {"name": "Ring", "components": [{"$type": "SpectrumCubeRing", "_sampleCubePrefab": "cube", "_maxScale": 10}]},
      {"name": "Upright", "rotation": [0, 40, 0], "components": [{"$type": "FixRotation", "rotation": [0, 90, 0]}]},
      {"name": "Pinned", "components": [{"$type": "InitialTransformSetterToCamera", "isSetPosition": true,
        "localPosition": [0, 0, 0.3], "isSetRotation": true, "localRotation": [0, 180, 0]}]},
      {"name": "Spinner", "components": [{"$type": "TweenTransformHelper", "endVector3": [0, 90, 0], "duration": 0.5},
        {"$type": "Animator", "controller": {"parameters": [{"name": "Happy", "type": "Bool"}], "states": [{"name": "Idle"}]}},
        {"$type": "AnimatorHelper", "property": "Happy"}]},
      {"name": "Tiles", "components": [{"$type": "TweenRendererMateriaListlHelper", "target": ["Tiles/A:MeshRenderer", "Tiles/B:MeshRenderer"],
         "property": "_Color", "endColor": "#00FF00", "duration": 0.2}],
       "children": [
        {"name": "A", "components": [{"$type": "MeshFilter", "mesh": "builtin/quad"}, {"$type": "MeshRenderer", "materials": [{"shader": "shaders/Unlit"}]}]},
        {"name": "B", "components": [{"$type": "MeshFilter", "mesh": "builtin/quad"}, {"$type": "MeshRenderer", "materials": [{"shader": "shaders/Unlit"}]},
          {"$type": "RendererMaterialHelper", "property": "_Color", "endColor": "#FF0000", "index": 3}]}]},
      {"name": "Canvas", "components": [{"$type": "RectTransform"}, {"$type": "Canvas"}]},
      {"name": "Subs", "components": [{"$type": "SubCameraController"}]}]})");
  const Ref<AudioSource> speaker = Get<AudioSource>("Speaker");
  speaker->SetClip(Drone(0.5f));
  // No Play is called: the fade in is what starts the source, so the clip has to be set before it.
  Get<AudioSourceHelper>("Speaker")->FadeIn(0.4f);
  Get<TweenTransformHelper>("Spinner")->TweenLocalRotate();
  Get<AnimatorHelper>("Spinner")->SetBool(true);
  Get<TweenRendererMateriaListlHelper>("Tiles")->TweenColor();
  Get<RendererMaterialHelper>("B")->SetColor();  // Slot 3 is none of the renderer's: nothing changes.
  Step(3);
  EXPECT_GT(speaker->Volume(), 0);
  EXPECT_LT(speaker->Volume(), 0.5f) << "fading in";
  // Only the y factor is authored, as 2; the 4 in x and z is the component's own default.
  EXPECT_THAT(Get("Swell")->LocalScale(), Near(Vec3(4, 2, 4))) << "swollen on the drone's beat";
  // The bands are static and read through the class. Taking the largest keeps the check free of
  // which band the tone falls into.
  EXPECT_GT(*std::ranges::max_element(AudioBandSampler::_freqBand), 0);
  EXPECT_EQ(Get("Ring")->ChildCount(), SpectrumCubeRing::kCubes);
  // The ring numbers its cubes by name, and finding this one shows that the numbering gets that
  // far.
  EXPECT_TRUE(Named("sampleCube179"));
  // The fixed rotation is a world one and replaces the 40 degrees authored on the object.
  EXPECT_THAT(Get("Upright")->Rotation(), Near(Euler(0, 90, 0)));
  EXPECT_EQ(Get("Pinned")->Parent(), ar::ARCameraManager::ARCamera()->GetTransform());
  EXPECT_THAT(Get("Pinned")->LocalPosition(), Near(Vec3(0, 0, 0.3f)));
  EXPECT_TRUE(Get<Animator>("Spinner")->GetBool("Happy"));
  // One second outlasts the 0.4 s fade, the 0.5 s turn, the 0.2 s colour tween and the 0.5 s tone,
  // so exact end values can be expected.
  StepSeconds(1);
  EXPECT_EQ(speaker->Volume(), 1);
  EXPECT_THAT(Get("Spinner")->LocalRotation(), Near(Euler(0, 90, 0)));
  EXPECT_EQ(Get<Renderer>("A")->OwnMaterials()[0]->GetColor("_Color"), Color(0, 1, 0, 1));
  // Green comes from the tween over the list of both renderers. Red here would mean that the
  // helper on B had coloured a slot other than the one it was given.
  EXPECT_EQ(Get<Renderer>("B")->OwnMaterials()[0]->GetColor("_Color"), Color(0, 1, 0, 1));
  EXPECT_THAT(Get("Swell")->LocalScale(), Near(Vec3(1), 0.2f)) << "easing back after the sound";
  // A fade of zero length stops the source within the call, so no step is needed before the check.
  Get<AudioSourceHelper>("Speaker")->FadeOut(0);
  EXPECT_FALSE(speaker->IsPlaying());

  const Ref<SubCameraController> subs = Get<SubCameraController>("Subs");
  const Ref<Camera> sub = Instantiate(Resources::Require<Template>("sub"))->GetComponent<Camera>();
  subs->Init(sub, Get<RectTransform>("Canvas"), 24, RenderTextureFormat::ARGB32);
  EXPECT_TRUE(sub->targetTexture);
  // The image's name is built from the camera's, which has (Clone) in it because the camera was
  // instantiated from a template.
  EXPECT_TRUE(Named("Sub(Clone)_rawImg"));
  subs->Release();
  EXPECT_FALSE(sub->targetTexture);
  // Release clears the camera's texture at once, but the image object is looked for only after a
  // step, when its destruction has taken place.
  Step();
  EXPECT_THROW(Named("Sub(Clone)_rawImg"), Error);
}

}  // namespace
}  // namespace quorva::face
