#include "content/face/stickers/load_face_tracking_button_data.h"
#include "content/face/stickers/previous_life_controller.h"
#include "platform/media/image.h"
#include "platform/reflect/type_builder.h"
#include "platform/render/texture.h"
#include "tests/content/face/stickers/sticker_fixture.h"

namespace quorva::content::face {
namespace {

using namespace testing;
using roulette::FaceTrackingState;
using Bus = core::MessageCustomer_Base;

// The components share the Content node and refer to each other with ".". The dialogue image
// starts inactive, so a picture seen later was switched on by the controller.
constexpr const char* kContent = R"({"name": "Content", "components": [
    {"$type": "FaceTrackingManager", "faceAttachment": "FaceAttachment"},
    {"$type": "ARCoreFaceTrackingController", "faceAttachment": "FaceAttachment"},
    {"$type": "FaceTrackingFunc_PreviousLife", "faceTrackingManager": "."},
    {"$type": "FaceTrackingFuncController_PreviousLife", "faceTrackingManager": ".",
     "loadFaceTrackingButtonDataManager": ".", "faceTrackingFunc": ".", "stickerTypesForController": ["Sticker"],
     "dialogueImage": "Dialogue/Image", "parentCanvas": "Dialogue"},
    {"$type": "FaceTrackingItemUIManager", "faceTrackingManager": "."},
    {"$type": "LoadFaceTrackingButtonData_PreviousLife", "faceTrackingManager": "."}],
  "children": [{"name": "FaceAttachment"},
    {"name": "Dialogue", "components": [{"$type": "RectTransform", "sizeDelta": [360, 640]}], "children": [
      {"name": "Image", "active": false, "components": [{"$type": "RectTransform"}, {"$type": "RawImage"}]}]}]})";

/// The host's language, as the bridge would answer it.
class Language final : public core::QuorvaARBehavior {
 public:
  // Shared by the whole test program and changed while a test runs; the fixture sets it back, or
  // one test's language would leak into the next.
  static inline std::string code = "en";

 private:
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override {
    // The returned string is the answer to the request, so a changed code takes effect the next
    // time the language is asked for.
    customer.Subscription_UniqueEventMessage(core::C_Native::Req_U_SystemLanguage, this, &Language::Answer);
  }
  std::string Answer(Arguments) { return code; }

  QUORVA_DESCRIBE(Language, QuorvaARBehavior);
};

class PreviousLife : public test::StickerContent {
 protected:
  PreviousLife() : StickerContent(kContent) {
    // Before the Spawn below, which looks the type up by its name.
    Register<Language>();
    Language::code = "en";
    Spawn(R"({"name": "Host", "components": [{"$type": "Language"}]})");
    for (const char* life : {"king", "chef", "pirate"}) {
      AddSticker(life, {"ForeheadCenter"});
      for (const char* language : {"kr", "en"}) {
        // Six pictures, such as "king_en.png", in a shade for each language; the tests tell them
        // apart by the texture's name, "king_en".
        AddResource(fmt::format("{}_{}.png", life, language), EncodedPng(language[0] == 'k' ? 0x40 : 0x80));
      }
    }
    roulette = Get<FaceTrackingFuncController_PreviousLife>("Content");
  }

  static std::string EncodedPng(std::uint8_t shade) {
    Image image(2, 2, {shade, shade, shade, 255});
    const Bytes png = EncodePng(image);
    return {png.begin(), png.end()};
  }

  // Life("king", 1) has order number 1, the template "king.json" and the name "pvl_king". Its
  // dialogue is given the same name and number.
  AssetRef<core::IVOPDataProperty> Life(const std::string& name, int order) {
    return Object(
        "PreviousLifePropertyData", "previousLife", "pvl_" + name,
        fmt::format(R"({{"orderNum": {}, "stickerObject": "{}.json", "newStickerTypeInfo": "Sticker"}})", order, name));
  }
  AssetRef<core::IVOPDataProperty> Dialogue(const std::string& name, int order, bool withEnglish = true) {
    std::string entries = fmt::format(R"({{"key": "kr", "value": ["{}_kr.png"]}})", name);
    // Without this entry the dialogue has Korean pictures alone, so asking for English finds none.
    if (withEnglish) entries += fmt::format(R"(, {{"key": "en", "value": ["{}_en.png"]}})", name);
    return Object("PreviousLifeDialoguePropertyData", "previousLifeDialogue", "pvl_" + name,
                  fmt::format(R"({{"orderNum": {}, "previousLifeDialogueTextStructs": [{}]}})", order, entries));
  }

