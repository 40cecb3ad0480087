/*
 * Tests the package library without a host library: starting it from a configuration, platform
 * names, the packages shipped with a player, and the path helpers for authoring tools. The fixture
 * points the streaming assets path at a temporary folder, which the tests fill with archives,
 * descriptors and records before they ask the library to open or install them. The base fixture
 * has already started the library, so tests that change resources, plugins or the editor flags
 * start it again to see the effect.
 */
#include "packages/authoring/path_util.h"
#include "packages/cloud/orvant_cloud_connection.h"
#include "packages/logging/debug.h"
#include "packages/package_source.h"
#include "packages/static_coroutine.h"
#include "platform/host/application.h"
#include "platform/storage/folders.h"
#include "platform/storage/zip.h"
#include "tests/support/packages/packages_test.h"

namespace quorva::packages {
namespace {

using namespace testing;
using enum QELPlatform;

class LibraryTest : public test::PackagesTest {
 protected:
  // The folder is a member, so it exists before the constructor body runs, and the destructor
  // clears the path before the folder is destroyed.
  LibraryTest() { SetStreamingAssetsPath(shipped.Path()); }
  ~LibraryTest() override { SetStreamingAssetsPath({}); }

  // Writes an empty file first to get a path, then fills it as a zip with the single entry clip.
  // Finish has to come last, because a zip's directory stands at its end.
  void ShipArchive(const std::string& path) {
    ZipWriter archive(shipped.Write(path, ""));
    archive.Add("clip", AsBytes("frames"));
    archive.Finish();
  }

  // The descriptor lists Windows.qel as well, but only the Android archive is written. Tests thus
  // have three cases: Android can be opened, Windows is listed without its file, and iOS is not
  // listed.
  void ShipPackageFolder() {
    ShipArchive("park/Android.qel");
    shipped.Write("park/desc.json", R"({"fileList": [{"qelList": [
        {"qelFileName": "Windows.qel"},
        {"qelFileName": "Android.qel", "qelVer": "4", "mainVOP": "clip", "vopList": [{"vopID": "Video", "vopFileName": "clip"}]}]}]})");
  }

  test::TempFolder shipped;
};

TEST_F(LibraryTest, StartsOnlyWithAConfiguration) {
  OrvantBrowser::Shutdown();
  EXPECT_FALSE(OrvantBrowser::Init("Nowhere"));
  EXPECT_FALSE(OrvantBrowser::Init(Shared<BrowserCoreConfigRuntime>()));
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Fill out ConfigSetting"), "Orvant Browser Init failed"));
  EXPECT_EQ(OrvantBrowser::GetPlatformQelName(Android), "");
  EXPECT_FALSE(OrvantBrowser::GetLocalQEL("pet"));
  EXPECT_FALSE(OrvantBrowser::GetLocalQELNames());
  EXPECT_THAT(OrvantBrowser::GetLocalProductIds(), IsEmpty());
  // One flag serves both callbacks of both operations: a library that did not start runs neither
  // the completion nor the error callback, and the lookups above return empty results.
  bool called = false;
  const auto note = [&called](auto&&...) { called = true; };
  OrvantBrowser::DownloadOrUpdateProduct("pet", Android, {.onComplete = note, .onError = note});
  OrvantBrowser::CheckVOPUpdate("pet", "clip", Android, note, note);
  EXPECT_FALSE(called);

  OrvantCloudConnection::SetDefaultAddress(ServerType::Main, "http://main");
  EXPECT_TRUE(OrvantBrowser::Init("ServerConfig/LiveBrowserCoreConfig"));
  EXPECT_THAT(OrvantCloudConnection::CreateURL(ProductFileForm()), StartsWith("http://main/api/"));
  // Under the live configuration this line must not reach the log, so the start message is the
  // only one at Info level.
  Debug::Log("a line of the library's");
  EXPECT_THAT(log.Lines(LogLevel::Info), ElementsAre("Orvant Browser: Init Complete"));

  // The file gives no Timeout, so the 15 is not from it, and an unknown tag still yields a
  // configuration. The authored DeviceInfo does not survive the start.
  AddResource("Own.json", R"({"$type": "BrowserCoreConfig", "DeviceInfo": "authored"})");
  EXPECT_TRUE(OrvantBrowser::Init("Own"));
  EXPECT_EQ(OrvantBrowser::GetConfig("unknown")->Timeout, 15);
  EXPECT_EQ(OrvantBrowser::Config->DeviceInfo, "");
}

TEST_F(LibraryTest, TheHostsServerTypeNamesTheConfiguration) {
  // Joins path and type with a space, so " Product" stands for an empty path. The three known
  // names match in any mix of case, while "live" is not one of them, although a configuration file
  // carries that word.
  const auto chosen = [](const std::string& serverType) {
    const auto [configPath, type] = ChooseServer(serverType);
    return fmt::format("{} {}", configPath, EnumName(type));
  };
  EXPECT_EQ(chosen("develop"), "ServerConfig/DevBrowserCoreConfig Develop");
  EXPECT_EQ(chosen("Staging"), "ServerConfig/StageBrowserCoreConfig Staging");
  EXPECT_EQ(chosen("PRODUCT"), "ServerConfig/LiveBrowserCoreConfig Product");
  EXPECT_EQ(chosen("live"), " Product");
}

