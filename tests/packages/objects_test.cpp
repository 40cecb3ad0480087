/*
 * Packs small products, installs them, and checks how their objects are created, loaded and
 * unloaded and how VOPLoadController hands over what they hold. A test first describes files on
 * `pet`, then installs it and looks the objects up by file name. Loads that are tasks advance as
 * the test runs frames, through Finish, StepUntil or Step. Loaders deliver through Collect into
 * `loaded`, so an index into that list follows the order in which the loads delivered. Errors that
 * a test expects are taken out with TakeErrors and compared in full.
 */
#include "packages/loading/vop_load_controller.h"
#include "packages/objects/assembly_vop.h"
#include "packages/objects/asset_vops.h"
#include "packages/objects/data_vops.h"
#include "packages/objects/file_vops.h"
#include "platform/animation/animator_controller.h"
#include "platform/media/image.h"
#include "platform/render/material.h"
#include "platform/render/texture_2d.h"
#include "platform/storage/files.h"
#include "platform/volumetric/capture_source.h"
#include "tests/platform/volumetric/capture_fixture.h"
#include "tests/support/packages/packages_test.h"

namespace quorva::packages {
namespace {

using namespace testing;
using Property = AssetRef<core::IVOPDataProperty>;
using test::TestCapture;

// The bytes are the characters alone, with no terminating null.
Bytes Text(std::string_view text) { return {text.begin(), text.end()}; }

class ObjectsTest : public test::PackagesTest {
 protected:
  // The asset inside is always called asset.json, so tests tell these objects apart by fileName
  // alone.
  void AddJson(VOPType type, const std::string& fileName, std::string_view json) {
    pet.AddAsset(type, fileName, "asset.json", {{"asset.json", Text(json)}});
  }

  // The image is 4 wide and 2 high, and tests recognise the delivered texture by that width of 4.
  void AddTexture() { pet.AddAsset(VOPType::Texture, "fur.vop", "fur.png", {{"fur.png", EncodePng(Image(4, 2))}}); }

  // Runs frames until the task has ended. The ASSERT returns from this helper only, so the test
  // body goes on after a failure here.
  void Finish(Task task) {
    const TaskHandle handle = StartOwnerlessTask(std::move(task));
    ASSERT_TRUE(StepUntil([&] { return !handle.IsRunning(); }));
  }

  // The callback holds `this` and appends to `loaded`, so a load that was given it must not
  // deliver after the fixture has gone.
  VOPLoadController::OnSuccess Collect() {
    return [this](Property property) { loaded.push_back(property); };
  }

