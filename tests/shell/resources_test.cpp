/*
 * Drives the managers and widgets that a content uses (sounds, effects, pictures, touch widgets,
 * tracking guide, popup) in a scene stepped by hand, and checks what a player would see or hear. A
 * test spawns components from JSON, hands over their data with `Deliver` as a bus message,
 * triggers events by name and steps time. Expectations come in pairs just before and just after a
 * moment, so a change of a duration in the components moves them. Errors that a test provokes are
 * compared word for word or by the name they must contain.
 */
#include "platform/media/sound.h"
#include "platform/reflect/type_builder.h"
#include "platform/render/graphics.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "shell/register_types.h"
#include "shell/resources/content_effect_manager.h"
#include "shell/resources/content_sound_manager.h"
#include "shell/resources/content_ui_resource_manager.h"
#include "shell/resources/event_controllers.h"
#include "shell/resources/game_effect.h"
#include "shell/widgets/touch_widgets.h"
#include "shell/widgets/tracking_ui.h"
#include "tests/support/bus/bus_recorder.h"
#include "tests/support/scene/scene_test.h"
#include "tests/support/touch/touch.h"

namespace quorva::shell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Bus = core::MessageCustomer_Base;

class Content : public test::SceneTest {
 protected:
  // The types are registered before a test spawns, since the JSON names components by their
  // "$type". Drawing is switched off for the whole process, which is why the destructor switches
  // it on again.
  Content() {
    Graphics::SetDrawsFrames(false);
    RegisterTypes();
    test::StartBus();
  }
  ~Content() override { Graphics::SetDrawsFrames(true); }

  // Sends the asset by the immediate form of the bus call, and the tests go on to use the data
  // without stepping a frame in between.
  static void Deliver(AssetRef<Asset> vop) {
    Bus::ImmediateSendEventMessage(core::C_ContentEvent::Cb_MainVOPConvert, "T", "1", vop);
  }

  /// With one-second clips "a", "b" and "c" in the groups "BGM" and "Default".
  Ref<ContentSoundManager> SpawnSounds() {
    const auto manager =
        Spawn(R"({"components": [{"$type": "ContentSoundManager"}]})")->GetComponent<ContentSoundManager>();
    const auto sounds = MakeAsset<ContentSoundVOPProperty>();
    sounds->VOPTag = "CONTENT_SOUND";
    // 8000 samples at 8000 a second make the one second that the waiting times below are measured
    // against. The six entries share this clip, so a test can tell sounds apart only by the names
    // of their sources.
    const auto clip = MakeAsset<AudioClip>(Sound{.sampleRate = 8000, .samples = std::vector<float>(8000)});
    for (const char* group : {"BGM", "Default"})
      sounds->m_VOPData.audioGroupDict[group] = {{"a", clip}, {"b", clip}, {"c", clip}};
    Deliver(sounds);
    return manager;
  }

  // Lists the silent sources too, with a suffix, so a source that was left behind shows up in an
  // exact comparison even if it makes no sound.
  std::vector<std::string> Playing() {
    std::vector<std::string> names;
    for (const Ref<AudioSource> source : scene->FindAll<AudioSource>())
      names.push_back(source->Name() + (source->IsPlaying() ? "" : " silent"));
    return names;
  }
};

// "a" still sounds 1.3 seconds after its start although its clip lasts one second, so music has to
// repeat; it also has to survive the destruction of the manager that started it.
TEST_F(Content, MusicCrossFadesOutlivesItsContentAndLeavesNoStraySource) {
  Ref<ContentSoundManager> sounds = SpawnSounds();
  sounds->PlayBGM("a");
  StepSeconds(1);
  DestroyImmediate(sounds->Owner());
  sounds = SpawnSounds();
  sounds->PlayBGM("b");
  StepSeconds(0.3f);
  // At 0.3 seconds the old music is still fading and the source of "b" exists but has not begun.
  // Asking for "c" at this point interrupts the change halfway, and neither "a" nor "b" may remain
  // afterwards.
  EXPECT_THAT(Playing(), ElementsAre("[Current Content a BGM]", "[Current Content b BGM] silent"));
  sounds->PlayBGM("c");
  StepSeconds(2);
  EXPECT_THAT(Playing(), ElementsAre("[Current Content c BGM]"));

  // The music is cleared in the same frame in which it was asked for, so a start that is still
  // pending must be cancelled as well. The unknown "z" adds an error line and no source;
  // `ClearBGM` writes a line of its own.
  sounds->PlayBGM("a");
  sounds->ClearBGM();
  sounds->PlayBGM("z");
  StepSeconds(2);
  EXPECT_THAT(Playing(), IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre("ClearBGM!!", "Sound is Not contains - BGM / z"));
}

