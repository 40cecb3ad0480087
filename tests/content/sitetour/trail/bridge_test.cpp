/*
 * These tests check the bridge between the trail contents and the host app in both directions.
 * Outgoing notifications are compared as text with the calls the fixture recorded, and incoming
 * ones are sent by object and method name and must raise the connected callbacks. Completed
 * tutorials and test switches go through the settings store, which a second bridge class shares. A
 * listener component owns the callbacks, so destroying its object also shows what becomes of them.
 */
#include "ar/tracking/image_targets.h"
#include "content/sitetour/trail/bridge/renewal_manager.h"
#include "platform/base/clock.h"
#include "platform/host/host_calls.h"
#include "platform/input/input_feed.h"
#include "platform/reflect/type_builder.h"
#include "platform/storage/settings.h"
#include "tests/content/sitetour/trail/trail_test.h"

namespace quorva::trail {
namespace {

/// Listens on the bridge as a trail component does.
class Listener final : public Behaviour {
 public:
  void Heard(const std::string& what) { story += what + ";"; }
  std::string story;

  QUORVA_DESCRIBE(Listener, Behaviour);
};

class TrailBridge : public TrailTest {
 protected:
  TrailBridge() {
    Register<Listener>();
    listener = SceneObject::Create("Listener")->AddComponent<Listener>();
  }
  void Host(const std::string& method, const std::string& argument = "") {
    Bridge();  // The host calls only once the object is there.
    CallFromHost(BugaksanManager::kObjectName, method, argument);
  }
  // The action belongs to the listener and ends with it. It keeps the pointer and not a copy of
  // the text, so pass a string literal or something else that outlives the callback.
  Action Note(const char* what) {
    return {listener, [this, what] { listener->Heard(what); }};
  }

