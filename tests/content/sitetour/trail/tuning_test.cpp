/*
 * Checks the panel that nudges the anchor's children and saves their offsets to a file. A test
 * first turns the offset test on through the bridge, then makes the panel, then calls Placed(),
 * whose message makes the panel list the children; a different order leaves the panel inactive or
 * its list empty. Nudges act on the child selected in that list, and their effect is read from the
 * transforms and from the panel's texts.
 */
#include "content/sitetour/trail/tuning/anchor_offset_controller.h"
#include "platform/reflect/json.h"
#include "platform/storage/files.h"
#include "platform/tween/register_types.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "tests/content/sitetour/trail/trail_test.h"

namespace quorva::trail {
namespace {

using core::C_ARPlaneSpawn;
using testing::ElementsAre;
using testing::HasSubstr;
using Bus = core::MessageCustomer_Base;

/// An anchor with a sign and a volumetric clip on it, and the panel with two rows' worth of texts.
class TrailTuning : public TrailTest {
 protected:
  TrailTuning() {
    RegisterTweenTypes();
    AddResource(
        "row.json",
        R"({"name": "Row", "components": [{"$type": "RectTransform"}, {"$type": "Text"}, {"$type": "Toggle"}]})");
    // The anchor has to exist before the sign and the clip, which are created as its children. The
    // sign comes first, which makes it the first row of the list.
    SetAnchor(true);
    sign = SceneObject::Create("Sign", anchor->GetTransform())->GetTransform();
    clip = SceneObject::Create("Clip_4DP", anchor->GetTransform())->GetTransform();
    clip->SetLocalPosition({0, 0, 1});
  }

  Ref<AnchorOffsetController> Panel() {
    Spawn(R"({"name": "Panel", "components": [{"$type": "RectTransform"}, {"$type": "AnchorOffsetController",
        "increaseValue": 0.01, "uiParent": "Buttons", "childUIParent": "List", "childUiPrefab": "row",
        "xText": "X", "yText": "Y", "zText": "Z", "rText": "R", "sText": "S"}],
      "children": [{"name": "Buttons", "components": [{"$type": "RectTransform"}]},
                   {"name": "List", "components": [{"$type": "RectTransform"}, {"$type": "ToggleGroup"}]},
                   {"name": "X", "components": [{"$type": "Text"}]}, {"name": "Y", "components": [{"$type": "Text"}]},
                   {"name": "Z", "components": [{"$type": "Text"}]}, {"name": "R", "components": [{"$type": "Text"}]},
                   {"name": "S", "components": [{"$type": "Text"}]}]})");
    return Get<AnchorOffsetController>("Panel");
  }
  void Placed() {
    Bus::SendEventMessage(C_ARPlaneSpawn::Cb_ARPlaneSpawn, sign->Owner());
    // The message does not go out by the immediate call, so a few frames run for it to arrive and
    // for the rows to be built.
    Step(3);
  }

  Ref<Transform> sign;
  Ref<Transform> clip;
};

TEST_F(TrailTuning, WithoutTheOffsetTestThePanelStaysAway) {
  EXPECT_FALSE(Panel()->Owner()->ActiveSelf());
  EXPECT_THAT(TakeCalls(), testing::IsEmpty());
}