TEST_F(LibraryTest, ARepeatedTagCostsOnlyTheLogger) {
  // Two sub-configurations share the tag a, which makes part of the start fail with an error. Only
  // the logger is lost; installing a product still works afterwards.
  AddResource("BrowserCoreConfigList.json",
              R"({"$type": "BrowserCoreConfigList", "subConfigList": [{"tag": "a"}, {"tag": "a"}]})");
  Restart();
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Orvant Browser: Init Error: ")));
  EXPECT_FALSE(Debug::GetLogger());
  EXPECT_TRUE(Install(samples::ProductPacker("pet").Add(VOPType::Video, "clip", "")));
}

TEST_F(LibraryTest, PlatformNamesFollowTheRunningPlatform) {
  // Sets the running platform before it asks, then prints the portable name and code followed by
  // the host name and code. MacOS on Android gives "android.qel 4000 android.qel 1000": the
  // portable code stays that of MacOS while the other three follow the running platform.
  const auto names = [](RuntimePlatform running, QELPlatform platform) {
    Application::Current().platform = running;
    return fmt::format("{} {} {} {}", PortableQelName(platform), PortableOsCode(platform), HostQelName(platform),
                       HostOsCode(platform));
  };
  EXPECT_EQ(names(RuntimePlatform::LinuxPlayer, Default), "android.qel 1000 android.qel 1000");
  EXPECT_EQ(names(RuntimePlatform::Android, MacOS), "android.qel 4000 android.qel 1000");
  EXPECT_EQ(names(RuntimePlatform::OSXEditor, Default), "macos.qel 4000 ios.qel 2000");
  EXPECT_EQ(names(RuntimePlatform::WindowsPlayer, MacOS), "windows.qel 4000 windows.qel 3000");
  EXPECT_EQ(names(RuntimePlatform::WindowsPlayer, iOS), "ios.qel 2000 ios.qel 2000");
}

TEST_F(LibraryTest, TheTaskRunnerComesBackAfterItsDestruction) {
  const Ref<StaticCoroutine> first = StaticCoroutine::Instance();
  EXPECT_EQ(StaticCoroutine::Instance(), first);
  // Destroying the owner takes the runner with it, so the next call to Instance has to build a new
  // one rather than hand out the old reference.
  DestroyImmediate(first->Owner());
  EXPECT_EQ(StaticCoroutine::Instance()->Name(), "[Static Coroutine]");
}

TEST_F(LibraryTest, APackageFolderIsOpenedThroughItsDescriptor) {
  ShipPackageFolder();
  const Shared<IQEL> qel = OrvantBrowser::GetLocalQEL(shipped.Path(), "park", Android);
  EXPECT_EQ(qel->Name(), "park");
  EXPECT_EQ(qel->GetMainVOP()->Type(), VOPType::Video);
  // The archive park/Android.qel is unpacked beside itself, into a folder named without the
  // extension.
  EXPECT_EQ(qel->GetPath(), shipped / "park/Android");
  EXPECT_EQ(ContentOf(qel->GetPath()), (Files{{"clip", "frames"}}));
  EXPECT_FALSE(OrvantBrowser::GetLocalQEL(shipped.Path(), "park", Windows));

  // The Android archive is still there and was opened above, so the empty result shows that the
  // descriptor decides what can be opened.
  shipped.Write("park/desc.json", R"({"fileList": []})");
  EXPECT_FALSE(OrvantBrowser::GetLocalQEL(shipped.Path(), "park", Android));
}

TEST_F(LibraryTest, ABuiltInPackageIsCopiedAndOpened) {
  ShipPackageFolder();
  // Both callbacks append to one string, so a second report would show up as extra text, and an
  // unchanged string means that neither ran. They capture a local and the answer is returned at
  // once, so the library must report before its call returns.
  const auto open = [](const char* name, ValidBuildTarget target) {
    std::string answer;
    OrvantBrowser::GetQELFromStreamingAssets(
        name, target,
        [&](const Shared<QEL>& qel) { answer += qel->Version() + " " + ReadTextFile(qel->GetPath() / "clip"); },
        [&](const std::string& error) { answer += error; });
    return answer;
  };
  EXPECT_EQ(open("park", ValidBuildTarget::Android), "4 frames");
  EXPECT_TRUE(std::filesystem::exists(dataFolder / "orvant/local_qel/park/clip"));
  // A platform that the descriptor does not list and a name that climbs out of the folder get the
  // same answer. Windows is listed, so there the error names the file that could not be found.
  EXPECT_EQ(open("park", ValidBuildTarget::iOS), "qel does not exist");
  EXPECT_EQ(open("../park", ValidBuildTarget::Android), "qel does not exist");
  EXPECT_THAT(open("park", ValidBuildTarget::Windows), HasSubstr("Windows.qel"));
  EXPECT_EQ(open("", ValidBuildTarget::Android), "");
  // With no space left, the copy fails at the descriptor even though the package was copied
  // before. The error has to give both the path and the reason.
  LimitDiskSpace(0);
  EXPECT_THAT(open("park", ValidBuildTarget::Android),
              AllOf(StartsWith("WriteAllBytes error!"), HasSubstr("local_qel/park/desc.json"), HasSubstr("space")));
}

