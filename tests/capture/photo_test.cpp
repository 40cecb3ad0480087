/*
 * Takes photos with the capture rig in front of a known scene, and checks their size, content,
 * file names and the events sent to the host. A photo hides the interface, answers with its end
 * event and shows the interface again, and this order holds for failed writes too. Files go to a
 * media folder that is made when needed, and the later tests cover name clashes, full disks and
 * deletion there. Colours are read at fractions of the picture, so one check serves several sizes.
 */
#include "capture/media/utility.h"
#include "platform/render/texture_2d.h"
#include "platform/storage/files.h"
#include "platform/ui/ui_image.h"
#include "tests/capture/rig_fixture.h"

namespace quorva::test {
namespace {

using Photo = RigTest;

// One case of the size test. The quality is written both "high" and "High", as its case must not
// matter.
struct Framing {
  const char* name;
  Vec2i screen;
  const char* quality;
  core::C_Photography mode;
  Vec2i size;
  Vec2 marker;  ///< Its middle, as a share of the photo.
};

class PhotoFraming : public RigTest, public testing::WithParamInterface<Framing> {};

TEST_P(PhotoFraming, HasItsSizeAndShowsTheViewUpright) {
  const Framing& framing = GetParam();
  StartRig(framing.screen, R"({"find": "PhotographingManager", "components": [
      {"$type": "PhotographingResolutionController_V2", "centerPivot": [0.5, 0.3]}]})");
  Announce(Req_ChangeVideoQuality, framing.quality);
  Announce(framing.mode);
  const Image image = TakePhoto();
  EXPECT_THAT(TakeEvents(), ElementsAre("UIElementHide", "EndPhotoCapture", "UIElementShow"));
  ASSERT_EQ(Vec2i(image.Width(), image.Height()), framing.size);

  const Picture photo(image);
  const Vec2 marker = framing.marker;
  EXPECT_THAT(photo.AtFraction(marker.x, marker.y), Near(kGreen));
  // The mirrored place and the places above and below the marker must be background. A photo that
  // is flipped or stretched would put green there or lose it at the marker.
  EXPECT_THAT(photo.AtFraction(1 - marker.x, marker.y), Near(kBlue));
  EXPECT_THAT(photo.AtFraction(marker.x, marker.y - 0.25f), Near(kBlue));
  EXPECT_THAT(photo.AtFraction(marker.x, marker.y + 0.22f), Near(kBlue));
  EXPECT_THAT(photo.At(0, 0), Near(kBlue));
}

// Odd sizes come out even. At 720 wide, a 540x1201 screen would give a height of 1601.3 and
// becomes 1600; a 160x90 screen would give a square of 405 and becomes 404.
const Framing kFramings[] = {
    {"Full", {90, 160}, "Normal", Req_SetFullScreen, {720, 1280}, {0.77f, 0.65f}},
    {"FullHigh", {90, 160}, "high", Req_SetFullScreen, {1080, 1920}, {0.77f, 0.65f}},
    {"OddHeight", {540, 1201}, "Normal", Req_SetFullScreen, {720, 1600}, {0.83f, 0.65f}},
    {"Square", {90, 160}, "Normal", Req_SetSquareScreen, {720, 720}, {0.77f, 0.57f}},
    {"SquareHigh", {90, 160}, "High", Req_SetSquareScreen, {1080, 1080}, {0.77f, 0.57f}},
    {"SquareLandscape", {160, 90}, "Normal", Req_SetSquareScreen, {404, 404}, {0.65f, 0.65f}},
};
INSTANTIATE_TEST_SUITE_P(, PhotoFraming, testing::ValuesIn(kFramings), [](auto info) { return info.param.name; });

TEST_F(Photo, ShowsTheFrameStickerAndContentInterfaceButNothingHiddenOrOnTheScreenOnly) {
  StartRig();
  Announce(Req_SetSquareScreen);
  Image border(10, 10, kRed);
  // Clears eight of the ten rows, which leaves a red strip along one edge and a see-through
  // middle.
  for (int y = 2; y < 10; ++y) std::ranges::fill(border.Row(y), Pixel{});
  Announce(Cb_SetStickerFrame, MakeAsset<Sprite>(MakeAsset<Texture2D>(border)));

  const Ref<SceneObject> content =
      Spawn(R"({"scale": [3, 3, 3], "components": [{"$type": "RectTransform"}], "children": [
      {"name": "Caption", "components": [{"$type": "RectTransform", "anchoredPosition": [-180, -180]}, {"$type": "UiImage"}]},
      {"name": "Hint", "components": [{"$type": "RectTransform", "anchoredPosition": [180, -180]}, {"$type": "UiImage"}]}]})");
  Announce(Req_SetContentUIParent, std::vector{content});
  core::MessageCustomer_Base hint("Hint", 0);
  // Stands for content that hides a part of itself for the photo: "Hint" shows on the screen but
  // must be missing from the picture, while "Caption" stays.
  hint.Subscription_EventMessage(Cb_UIElementHide, &hint, [&](Arguments) { Named("Hint")->SetActive(false); });
  // This canvas is not handed over as content interface, so its white square covers the middle of
  // the screen but not that of the photo.
  Spawn(R"({"components": [{"$type": "Canvas"}], "children": [
      {"components": [{"$type": "RectTransform", "sizeDelta": [10, 10]}, {"$type": "UiImage"}]}]})");
  StepSeconds(0.5f);
  EXPECT_THAT(Picture::OfScreen().Center(), Near(kWhite));
  EXPECT_THAT(Picture::OfScreen().At(67, 57), Near(kWhite));

  const Picture photo(TakePhoto());
  EXPECT_THAT(photo.AtFraction(0.5f, 0.95f), Near(kRed));
  EXPECT_THAT(photo.AtFraction(0.25f, 0.25f), Near(kWhite));
  EXPECT_THAT(photo.AtFraction(0.75f, 0.25f), Near(kBlue));
  EXPECT_THAT(photo.Center(), Near(kBlue));

  // Must come before the next photo, whose hide event would otherwise make the handler look for an
  // object that has been destroyed.
  hint.Dispose();
  Announce(Cb_ClearStickerFrame);
  Announce(Req_DestoryContentUIParent);
  // Asking twice must do no harm when the parent is already gone.
  Announce(Req_DestoryContentUIParent);
  const Picture cleared(TakePhoto());
  EXPECT_THAT(cleared.AtFraction(0.5f, 0.95f), Near(kBlue));
  EXPECT_THAT(cleared.AtFraction(0.25f, 0.25f), Near(kBlue));
  EXPECT_FALSE(content);
}