// Setting `paused` tells nobody. A test sets the flag first and then emits `onChangePaused`, so
// that a listener that asks `IsPaused` gets the new state.
struct Game final : Object, IGamePause {
  bool IsPaused() const override { return paused; }
  bool paused = false;
};

TEST_F(Content, EventSoundsEndWithTheirClipOrAreKeptAndFollowTheGamesPause) {
  Game game;
  IGamePause::Current = &game;
  SpawnSounds();
  // "bark" leaves `isVolatility` at its default and goes away with its clip; "pant" sets it to
  // false and stays until it is told to end.
  const Ref<SceneObject> actor = Spawn(R"({"components": [{"$type": "SoundEventController", "eventInfos": [
    {"eventId": "bark", "uniqueId": "a"},
    {"eventId": "pant", "uniqueId": "b", "isVolatility": false, "creationParentName": "Mouth", "isCreationChild": true}]}],
    "children": [{"name": "Mouth"}]})");
  // Four messages make two sources: the second "pant" adds none while the first is there, and an
  // unknown event is ignored.
  for (const char* event : {"bark", "pant", "pant", "unknown"}) actor->SendMessage("SpawnSound", Value(event));
  // While paused, 1.5 seconds pass without ending the one-second clips, so both sources remain.
  // After the pause the same time is enough for "bark" to finish, and only "pant" is left.
  for (const bool paused : {true, false}) {
    game.paused = paused;
    game.onChangePaused.Emit();
    StepSeconds(1.5f);
    EXPECT_EQ(Playing().size(), paused ? 2u : 1u);
  }
  EXPECT_EQ(Get<AudioSource>("b_Sound")->spatialBlend, 1);
  EXPECT_EQ(Get("b_Sound")->Parent(), Get("Mouth"));
  // The message takes the event's id "pant", not the id "b" of its sound. The half second leaves
  // time for the source to go.
  actor->SendMessage("DesroySound", Value("pant"));
  StepSeconds(0.5f);
  EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(Content, EventEffectsBurnOutOrShrinkAway) {
  // The two events name the same parent in two ways: "once" by a reference to its own object,
  // "kept" by the name "Actor". The actor stands away from the origin so that a wrong parent would
  // show in the position.
  const Ref<SceneObject> actor =
      Spawn(R"({"name": "Actor", "position": [1, 2, 3], "components": [{"$type": "ContentEffectManager"},
    {"$type": "VFXEventController", "effectEventInfos": [{"eventId": "once", "uniqueId": "Puff", "creationParent": "."},
      {"eventId": "kept", "uniqueId": "Puff", "creationParentName": "Actor", "isVolatility": false}]}]})");
  Deliver(Resources::Source().Parse(
      R"({"$type": "ContentEffectVOPProperty", "m_VOPTag": "CONTENT_EFFECT", "m_VOPData": {"effectPrefabDict":
    {"keys": ["Puff"], "values": [{"components": [{"$type": "ParticleSystem", "duration": 0.5, "startLifetime": {"min": 0.5}}]}]}}})",
      "fx.json"));
  // The second "kept" must not spawn another effect: with "once" that would make three, and the
  // check below expects two.
  for (const char* event : {"once", "kept", "kept"}) actor->SendMessage("SpawnEffect", Value(event));
  EXPECT_EQ(Get("Puff_Effect")->Position(), Vec3(1, 2, 3));
  // The system emits for 0.5 seconds and its particles live 0.5 more, so "once" burns out at about
  // 1 second, between the checks at 0.9 and 1.2. "kept" outlasts its particles and goes only after
  // `DestroyEffect`, within 0.4 seconds.
  StepSeconds(0.9f);
  EXPECT_EQ(scene->FindAll<Game_Effect>().size(), 2u);
  StepSeconds(0.3f);
  EXPECT_EQ(scene->FindAll<Game_Effect>().size(), 1u);
  actor->SendMessage("DestroyEffect", Value("kept"));
  StepSeconds(0.4f);
  EXPECT_THAT(scene->FindAll<Game_Effect>(), IsEmpty());
}