  /// The names of the shown stickers' roots.
  std::vector<std::string> Shown() {
    std::vector<std::string> names;
    for (const FaceTrackStickerInfo& sticker : manager->facetrackingStickerDictionary[capture::StickerType::Sticker]) {
      // Skips stickers that are not created yet and those that are hidden, so the result is what a
      // user would see now.
      if (sticker.createdStickerObject && sticker.createdStickerObject->ActiveSelf()) {
        names.push_back(sticker.createdStickerObject->Name());
      }
    }
    return names;
  }
  // The texture can be set while the image is hidden, so a test that means "visible" also asks
  // PictureShown.
  AssetRef<Texture> Picture() { return Get<RawImage>("Image")->texture; }
  bool PictureShown() { return Named("Image")->ActiveSelf(); }

  Ref<FaceTrackingFuncController_PreviousLife> roulette;
};

TEST_F(PreviousLife, TheRouletteShowsEachStickerInOrderWithItsDialogueAQuarterSecondApart) {
  // They arrive out of order; the order numbers decide.
  SendNode("PVL-RND", "all",
           {Life("pirate", 3), Dialogue("pirate", 3), Life("king", 1), Dialogue("king", 1), Life("chef", 2),
            Dialogue("chef", 2)});
  EXPECT_EQ(roulette->State(), FaceTrackingState::Rotate);
  EXPECT_THAT(Shown(), IsEmpty()) << "nothing before the first step";
  std::vector<std::string> seen;
  std::vector<std::string> pictures;
  for (int step = 0; step < 5; ++step) {
    // A little over the quarter second, for one step a round. The spare 0.05 s must not add up:
    // five rounds are 1.5 s, which would hold six steps, yet the fifth look expects the fifth one.
    StepSeconds(0.3f);
    // Two stickers at once, or none, become "?" and fail the comparison, where front() on an empty
    // list would be undefined.
    seen.push_back(Shown().size() == 1 ? Shown().front() : "?");
    pictures.push_back(Picture() ? Picture()->Name() : "none");
  }
  EXPECT_THAT(seen, ElementsAre("king(Clone)", "chef(Clone)", "pirate(Clone)", "king(Clone)", "chef(Clone)"));
  EXPECT_THAT(pictures, ElementsAre("king_en", "chef_en", "pirate_en", "king_en", "chef_en"));

  // Changed in the middle of the cycle: the sixth step is the pirate's turn again, now with the
  // Korean picture.
  Language::code = "kr";
  StepSeconds(0.3f);
  EXPECT_EQ(Picture()->Name(), "pirate_kr");
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(PreviousLife, ACaptureFreezesTheCurrentPairAndALostFaceStopsTheClock) {
  SendNode("PVL-RND", "all", {Life("king", 1), Dialogue("king", 1), Life("chef", 2), Dialogue("chef", 2)});
  StepSeconds(0.3f);
  ASSERT_THAT(Shown(), ElementsAre("king(Clone)"));
  // The message that hides the controls for a photo also freezes the roulette. The second that
  // follows would otherwise be four steps.
  Bus::ImmediateSendEventMessage(core::C_Photography::Cb_UIElementHide);
  StepSeconds(1);
  EXPECT_THAT(Shown(), ElementsAre("king(Clone)"));
  EXPECT_EQ(Picture()->Name(), "king_en");
  Bus::ImmediateSendEventMessage(core::C_Photography::Cb_UIElementShow);
  StepSeconds(0.3f);
  EXPECT_THAT(Shown(), ElementsAre("chef(Clone)")) << "it goes on with the next one";

  ChangePhone(R"({"face": {"present": false}})");
  // Read after the change, so a step made while it took effect is not mistaken for a running
  // clock.
  const int before = roulette->Position();
  StepSeconds(1);
  EXPECT_EQ(roulette->Position(), before);
  ChangePhone(R"({"face": {"present": true}})");
  StepSeconds(0.3f);
  // With two lives a second step would land on the chef again, so the king proves that there was
  // exactly one.
  EXPECT_THAT(Shown(), ElementsAre("king(Clone)")) << "one step, after the face came back";
}

TEST_F(PreviousLife, AStickerWithoutADialogueHidesThePictureAndTheCycleGoesOn) {
  // Three stickers, two dialogues; "chef" has no English pictures.
  SendNode("PVL-RND", "all",
           {Life("king", 1), Dialogue("king", 1), Life("chef", 2), Dialogue("chef", 2, false), Life("pirate", 3)});
  std::vector<std::string> seen;
  std::vector<bool> pictureShown;
  for (int step = 0; step < 4; ++step) {
    StepSeconds(0.3f);
    seen.push_back(Shown().front());
    // Counts as shown when the image is active and has a texture.
    pictureShown.push_back(PictureShown() && Picture());
  }
  EXPECT_THAT(seen, ElementsAre("king(Clone)", "chef(Clone)", "pirate(Clone)", "king(Clone)"));
  EXPECT_THAT(pictureShown, ElementsAre(true, false, false, true));
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("PreviousLifeDailogueProperty doesn't have en lagauge Type")));
}