  Ref<Listener> listener;
};

TEST_F(TrailBridge, ItsObjectIsMadeOnFirstUseAndADuplicateGoes) {
  const Ref<BugaksanManager> first = Bridge();
  EXPECT_EQ(first->Owner()->Name(), "[Bugarksan Manager]");
  EXPECT_TRUE(first->Owner()->IsPersistent());
  // Connected to the first bridge only, so hearing "paused" later proves that the host's call
  // still reaches this one after the duplicate is gone.
  first->OnPauseContentAction.Connect(Note("paused"));

  const Ref<SceneObject> second = SceneObject::Create("[Bugarksan Manager]");
  second->AddComponent<BugaksanManager>();
  // The duplicate is gone after a step, and the reference to its object then tests as false.
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(Bridge(), first);
  Host("OnPauseContent");
  EXPECT_EQ(listener->story, "paused;");

  // Once the surviving bridge is destroyed, the next use makes a new one instead of handing out
  // the dead one.
  Destroy(first->Owner());
  Step();
  EXPECT_TRUE(Bridge());
  EXPECT_NE(Bridge(), first);
}

/// Makes each of the thirteen notifications once, in the order of `kToldEverything`.
template <class Bridge>
void TellEverything(Bridge& bridge) {
  // A template, so that both bridge classes run through the very same calls. The texture call
  // appears twice, with an empty list and with a filled one, which makes fourteen lines from
  // thirteen methods.
  bridge.OnOpenContentTutorial("FNW-UFO");
  bridge.OnCompleteContent("FNW-UFO", 1200);
  bridge.SetTutorialTexture({}, true);
  bridge.SetTutorialTexture({"a.png", "b.png"}, false);
  bridge.OnStartContent("FNW-NAR");
  bridge.OnIntroComplete("FNW-VID", "clip.mp4");
  bridge.OnImageTrackingSuccess("sign");
  bridge.OnImageTrackingRedo("FNW-NAR");
  bridge.SetStampOnImage({"on.png"});
  bridge.SetStampOffImage({"off.png"});
  bridge.SetNativeUISounds({"tap.wav"});
  bridge.GetDonwnloadPath();
  bridge.OnSetActiveDescription(true, "기와");
  bridge.OnMapIntroComplete();
}

// Lists are written as JSON arrays and numbers and flags without quotes. Keep the order in step
// with the function above, as the whole vector is compared.
const std::vector<std::string> kToldEverything = {
    "onOpenContentTutorial(FNW-UFO)",    "onCompleteContent(FNW-UFO,1200)",
    "setTutorialTexture([],true)",       R"(setTutorialTexture(["a.png","b.png"],false))",
    "onStartContent(FNW-NAR)",           "onIntroComplete(FNW-VID,clip.mp4)",
    "onImageTrackingSuccess(sign)",      "onImageTrackingRedo(FNW-NAR)",
    R"(setStampOnImage(["on.png"]))",    R"(setStampOffImage(["off.png"]))",
    R"(setNativeUISounds(["tap.wav"]))", "onGetDownloadPath()",
    "onSetActiveDescription(true,기와)", "onMapIntroComplete()"};

TEST_F(TrailBridge, TellsTheHostInTheOrderAndTypesOfItsClass) {
  const Ref<BugaksanManager> bridge = Bridge();
  // The callback reads the last recorded call, which proves that the host is told before the local
  // listeners are.
  bridge->OnStartContentAction.Connect(
      {listener, [this](std::string type) { listener->Heard("start " + type + " after " + calls.back()); }});
  TellEverything(*bridge);
  EXPECT_EQ(TakeCalls(), kToldEverything);
  EXPECT_EQ(listener->story, "start FNW-NAR after onStartContent(FNW-NAR);");
}

TEST_F(TrailBridge, WithoutAHostTheCallsAreSkippedWithALogLine) {
  // With no Java runtime installed the call must return normally and leave a line in the log.
  JavaRuntime::Install(nullptr);
  Bridge()->OnStartContent("FNW");
  EXPECT_TRUE(log.Contains("onStartContent did not reach the host"));
}

TEST_F(TrailBridge, HostCallsRaiseTheirCallbacksAndARetryResumes) {
  const Ref<BugaksanManager> bridge = Bridge();
  bridge->OnRetryContentAction.Connect(Note("retry"));
  bridge->OnResumeContentAction.Connect(Note("resume"));
  // Reads the stored flag from inside the callback, so the story shows that the tutorial is marked
  // as completed before anyone hears of its closing.
  bridge->OnCloseContentTutorialAction.Connect({listener, [this] {
                                                  listener->Heard(BugaksanManager::GetTutorialCompleted("FNW-FRM")
                                                                      ? "closed after storing"
                                                                      : "closed before storing");
                                                }});
  bridge->OnMapLocationSelectAction.Connect({listener, [this](std::string type) { listener->Heard("go " + type); }});
  bridge->OnGetDownloadPathAction.Connect({listener, [this](std::string path) { listener->Heard("in " + path); }});
  bridge->OnCharacterSelectAction.Connect({listener, [this](std::string type) { listener->Heard("pick " + type); }});
  bridge->OnStopContentAction.Connect(Note("stop"));

  // One retry from the host raises two callbacks, first "retry" and then "resume".
  Host("OnRetryContent");
  Host("OnCloseContentTutorial", "FNW-FRM");
  Host("OnMapLocationSelect", "gate");
  Host("OnGetDownloadPath", "/data/trail");
  Host("OnCharacterSelect", "tiger");
  Host("OnStopContent");
  EXPECT_EQ(listener->story, "retry;resume;closed after storing;go gate;in /data/trail;pick tiger;stop;");
  EXPECT_TRUE(log.Contains("OnCharacterSelect: tiger"));
}

TEST_F(TrailBridge, AnAssignedCallbackReplacesTheLastAndDiesWithItsObject) {
  const Ref<BugaksanManager> bridge = Bridge();
  bridge->SetMapIntroReadyAction(Note("first"));
  // Assigning replaces, unlike Connect on the other actions: one host call gives "second;" alone.
  bridge->SetMapIntroReadyAction(Note("second"));
  Host("OnMapIntroReady");
  EXPECT_EQ(listener->story, "second;");
  EXPECT_TRUE(log.Contains("OnMapIntroReady"));

  // The assigned callback belongs to the listener, so after this the same host call must find
  // nothing to run. The two calls after it have no callback assigned in this test.
  Destroy(listener->Owner());
  Step();
  Host("OnMapIntroReady");
  Host("OnStartImageTracking");
  Host("OnFinishContent");
}

TEST_F(TrailBridge, FlagsAndSwitchesLiveInTheSettingsStore) {
  EXPECT_FALSE(BugaksanManager::GetTutorialCompleted("FNW-UFO"));
  // Any stored value counts as completed, even a string. The bridge itself stores the number 1.
  Settings::SetString("FNW-UFO", "anything");
  EXPECT_TRUE(BugaksanManager::GetTutorialCompleted("FNW-UFO"));
  Host("OnCloseContentTutorial", "FNW-DOG");
  EXPECT_EQ(Settings::GetInt("FNW-DOG"), 1);
  EXPECT_TRUE(log.Contains("Set Comepleted Tuto: FNW-DOG"));

  // Only the exact "y" switches a mode on. As it comes first, the "Y" after it also has to switch
  // the mode off again.
  const std::vector<std::pair<std::string, bool>> values = {{"y", true}, {"Y", false}, {"yes", false}, {"", false}};
  for (const auto& [value, on] : values) {
    Host("OnSetOffsetTest", value);
    Host("OnSetAnchorTest", value);
    Host("OnSetContentTest", value);
    EXPECT_EQ(BugaksanManager::IsActiveOffsetTest(), on) << value;
    EXPECT_EQ(BugaksanManager::IsActiveAnchorTest(), on) << value;
    EXPECT_EQ(BugaksanManager::IsActiveContentTest(), on) << value;
    // The anchor switch is copied into the plane manager's static flag as well, and the two must
    // agree after each change.
    EXPECT_EQ(ar::QuorvaARImagePlaneManager::IsActiveAnchorTest, on) << value;
  }
  EXPECT_EQ(Settings::GetString("BugaksanTestMode"), "");
}

TEST_F(TrailBridge, TheSecondBridgeTellsTheHostAlikeAndSharesTheFlags) {
  const Ref<renewal::RenewalManager> second = renewal::RenewalManager::Instance();
  EXPECT_EQ(second->Owner()->Name(), "quorva.trail.renewal.RenewalManager");
  EXPECT_EQ(renewal::RenewalManager::Instance(), second);
  TellEverything(*second);
  EXPECT_EQ(TakeCalls(), kToldEverything);
  // Set through the second bridge and read through the first, so both must use the same stored
  // switch.
  second->OnSetContentTest("y");
  EXPECT_TRUE(BugaksanManager::IsActiveContentTest());
  for (const bool on : {true, false}) {
    second->OnSetAnchorTest(on ? "y" : "n");
    EXPECT_EQ(ar::QuorvaARImagePlaneManager::IsActiveAnchorTest, on);
  }
  // This goes to the first bridge's object, and the second class then reads the flag it stored.
  Host("OnCloseContentTutorial", "FNW-SEF");
  EXPECT_TRUE(renewal::RenewalManager::GetTutorialCompleted("FNW-SEF"));
}

TEST_F(TrailBridge, ZAndXSetTheTimeScale) {
  // The bridge's object has to exist before the keys are pressed, as it is what reacts to them.
  Bridge();
  InputFeed::PressKey(Key::Z);
  Step(2);
  EXPECT_EQ(Time::Scale(), 4);
  // Z speeds time up to 4 and X brings it back to 1, which also leaves the scale at 1 when the
  // test ends.
  InputFeed::PressKey(Key::X);
  Step(2);
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace quorva::trail