  samples::ProductPacker pet{"pet"};
  // No test clears this list, so checks after a second round of loads index past the first, as
  // with loaded[4] after four deliveries.
  std::vector<Property> loaded;
};

// The id wins when it names a class: the clip and the fur share type 1014, yet the id Video makes
// the clip a VideoVOP, while the id 7 names none and leaves the fur to its type.
TEST_F(ObjectsTest, AnEntryBecomesTheClassOfItsIdOrElseOfItsType) {
  const ProductInfoData record{.qelList = {{.qelFileName = "ANDROID.qel",
                                            .mainVOP = "CLIP",
                                            .vopList = {
                                                {.vopID = "Video", .vopType = 1014, .vopFileName = "clip"},
                                                {.vopID = "7", .vopType = 1014, .vopFileName = "fur"},
                                                {.vopID = "8", .vopType = 2004, .vopFileName = "marker"},
                                            }}}};
  // Package names match without regard to case, so android.qel finds ANDROID.qel. A name that no
  // entry has gives an empty result, not an error.
  EXPECT_FALSE(QEL::Open(record, "ios.qel", "/pet"));
  Shared<QEL> qel = QEL::Open(record, "android.qel", "/pet");
  EXPECT_EQ(qel->GetVOP<TextureVOP>("fur")->GetExtension(), ".jpg");
  EXPECT_EQ(qel->GetVOP<MiscellaneousVOP>("marker")->GetExtension(), "null");
  // Object names, unlike package names, must match in case. A name that is not found gives an
  // empty result, but one found under another class throws.
  EXPECT_FALSE(qel->GetVOP<TextureVOP>("Fur"));
  EXPECT_THROW(qel->GetVOP<VideoVOP>("fur"), Error);
  EXPECT_TRUE(qel->IsScriptIncluded());

  // The main object is found although the record says CLIP and the entry clip, while IsMain stays
  // false for that same object.
  const Shared<VideoVOP> video = qel->GetMainVOP().As<VideoVOP>();
  EXPECT_FALSE(video->IsMain());
  Finish(qel->CoStart());
  EXPECT_EQ(video->GetVideoURL(), "/pet/clip");
  qel->Stop();
  EXPECT_EQ(video->GetVideoURL(), "");
  // The object may outlive its package: the URL went with Stop, but the path is still known once
  // the package has been released.
  qel = nullptr;
  EXPECT_EQ(video->GetPath(), "/pet/clip");

  // Only one of these two entries becomes an object. No main object is named either, which Start
  // reports in the log instead of throwing.
  const Shared<QEL> described =
      QEL::Open(QELJsonInfo{.vopList = {{"Video", 0, 0, "clip"}, {"7", 1014, 0, "fur"}}}, "/pet");
  EXPECT_THAT(described->VOPS(), SizeIs(1));
  described->Start();
  EXPECT_THAT(TakeErrors(), ElementsAre("# Main VOP is null"));
}

// The bundle holds two assets so that the two loads can be told apart: Load picks the one called
// fox, and CoLoad alone takes the first, the den.
TEST_F(ObjectsTest, LoadTakesTheNamedAssetAndCoLoadTheFirst) {
  pet.AddBundle(VOPType::Content, "fox.vop", {.assets = {{"den", "den.json"}, {"fox", "fox.json"}}},
                {{"den.json", Text(R"({"name": "Den"})")}, {"fox.json", Text(R"({"name": "Fox"})")}});
  const Shared<ContentVOP> content = Install(pet)->GetVOP<ContentVOP>("fox.vop");

  content->Load();
  // After a Load, CoLoad keeps the asset that is already there, so the template is still the fox.
  Finish(content->CoLoad());
  const AssetRef<Template> fox = content->GetGameObject();
  // Unloading clears what the object holds, but a template taken before it can still be
  // instantiated.
  content->Unload();
  EXPECT_FALSE(content->GetGameObject());
  EXPECT_EQ(Instantiate(fox)->Name(), "Fox(Clone)");

  Finish(content->CoLoad());
  EXPECT_EQ(content->GetGameObject()->Root()->Name(), "Den");
}

TEST_F(ObjectsTest, AnUnloadWhileTheBundleOpensInTheBackgroundKeepsTheObjectUnloaded) {
  pet.AddBundle(VOPType::Content, "fox.vop", {.assets = {{"fox", "fox.json"}}},
                {{"fox.json", Text(R"({"name": "Fox"})")}});
  const Shared<ContentVOP> content = Install(pet)->GetVOP<ContentVOP>("fox.vop");

  // Starting the task runs it up to its first wait, so the bundle is already being opened when
  // Unload is called.
  const TaskHandle loading = StartOwnerlessTask(content->CoLoad());
  ASSERT_TRUE(loading.IsRunning()) << "the bundle opens on a worker";
  content->Unload();
  ASSERT_TRUE(StepUntil([&] { return !loading.IsRunning(); }));
  EXPECT_FALSE(content->GetGameObject()) << "the bundle opened after the unload is closed, not taken";

  // The unload ends only the load that was running. A new CoLoad opens the bundle again and takes
  // its asset.
  Finish(content->CoLoad());
  EXPECT_EQ(content->GetGameObject()->Root()->Name(), "Fox");
}

TEST_F(ObjectsTest, ABundleThatCannotBeOpenedIsLoggedOnlyByALoadAtOnce) {
  pet.Add(VOPType::Audio, "bark", "junk").Add(VOPType::Texture, "fur", "junk").Add(VOPType::Avatar, "me", "junk");
  const Shared<IQEL> qel = Install(pet);
  for (const Shared<IVOP>& vop : qel->VOPS()) Finish(vop->CoLoad());
  EXPECT_FALSE(log.Contains("Failed to load"));

  for (const Shared<IVOP>& vop : qel->VOPS()) vop->Load();
  // The texture's failure is in the log but not among the errors, which hold just the one reported
  // under Content VOP.
  EXPECT_EQ(log.Count("Texture VOP: Failed to load AssetBundle!"), 1);
  EXPECT_THAT(TakeErrors(), ElementsAre("Content VOP: Failed to load AssetBundle!"));
}

TEST_F(ObjectsTest, ScenesAndMaterialsEndWithTheirObjects) {
  pet.AddBundle(VOPType::Scene, "park", {.scenes = {{"park", "park.json"}}},
                {{"park.json", Text(R"({"$type": "SceneAsset", "children": [{"name": "Tree"}]})")}});
  AddJson(VOPType::Material, "coat", R"({"$type": "Material"})");
  const Shared<IQEL> qel = Install(pet);

  const Shared<SceneVOP> park = qel->GetVOP<SceneVOP>("park");
  // LoadScene needs a loaded object and logs this hint without one. The Start below loads the
  // object, so the same call then adds the scene.
  park->LoadScene(SceneLoad::Add);
  EXPECT_TRUE(log.Contains("Scene VOP: Call Load() first"));
  qel->Start();
  park->LoadScene(SceneLoad::Add);
  EXPECT_TRUE(SceneObject::Find("Tree"));
  qel->Stop();
  // Stop may leave the removal of the scene's objects to the next frame, so one frame runs before
  // the check.
  Step();
  EXPECT_FALSE(SceneObject::Find("Tree"));

  // Unlike a content template, a material ends with its object: the reference taken here turns
  // empty on Unload.
  const AssetRef<Material> coat = qel->GetVOP<MaterialVOP>("coat")->LoadMaterial();
  EXPECT_TRUE(coat);
  qel->GetVOP("coat")->Unload();
  EXPECT_FALSE(coat);
}

TEST_F(ObjectsTest, AMappingFileThatVanishesLeavesItsList) {
  pet.Add(VOPType::MetaData, "a.map", R"({"mappinglist": [{"vop_list": [{"position": {"x": 1, "y": 2, "z": 3}}]}]})");
  const Shared<MetaVOP> meta = Install(pet)->GetVOP<MetaVOP>("a.map");
  meta->Load();
  // The file goes between two loads. The second finds nothing and says so, but must not clear the
  // list that the first one read.
  std::filesystem::remove(meta->GetPath());
  Finish(meta->CoLoad());
  EXPECT_TRUE(log.Contains("Meta Vop: mapping data does not exist!"));
  const VOP_ContentsInfo& placed = meta->mappingDataList->mappinglist.at(0).vop_list.at(0);
  EXPECT_EQ(placed.position, Vec3(1, 2, 3));
  // The JSON gives no scale, and a missing one reads as 0 on each axis, not 1, so users of the
  // list must not take it for the unit scale.
  EXPECT_EQ(placed.scale, Vec3(0));
}

TEST_F(ObjectsTest, ContentLoadsOnlyAfterItsCodeModuleHasPassedTheCheck) {
  // A module is linked once a process, so a run before this one may have left its trace already.
  const bool linkedBefore = std::getenv("QUORVA_TEST_MODULE") != nullptr;
  AddJson(VOPType::Content, "fox", "{}");
  const Shared<IQEL> qel = Install(pet.AddFile(VOPType::Assembly, "fox.dll", CODE_MODULE_PATH));
  const Shared<ContentVOP> fox = qel->GetVOP<ContentVOP>("fox");

  // One more byte changes the digest of the installed module, while the package's record still
  // describes the module as it was added.
  Bytes code = ReadFile(CODE_MODULE_PATH);
  code.push_back(0);
  WriteFile(qel->GetPath() / "fox.dll", code);
  // Load and CoLoad each run the check and log their own digest error, hence the two errors below.
  // Neither may link the module, so the variable has to be as it was before.
  fox->Load();
  Finish(fox->CoLoad());
  EXPECT_FALSE(fox->GetGameObject());
  EXPECT_EQ(std::getenv("QUORVA_TEST_MODULE") != nullptr, linkedBefore);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("digest"), HasSubstr("digest")));