TEST_F(PreviousLife, ASingleLifeEndsTheRouletteAndShowsItsStickerAlone) {
  SendNode("PVL-RND", "all", {Life("king", 1), Dialogue("king", 1), Life("chef", 2), Dialogue("chef", 2)});
  StepSeconds(0.3f);
  // The chef is sent again as a new object, so the roulette's own chef has to be recognised by
  // what it stands for and not by its address.
  SendNode("PVL-ITM", "one", {Life("chef", 2)});
  Step(2);
  EXPECT_EQ(LastCancel(), "one") << "the chef among the cycling stickers is found and removed first";
  EXPECT_EQ(roulette->State(), FaceTrackingState::None);
  EXPECT_FALSE(PictureShown());
  // Four steps' time, to show that the cycle does not take the sticker away again.
  StepSeconds(1);
  EXPECT_THAT(Shown(), ElementsAre("chef(Clone)"));

  // A life of another class makes nothing, and the next node works.
  SendNode("PVL-ITM", "bad",
           {Object("StickerPropertyData", "previousLife", "pvl_bad", R"({"stickerObject": "king.json"})")});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("PropertyData Convert Fail")));
  // A node without properties still starts the roulette, on the lives it received earlier.
  SendNode("PVL-RND", "all", {});
  StepSeconds(0.3f);
  EXPECT_EQ(Shown().size(), 1u);
  EXPECT_EQ(roulette->State(), FaceTrackingState::Rotate);
}

TEST_F(PreviousLife, AButtonWhoseTemplateWentWithItsPackageIsReplacedOnReturn) {
  // Kept in variables because the test later unloads these very objects.
  const AssetRef<core::IVOPDataProperty> king = Life("king", 1);
  const AssetRef<core::IVOPDataProperty> dialogue = Dialogue("king", 1);
  SendNode("PVL-RND", "all", {king, dialogue, Life("chef", 2), Dialogue("chef", 2)});
  StepSeconds(0.3f);
  // Another main node unloads the packages.
  king->TextureClear();
  dialogue->TextureClear();
  // Both have dropped their textures, but the dialogue is also destroyed, so the button made from
  // it holds a dead reference.
  AssetRef<Asset>(dialogue)->Destroy();
  // New objects under the same names and numbers. The old button must give way to them: a leftover
  // would either log an error or leave the king without his picture.
  SendNode("PVL-RND", "all", {Life("king", 1), Dialogue("king", 1)});
  StepSeconds(0.3f);
  EXPECT_THAT(Shown(), ElementsAre("king(Clone)"));
  EXPECT_EQ(Picture()->Name(), "king_en");
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace quorva::content::face
