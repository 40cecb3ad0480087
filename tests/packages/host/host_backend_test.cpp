/*
 * Runs the package library against two host libraries: a Java one reached through a JVM, and an
 * iOS function table filled with lambdas. Both fixtures drive a backend through the same sequence
 * of operations and compare text notes of what arrived with one shared list, so a difference
 * between the hosts shows up only in the entries appended to it. The Java side answers by itself,
 * so its tests also follow installs, catalogue and registry through the public calls. The iOS side
 * answers when a test calls Reply or sets the lookup answer, which lets its tests send broken,
 * late and repeated replies.
 */
#include "packages/backends/host_backend.h"

#include "packages/backends/orvant_browser_object.h"
#include "packages/device/device_status.h"
#include "packages/store/package_manager.h"
#include "platform/host/host_calls.h"
#include "platform/reflect/type_builder.h"
#include "tests/support/jvm/jvm.h"
#include "tests/support/packages/packages_test.h"

namespace quorva::packages {
namespace {

using namespace testing;
using test::DownloadOutcome;
using Lines = std::vector<std::string>;

// Default leaves the choice of platform to the code under test, so the same calls serve on either
// host.
constexpr QELPlatform kAny = QELPlatform::Default;

class HostBackendTest : public test::PackagesTest {
 protected:
  // The platform is set before the restart because the library calls its host while it starts;
  // both fixtures find that initialising call as the first note.
  void StartOn(RuntimePlatform platform) {
    Application::Current().platform = platform;
    Restart();
  }

  /// Calls every operation that the host's library does, with the three that differ between the hosts at the end.
  void CallEverything(IOrvantBrowserInterface& backend) {
    const Lines codes{"1000", "2000"};
    backend.InitPlatformInfo("d", "o", "s");
    backend.GetProductInfo({"pet"}, {});
    backend.GetProductInfo({"pet", "3"}, {});
    // An empty list of codes counts as no list when there is no version: the expected note is the
    // plain getServerQelInfo(pet). Together with a version the hosts differ, which is why that
    // case waits until the end.
    backend.GetProductInfo({"pet", {}, Lines()}, {});
    backend.GetProductInfo({"pet", {}, codes}, {});
    backend.GetProductInfo({"pet", "3", codes}, {});
    backend.GetProductInfos({"a", "b"}, {});
    // This is the one call in the sequence with a timeout, noted as getQelById(pet 9). Default
    // options reach the host as -1.
    backend.DownloadOrUpdateProduct("pet", {}, kAny, {.timeout = 9});
    backend.DownloadOrUpdateProduct(pet, kAny, {});
    backend.DownloadProduct("pet", {}, kAny, {});
    backend.DownloadProduct(pet, "3", kAny, {});
    backend.DownloadProductFiles(pet, {"5", "4"}, kAny, {});
    backend.DownloadOrUpdateVOP("pet", {}, kAny, {});
    backend.DownloadOrUpdateVOP("pet", "hat", kAny, {});
    backend.DownloadOrUpdateVOP(pet, {}, kAny, {});
    backend.DownloadOrUpdateVOP(pet, "hat", kAny, {});
    backend.CancelDownload("pet");
    // Without a third argument the id and version are joined to cat@3 for deleteQel; with 7 the
    // call becomes deleteExpiredQel(cat 7). CleanProduct splits in the same way.
    backend.DeleteProduct("cat", "3", {});
    backend.DeleteProduct("cat", {}, 7);
    backend.CleanProduct({});
    backend.CleanProduct(7);
    // These three must stay last and in this order, since their notes are passed to ExpectedCalls
    // by each test and appended after the common ones.
    backend.GetProductInfo({"pet", "3", Lines()}, {});
    backend.DownloadOrUpdateProduct("pet", "3", kAny, {});
    backend.DownloadProduct("pet", "3", kAny, {});
  }

