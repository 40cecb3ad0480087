/*
 * Drives a timed sequence of face masks over the message bus and checks which mask and which
 * dialogue picture show at each step. The fixture registers the resources and spawns the content;
 * SendNode then sends ready, the converted objects and start, in that order. From there the tests
 * advance frames, change the phone or the language, and read Shown and Picture. The host's
 * language is a shared field that the bus service returns whenever it is asked, so a change to it
 * shows at a later step.
 */
#include "content/face/controller/face_channels.h"
#include "content/face/controller/face_content_random_component.h"
#include "content/face/register_types.h"
#include "core/ui/resizing_ui_for_notch.h"
#include "core/ui/resolution_detect_manager.h"
#include "platform/base/text.h"
#include "platform/media/image.h"
#include "tests/support/bus/bus_recorder.h"
#include "tests/support/near.h"
#include "tests/support/session/session_test.h"

namespace quorva::content::face {
namespace {

using namespace core::Channel;
using namespace testing;
using Bus = core::MessageCustomer_Base;
using core::CameraResolutionMode;

constexpr int kStep = 12;  // Frames of 1/30 s in a step of 0.4 s.

/// The mask sequence as a "FAC-RND" template authors it, with the face controller, the mask manager and the bridge,
/// on the simulated phone's front camera with a face before it.
class MaskSequence : public test::SessionTest {
 protected:
  MaskSequence() {
    // The component types have to be registered before Spawn, which finds them by the names in its
    // "$type" entries. The recorder starts before Spawn too, so its counts include what the
    // content sends from its first frame on.
    RegisterContentTypes();
    EXPECT_EQ(Restart(R"({"ARCameraType": "GoogleARCore_Front", "CameraDirection": "FrontFacing",
                          "AugmentedFaceMode": "Mesh"})"),
              "");
    heard.emplace(std::initializer_list<core::EventAddress>{C_Native::Cb_ToggleNodeCancel,
                                                            C_FACMSK::Req_MultipleARFaceMaskEnable});
    services.Init("Host", 0);
    // Answers the content's question for the host's language. The lambda reads the member when it
    // is called, so assigning to language in the middle of a test changes the next answer.
    services.Subscription_UniqueEventMessage<std::string>(C_Native::Req_U_SystemLanguage,
                                                          [this](Arguments) { return language; });
    Spawn(R"({"name": "Content", "components": [
        {"$type": "FaceContentController", "faceAttachment": "FaceAttachment"},
        {"$type": "QuorvaARFaceMaskManager", "arMaskParent": "FaceAttachment"},
        {"$type": "QuorvaARFaceBridge"},
        {"$type": "FaceContent_RandomComponent", "contentUIList": ["Dialogue"], "parentCanvas": "Dialogue",
         "dialogueImage": "Dialogue/Frame/Picture"}],
      "children": [
        {"name": "FaceAttachment"},
        {"name": "Dialogue", "active": false, "components": [{"$type": "RectTransform", "sizeDelta": [1000, 1600]}],
         "children": [{"name": "Frame", "components": [{"$type": "RectTransform", "sizeDelta": [1000, 500]}],
           "children": [{"name": "Picture", "components": [{"$type": "RectTransform"}, {"$type": "RawImage"}]}]}]}]})");
    sequence = Get<FaceContent_RandomComponent>("Content");
    picture = Get<RawImage>("Picture");
    for (const char* mask : {"puppy", "panda", "tiger"}) {
      AddResource(fmt::format("{}.json", mask), fmt::format(R"({{"name": "{}"}})", mask));
      // Each mask gets two pictures for each of two languages, panda_en0.png and panda_en1.png
      // among them. The names carry mask, language and number so that Picture can tell which one
      // shows; a language outside this list has none.
      for (const char* language : {"kr", "en"}) {
        for (int i = 0; i < 2; ++i) AddPicture(fmt::format("{}_{}{}.png", mask, language, i));
      }
      AddResource(fmt::format("{}_dialogue.json", mask),
                  fmt::format(R"({{"$type": "PreviousLifeDialoguePropertyData", "m_VOPData": {{
                      "previousLifeDialogueTextStructs": [{{"key": "kr", "value": ["{0}_kr0.png", "{0}_kr1.png"]}},
                                                          {{"key": "en", "value": ["{0}_en0.png", "{0}_en1.png"]}}]}}}})",
                              mask));
    }
  }

  void AddPicture(const std::string& path) {
    // The tests look at names, not at pixels, so a 2 x 2 picture will do. Its length is passed
    // along because PNG data holds zero bytes, at which a plain C string would end.
    const Bytes png = EncodePng(Image(2, 2));
    AddResource(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
  }

  AssetRef<core::IVOPDataProperty> Object(const std::string& name, const std::string& json) {
    // The counter gives each object a file name of its own, object1.json first, so one never
    // replaces another. The name is set after loading because the JSON doesn't carry it.
    const std::string file = fmt::format("object{}.json", ++objectCount_);
    AddResource(file, json);
    const auto vop = Resources::Require<core::IVOPDataProperty>(file);
    vop->VOPName = name;
    return vop;
  }

  /// A "FAC-RND" node: the three masks in one category, a sequence of these (order number, mask) steps, and a
  /// dialogue object whose entries name the masks' picture sets, or anything else.
  void SendNode(const std::vector<std::pair<int, std::string>>& steps,
                const std::vector<std::pair<std::string, std::string>>& dialogues) {
    std::vector<AssetRef<core::IVOPDataProperty>> objects;
    // Sharing the category "animal" makes the masks exclude one another, so that showing the next
    // one hides the one before.
    for (const char* mask : {"puppy", "panda", "tiger"}) {
      objects.push_back(Object(mask, fmt::format(R"({{"$type": "ARFaceMaskPropertyData", "m_VOPTag": "ARMaskVOP",
          "m_VOPData": {{"m_FaceMaskObject": "{}.json", "m_CategoryInfo": "animal"}}}})",
                                                 mask)));
    }
    std::vector<std::string> list;
    for (const auto& [order, key] : steps)
      list.push_back(fmt::format(R"({{"orderNum": {}, "key": "{}"}})", order, key));
    objects.push_back(Object("sequence", fmt::format(R"({{"$type": "FaceContent_SequenceProperty",
        "m_VOPTag": "RandomSequence", "m_VOPData": {{"faceContentSequenceDataList": [{}]}}}})",
                                                     Join(list, ","))));
    list.clear();
    for (const auto& [key, pictures] : dialogues) {
      list.push_back(fmt::format(R"({{"key": "{}", "previousLifeDialoguePropertyData": "{}"}})", key, pictures));
    }
    objects.push_back(Object("dialogue", fmt::format(R"({{"$type": "FaceContent_DialogueProperty",
        "m_VOPTag": "DialogueProperty", "m_VOPData": {{"dialoguePropertyDatas": [{}]}}}})",
                                                     Join(list, ","))));
    // Sent at once, not queued: ready opens the node, each object follows by itself, and start
    // comes last, when the masks, the sequence and the dialogue have been handed over.
    Bus::ImmediateSendEventMessage(C_ContentEvent::Cb_ContentReady, "FAC-RND", "node");
    for (const auto& vop : objects)
      Bus::ImmediateSendEventMessage(C_ContentEvent::Cb_MainVOPConvert, "FAC-RND", "node", vop);
    Bus::ImmediateSendEventMessage(C_ContentEvent::Cb_ContentStart, "FAC-RND", "node", "");
  }
  void SendFullNode() {
    SendNode({{0, "puppy"}, {1, "panda"}, {2, "tiger"}},
             {{"puppy", "puppy_dialogue.json"}, {"panda", "panda_dialogue.json"}, {"tiger", "tiger_dialogue.json"}});
  }

  /// The masks shown, as "puppy,tiger".
  std::string Shown() {
    // A hidden mask still exists and is looked up by its clone's name, so a node must have been
    // loaded first. Two masks at once would read as "puppy,panda" and fail a comparison with
    // either.
    std::vector<std::string> shown;
    for (const char* mask : {"puppy", "panda", "tiger"}) {
      if (Named(fmt::format("{}(Clone)", mask))->ActiveSelf()) shown.emplace_back(mask);
    }
    return Join(shown, ",");
  }
  /// Whose picture of the host's language the dialogue shows, as "panda_en1.png", or "" for none.
  std::string Picture() {
    if (!picture->texture) return "";
    return std::filesystem::path(AssetRef<Asset>(picture->texture)->Name()).filename().string();
  }

  std::optional<test::BusRecorder> heard;
  Bus services;
  std::string language = "en";
  Ref<FaceContent_RandomComponent> sequence;
  Ref<RawImage> picture;
  int objectCount_ = 0;
};

