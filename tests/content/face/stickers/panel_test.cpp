/*
 * Builds the sticker panel from scene text and calls its components directly, without a host. The
 * first fixture lays out the nodes the components refer to by path; the second adds a panel for
 * lives and makes items with a created sticker. Clicks, modes and selections act on those nodes
 * and on the selection table in the shared manager, which tests read back. Slides need stepped
 * time and thumbnails need real time before their results can be checked.
 */
#include "content/face/stickers/face_tracking_ui_manager.h"
#include "platform/storage/folders.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/toggle.h"
#include "samples/cloud/content_cloud.h"
#include "tests/content/face/stickers/sticker_fixture.h"

namespace quorva::content::face {
namespace {

using namespace testing;
using capture::StickerType;

/// The panel as a template authors it: toggles and lists made from templates, the list area and the camera
/// controls (shutter, close, a spare, and the row that shrinks).
class Panel : public test::StickerContent {
 protected:
  // Three sticker types are listed, so three toggles and three lists are made. Both templates are
  // inactive and lie outside Categories and Lists, so the helpers below do not count them. The
  // starting values matter to the slide test: the list is hidden at -610, Close has alpha 0 and
  // Row is at 55.
  Panel()
      : StickerContent(R"({"name": "Content", "components": [
            {"$type": "FaceTrackingManager", "faceAttachment": "FaceAttachment"},
            {"$type": "ARCoreFaceTrackingController", "faceAttachment": "FaceAttachment"},
            {"$type": "FaceTrackingUIManager", "faceTrackingManager": ".", "stickerTypes": ["HairBand", "FacePaint", "Sticker"],
             "parentCategory": "Categories", "parentStickerList": "Lists", "categoryTemplate": "CategoryTemplate",
             "stickerListTemplate": "ListTemplate", "contentListUI": "StickerList", "cameraUI": "Camera"},
            {"$type": "FaceTrackingManagingInfo", "faceTrackingManager": ".", "stickerUI": "StickerList",
             "cameraUI": "Camera"}],
          "children": [{"name": "FaceAttachment"},
            {"name": "Categories", "components": [{"$type": "RectTransform"}, {"$type": "ToggleGroup"}]},
            {"name": "Lists", "components": [{"$type": "RectTransform"}]},
            {"name": "CategoryTemplate", "active": false, "components": [{"$type": "RectTransform"}, {"$type": "Toggle"}]},
            {"name": "ListTemplate", "active": false, "components": [{"$type": "RectTransform"}], "children": [
              {"name": "Scroll", "components": [{"$type": "RectTransform"}, {"$type": "ScrollRect", "content": "ListTemplate/Scroll/Content"}],
               "children": [{"name": "Content", "components": [{"$type": "RectTransform"}]}]},
              {"name": "Refresh", "components": [{"$type": "RectTransform"}], "children": [
                {"name": "Icon", "components": [{"$type": "RectTransform"}]},
                {"name": "Again", "components": [{"$type": "RectTransform"}, {"$type": "Button"}]}]}]},
            {"name": "StickerList", "active": false, "components": [{"$type": "RectTransform", "anchoredPosition": [0, -610]}]},
            {"name": "Camera", "components": [{"$type": "RectTransform"}, {"$type": "CanvasGroup"}], "children": [
              {"name": "Shutter", "components": [{"$type": "RectTransform"}, {"$type": "CanvasGroup"}]},
              {"name": "Close", "components": [{"$type": "RectTransform"}, {"$type": "CanvasGroup", "alpha": 0}]},
              {"name": "Spare", "components": [{"$type": "RectTransform"}]},
              {"name": "Row", "components": [{"$type": "RectTransform", "anchoredPosition": [0, 55]}]}]}]})") {}