  // Holds the 21 notes that read the same on both hosts, in the order of CallEverything, then
  // whatever the caller adds for the last three calls. The lists are compared element by element,
  // so an operation added there needs its note at the same position here.
  Lines ExpectedCalls(const Lines& last) const {
    // Serialised from the very object that the calls pass, so a change to the fields of pet needs
    // no change in the list.
    const std::string record = ToJson(pet).Dump();
    Lines calls{"initPlatformInfo(d o s)",
                "getServerQelInfo(pet)",
                "getServerQelInfoSpecificVersion(pet 3)",
                "getServerQelInfo(pet)",
                R"(getServerQelInfoMultiOS(pet {"stringList":["1000","2000"]}))",
                R"(getServerQelInfoMultiOSWithVersion(pet 3 {"stringList":["1000","2000"]}))",
                R"(getServerQelInfos({"stringArray":["a","b"]}))",
                "getQelById(pet 9)",
                "getQelByProductInfo(" + record + " -1)",
                "downloadQelById(pet -1)",
                "downloadQelByProductInfo(" + record + " -1)",
                "downloadVop(" + record + R"( {"stringList":["5","4"]} -1))",
                "getMainVop(pet -1)",
                "getVop(pet hat -1)",
                "getMainVopByProductInfo(" + record + " -1)",
                "getVopByProductInfo(" + record + " hat -1)",
                "cancelDownload(pet)",
                "deleteQel(cat@3)",
                "deleteExpiredQel(cat 7)",
                "cleanQel()",
                "cleanExpiredQel(7)"};
    calls.insert(calls.end(), last.begin(), last.end());
    return calls;
  }

  // The Java library answers the id "missing" with "no such product". The name differs from the
  // id, so a lookup by "Pet" that returns "missing" shows that the name was used.
  const Shared<ProductInfoData> pet = MakeShared<ProductInfoData>(ProductInfoData{.pdId = "missing", .name = "Pet"});
};

class AndroidTest : public HostBackendTest {
 protected:
  // The Java library gets its root before anything is installed, so the tests can look for
  // products under dataFolder / "host". Notes made up to then are dropped, which leaves the init
  // call of the restart as the first one a test sees.
  AndroidTest() {
    wrapper.Call("setRoot", (dataFolder / "host").string());
    TakeCalls();
    StartOn(RuntimePlatform::Android);
  }

  // Taking the notes also empties them, so a check covers just what happened since the last take,
  // and a bare call serves to discard.
  Lines TakeCalls() { return Split(wrapper.Call<JavaString>("takeCalls").value(), "\n"); }

  DownloadOutcome Download(const char* pdId) {
    return Run([&](auto options) { OrvantBrowser::DownloadOrUpdateProduct(pdId, kAny, options); });
  }