TEST_F(MaskSequence, ShowsTheMasksInTurnEveryStepEachWithAPictureOfTheHostsLanguage) {
  SendFullNode();
  Step(3);
  EXPECT_EQ(Shown(), "puppy");
  EXPECT_THAT(Picture(), MatchesRegex("puppy_en[01]"));
  EXPECT_TRUE(Named("Dialogue")->ActiveSelf()) << "the interface shows when the first step found a mask";
  std::vector<std::string> order;
  std::vector<int> gaps;
  // Runs until four changes are seen and notes the frames between them. With changes at frames 9,
  // 21, 33 and 46 the gaps are 9, 12, 12 and 13; the first starts in the middle of a step and is
  // left out of the check below.
  for (int frame = 0, last = 0; order.size() < 4; ++frame) {
    Step();
    if (order.empty() ? Shown() == "puppy" : Shown() == order.back()) continue;
    order.push_back(Shown());
    EXPECT_THAT(Picture(), StartsWith(order.back() + "_en"));
    gaps.push_back(frame - std::exchange(last, frame));
  }
  EXPECT_THAT(order, ElementsAre("panda", "tiger", "puppy", "panda"));
  EXPECT_THAT(std::vector(gaps.begin() + 1, gaps.end()), Each(AnyOf(kStep, kStep + 1)));
  language = "kr";
  Step(kStep);
  EXPECT_THAT(Picture(), StartsWith("tiger_kr"));

  // The next node stops it, and its going empties the interface.
  Bus::ImmediateSendEventMessage(C_ContentEvent::Cb_ContentReady, "FAC", "other");
  EXPECT_FALSE(Named("Dialogue")->ActiveSelf());
  // Counted after the other node is ready; three steps' time without another request then shows
  // that the sequence has stopped.
  const int asked = heard->Count(C_FACMSK::Req_MultipleARFaceMaskEnable);
  Step(kStep * 3);
  EXPECT_EQ(heard->Count(C_FACMSK::Req_MultipleARFaceMaskEnable), asked);
}