TEST_F(Photo, SeveralInOneMillisecondTakeTheNextFreeNames) {
  StartRig();
  // The last second of 2024: months count from 0 and years from 1900. mktime reads it as local
  // time, which is also what the file names show, so the time zone does not matter.
  std::tm lastSecond{
      .tm_sec = 59, .tm_min = 59, .tm_hour = 23, .tm_mday = 31, .tm_mon = 11, .tm_year = 124, .tm_isdst = -1};
  Time::SetUnixMilliseconds(std::mktime(&lastSecond) * std::int64_t{1000} + 998);
  EXPECT_EQ(capture::Utility::GetTimestampAsString(), "20241231_235959998");
  // With 999 taken, the three photos get 998 and then the next two free milliseconds, which roll
  // over into the new year.
  dataFolder.Write("QUORVA/20241231_235959999.jpg", "from an earlier run");
  for (int i = 0; i < 3; ++i) Announce(Req_PhotoCapture);
  ASSERT_TRUE(StepUntil([&] { return host->Count(Cb_EndPhotoCapture) == 3; }));
  EXPECT_THAT(MediaFiles(), ElementsAre("20241231_235959998.jpg", "20241231_235959999.jpg", "20250101_000000000.jpg",
                                        "20250101_000000001.jpg"));
}

TEST_F(Photo, AFailedWriteAnswersWithoutAPathAndBringsTheInterfaceBack) {
  StartRig();
  // Too little room for a photo, so writing the file fails; the limit is lifted before the second
  // failure is set up.
  LimitDiskSpace(100);
  Announce(Req_PhotoCapture);
  Await(Cb_UIElementShow);
  LimitDiskSpace(std::nullopt);
  EXPECT_THAT(TakeEvents(), ElementsAre("UIElementHide", "EndPhotoCapture", "UIElementShow"));
  EXPECT_THAT(MediaFiles(), IsEmpty());

  std::filesystem::remove(MediaFolder());
  // A plain file under the folder's name keeps the folder from being made, a different failure
  // that must end in the same events.
  dataFolder.Write("QUORVA", "a file in the folder's place");
  Announce(Req_PhotoCapture);
  EXPECT_THAT(TakeEvents(), ElementsAre("UIElementHide", "EndPhotoCapture", "UIElementShow"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not saved"), HasSubstr("not saved")));
  EXPECT_FALSE(Named("PreviewRT")->ActiveSelf());
}

TEST_F(Photo, TheMediaFolderIsMadeOnDemandAndDeletedOnlyWhenItHoldsAFile) {
  StartRig();
  Announce(Req_DeleteAllMediaFiles);
  // Asking for the path makes the folder, so the directory created next has a parent.
  Announce(Req_GetQuorvaFolderPath);
  EXPECT_EQ(Await(Cb_GetQuorvaFolderPath), MediaFolder());
  // A subfolder is not a file. Deletion then reports success but leaves everything in place, just
  // as it succeeded before the folder existed.
  std::filesystem::create_directory(MediaFolder() / "empty");
  Announce(Req_DeleteAllMediaFiles);
  EXPECT_EQ(host->Count(Cb_SuccessDeleteAllMediaFiles), 2);
  EXPECT_THAT(MediaFiles(), ElementsAre("empty"));

  TakePhoto();
  EXPECT_THAT(scannedUris, IsEmpty());
  Announce(Req_DeleteAllMediaFiles);
  EXPECT_EQ(host->Count(Cb_SuccessDeleteAllMediaFiles), 1);
  EXPECT_FALSE(std::filesystem::exists(MediaFolder()));
  EXPECT_THAT(scannedUris, ElementsAre("file://"));

  TakePhoto();
  // From here on each call to the host throws, so the deletion has to report failure and log the
  // host's message.
  JavaRuntime::Install(std::make_shared<ConsoleRuntime>([](const OutgoingCall&) { Fail("the host refuses"); }));
  Announce(Req_DeleteAllMediaFiles);
  EXPECT_EQ(host->Count(Cb_FailDeleteAllMediaFiles), 1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("the host refuses")));
}

}  // namespace
}  // namespace quorva::test