  // Declared before wrapper so that the host exists when the Java class is looked up and is
  // destroyed after it; members are built in order of declaration and destroyed in reverse.
  test::JavaHost java{"packages_host_test"};
  JavaClass wrapper{"com.tolmek.orvant.browser.unitywrapper.OrvantBrowserWrapper"};
};

TEST_F(AndroidTest, TheJavaLibraryInstallsAProductThatThePlayerOpens) {
  EXPECT_THAT(TakeCalls(), ElementsAre(StartsWith(R"(init({"ServerType":0,"UserId":"","UserPw":"s3cret password")")));
  EXPECT_FALSE(OrvantBrowser::GetLocalQEL("pet"));
  EXPECT_FALSE(OrvantBrowser::GetLocalQELNames());

  const DownloadOutcome installed = Download("pet");
  EXPECT_THAT(installed.progress, ElementsAre(0.5f));
  EXPECT_EQ(installed.result->GetMainVOP()->Type(), VOPType::Video);
  EXPECT_EQ(ContentOf(installed.result->GetPath()), (Files{{"clip", "frames"}}));
  EXPECT_EQ(OrvantBrowser::GetLocalQELByName("The pet", kAny)->GetPath(), dataFolder / "host/pet");
  EXPECT_EQ(OrvantBrowser::GetLocalProductInfoData("pet")->name, "The pet");
  EXPECT_THAT(*OrvantBrowser::GetLocalQELNames(), ElementsAre("The pet"));
  // Version 3 is installed beside the product from Download, under the id pet@3. The deletion at
  // the end names only pet and has to leave this one in place.
  Run([](auto options) { OrvantBrowser::DownloadProduct("pet", "3", kAny, options); });
  EXPECT_EQ(OrvantBrowser::GetLocalVersionedQEL("pet", "3", kAny)->ProductId(), "pet@3");
  EXPECT_THAT(TakeRequests(), IsEmpty());

  const DownloadOutcome failed = Download("missing");
  EXPECT_EQ(failed.code, 2100);
  EXPECT_EQ(failed.message, "no such product");

  OrvantBrowser::DeleteProduct("pet");
  EXPECT_THAT(OrvantBrowser::GetLocalProductIds(), ElementsAre("pet@3"));
}

TEST_F(AndroidTest, TheCatalogueAndTheRegistryAreTheJavaLibrarys) {
  EXPECT_EQ(
      Run<std::vector<ProductsData>>([](auto options) { OrvantBrowser::GetProductList({}, options); }).result.at(0).id,
      "pet");
  EXPECT_THAT(TakeCalls(),
              testing::Contains(StartsWith(R"(getServerQelList({"api":0,"api_type":2,"pdTypeCode":"6000")")));
  EXPECT_EQ(Run<std::vector<ProductInfosData>>([](auto options) { OrvantBrowser::GetProductInfos({"pet"}, options); })
                .result.at(0)
                .info->name,
            "The pet");
  EXPECT_EQ(Run<int>([](auto options) {
              OrvantBrowser::GetServerVOPSize("pet", "clip", kAny, options.onComplete, options.onError);
            }).result,
            6);

  // Overwriting gives a and b, inserting pet makes three, deleting a leaves two, and Clean has to
  // keep both b and pet, hence the size of 2.
  IPackageManager& registry = PackageManager::GetPackageManager();
  registry.OverWritePackage({MakeShared<ProductInfoData>(ProductInfoData{.pdId = "a"}),
                             MakeShared<ProductInfoData>(ProductInfoData{.pdId = "b"})});
  registry.InsertPackage(pet, "3");
  registry.DeletePackage("a");
  registry.Clean();
  EXPECT_THAT(registry.GetProductList(), SizeIs(2));
  EXPECT_EQ(registry.GetPackageByName("Pet")->pdId, "missing");
  EXPECT_FALSE(registry.GetPackage("a"));
}

TEST_F(AndroidTest, EachOperationFindsItsJavaMethod) {
  TakeCalls();
  OrvantBrowserInterfaceAndroid backend;
  CallEverything(backend);
  EXPECT_EQ(TakeCalls(), ExpectedCalls({"getServerQelInfoSpecificVersion(pet 3)", "getQelById(pet 3 -1)",
                                        "downloadQelById(pet 3 -1)"}));
  // The operations above leave work going on in the Java library. Waiting until it is idle keeps
  // that work from running on after the local backend is gone.
  ASSERT_TRUE(StepUntil([&] { return wrapper.Call<bool>("isIdle"); }));
}

TEST_F(AndroidTest, AsksTheDeviceAboutWifi) {
  JavaClass("com.tolmekcomm.orvantandroidplugin.Plugins").Call("startActivity");
  EXPECT_FALSE(WifiScanChecker::IsWifiEnabled());
  WifiScanChecker::CallWifiScanPopup();
  EXPECT_TRUE(WifiScanChecker::IsWifiEnabled());
  // The device has just answered true, so the false that follows can only come from a check of the
  // running platform.
  Application::Current().platform = RuntimePlatform::LinuxPlayer;
  EXPECT_FALSE(WifiScanChecker::IsWifiEnabled());
}

/// A native library that notes its calls, and whose answers the test gives.
class IosTest : public HostBackendTest {
 protected:
  IosTest() {
    // The bridge is a global table, and the lambdas stored in it capture this fixture. Their
    // generic parameters let one macro fit functions with different signatures.
    HostLibrary& table = OrvantBrowseriOSBridge;
#define COMMAND(name) table.name = [this](const auto&... arguments) -> void { Note(#name, arguments...); }
// The first argument of a request is the key that its replies must carry. It is kept in lastKey
// and left out of the note, so that the lines can equal those of the Java library.
#define REQUEST(name)                                                             \
  table.name = [this](const std::string& key, const auto&... arguments) -> void { \
    lastKey = key, Note(#name, arguments...);                                     \
  }
// Returns the answer as it stands at the time of the call, so a test can change it between two
// lookups.
#define LOOKUP(name) \
  table.name = [this](const auto&... arguments) -> HostLibrary::Answer { return Note(#name, arguments...), answer; }
    COMMAND(initialize), COMMAND(initPlatformInfo), COMMAND(cancelDownload), COMMAND(deleteQel),
        COMMAND(deleteExpiredQel);
    COMMAND(cleanQel), COMMAND(cleanExpiredQel), COMMAND(insertPackage), COMMAND(overwritePackage),
        COMMAND(deletePackage);
    REQUEST(getServerQelList), REQUEST(getServerQelInfo), REQUEST(getServerQelInfoSpecificVersion),
        REQUEST(getServerQelInfos);
    REQUEST(getServerQelInfoMultiOS), REQUEST(getServerQelInfoMultiOSWithVersion), REQUEST(getQelById),
        REQUEST(getQelByIdWithVersion);
    REQUEST(getQelByProductInfo), REQUEST(downloadQelById), REQUEST(downloadQelByIdWithVersion),
        REQUEST(downloadQelByProductInfo);
    REQUEST(downloadVop), REQUEST(getMainVop), REQUEST(getVop), REQUEST(getMainVopByProductInfo),
        REQUEST(getVopByProductInfo);
    LOOKUP(getLocalQel), LOOKUP(getLocalQelWithVersion), LOOKUP(getLocalQelByName), LOOKUP(getLocalQelInfo);
    LOOKUP(getLocalQelInfoByName), LOOKUP(getLocalProductIds), LOOKUP(getLocalQelNames), LOOKUP(getProductList);
    // The restart calls initialize, so the table has to be filled before this.
    StartOn(RuntimePlatform::IPhonePlayer);
  }
  // Assigning a fresh table drops the lambdas, which would otherwise keep pointing at a destroyed
  // fixture.
  ~IosTest() override { OrvantBrowseriOSBridge = {RuntimePlatform::IPhonePlayer}; }

  // Formats the arguments one by one and joins them with spaces: getVop with pet, hat and -1 is
  // noted as "getVop(pet hat -1)".
  void Note(const char* function, const auto&... arguments) {
    calls.push_back(fmt::format("{}({})", function, Join(Lines{fmt::format("{}", arguments)...}, " ")));
  }

  // Wraps the result with the latest key and sends it to the scene object by name, as the host
  // would. Once another request starts, replies go to that one, so an earlier request must be
  // answered first.
  void Reply(const char* method, const char* api, const std::string& result) {
    CallFromHost("[Orvant Browser]", method, ToJson(OrvantBrowserCallback{lastKey, api, result}).Dump());
  }

  static constexpr const char* kInstalled =
      R"({"pdInfo": {"pdId": "pet", "qelList": [{"qelFileName": "Ios.qel"}]}, "path": "/host/pet", "platform": "ios.qel"})";

  Lines calls;
  std::string lastKey;
  // Shared by all lookups. Until a test sets it, the default value has to read as nothing
  // installed.
  HostLibrary::Answer answer;
};

TEST_F(IosTest, EachOperationCallsItsFunction) {
  EXPECT_THAT(std::exchange(calls, {}), ElementsAre(StartsWith("initialize({")));
  OrvantBrowserInterfaceiOS backend;
  CallEverything(backend);
  EXPECT_EQ(calls, ExpectedCalls({R"(getServerQelInfoMultiOSWithVersion(pet 3 {"stringList":[]}))",
                                  "getQelByIdWithVersion(pet 3 -1)", "downloadQelByIdWithVersion(pet 3 -1)"}));

  // On a platform that is not its own, the backend must log the refusal once per operation and
  // call nothing: 21 common operations and the three special ones make 24 messages.
  calls.clear();
  Application::Current().platform = RuntimePlatform::Android;
  CallEverything(backend);
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_EQ(log.Count("This RuntimePlatform is not supported."), static_cast<int>(ExpectedCalls({}).size()) + 3);
}

TEST_F(IosTest, LookupsReadTheLibrarysEnvelopes) {
  IPackageManager& registry = PackageManager::GetPackageManager();
  EXPECT_FALSE(registry.GetPackage("pet"));
  EXPECT_FALSE(OrvantBrowser::GetLocalQELNames());
  EXPECT_THAT(OrvantBrowser::GetLocalProductIds(), IsEmpty());

  answer = kInstalled;
  calls.clear();
  // The same envelope answers all three lookups whatever they ask for, so only the noted calls
  // tell that each one picked the right function.
  EXPECT_EQ(registry.GetPackage("pet")->pdId, "pet");
  EXPECT_EQ(registry.GetPackageByName("Pet")->pdId, "pet");
  EXPECT_EQ(OrvantBrowser::GetLocalVersionedQEL("pet", "3", kAny)->GetPath(), "/host/pet");
  EXPECT_THAT(calls, ElementsAre("getLocalQel(pet)", "getLocalQelByName(Pet)", "getLocalQelWithVersion(pet 3)"));

  // The product is still reported as installed, but its one file is now for another platform, so
  // there is nothing to open.
  answer = Replace(kInstalled, "Ios.qel", "Android.qel");
  EXPECT_FALSE(OrvantBrowser::GetLocalQEL("pet"));
  answer = R"({"stringList": ["Pet"]})";
  EXPECT_THAT(*OrvantBrowser::GetLocalQELNames(), ElementsAre("Pet"));
}

TEST_F(IosTest, ARequestEndsWithItsFirstReadableReply) {
  DownloadOutcome download;
  OrvantBrowser::DownloadProduct("pet", kAny, download.Options());
  Reply("OnProgress", "", "0.25");
  // Progress that is not a number and JSON that breaks off are each logged as an error and leave
  // the request open, so the readable reply after them can still complete it.
  Reply("OnProgress", "", "soon");
  Reply("OnSuccess", "download_qel", "{");
  EXPECT_THAT(TakeErrors(), SizeIs(2));
  Reply("OnSuccess", "download_qel", kInstalled);
  // The request has ended by now, so neither the progress nor the error may reach its callbacks:
  // one report and the single 0.25 remain.
  Reply("OnProgress", "", "1");
  Reply("OnError", "", R"({"errCode": 2001})");
  EXPECT_EQ(download.reports, 1);
  EXPECT_EQ(download.result->ProductId(), "pet");
  EXPECT_THAT(download.progress, ElementsAre(0.25f));

  test::Outcome<std::vector<ProductInfosData>> infos;
  OrvantBrowser::GetProductInfos({"pet"}, infos.Options());
  // An error ends a request just as a success does, so the success sent after it is ignored.
  Reply("OnError", "", R"({"errCode": 3000, "errMsg": "no"})");
  Reply("OnSuccess", "get_products", "{}");
  EXPECT_EQ(infos.reports, 1);
  EXPECT_EQ(infos.code, 3000);

  std::string logged;
  OrvantBrowser::OrvantLogAction = [&](const std::string& json) { logged = json; };
  // A second browser object has to remove itself within a step, while the first stays and still
  // receives the host's messages under its name.
  Spawn(R"({"name": "Second", "components": [{"$type": "OrvantBrowserObject"}]})");
  Step();
  EXPECT_FALSE(SceneObject::Find("Second"));
  CallFromHost("[Orvant Browser]", "LogCallback", "{}");
  EXPECT_EQ(logged, "{}");
}

}  // namespace
}  // namespace quorva::packages
