/*
 * Follows a content through the shell as the host sees it, from download and entry through node
 * events to unload. The fixture starts the base stream before each test, which then sends the
 * host's calls and compares the callbacks that come back. What the content itself went through is
 * read from the story, where it notes ready, its objects, start and destroy. Entering and leaving
 * run as streams that take several frames and end in OnAllStreamComplete, while a node event has
 * its own success or failure. The later tests cover missing templates, errors, popups, the back
 * button, the camera and the AR service.
 */
#include "platform/base/text.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/bus/bus_recorder.h"
#include "tests/support/touch/touch.h"

namespace quorva::shell {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using Bus = core::MessageCustomer_Base;

class Flow : public ShellTest {
 protected:
  Flow() { StartBase(); }
};

TEST_F(Flow, ANodeGoesFromDownloadToUnload) {
  const NativeNodeInfo node =
      Node("A", "1", {Publish("fox", {"Fur", "Tail"}), Publish("sketch", {"Outline"}, "Preview QEL")});
  Call("ContentQELDownload", node);
  EXPECT_EQ(Await("OnQELDownload"), "OnQELDownloadSuccess(1)");
  Call("ContentNodeSelect", node);
  EXPECT_EQ(
      Await("OnAllStreamComplete"),
      "SetNativeUIStatus(SA) OnCameraDirectionChanged(false) OnContentEnterStreamComplete(1) OnAllStreamComplete()");
  // The id "p1p" must lead to the entered node 1, and the host's answer carries the plain id.
  // Outline, from the "Preview QEL" package, is not among the objects in the story.
  NativeNodeInfo preview = node;
  preview.id = "p1p";
  Call("ContentNodeEventSelect", preview);
  EXPECT_EQ(Await("OnNodeEvent"), "OnNodeEventSuccess(1)");
  EXPECT_EQ(story, "ready:1 Fur Tail start;");
  Call("ContentUnload", "y");
  EXPECT_EQ(Await("OnAllStreamComplete"),
            "SetNativeUIStatus(SA) OnCameraDirectionChanged(true) OnContentOutStreamComplete() OnAllStreamComplete()");
  EXPECT_FALSE(SceneObject::Find("Content A"));
}

// Two frames without the answer and one more with it fix its arrival on the third frame after the
// template's, so a frame too many or too few fails the test.
TEST_F(Flow, TheTemplateIsMadeInTheRestartsFrameAndTheHostHearsOfItThreeFramesLater) {
  Call("ContentNodeSelect", Node("A", "1"));
  EXPECT_FALSE(SceneObject::Find("Content A")) << "the session's restart waits for the end of the frame";
  Step();
  EXPECT_TRUE(SceneObject::Find("Content A"));
  // Its first frame, in which it becomes ready; then the answer waits on the bus for two frames.
  EXPECT_THAT(Settle(2), Not(HasSubstr("OnContentEnterStreamComplete")));
  EXPECT_THAT(Settle(1), HasSubstr("OnContentEnterStreamComplete(1)"));
}

// The unload waits behind the first entry until the request for B takes its place, which is why no
// "Out" may be heard. The pattern wants the entries of 1 and 2 in that order and
// OnAllStreamComplete at the very end.
TEST_F(Flow, OfRequestsMadeWhileAStreamRunsOnlyTheNewestWaits) {
  Call("ContentNodeSelect", Node("A", "1"));
  Call("ContentUnload", "n");
  Call("ContentNodeSelect", Node("B", "2"));
  const std::string heard = Await("OnAllStreamComplete");
  EXPECT_THAT(heard, testing::ContainsRegex(R"(Complete\(1\).*Complete\(2\) OnAllStreamComplete\(\)$)"));
  EXPECT_THAT(heard, Not(HasSubstr("Out")));
  EXPECT_TRUE(SceneObject::Find("Content B") && !SceneObject::Find("Content A"));
}

TEST_F(Flow, TheSameTypeAgainKeepsTheContentAndSortsOutItsObjects) {
  Visit(Node("A", "1", {Publish("fox", {"Fur", "Tail"})}));
  // References taken before the switch and tested after it. The first still holds because both
  // nodes name a Fur; the second has turned false because the new node has no Tail and the old
  // object was destroyed.
  const VOPList before = OrvantBrowserManager::Instance->GetNeedVOPList({"Fur.vop", "Tail.vop"});
  NativeNodeInfo second = Node("A", "2", {Publish("wolf", {"Fur", "Fang", "Howl"}, "Preview QEL")});
  second.qelList[0].myVopList = {{"Fur.vop"}, {"Fang.vop"}, {"howl.vop"}};
  EXPECT_EQ(Visit(second), "destroy:2;ready:2 Fur start;") << "Fur is shared by name, and is still a main object";
  EXPECT_THAT(before, testing::ElementsAre(testing::IsTrue(), testing::IsFalse()));
}

// As long as the host gives no answer to OnCheckNodeRelation, the entry completes but the node
// event brings no callback. Once the host says "Y", the same node goes through and its object
// arrives marked as a preview. The check names the entered node, 1, and then the one asked for, 7.
TEST_F(Flow, ASubNodeNeedsTheHostsWord) {
  Visit(Node("A", "1", {Publish("fox", {"Fur"})}));
  NativeNodeInfo hat = Node("Hat", "7", {Publish("hat", {"Brim"}, "Preview QEL")});
  hat.depth = 5;
  Call("ContentNodeSelect", hat);
  Call("ContentNodeEventSelect", hat);
  EXPECT_EQ(Settle(), "OnCheckNodeRelation(1,7) OnContentEnterStreamComplete(7)");
  host->Answer("OnCheckNodeRelation", {}, "Y");
  EXPECT_EQ(Visit(hat), "ready:7 preview:Brim start;");
}

// Node 1 is entered, so an event for 9 stays unanswered, while one without an id succeeds. The
// playlist a.m3u8 gets no answer here either, yet it reaches the content: for all five events the
// story holds a single start, with that name appended.
TEST_F(Flow, NodeEventsWithoutObjectsAnswerByTheirRules) {
  Enter(Node("A", "1"));
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"", "", "OnNodeEventSuccess()"},
      {"1", "film.mp4", "OnNodeEventFail(1)"},
      {"1", "", "OnNodeEventSuccess(1)"},
      {"9", "", ""},
      {"1", "a.m3u8", ""},
  };
  for (const auto& [id, meta, answer] : cases) {
    NativeNodeInfo node = Node("A", id);
    node.metaInfo = meta;
    Call("ContentNodeEventSelect", node);
    EXPECT_EQ(Settle(), answer);
  }
  EXPECT_EQ(story, "ready:1 starta.m3u8;");
}