TEST_F(MaskSequence, LooksOrderNumbersUpAsPositions) {
  SendNode({{1, "puppy"}, {2, "panda"}, {3, "tiger"}}, {{"puppy", "puppy_dialogue.json"}});
  Step(3);
  EXPECT_EQ(Shown(), "");
  EXPECT_FALSE(Named("Dialogue")->ActiveSelf()) << "the first step found no mask";
  std::vector<std::string> seen;
  // Reading every 13 frames, against steps of 12 or 13, drifts by 8 frames at most over eight
  // reads. With the 3 frames before, 107 frames stay short of 108, where a ninth step of 12 would
  // fall.
  for (int step = 0; step < 8; ++step) {
    Step(kStep + 1);
    seen.push_back(Shown());
  }
  // Positions 1, 2, 0, 1, 2, 0...: the mask at 3 never comes, and position 0 changes nothing.
  EXPECT_THAT(seen, ElementsAre("puppy", "panda", "panda", "puppy", "panda", "panda", "puppy", "panda"));
}

TEST_F(MaskSequence, AOneMaskSequenceBlinksAndEachOffCancelsWithoutANode) {
  SendNode({{0, "panda"}}, {{"panda", "panda_dialogue.json"}});
  Step(3);
  EXPECT_EQ(Shown(), "panda");
  // The single mask follows itself, and asking for the mask that is shown switches it off; the
  // step after switches it on again. Only the switching off sends a cancel, so the count stays at
  // 1.
  Step(kStep + 1);
  EXPECT_EQ(Shown(), "");
  ASSERT_EQ(heard->Count(C_Native::Cb_ToggleNodeCancel), 1);
  EXPECT_FALSE(heard->Last(C_Native::Cb_ToggleNodeCancel)[0].Is<std::string>()) << "no node";
  Step(kStep + 1);
  EXPECT_EQ(Shown(), "panda");
  EXPECT_EQ(heard->Count(C_Native::Cb_ToggleNodeCancel), 1);
}