  // With the right bytes back the same object loads, so a failed check is not remembered.
  CopyFile(CODE_MODULE_PATH, qel->GetPath() / "fox.dll");
  fox->Load();
  EXPECT_TRUE(fox->GetGameObject());
  // The variable is set by a static initialiser inside the module, so its value shows that the
  // code was really linked, not just checked.
  EXPECT_STREQ(std::getenv("QUORVA_TEST_MODULE"), "loaded");
  EXPECT_TRUE(AssemblyVOP::IsLoaded);
  // IsLoaded is a single static flag. Fetching the package again clears it, so false does not tell
  // that the module was never linked.
  OrvantBrowser::GetLocalQEL("pet");
  EXPECT_FALSE(AssemblyVOP::IsLoaded);
}

TEST_F(ObjectsTest, EachLoaderDeliversItsProperty) {
  AddTexture();
  AddJson(VOPType::ScriptableObject, "greeting.vop",
          R"({"$type": "VOPStringProperty", "m_VOPTag": "Greeting", "m_VOPData": "woof"})");
  AddJson(VOPType::Animator, "walk.vop", R"({"$type": "AnimatorController"})");
  pet.Add(VOPType::Audio, "bark.wav", "").Add(VOPType::Video, "run.mp4", "").Add(VOPType::Miscellaneous, "note", "");
  const Shared<IQEL> qel = Install(pet);

  Finish(VOPLoadController::TextureVOPLoad(qel->GetVOP("fur.vop"), "pet", "Main QEL", Collect()));
  Finish(VOPLoadController::ScriptableObjectVOPLoad(qel->GetVOP("greeting.vop"), "pet", "Main QEL", Collect(), {}));
  Finish(VOPLoadController::AnimatorVOPLoad(qel->GetVOP("walk.vop"), "pet", "Main QEL", Collect()));
  // These three deliver within the call itself, so no frame has to run before `loaded` is read.
  VOPLoadController::AudioVOPLoad(qel->GetVOP("bark.wav"), "pet", "Main QEL", Collect());
  VOPLoadController::VideoVOPLoad(qel->GetVOP("run.mp4"), "pet", "Main QEL", Collect());
  VOPLoadController::MiscellaneousVOPLoad(qel->GetVOP("note"), "pet", "Main QEL", Collect());

  std::vector<std::string> stamps;
  for (const Property& property : loaded) {
    stamps.push_back(property->VOPTag + " " + property->VOPName);
    EXPECT_EQ(property->QELdata + "/" + property->QELTag, "pet/Main QEL");
  }
  // The tag names the kind of object, except for the scriptable one, which keeps the m_VOPTag from
  // its own JSON.
  ASSERT_THAT(stamps, ElementsAre("Texture fur.vop", "Greeting greeting.vop", "Animator walk.vop", "Audio bark.wav",
                                  "Video run.mp4", "Miscellaneous note"));
  EXPECT_EQ(loaded[0]->VOPData().As<AssetRef<Texture2D>>()->Width(), 4);
  EXPECT_EQ(loaded[1]->VOPData().As<std::string>(), "woof");
  EXPECT_TRUE(loaded[2]->VOPData().As<AssetRef<AnimatorController>>());
  // A video is delivered as the path of its installed file, not as an asset.
  EXPECT_EQ(loaded[4]->VOPData().As<std::string>(), Installed("pet") / "run.mp4");
  // The loader gives the texture away: the object holds none afterwards, though the delivered one
  // is still usable.
  EXPECT_FALSE(qel->GetVOP<TextureVOP>("fur.vop")->GetLoadedTexture2D());
  // The static list names the loads in progress, so a name left here would make a finished load
  // look as if it still ran.
  EXPECT_THAT(VOPLoadController::LoadVOPNameList, IsEmpty());
}