// The stream has to end even without a content, or a host that waits for OnAllStreamComplete would
// wait forever. The failure shows as popup 1003 and in the later node event.
TEST_F(Flow, WithoutATemplateTheEnterCompletesAndANodeEventFails) {
  Call("ContentNodeSelect", Node("Lost", "1"));
  EXPECT_THAT(Await("OnAllStreamComplete"),
              EndsWith("OnShowNativePopup(1003) OnContentEnterStreamComplete(1) OnAllStreamComplete()"));
  Call("ContentNodeEventSelect", Node("Lost", "1"));
  EXPECT_EQ(Settle(), "OnNodeEventFail(1)");
}

TEST_F(Flow, AnErrorInAStepLeavesNoStreamBusy) {
  Enter(Node("A", "1"));
  // With the manager gone, each event meets an error. The second call repeats the first: had the
  // error left the stream busy, it would wait and bring no answer. The entry and unload after them
  // must run to their end as well.
  DestroyImmediate(OrvantBrowserManager::Instance);
  Call("ContentNodeEventSelect", Node("A", "1", {{.qelId = "fox"}}));
  Call("ContentNodeEventSelect", Node("A", "1", {{.qelId = "fox"}}));
  EXPECT_EQ(Settle(), "OnNodeEventFail(1) OnNodeEventFail(1)");
  Call("ContentNodeSelect", Node("B", "2"));
  Call("ContentUnload", "");
  EXPECT_THAT(Await("OnAllStreamComplete"), EndsWith("OnContentOutStreamComplete() OnAllStreamComplete()"));
  EXPECT_FALSE(SceneObject::Find("Content B"));
}