TEST_F(MaskSequence, HoldsWhileTheFaceIsAwayOrAPhotoIsTakenAndGoesOnAWholeStepAfter) {
  SendFullNode();
  Step(3);
  ChangePhone(R"({"face": {"present": false}})");
  Step(kStep / 2);
  const std::string held = Shown();
  // Two seconds are five steps' time, and five steps through three masks don't end on the mask
  // they began with, so a sequence that ran on would be noticed.
  StepSeconds(2);
  EXPECT_EQ(Shown(), held) << "no step while the face is away";
  ChangePhone(R"({"face": {"present": true}})");
  // Eight frames after the return are short of a step of 12, sixteen are past it: the wait begins
  // anew instead of using up what was left of the old one.
  Step(kStep - 4);
  EXPECT_EQ(Shown(), held);
  Step(8);
  EXPECT_NE(Shown(), held);

  const std::string shown = Shown();
  Bus::SendEventMessage(C_Photography::Cb_UIElementHide);
  StepSeconds(2);
  EXPECT_EQ(Shown(), shown) << "the photo holds the mask and its picture";
  Bus::SendEventMessage(C_Photography::Cb_UIElementShow);
  Step(kStep - 4);
  EXPECT_EQ(Shown(), shown);
  Step(8);
  EXPECT_NE(Shown(), shown);
}

// A dialogue whose object carries no pictures keeps the picture that was there, and the steps go on.
TEST_F(MaskSequence, ADialogueWithoutPicturesLeavesThePictureAndTheSequenceGoesOn) {
  AddResource("words.json", R"({"$type": "VOPStringProperty", "m_VOPData": "Woof"})");
  SendNode({{0, "puppy"}, {1, "panda"}, {2, "tiger"}},
           {{"puppy", "puppy_dialogue.json"}, {"panda", "words.json"}, {"tiger", "tiger_dialogue.json"}});
  Step(3);
  const std::string first = Picture();
  EXPECT_THAT(first, StartsWith("puppy_en"));
  Step(kStep + 1);
  EXPECT_EQ(Shown(), "panda");
  EXPECT_EQ(Picture(), first);
  Step(kStep + 1);
  EXPECT_EQ(Shown(), "tiger");
  EXPECT_THAT(Picture(), StartsWith("tiger_en"));

  // A language without pictures is an error line, and an empty picture.
  language = "fr";
  Step(kStep + 1);
  EXPECT_EQ(Shown(), "puppy");
  EXPECT_EQ(Picture(), "");
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("doesn't have fr lagauge Type")));
}

TEST_F(MaskSequence, LaysThePictureOutForEachCaptureModeAndFold) {
  core::ResizingUIForNotch::SetNativeBottomUIpx(60);  // 105 with the margin.
  struct Case {
    CameraResolutionMode mode;
    bool open;
    Vec2 size;
    // In these cases x is half of what the size exceeds the frame's 1000: (1468.75 - 1000) / 2 =
    // 234.375, or (800 - 1000) / 2 = -100.
    Vec2 position;
  };
  // The frame is 1000 wide, the canvas and the frame's parent 1600 high: 1600 - 1.25 x 105 = 1468.75.
  const Case cases[] = {
      {CameraResolutionMode::Square, false, {800, 800}, {-100, 0}},
      {CameraResolutionMode::Square, true, {1468.75f, 1468.75f}, {234.375f, -160}},
      {CameraResolutionMode::FullScreen, false, {1000, 1000}, {0, 0}},
      {CameraResolutionMode::FullScreen, true, {1468.75f, 1468.75f}, {234.375f, 0}},
      {CameraResolutionMode::FixRatio, true, {1000, 1000}, {0, 0}},
      {CameraResolutionMode::FoldScreen, false, {1000, 1000}, {0, 0}},
  };
  const Ref<RectTransform> rect = Get<RectTransform>("Picture");
  for (const Case& one : cases) {
    // The fold state is static and outlives the test, so it is set for each case and put back to
    // false at the end; left open, it would reach later tests in the same process.
    core::ResolutionDetectManager::isFoldOpen = one.open;
    const std::array<Value, 1> args{Value(one.mode)};
    sequence->SetImageSize(Arguments(args));
    EXPECT_THAT(rect->SizeDelta(), test::Near<2>(one.size, 0.01f)) << EnumName(one.mode) << one.open;
    EXPECT_THAT(rect->AnchoredPosition(), test::Near<2>(one.position, 0.01f)) << EnumName(one.mode) << one.open;
  }
  core::ResolutionDetectManager::isFoldOpen = false;
}

}  // namespace
}  // namespace quorva::content::face
