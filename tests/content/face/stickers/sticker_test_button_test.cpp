/*
 * Clicks the generated sticker test buttons and reads what each click does to the face mask behind
 * it. The scene is spawned first and the mask templates are added after it; one node message then
 * delivers the mask objects, and a button for each appears under the list. A click shows a mask,
 * swaps it for the shown one of its category, or hides it, and the test reads this from the active
 * state of the mask's clone.
 */
#include "content/face/controller/quorva_ar_face_mask_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "tests/content/face/stickers/sticker_fixture.h"

namespace quorva::content::face {
namespace {

using namespace testing;

/// The test buttons, authored beside a face-mask manager, over masks of two categories.
class TestButtons : public test::StickerContent {
 protected:
  // ButtonTemplate is inactive and sits beside List, not in it, so it does not add to the child
  // count that the test takes from List.
  TestButtons()
      : StickerContent(R"({"name": "Content", "components": [
            {"$type": "FaceTrackingManager", "faceAttachment": "FaceAttachment"},
            {"$type": "ARCoreFaceTrackingController", "faceAttachment": "FaceAttachment"},
            {"$type": "QuorvaARFaceMaskManager", "arMaskParent": "FaceAttachment"},
            {"$type": "StickerTestButton", "buttonTemplate": "ButtonTemplate", "listContent": "List",
             "maskManager": "."}],
          "children": [{"name": "FaceAttachment"}, {"name": "List"},
            {"name": "ButtonTemplate", "active": false, "components": [{"$type": "RectTransform"}, {"$type": "Button"}],
             "children": [{"name": "Label", "components": [{"$type": "RectTransform"}, {"$type": "Text"}]}]}]})") {
    for (const char* mask : {"fox", "cat", "hat"}) {
      AddResource(std::string(mask) + ".json", fmt::format(R"({{"name": "{}"}})", mask));
    }
  }

  AssetRef<core::IVOPDataProperty> Mask(const std::string& name, const std::string& category) {
    auto vop = Object("ARFaceMaskPropertyData", "ARMaskVOP", name,
                      fmt::format(R"({{"m_FaceMaskObject": "{}.json", "m_CategoryInfo": "{}"}})", name, category));
    // Object() has just set this to the key with ".vop" added, such as "fox.vop"; here it goes
    // back to the bare "fox".
    vop->VOPName = name;
    return vop;
  }
  Ref<Transform> InList(const std::string& path) { return Get<Transform>("List")->Find(path); }
  void Click(const std::string& name) { InList(name)->GetComponent<Button>()->onClick.Emit(); }
  bool Shown(const std::string& mask) { return Named(mask + "(Clone)")->ActiveSelf(); }
};

TEST_F(TestButtons, OneButtonForEachMaskSelectsItByTheMaskManagersRule) {
  // The fourth object has another class and tag, so four objects go in and three buttons come out.
  SendNode("FAC", "n",
           {Mask("fox", "animal"), Mask("cat", "animal"), Mask("hat", "party"),
            Object("VOPStringProperty", "Mask", "other", R"("text")")});
  Step(2);
  ASSERT_EQ(Get<Transform>("List")->ChildCount(), 3) << "only the mask objects get buttons";
  EXPECT_EQ(InList("cat/Label")->GetComponent<Text>()->text, "cat");
  Click("fox");
  Click("hat");
  EXPECT_THAT(std::vector({Shown("fox"), Shown("cat"), Shown("hat")}), ElementsAre(true, false, true))
      << "masks of two categories show together";
  Click("cat");
  EXPECT_THAT(std::vector({Shown("fox"), Shown("cat"), Shown("hat")}), ElementsAre(false, true, true))
      << "one of the same category replaces the other";
  Click("cat");
  Step(2);
  EXPECT_FALSE(Shown("cat")) << "a second click hides the shown one";
  // The count runs from the fixture's start, so 1 also shows that swapping fox for cat cancelled
  // nothing.
  EXPECT_EQ(Cancels(), 1);
  EXPECT_TRUE(heard->Last(core::C_Native::Cb_ToggleNodeCancel)[0].IsNull()) << "without a node id";
}

}  // namespace
}  // namespace quorva::content::face
