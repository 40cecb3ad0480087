/*
 * These tests check what a content manager takes from the host's messages and what it reports
 * back. A small subclass records its hooks in a string, while the fixture's list of host calls
 * shows what went out. Messages come in as nodes, as calls on the bridge or as anchor events on
 * the message bus. Taking the calls also empties the list, so each check sees just what happened
 * since the last one.
 */
#include "content/sitetour/trail/base/bugaksan_ar_content_manager.h"
#include "content/sitetour/trail/game/game_system.h"
#include "platform/reflect/type_builder.h"
#include "platform/storage/settings.h"
#include "tests/content/sitetour/trail/trail_test.h"

namespace quorva::trail {
namespace {

using core::C_ARPlaneTracking;
using testing::ElementsAre;
using testing::IsEmpty;
using Bus = core::MessageCustomer_Base;

// Each hook adds a word to the story, so one string comparison checks both which hooks ran and
// their order.
class Scenery final : public BugaksanARContentManager {
 public:
  void ARContentStart() override { story += "start;"; }
  void ARContentRetry() override { story += "retry;"; }
  void ARContentTutoEnd() override { story += "tutorial closed;"; }
  std::string story;

  QUORVA_DESCRIBE(Scenery, BugaksanARContentManager);
};

class TrailBase : public TrailTest {
 protected:
  TrailBase() {
    Register<Scenery>();
    content = Spawn(R"({"name": "Content", "components": [{"$type": "Scenery", "CONTENT_TYPE": "ABC"}]})")
                  ->GetComponent<Scenery>();
  }

  Ref<Scenery> content;
};

TEST_F(TrailBase, ANodeIsItsWhenTheTypeContainsItsOwn) {
  // "XAB" does not contain "ABC" and is ignored. "ABC-2" does, and the start is then reported
  // under the component's own type, not the node's.
  SendNode("XAB", "n1");
  EXPECT_THAT(TakeCalls(), IsEmpty());
  SendNode("ABC-2", "n2");
  EXPECT_THAT(TakeCalls(), ElementsAre("onStartContent(ABC)"));

  // The field is read when a node arrives, so changing it after spawning changes which nodes
  // match.
  content->CONTENT_TYPE = "";
  SendNode("XAB", "n3");
  EXPECT_THAT(TakeCalls(), ElementsAre("onStartContent()"));
}

TEST_F(TrailBase, HandsTheHostTheTutorialPicturesOfItsLanguageOnly) {
  // Only the first file passes in the language set at the start: the others lack "tuto_kr", or are
  // filed under "Audio". The pictures go out before the start is reported.
  const std::vector<File> files = {{"Miscellaneous", "a/tuto_kr_1.png"},
                                   {"Miscellaneous", "a/tuto_1.png"},
                                   {"Miscellaneous", "a/Tuto_2.png"},
                                   {"Audio", "a/tuto_kr_3.png"},
                                   {"Miscellaneous", "a/stamp.png"}};
  SendNode("ABC", "n", files);
  EXPECT_THAT(TakeCalls(), ElementsAre(R"(setTutorialTexture(["a/tuto_kr_1.png"],false))", "onStartContent(ABC)"));

  language = "en";
  // Files of earlier nodes are kept, so "a/tuto_1.png" from the first node is joined by the new
  // one. "a/Tuto_2.png" stays out because the match minds upper and lower case, and the Korean
  // picture drops out.
  SendNode("ABC", "n", {{"Miscellaneous", "b/tuto_en.jpg"}});
  EXPECT_THAT(TakeCalls(),
              ElementsAre(R"(setTutorialTexture(["a/tuto_1.png","b/tuto_en.jpg"],false))", "onStartContent(ABC)"));

  language = "ja";
  // Japanese gets the same pictures as English, and a node without files does not clear those
  // already known.
  SendNode("ABC", "n", {});
  EXPECT_THAT(TakeCalls(),
              ElementsAre(R"(setTutorialTexture(["a/tuto_1.png","b/tuto_en.jpg"],false))", "onStartContent(ABC)"));
}

TEST_F(TrailBase, TheAnchorLostAndFoundPausesTheGameAndTellsTheHost) {
  Spawn(R"({"name": "Game", "components": [{"$type": "GameSystem"}]})");
  SetAnchor(true);
  // Losing the anchor pauses the game and asks the host for a new scan. Creating it again undoes
  // the pause and reports success.
  Bus::ImmediateSendEventMessage(C_ARPlaneTracking::Req_AnchorDestory);
  EXPECT_TRUE(GameSystem::Instance()->IsPaused());
  Bus::ImmediateSendEventMessage(C_ARPlaneTracking::Cb_AnchorCreated, anchor);
  EXPECT_FALSE(GameSystem::Instance()->IsPaused());
  EXPECT_THAT(TakeCalls(), ElementsAre("onImageTrackingRedo(ABC)", "onImageTrackingSuccess(ABC)"));
}

TEST_F(TrailBase, CompletionIsReportedEachTimeUnlessInContentTestMode) {
  content->OnIntroComplete();
  content->ARContentComplete();
  content->ARContentComplete();
  // From here on the third completion is not reported, which leaves two calls from three
  // completions.
  Bridge()->OnSetContentTest("y");
  content->ARContentComplete();
  EXPECT_THAT(TakeCalls(),
              ElementsAre("onIntroComplete(ABC,)", "onCompleteContent(ABC,0)", "onCompleteContent(ABC,0)"));
}

TEST_F(TrailBase, HearsRetryAndTutorialEndOnlyWhileEnabled) {
  Bridge()->OnRetryContent();
  Bridge()->OnCloseContentTutorial("ABC");
  // Once disabled, the component misses both the second retry and the lost anchor: the story stays
  // as it was and no redo call goes out.
  content->SetEnabled(false);
  Bridge()->OnRetryContent();
  Bus::ImmediateSendEventMessage(C_ARPlaneTracking::Req_AnchorDestory);
  EXPECT_EQ(content->story, "retry;tutorial closed;");
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

}  // namespace
}  // namespace quorva::trail