TEST_F(Content, EveryParticleSystemOfAnEffectFollowsThePauseAndGoesOnAfterADeactivation) {
  Game game;
  IGamePause::Current = &game;
  const Ref<SceneObject> effect = Spawn(R"({"name": "Fx", "children": [
    {"name": "A", "components": [{"$type": "ParticleSystem", "rateOverTime": 20}]},
    {"name": "B", "components": [{"$type": "ParticleSystem", "rateOverTime": 20}],
     "children": [{"name": "C", "components": [{"$type": "ParticleSystem", "rateOverTime": 20}]}]}]})");
  // The effect sits on a root without a particle system of its own, and "C" lies below "B", so the
  // systems must be found at any depth.
  effect->AddComponent<Game_Effect>();
  const std::vector<Ref<ParticleSystem>> systems = {Get<ParticleSystem>("A"), Get<ParticleSystem>("B"),
                                                    Get<ParticleSystem>("C")};
  StepSeconds(1);
  // No frame runs between the signal and the check, so the pause has to reach the systems within
  // `Emit`.
  for (const bool paused : {true, false}) {
    game.paused = paused;
    game.onChangePaused.Emit();
    for (const Ref<ParticleSystem>& system : systems) EXPECT_EQ(system->IsPaused(), paused) << system->Name();
  }
  // Switching the object off and on must not restart the systems. They go on from 1 second, with
  // the 20 particles that 20 a second have made; the margins leave room for the two frames stepped
  // here and for rounding.
  effect->SetActive(false);
  effect->SetActive(true);
  Step(2);
  for (const Ref<ParticleSystem>& system : systems) {
    EXPECT_TRUE(system->IsPlaying()) << system->Name();
    EXPECT_NEAR(system->PlayTime(), 1, 0.1f) << system->Name();
    EXPECT_GE(system->Particles().size(), 18u) << system->Name();
  }
  IGamePause::Current = nullptr;
}

TEST_F(Content, AnEffectWhoseParentIsMissingIsAnErrorAndSpawnsNothing) {
  const Ref<SceneObject> actor = Spawn(R"({"name": "Actor", "components": [{"$type": "ContentEffectManager"},
    {"$type": "VFXEventController", "effectEventInfos": [{"eventId": "lost", "uniqueId": "Puff", "creationParentName": "Nowhere"}]}]})");
  Deliver(Resources::Source().Parse(
      R"({"$type": "ContentEffectVOPProperty", "m_VOPTag": "CONTENT_EFFECT", "m_VOPData": {"effectPrefabDict":
    {"keys": ["Puff"], "values": [{"components": [{"$type": "ParticleSystem", "duration": 0.5}]}]}}})",
      "fx.json"));
  // Called directly and not by message, so that the expectation judges the method itself. A
  // missing parent has to end in one error line that quotes the name, with no effect left in the
  // scene.
  EXPECT_NO_THROW(actor->GetComponent<VFXEventController>()->SpawnEffect("lost"));
  EXPECT_THAT(scene->FindAll<Game_Effect>(), IsEmpty());
  EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("\"Nowhere\"")));
  log.Clear();
}

TEST_F(Content, PicturesGoToTheirPathsAndTheInterfaceFadesIn) {
  Spawn(R"({"name": "Ui", "components": [{"$type": "CanvasGroup"}, {"$type": "ContentUIResourceManager"}],
            "children": [{"name": "Panel", "children": [{"name": "Icon", "components": [{"$type": "RawImage"}]}]}]})");
  const auto images = MakeAsset<ContentImageResourcesVOPProperty>();
  images->VOPTag = "ContentImageResources";
  // The key is the path below the manager's object, with an underscore after each name: "Panel",
  // then "Icon", gives "Panel_Icon_". "Ui" itself is not part of it.
  images->m_VOPData.strTextureDict["Panel_Icon_"] = MakeAsset<RenderTexture>(4, 4);
  Deliver(images);
  // The interface is invisible once its pictures have come and fades in only after the content
  // starts; 0.7 seconds must be enough to reach full opacity.
  EXPECT_EQ(Get<CanvasGroup>("Ui")->alpha, 0);
  Bus::ImmediateSendEventMessage(core::C_ContentEvent::Cb_ContentStart, "T", "1", "");
  StepSeconds(0.7f);
  EXPECT_TRUE(Get<RawImage>("Icon")->texture && Get<CanvasGroup>("Ui")->alpha == 1);
}