TEST_F(ObjectsTest, ObjectsOpenedAheadLoadInTheFramesThatTheirLoadersAskFor) {
  AddTexture();
  AddJson(VOPType::ScriptableObject, "greeting.vop",
          R"({"$type": "VOPStringProperty", "m_VOPTag": "Greeting", "m_VOPData": "woof"})");
  AddJson(VOPType::Animator, "walk.vop", R"({"$type": "AnimatorController"})");
  const Shared<IQEL> qel = Install(pet.Add(VOPType::Texture, "broken", "junk"));
  // In lockstep a load waits for its worker within the frame that would see it done, so the frames can be counted.
  Time::SetLockstep(true);
  // Lockstep is a global setting, so it is reset even when an ASSERT leaves the test early.
  const ScopeExit free([] { Time::SetLockstep(false); });
  // Counts the frames that a task needs after its start: one that ends without waiting gives 0.
  // The limit of 10 keeps a task that never ends from hanging the test.
  const auto framesOf = [&](Task task) {
    const TaskHandle handle = StartOwnerlessTask(std::move(task));
    int frames = 0;
    for (; handle.IsRunning() && frames < 10; ++frames) Step();
    return frames;
  };
  const auto fur = [&] { return VOPLoadController::TextureVOPLoad(qel->GetVOP("fur.vop"), "", "", Collect()); };
  const auto greeting = [&] {
    return VOPLoadController::ScriptableObjectVOPLoad(qel->GetVOP("greeting.vop"), "", "", Collect(), {});
  };

  // Decoded ahead, each takes its asset at once: the texture ends there, the others wait the frames they ask for.
  {
    const auto ahead = VOPLoadController::OpenAhead(qel->VOPS());
    EXPECT_EQ(framesOf(fur()), 0);
    EXPECT_EQ(framesOf(greeting()), 1);
    EXPECT_EQ(framesOf(VOPLoadController::AnimatorVOPLoad(qel->GetVOP("walk.vop"), "", "", Collect())), 2);
    EXPECT_EQ(framesOf(VOPLoadController::TextureVOPLoad(qel->GetVOP("broken"), "", "", Collect())), 0);
  }
  ASSERT_THAT(loaded, SizeIs(4));
  EXPECT_EQ(loaded[0]->VOPData().As<AssetRef<Texture2D>>()->Width(), 4);
  EXPECT_EQ(loaded[1]->VOPData().As<std::string>(), "woof");
  EXPECT_TRUE(loaded[2]->VOPData().As<AssetRef<AnimatorController>>());
  // The broken bundle still delivers a property, with an empty texture, and its failure leaves
  // nothing in the log.
  EXPECT_FALSE(loaded[3]->VOPData().As<AssetRef<Texture>>());
  EXPECT_FALSE(log.Contains("Failed to load"));

  // What is not taken goes with the guard, or with an unload: the loads then open their bundles as they would have.
  {
    const auto ahead = VOPLoadController::OpenAhead(qel->VOPS());
    qel->GetVOP("fur.vop")->Unload();
  }
  // Each load now takes one frame more than it did when opened ahead, 1 instead of 0 and 2 instead
  // of 1, because it has to open its bundle first.
  EXPECT_EQ(framesOf(fur()), 1);
  EXPECT_EQ(framesOf(greeting()), 2);
  ASSERT_THAT(loaded, SizeIs(6));
  EXPECT_EQ(loaded[4]->VOPData().As<AssetRef<Texture2D>>()->Width(), 4);
  EXPECT_EQ(loaded[5]->VOPData().As<std::string>(), "woof");
  EXPECT_THAT(VOPLoadController::LoadVOPNameList, IsEmpty());
}