TEST_F(Flow, AFailingContentShowsOnePopupHoweverManyCameBefore) {
  // Not read by the test. It holds a subscription to Cb_ContentStart throughout, so the channel
  // keeps a listener while B gives way to A.
  const test::BusRecorder keepsTheChannel({core::C_ContentEvent::Cb_ContentStart});
  Enter(Node("B", "1"));
  const NativeNodeInfo node = Node("A", "2", {Publish("snake", {"Poison", "Skin"})});
  // Poison is missing from the story, but Skin arrives and the content starts, so one failing
  // object does not hold up the rest.
  EXPECT_EQ(Visit(node), "ready:2 Skin start;");
  EXPECT_EQ(Settle(), "OnShowNativePopup(1004)");
}

TEST_F(Flow, AContentThatCannotBePhotographedHasTheAppsBackButton) {
  Visit(Node("B", "1", {Publish("map", {"Map"})}));
  Bus::SendEventMessage(core::C_ContentEvent::Req_CommonSpawnARSetting);
  EXPECT_EQ(Settle(), "SetNativeUIStatus(HA)");
  {
    // Plays a content that handles the back button itself by answering true, so the host hears
    // nothing. The block ends its life before the tap below, which then gets the app's own
    // handling.
    Bus content;
    content.Subscription_UniqueEventMessage(core::C_ContentEvent::Req_U_OnAppBackButton,
                                            core::EventMessageHandler<bool>([](Arguments) { return true; }));
    Call("ContentBackButton");
    EXPECT_EQ(Settle(), "");
  }
  test::Tap(Named("ContentBackButton"));
  EXPECT_EQ(Settle(), "OnContentBackButtonComplete(true) SetNativeUIStatus(SA)");
  EXPECT_FALSE(Named("ContentBackButton")->ActiveSelf());
}

// Type A allows both directions, so the toggle turns away from the front that "F" asked for and
// reports false. Type B does not support the front: the entry shows popup 2000 but completes, and
// the toggle leaves a log line and no callback.
TEST_F(Flow, TheCameraTurnsRoundOnlyWhereTheContentAllows) {
  NativeNodeInfo selfie = Node("A", "1");
  selfie.camMode = "F";
  Enter(selfie);
  Call("ContentSetARCameraDirectionToggle");
  EXPECT_EQ(Settle(), "OnCameraDirectionChanged(false)");

  selfie.type = "B";
  Call("ContentNodeSelect", selfie);
  EXPECT_THAT(Await("OnAllStreamComplete"), HasSubstr("OnShowNativePopup(2000) OnContentEnterStreamComplete(1)"));
  Call("ContentSetARCameraDirectionToggle");
  EXPECT_EQ(Settle(), "");
  EXPECT_TRUE(log.Contains("This Content not support FrontFacing"));
}

TEST_F(Flow, EachConfirmRetriesAFailedDefaultSession) {
  const auto defaults = Get<ContentLoadManager>("QuorvaARManager")->DefaultContentProperty();
  // Takes the settings out, which makes the default session fail, and keeps them to be put back.
  // Both calls in the loop must try again and show popup 1000 each; with the settings back, the
  // same confirm succeeds.
  const auto settings = std::exchange(defaults->m_ARSettingData, {});
  for (const char* call : {"DefaultARCameraSpawn", "NativePopupConfirm"}) {
    Call(call, "Y");
    EXPECT_EQ(Settle(), "OnShowNativePopup(1000)");
  }
  defaults->m_ARSettingData = settings;
  Call("NativePopupConfirm");
  EXPECT_EQ(Settle(), "OnCameraDirectionChanged(true)");
}

// The base stream completes in both cases and tells the outcome by its letter: "n" when the
// installation was declined, "y" when a new request finds that it succeeds.
TEST_F(Flow, TheHostHearsWhetherTheArServiceIsUsable) {
  ChangePhone(R"({"service": {"availability": "SupportedNotInstalled", "installation": "ErrorUserDeclined"}})");
  Call("UnityBaseStreamStart", "develop");
  EXPECT_EQ(Await("OnBase"), "OnBaseStreamComplete(n)");
  ChangePhone(R"({"service": {"installation": "Success"}})");
  Call("ARAPIUpdateRequest");
  EXPECT_EQ(Await("OnBase"), "OnBaseStreamComplete(y)");
}

}  // namespace
}  // namespace quorva::shell