TEST_F(Content, WidgetsTurnResizeAndTellTapsFromDrags) {
  Spawn(R"({"components": [{"$type": "Canvas"}], "children": [
    {"name": "Dial", "components": [{"$type": "RectTransform", "sizeDelta": [300, 300]}, {"$type": "UiImage"}, {"$type": "TouchDragRotation", "TargetRectTransform": "."}]},
    {"name": "Box", "components": [{"$type": "RectTransform", "anchoredPosition": [0, 400]}, {"$type": "UiImage"},
                                   {"$type": "TouchDragScale", "TargetRectTransform": "."}, {"$type": "TouchEditBoxOpen"}]}]})");
  Step();
  // The finger circles the dial's centre at a radius of 100, inside its half width of 150, in
  // steps of half a degree. One and a quarter turns clockwise must add up to 450 and not wrap to
  // 90, while the transform shows -450 + 720 = 270.
  for (float degrees = 0; degrees <= 450; degrees += 0.5f)
    test::Hold({{0, Vec2(360, 640) + Vec2(Euler(0, 0, -degrees) * Vec3(0, 100, 0))}});
  test::Lift();
  EXPECT_NEAR(Get<TouchDragRotation>("Dial")->GetAngle(), 450, 3);
  EXPECT_NEAR(Get("Dial")->LocalEulerAngles().z, 270, 3);

  // The box lies 400 above the centre, at y = 640 + 400 = 1040. Three touches begin on it, but the
  // two drags only resize it, so the click is counted once.
  int opened = 0;
  Get<TouchEditBoxOpen>("Box")->OnEditBoxClick.Connect([&] { ++opened; });
  test::Drag({360, 1040}, {390, 1040});
  test::Drag({360, 1040}, {360, 1140});
  test::Tap(Named("Box"));
  EXPECT_EQ(Get<RectTransform>("Box")->SizeDelta(), Vec2(130, 50));
  EXPECT_EQ(opened, 1);
}

TEST_F(Content, TheTrackingGuideHidesASecondAfterItsSuccess) {
  const auto guide =
      Spawn(R"({"components": [{"$type": "Animator"}, {"$type": "TrackingUI", "TrackingDone": "Done", "animator": "."}],
                               "children": [{"name": "Done"}]})")
          ->GetComponent<TrackingUI>();
  guide->Set_TrackingActivate(true);
  EXPECT_FALSE(guide->TrackingUI_isDone());
  guide->Set_TrackingDone(true);
  // The checks at 0.9 and 1.1 seconds enclose the one second for which the finished guide stays.
  StepSeconds(0.9f);
  EXPECT_TRUE(guide->TrackingUI_isDone() && guide->TrackingUI_isActivate());
  StepSeconds(0.2f);
  EXPECT_FALSE(guide->TrackingUI_isActivate());
}

TEST_F(Content, ThePopupRunsOnlyItsLatestActionAndTheAppQuitsOnEscape) {
  const Ref<SceneObject> app = Spawn(R"({"components": [{"$type": "AppCoreControl", "showFps": true},
    {"$type": "UnityPopupManager", "unityPopupObj": "Popup", "context": "Popup"}], "children": [{"name": "Popup", "active": false, "components": [{"$type": "Text"}]}]})");
  std::string ran;
  // Both requests are queued before a frame runs. The action copies `text`, since it runs long
  // after the loop's variable is gone.
  for (const std::string text : {"first", "second"})
    Bus::SendEventMessage(core::C_UNITY::Req_ShowPopup, text, Action([&ran, text] { ran += text; }));
  Step(2);
  EXPECT_EQ(SceneObject::Find("Popup")->GetComponent<Text>()->text, "second");
  // The second click must find no action left, or `ran` would be "secondsecond".
  for (int i = 0; i < 2; ++i) app->SendMessage("OnClickSubmit");
  EXPECT_EQ(ran, "second");
  EXPECT_EQ(Get<Text>("Label")->text, "~30 fps");
  test::Press(Key::Escape);
  EXPECT_TRUE(scene->QuitRequested());
}

}  // namespace
}  // namespace quorva::shell