TEST_F(TrailTuning, ListsTheAnchorsChildrenAndNudgesTheSelectedOne) {
  // The switch is set before the panel is spawned, because the panel acts on it as it starts: it
  // stays active and asks the host for the download folder.
  Bridge()->OnSetOffsetTest("y");
  const Ref<AnchorOffsetController> panel = Panel();
  EXPECT_THAT(TakeCalls(), ElementsAre("onGetDownloadPath()"));
  Placed();
  ASSERT_EQ(Get("List")->ChildCount(), 2);
  EXPECT_EQ(Get("List")->Child(1)->Owner()->GetComponent<Text>()->text, "Clip_4DP");

  // No row has been chosen yet, so the nudges reach the sign, the first child. With the step at
  // 0.01 the position moves by 0.01, while the scale goes from 1 to 2 and the angle from 0 to 1.
  panel->UpValue(OffsetType::S);
  panel->UpValue(OffsetType::R);
  panel->DownValue(OffsetType::Y);
  EXPECT_EQ(sign->LocalScale(), Vec3(2));
  EXPECT_NEAR(sign->LocalEulerAngles().y, 1, 1e-4f);
  EXPECT_NEAR(sign->LocalPosition().y, -0.01f, 1e-6f);
  EXPECT_EQ(Get<Text>("S")->text, "2");

  Get("List")->Child(1)->Owner()->GetComponent<Toggle>()->SetIsOn(true);
  panel->UpValue(OffsetType::S);
  // The same nudge that took the sign from 1 to 2 takes the clip only from 1 to 1.0001. The Z text
  // of 1 is the clip's own position, so the texts follow the selection.
  EXPECT_NEAR(clip->LocalScale().x, 1.0001f, 1e-6f);
  EXPECT_EQ(Get<Text>("Z")->text, "1");

  panel->OnEndEditIncrease("0.5");
  // Text that is no number leaves the step as it was: the next nudge still moves x from 0 to 0.5.
  panel->OnEndEditIncrease("lots");
  panel->UpValue(OffsetType::X);
  EXPECT_NEAR(clip->LocalPosition().x, 0.5f, 1e-6f);

  Destroy(clip->Owner());
  Step();
  panel->UpValue(OffsetType::X);  // Nothing left to move.

  // Each call switches the buttons between x = 0 and x = -600, and 0.4 s is enough for the slide
  // to end. Each also logs one error line; as the list must hold exactly these two, the nudge of
  // the destroyed clip logged none.
  panel->OnOffUI();
  StepSeconds(0.4f);
  EXPECT_EQ(Get<RectTransform>("Buttons")->AnchoredPosition().x, -600);
  panel->OnOffUI();
  StepSeconds(0.4f);
  EXPECT_EQ(Get<RectTransform>("Buttons")->AnchoredPosition().x, 0);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("OnOffUI - 2"), HasSubstr("OnOffUI - 2")));
}

TEST_F(TrailTuning, SavesEachLiveChildInTheHostsFolderAndNowhereElse) {
  Bridge()->OnSetOffsetTest("y");
  const Ref<AnchorOffsetController> panel = Panel();
  Placed();
  panel->SaveOffsetDatas();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no folder")));

  Bridge()->OnGetDownloadPath(dataFolder.Path().string());
  // The content's type becomes the start of the file name, so a type with a path separator would
  // put the file outside the folder or into a subfolder. Both are refused with an error.
  for (const char* type : {"../escape", "a/b"}) {
    Bridge()->OnStartContent(type);
    panel->SaveOffsetDatas();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not saved"))) << type;
  }
  EXPECT_FALSE(std::filesystem::exists(dataFolder.Path().parent_path() / "escape_AnchorOffsetData.json"));

  TakeCalls();
  Bridge()->OnStartContent("FNW-4DP");
  Destroy(clip->Owner());
  Step();
  panel->SaveOffsetDatas();
  // The second save has to replace the file. Added to the first, it would break the JSON or list
  // the sign twice.
  panel->SaveOffsetDatas();
  const std::string text = ReadTextFile(dataFolder.Path() / "FNW-4DP_AnchorOffsetData.json");
  // Parsing and dumping again takes the file's layout out of the comparison. The destroyed clip
  // must not appear among the entries.
  EXPECT_EQ(Json::Parse(text).Dump(),
            R"({"offsetInfos":[{"name":"Sign","position":{"x":0.0,"y":0.0,"z":0.0},)"
            R"("eulerAngles":{"x":0.0,"y":0.0,"z":0.0},"scale":{"x":1.0,"y":1.0,"z":1.0}}]})");
}

}  // namespace
}  // namespace quorva::trail