TEST_F(LibraryTest, ShippedPackagesAreInstalledForTheServerInUse) {
  // The setting holds one product for the main server and one for the dev server. The library runs
  // against the dev server here, so d1 is the id that gets installed.
  AddResource("park_dev.json", R"({"pdId": "d1", "qelList": [{"qelFileName": "android.qel"}]})");
  AddResource("Shipped.json", R"({"$type": "StreamingQELSetting", "list": [
      {"folderName": "park", "main": {"pdid": "m1"}, "dev": {"pdid": "d1", "productInfoDataJson": "park_dev.json"}}]})");
  const auto setting = Resources::Require<StreamingQELSetting>("Shipped");
  shipped.Write("park_v2/clip", "frames");
  // The files are copied before SetLocalPackage registers the product, so that the path it records
  // has its content.
  OrvantBrowser::DuplicationStreamingAssetToPersidentPath(*setting);
  OrvantBrowser::SetLocalPackage(*setting);
  EXPECT_EQ(ContentOf(OrvantBrowser::GetLocalQEL("d1")->GetPath()), (Files{{"clip", "frames"}}));

  ShipArchive("park.zip");
  // Stands for a download in progress: unpacking the shipped archive must not clear the cache
  // folder around it.
  const std::filesystem::path runningDownload = dataFolder.Write("cache/download", "half");
  OrvantBrowser::DuplicationStreamingAssetToPersidentPath_Android(*setting);
  EXPECT_EQ(ContentOf(Installed("park")), (Files{{"clip", "frames"}}));
  EXPECT_TRUE(std::filesystem::exists(runningDownload));
}

TEST_F(LibraryTest, AnEmbeddedProductIsUnpackedOnce) {
  // The record is called park.json but the archive p1.zip, so the two are matched by the product
  // id inside the record. The product p2 ships without an archive and must not appear among the
  // installed ids.
  shipped.Write("EmbededProduct/Android/records/park.json",
                R"({"pdId": "p1", "qelList": [{"qelFileName": "android.qel"}]})");
  shipped.Write("EmbededProduct/Android/lost.json", R"({"pdId": "p2"})");
  ShipArchive("EmbededProduct/Android/p1.zip");
  OrvantBrowser::UnpackEmbededProduct(Android);
  EXPECT_THAT(OrvantBrowser::GetLocalProductIds(), ElementsAre("p1"));

  // Changes the installed file so that a second unpacking would be noticed: it would bring back
  // "frames".
  WriteFile(OrvantBrowser::GetLocalQEL("p1")->GetPath() / "clip", "updated");
  OrvantBrowser::UnpackEmbededProduct(Android);
  EXPECT_EQ(ContentOf(Installed("p1")), (Files{{"clip", "updated"}}));
}

class RawPictureData final : public IVOPData {
  BuildType GetBuildType() const override { return BuildType::Raw; }
  std::vector<std::string> GetExtension() const override { return {".jpg", ".png"}; }
  std::string GetTypeName() const override { return "TextureRaw"; }
};

TEST_F(LibraryTest, AnAuthoringToolFindsItsFoldersAndTypes) {
  const std::string data = shipped.Write("Assets/a.png", "").parent_path();
  PathUtil::SetDataPath(data);
  EXPECT_EQ(PathUtil::GetOutputPath(), shipped / "Orvant/Output");
  // The data path already ends in Assets, so that part of the asset path is replaced, not
  // repeated. The way back first resolves "b/..", although no folder b exists.
  EXPECT_EQ(PathUtil::GetFullAssetPath("Assets/a.png"), data + "/a.png");
  EXPECT_EQ(PathUtil::GetUnityAssetPath(data + "/b/../a.png"), "Assets/a.png");

  // Only the beacon folder holds Forest. The check reports the name as taken when asked for an AR
  // descriptor, but not for a beacon descriptor or an unknown kind.
  WriteFile(PathUtil::GetBeaconFolderPath() + "/Forest.json", "");
  EXPECT_TRUE(PathUtil::CheckExistDescriptorName("Forest", "Descriptor_AR"));
  EXPECT_FALSE(PathUtil::CheckExistDescriptorName("Forest", "Descriptor_Beacon"));
  EXPECT_FALSE(PathUtil::CheckExistDescriptorName("Forest", "Other"));

  // The plugin claims .png, yet in a running player the type stays Miscellaneous. Only in the
  // editor, while not playing, does the file get a type, and it reads Texture rather than the
  // TextureRaw that the class returns.
  OrvantBrowser::RegisterPlugin<RawPictureData>();
  Restart();
  EXPECT_EQ(PathUtil::GetVOPType("a.png"), "Miscellaneous");
  Application::Current().isEditor = true;
  Application::Current().isPlaying = false;
  Restart();
  EXPECT_EQ(PathUtil::GetVOPType("a.png"), "Texture");
}

}  // namespace
}  // namespace quorva::packages