TEST_F(ObjectsTest, AVideosCaptureIsReadAheadForItsPlayerUntilASelectionNoLongerNamesIt) {
  using Stage = volumetric::CaptureAhead::Stage;
  const Shared<IQEL> qel = Install(pet.Add(VOPType::Video, "take.mp4", ""));
  const std::filesystem::path path = qel->GetPath() / "take.mp4";
  // The product was packed with an empty file, so the capture is written straight into the
  // installed folder.
  TestCapture::WriteFile(path, 12);
  const Shared<VideoVOP> video = qel->GetVOP<VideoVOP>("take.mp4");

  // Kept past the guard, for the player that opens the loaded path later; read, then made noise of the same size and
  // time on the disk, the file opens from what was read.
  { const auto ahead = VOPLoadController::OpenAhead(qel->VOPS()); }
  const std::shared_ptr<volumetric::CaptureAhead> first = video->ReadingAhead();
  ASSERT_TRUE(first);
  // The reading goes on without frames, so the test sleeps instead of stepping, for up to 30,000
  // waits of at least 1 ms.
  for (int waits = 0; first->CurrentStage() != Stage::Read && waits < 30'000; ++waits) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The time has to be read before the overwrite, which changes it, and put back after. Only the
  // content then differs, so a successful Open shows that the player did not use the bytes on the
  // disk.
  const auto written = std::filesystem::last_write_time(path);
  WriteFile(path, std::string(std::filesystem::file_size(path), 'x'));
  std::filesystem::last_write_time(path, written);
  const std::shared_ptr<volumetric::Player> player = volumetric::Player::Make();
  player->CreateCapture(100, 100);
  volumetric::OpenSettings settings;
  VOPLoadController::VideoVOPLoad(video, "pet", "Main QEL", Collect());
  ASSERT_THAT(loaded, SizeIs(1));
  EXPECT_EQ(player->Open(loaded[0]->VOPData().As<std::string>(), settings), volumetric::Result::Success);
  EXPECT_EQ(first->CurrentStage(), Stage::Taken);

  // Named again once taken, it is read again; a selection that does not name it lets it go, as does an unload.
  { const auto ahead = VOPLoadController::OpenAhead(qel->VOPS()); }
  const std::shared_ptr<volumetric::CaptureAhead> second = video->ReadingAhead();
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);
  { const auto ahead = VOPLoadController::OpenAhead(qel->VOPS()); }
  // A reading that no player has taken yet is kept when the video is named again, so the file is
  // not read twice.
  EXPECT_EQ(video->ReadingAhead(), second);
  { const auto ahead = VOPLoadController::OpenAhead({}); }
  EXPECT_FALSE(video->ReadingAhead());
  { const auto ahead = VOPLoadController::OpenAhead(qel->VOPS()); }
  EXPECT_TRUE(video->ReadingAhead());
  video->Unload();
  EXPECT_FALSE(video->ReadingAhead());
  player->Dispose();
}