  // In child order, which the test relies on when it pairs a toggle's index with a list's.
  std::vector<Ref<Toggle>> Toggles() {
    std::vector<Ref<Toggle>> toggles;
    for (const Ref<Transform>& child : Get<Transform>("Categories")->Children()) {
      toggles.push_back(child->GetComponent<Toggle>());
    }
    return toggles;
  }
  std::vector<bool> ListsShown() {
    std::vector<bool> shown;
    for (const Ref<Transform>& child : Get<Transform>("Lists")->Children())
      shown.push_back(child->Owner()->ActiveSelf());
    // The list's own flag, whatever the state of its parents.
    return shown;
  }
  // The group's own value, not multiplied by that of the groups above it: Shutter can read 1 while
  // Camera is faded out.
  float Alpha(const char* name) { return Get<CanvasGroup>(name)->alpha; }
};

TEST_F(Panel, CategoryTogglesSwitchTheLists) {
  const std::vector<Ref<Toggle>> toggles = Toggles();
  // An ASSERT, because the lines below index three toggles and could not go on with fewer.
  ASSERT_EQ(toggles.size(), 3u);
  EXPECT_THAT(std::vector({toggles[0]->IsOn(), toggles[1]->IsOn(), toggles[2]->IsOn()}),
              ElementsAre(true, false, false));
  // Called by hand for the first state; after it, switching a toggle is enough to change the
  // lists.
  Get<FaceTrackingUIManager>("Content")->OnCategoryClick();
  EXPECT_THAT(ListsShown(), ElementsAre(true, false, false));
  // Just the third toggle is set. The first must go off through the shared ToggleGroup, or two
  // lists would show.
  toggles[2]->SetIsOn(true);
  EXPECT_THAT(ListsShown(), ElementsAre(false, false, true)) << "the group switched the first off";
  EXPECT_EQ(packages::CategoryEnum::GetCategoryCode(CategoryOf(StickerType::FacePaint)),
            packages::CategoryEnum::GetCategoryCode(packages::CategoryEnum::Category::Tattoo));
}

TEST_F(Panel, ModesSlideBetweenTheStickerListAndTheCameraControls) {
  const auto ui = Get<FaceTrackingUIManager>("Content");
  ui->SetContentMode();
  // Long enough for the slide to end, so the exact values below are its end points: the list rises
  // from -610 to 60, and the row drops from 55 to 13 at 0.6 of its size.
  StepSeconds(0.3f);
  EXPECT_TRUE(Named("StickerList")->ActiveSelf());
  EXPECT_FLOAT_EQ(Get<RectTransform>("StickerList")->AnchoredPosition().y, 60);
  EXPECT_FLOAT_EQ(Get<RectTransform>("Row")->AnchoredPosition().y, 13);
  EXPECT_FLOAT_EQ(Get<Transform>("Row")->LocalScale().x, 0.6f);
  EXPECT_FLOAT_EQ(Alpha("Shutter"), 0);
  // Alpha alone would leave an invisible shutter that still takes taps.
  EXPECT_FALSE(Get<CanvasGroup>("Shutter")->blocksRaycasts);
  EXPECT_FLOAT_EQ(Alpha("Close"), 1);
  ui->OnCameraMode();
  StepSeconds(0.3f);
  // Switched off as well as moved away, and back on in the next mode.
  EXPECT_FALSE(Named("StickerList")->ActiveSelf());
  // The row returns to the height it was authored with, so changing modes leaves no drift.
  EXPECT_FLOAT_EQ(Get<RectTransform>("Row")->AnchoredPosition().y, 55);
  EXPECT_FLOAT_EQ(Alpha("Shutter"), 1);
  EXPECT_TRUE(Get<CanvasGroup>("Shutter")->blocksRaycasts);

  // A second component that moves the same StickerList and Camera nodes, to other ends: the list
  // stops at -250, not 60, and the whole Camera node is switched off, not just its shutter. The
  // camera mode above has to finish first, or two slides would work on one node.
  const auto info = Get<FaceTrackingManagingInfo>("Content");
  info->OnStickerMode();
  StepSeconds(0.3f);
  EXPECT_TRUE(info->IsStickerMode());
  EXPECT_FLOAT_EQ(Get<RectTransform>("StickerList")->AnchoredPosition().y, -250);
  EXPECT_FALSE(Named("Camera")->ActiveSelf());
  info->CancelStickerMode();
  StepSeconds(0.3f);
  EXPECT_FALSE(Named("StickerList")->ActiveSelf());
  // Both are checked, since the node could be active again and still be faded out.
  EXPECT_TRUE(Named("Camera")->ActiveSelf());
  EXPECT_FLOAT_EQ(Alpha("Camera"), 1);
}

