/*
 * Checks the wrapping of a spoken line, the bubble over the pet's head, and a separate comment
 * that carries an action. A motion's name leads to a text id, the host's texts turn the id into a
 * line, and the bubble shows it for a while and fades. The steps stop short of the ends of those
 * times or go past them.
 */
#include "content/animals/speech/animal_comment_manager.h"
#include "content/animals/speech/animal_ment_controller.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "tests/content/animals/pet_test.h"

namespace quorva::animals {
namespace {

using namespace testing;

TEST(WrapMent, CountsUtf16UnitsAndKeepsCharactersWhole) {
  const auto x = [](int count) { return std::string(count, 'x'); };
  // A line breaks once it holds 30 units. 65 letters give 30 + 30 + 5, and a full line followed by
  // a tag gives two breaks. A Hangul syllable is one unit and the dog is two: after 28 letters it
  // fills the line exactly, after 29 it brings it to 31, since its pair is kept together.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"a<br><br>b", "a\n\nb"},
      {x(30) + "<br>b", x(30) + "\n\nb"},
      {x(65), x(30) + "\n" + x(30) + "\n" + x(5)},
      {x(28) + "안녕하", x(28) + "안녕\n하"},
      {x(28) + "🐶!", x(28) + "🐶\n!"},
      {x(29) + "🐶!", x(29) + "🐶\n!"},
  };
  for (const auto& [text, wrapped] : cases) EXPECT_EQ(WrapMent(text), wrapped);
}

class Speech : public PetTest {
 protected:
  void SpawnSpeaker() {
    SpawnPet(
        {Motions("all", {Once("wave"), Once("bow"), Once("spin")}),
         {"speech.vop", "AnimalMentVOPProperty", "AnimalMent", R"({"mentUIOffset": [0, 0.4, 0], "motionMentDatas": [
                {"motionName": "wave", "mentIds": ["hello"]}, {"motionName": "bow", "mentIds": ["thanks"]}]})"}});
  }
  float Alpha(std::string_view bubble = "Bubble") { return Get<CanvasGroup>(bubble)->alpha; }
  std::string Line(std::string_view bubble = "Bubble") { return Get<Text>(bubble)->text; }
};

TEST_F(Speech, EachMotionShowsItsLineOverTheHeadForThreeSeconds) {
  texts = {{"hello", "안녕<br>친구"}, {"thanks", "Thanks"}};
  SpawnSpeaker();
  Get("Pet")->SetPosition({0.5f, 1, 3});
  Get("Pet")->SetLocalScale(Vec3(0.5f));
  EXPECT_EQ(Alpha(), 0);

  Choose("wave");
  StepSeconds(1.5f);
  EXPECT_EQ(Line(), "안녕\n친구");
  EXPECT_EQ(Alpha(), 1);
  const Vec2 overHead = camera->GetComponent<Camera>()->WorldToScreenPoint({0.5f, 1.45f, 3});
  EXPECT_THAT(Vec2(Get("Bubble")->Position()), test::Near(overHead, 0.1f));

  Choose("bow");
  StepSeconds(2.8f);
  // The first line began 4.3 s ago and would be gone by now. That the bubble is still up shows
  // that the second motion starts the time afresh.
  EXPECT_EQ(Line(), "Thanks");
  EXPECT_EQ(Alpha(), 1);
  StepSeconds(0.9f);
  EXPECT_EQ(Alpha(), 0);
}

TEST_F(Speech, NothingIsShownWithoutATextOrAfterTheAnchorHasGone) {
  texts = {{"hello", "Hello"}};
  SpawnSpeaker();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("GlobalText is null")));
  Choose("bow");
  StepSeconds(1.2f);
  EXPECT_EQ(Alpha(), 0);

  Choose("wave");
  Step(3);
  core::MessageCustomer_Base::ImmediateSendEventMessage(core::C_ARPlaneTracking::Req_AnchorDestory);
  Step(3);
  EXPECT_EQ(Alpha(), 0);
  EXPECT_EQ(Line(), "");
}

TEST_F(Speech, ACommentRunsItsActionOnceOnAClickOrATimeOut) {
  const auto comment = Spawn(R"({"name": "Comment", "components": [{"$type": "RectTransform"}, {"$type": "CanvasGroup"},
      {"$type": "Text"}, {"$type": "AnimalCommentManager", "CommentText": "."}]})",
                             Get("Speech"))
                           ->GetComponent<AnimalCommentManager>();
  comment->MotionDataRead("cat", {{"eat", {"Yum"}}});
  // A second read for the same animal is ignored, so "nap" stays unknown below.
  comment->MotionDataRead("cat", {{"nap", {"Zzz"}}});
  comment->SetMentSmalAnimal("cat", "nap", 1);
  EXPECT_TRUE(log.Contains("nap is not Contains."));
  comment->SetMentSmalAnimal("cat", "eat", 1);
  EXPECT_EQ(Line("Comment"), "Yum");

  int runs = 0;
  for (const bool click : {true, false}) {
    comment->ShowMent(
        "Tap me", [&] { ++runs; }, 2);
    // 1.5 s is inside the limit of 2 s, 3 s is beyond it. After a click the action has run
    // already, and the later time-out must not run it again.
    StepSeconds(1.5f);
    EXPECT_TRUE(comment->isShow && Get<CanvasGroup>("Comment")->blocksRaycasts);
    if (click) comment->OnBtnClick();
    EXPECT_EQ(runs, click ? 1 : 0);
    StepSeconds(1.5f);
    EXPECT_EQ(std::exchange(runs, 0), 1);
    EXPECT_EQ(Alpha("Comment"), 0);
    EXPECT_FALSE(comment->isShow);
  }
}

}  // namespace
}  // namespace quorva::animals