TEST_F(ObjectsTest, ALoaderThatFailsOrIsStoppedLeavesNoNameBehind) {
  AddTexture();
  // The asset itself can be read, but a BrowserSetting is no data property, so the loader fails at
  // the conversion.
  AddJson(VOPType::ScriptableObject, "plain", R"({"$type": "BrowserSetting"})");
  const Shared<IQEL> qel = Install(pet.Add(VOPType::Texture, "broken", "junk"));

  const TaskHandle stopped =
      StartOwnerlessTask(VOPLoadController::TextureVOPLoad(qel->GetVOP("fur.vop"), "", "", Collect()));
  // The name is listed as soon as the task has started. Stopping the task must take it out again,
  // which the empty list at the end proves.
  EXPECT_TRUE(VOPLoadController::IsContain("fur.vop"));
  stopped.Stop();

  std::vector<bool> failures;
  Finish(VOPLoadController::ScriptableObjectVOPLoad(qel->GetVOP("plain"), "", "", Collect(),
                                                    [&](bool cancelled) { failures.push_back(cancelled); }));
  // The failure callback runs once, and false tells that the load failed by itself and was not
  // cancelled.
  EXPECT_THAT(failures, ElementsAre(false));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[Error-plain] VOP Convert Error")));

  Finish(VOPLoadController::TextureVOPLoad(qel->GetVOP("broken"), "", "", Collect()));
  // A texture that cannot be opened still counts as delivered, with an empty texture. It is the
  // only entry, so neither the stopped load nor the failed one called Collect.
  ASSERT_THAT(loaded, SizeIs(1));
  EXPECT_FALSE(loaded[0]->VOPData().As<AssetRef<Texture>>());
  EXPECT_THAT(VOPLoadController::LoadVOPNameList, IsEmpty());
}

}  // namespace
}  // namespace quorva::packages