TEST_F(Panel, AThumbnailComesFromTheCloudAndAnUnreachableOneLeavesThePictureEmpty) {
  samples::ContentCloud cloud(InstallationPath() / "samples/products");
  Spawn(R"({"name": "Thumbs", "children": [
      {"name": "Good", "components": [{"$type": "RectTransform"}, {"$type": "RawImage"}]},
      {"name": "Bad", "components": [{"$type": "RectTransform"}, {"$type": "RawImage"}]}]})");
  // Both callbacks add to this count, the failed request's too; without that the wait below could
  // not end.
  int ended = 0;
  packages::ProductsData product;
  product.thumbnailURL = cloud.Url() + "/thumbnails/bunny_ears.png";
  FaceTrackingButtonThumbnail::GetThumbnail("CT_18", product, Get<RawImage>("Good"), [&] { ++ended; });
  // The same product object is changed right after the first request, so the good picture also
  // shows that the request keeps the address it was given at the call.
  product.thumbnailURL = cloud.Url() + "/thumbnails/no_such_sticker.png";
  FaceTrackingButtonThumbnail::GetThumbnail("CT_18", product, Get<RawImage>("Bad"), [&] { ++ended; });
  // The answers come from a server on another thread, so the wait is in real time, not in frames.
  ASSERT_TRUE(StepUntil([&] { return ended == 2; }, 30)) << ended << " of the two requests ended";
  const AssetRef<Texture> picture = Get<RawImage>("Good")->texture;
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Size(), Vec2i(128, 128));
  EXPECT_FALSE(Get<RawImage>("Bad")->texture);
}

}  // namespace
}  // namespace quorva::content::face

namespace quorva::content::face {
namespace {

/// Items of the panel, each for a life of the given kind, with a created sticker.
class PanelItems : public Panel {
 protected:
  PanelItems() {
    // Makes the "life.json" template that Item loads, so it has to come before the first item.
    AddSticker("life", {"ForeheadCenter"});
    Spawn(R"({"name": "LifePanel", "components": [{"$type": "FaceTrackingManagingInfo_PreviousLife"}]})",
          Get<Transform>("Content"));
  }

  Ref<Transform> Item(const std::string& name, StickerType type) {
    // The name is used twice, for the node and for the path to its flag: "h1" gives the node "h1"
    // with the selectFlag "h1/Flag". Names must therefore differ within a test.
    const Ref<SceneObject> item = Spawn(fmt::format(R"({{"name": "{}", "components": [
        {{"$type": "FaceTrackingStickerItemInfo", "selectFlag": "{}/Flag"}}], "children": [{{"name": "Flag"}}]}})",
                                                    name, name));
    auto life = MakeShared<PreviousLifeProperty>();
    life->stickerObject = Resources::Require<Template>("life.json");
    life->newStickerTypeInfo = type;
    // The id is what SelectedKeys later reads back as the item's key.
    life->id = name;
    // Init hands over the property with the template and the type, so it must run before the
    // sticker is created from them.
    item->GetComponent<FaceTrackingStickerItemInfo>()->Init({}, {Value(life)});
    item->GetComponent<FaceTrackingStickerItemInfo>()->CreateStickerObject(Get<Transform>("FaceAttachment"));
    return item->GetTransform();
  }
  // In the order of selection. Asking for a type that has no list yet adds an empty one to the
  // table, so even this reading can change what a later walk meets.
  std::vector<std::string> SelectedKeys(StickerType type) {
    std::vector<std::string> keys;
    for (const auto& item : manager->ManagingInfoList(type)) keys.push_back(item->Key());
    return keys;
  }
};

TEST_F(PanelItems, StickersStackOtherKindsReplaceAndTheLifeCycleKeepsOne) {
  const auto info = Get<FaceTrackingManagingInfo>("Content");
  for (const char* name : {"a", "b"}) info->SameTypeStickerCheck(Item(name, StickerType::Sticker));
  // The same two calls as for the stickers, but the second hair band pushes out the first: "h1" is
  // gone and "h2" stays.
  for (const char* name : {"h1", "h2"}) info->SameTypeStickerCheck(Item(name, StickerType::HairBand));
  EXPECT_THAT(SelectedKeys(StickerType::Sticker), ElementsAre("a", "b"));
  EXPECT_THAT(SelectedKeys(StickerType::HairBand), ElementsAre("h2"));

  // The walk stops at the first empty list, which the table makes on first use.
  std::vector<std::string> visited;
  const auto visit = [&](StickerType type, Ref<SceneObject>) { visited.emplace_back(EnumName(type)); };
  // Starts the table anew, so that the empty FacePaint list and the HairBand list filled below are
  // its whole content. That "h3" is not visited shows that the walk ended at the empty list.
  manager->faceTrackingManagingInfoDictionary.clear();
  (void)manager->ManagingInfoList(StickerType::FacePaint);
  info->SameTypeStickerCheck(Item("h3", StickerType::HairBand));
  info->UpdateFaceTrackingInfo(visit);
  EXPECT_THAT(visited, IsEmpty());

  const auto lives = Get<FaceTrackingManagingInfo_PreviousLife>("LifePanel");
  manager->faceTrackingManagingInfoDictionary.clear();
  for (const char* name : {"l0", "l1", "l2", "l3"}) {
    // Put into the list directly, past SameTypeStickerCheck, so the cycle starts from a known list
    // of four.
    manager->ManagingInfoList(StickerType::Sticker)
        .push_back(Item(name, StickerType::Sticker)->GetComponent<IFaceTrackingItemUIInfo>());
  }
  lives->SetRandomState();
  lives->SetSelectStickerPos(1);
  for (int step = 0; step < 2; ++step) {
    StepSeconds(0.3f);
    // The second call comes with no time passed and must do nothing. Two rounds therefore make two
    // steps, to index 0 and then 1; if all four calls counted, the position would be 3.
    lives->RotateStickerFunc();
    lives->RotateStickerFunc();
  }
  EXPECT_EQ(lives->SelectStickerPos(), 1) << "the first step shows index 0, the next index 1";
  // Stopping keeps the item at the current position, "l2" at index 2, drops the other three and
  // sets the position back to 0.
  lives->SetSelectStickerPos(2);
  lives->StopRotateRegion();
  EXPECT_THAT(SelectedKeys(StickerType::Sticker), ElementsAre("l2"));
  EXPECT_EQ(lives->SelectStickerPos(), 0);

  EXPECT_EQ(Ref<IFaceTrackingManager>(lives)->ChangeType<FaceTrackingManagingInfo_PreviousLife>(), lives);
  // A wrong class throws and does not return an empty reference, so callers need not test the
  // result.
  EXPECT_THROW(Ref<IFaceTrackingManager>(info)->ChangeType<FaceTrackingManagingInfo_PreviousLife>(), std::exception);
  const auto item = Get<FaceTrackingStickerItemInfo>("l0");
  EXPECT_EQ(Ref<GetItemUIClassType>(item)->GetClass<FaceTrackingStickerItemInfo>(), item);
  EXPECT_THROW(Ref<GetItemUIClassType>(item)->GetClass<FaceTrackingStickerItemChildInfo>(), std::exception);
}

}  // namespace
}  // namespace quorva::content::face
