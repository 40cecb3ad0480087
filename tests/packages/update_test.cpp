/*
 * Publishes products to a test cloud, installs and updates them, and checks which files are
 * fetched, what lies in the data folder and what is registered. A test changes `pet`, publishes it
 * and runs a download, whose result, code and progress come back as a DownloadOutcome. TakeFetched
 * then gives the file sequences fetched since it was last called, where 0 is the archive of the
 * whole product. The method logs tell which road the library took, and Restart shows what the
 * stored registry alone brings back.
 */
#include <deque>
#include <future>

#include "packages/backends/portable/product_files.h"
#include "packages/backends/update_list.h"
#include "packages/static_coroutine.h"
#include "packages/store/package_manager.h"
#include "platform/reflect/json.h"
#include "platform/scene/background.h"
#include "platform/storage/files.h"
#include "tests/support/packages/packages_test.h"

namespace quorva::packages {
namespace {

using namespace testing;
using samples::ProductPacker;
using test::DownloadOutcome;
using enum QELPlatform;

constexpr VOPType kFile = VOPType::Miscellaneous;

class UpdateTest : public test::PackagesTest {
 protected:
  UpdateTest() {
    // The order of the calls gives the sequences: body is 1, hat 2 and bark 3. The body makes up
    // nearly all of the size, so replacing it means the archive, while the small objects are
    // fetched one by one.
    pet.Add(kFile, "body", big).Add(kFile, "hat", "hat 1").Add(kFile, "bark", "bark 1");
    OrvantBrowser::OrvantLogAction = [this](const std::string& json) { methodLogs.push_back(Json::Parse(json)); };
  }

  Shared<ProductInfoData> Publish() { return pet.Publish(cloudFolder.Path()); }
  // A method must have been logged before this is called, since back() on an empty vector is
  // undefined.
  std::string LastRoad() const { return methodLogs.back()["requestType"].AsString(); }

  DownloadOutcome UpdateObject(const std::string& name) {
    return Run([&](auto options) { OrvantBrowser::DownloadOrUpdateVOP("pet", name, Android, options); });
  }

  // The record must have an Android package. An object that the package does not list gives
  // "absent".
  static std::string VersionOf(const Shared<ProductInfoData>& record, const char* name) {
    const VOPData* const vop = record->FindPackage("android.qel")->FindObject(name);
    return vop ? vop->vopVer : "absent";
  }

  const std::string big = std::string(5000, 'b');
  ProductPacker pet{"pet", "The pet"};
  std::vector<Json> methodLogs;
};

TEST_F(UpdateTest, AProductIsInstalledUpdatedKeptAcrossARestartAndDeleted) {
  const DownloadOutcome first = Update(Publish());
  EXPECT_THAT(TakeFetched(), ElementsAre("0"));
  EXPECT_EQ(first.result->GetPath(), Installed("pet"));
  EXPECT_EQ(first.progress.back(), 1);
  EXPECT_TRUE(std::ranges::is_sorted(first.progress));
  EXPECT_EQ(ContentOf(Installed("pet")), (Files{{"body", big}, {"hat", "hat 1"}, {"bark", "bark 1"}}));
  EXPECT_THAT(FilesIn(dataFolder / "cache"), IsEmpty());
  EXPECT_EQ(LastRoad(), "New QEL");
  EXPECT_EQ(methodLogs.back()["originUrl"].AsString(), cloud.Url() + "/api/app/product/file.do");
  // The address is logged without its query, so no question mark may appear anywhere in the entry.
  EXPECT_THAT(methodLogs.back().Dump(), Not(HasSubstr("?")));

  EXPECT_THAT(Update(Publish()).progress, ElementsAre(1));
  EXPECT_THAT(TakeFetched(), IsEmpty());
  EXPECT_EQ(LastRoad(), "Load local QEL");

  pet.Add(kFile, "hat", "hat 2").Remove("bark").Add(kFile, "ball", "ball 1");
  const auto pending =
      OrvantBrowser::GetUpdateVOPList(Publish(), OrvantBrowser::GetLocalProductInfoData("pet"), Android);
  // The new hat has 5 bytes and the ball 6, which makes 11. The unchanged body and the removed
  // bark add nothing.
  EXPECT_EQ(TotalSize(*pending), 11);
  Install(pet);
  // The ball has moved up to sequence 3, which was the bark's.
  EXPECT_THAT(TakeFetched(), ElementsAre("2", "3"));
  EXPECT_EQ(ContentOf(Installed("pet")), (Files{{"body", big}, {"hat", "hat 2"}, {"ball", "ball 1"}}));
  EXPECT_EQ(LastRoad(), "Update QEL");
  EXPECT_EQ(methodLogs.back()["qelFileSize"].AsInteger(), 11);

  Install(pet.Add(kFile, "body", big + "2"));
  // The body alone, at 5001 bytes, is above seven tenths of the archive's size, so the archive is
  // fetched although one object changed.
  EXPECT_THAT(TakeFetched(), ElementsAre("0"));
  EXPECT_EQ(ReadTextFile(Installed("pet") / "body"), big + "2");

  Restart();
  EXPECT_EQ(OrvantBrowser::GetLocalQEL("pet")->VOPS().size(), 3u);
  EXPECT_EQ(OrvantBrowser::GetLocalQELByName("The pet", Android)->ProductId(), "pet");
  EXPECT_FALSE(OrvantBrowser::GetLocalQEL("pet", iOS));
  EXPECT_THAT(*OrvantBrowser::GetLocalQELNames(), ElementsAre("The pet"));

  OrvantBrowser::DeleteProduct("pet");
  EXPECT_FALSE(std::filesystem::exists(Installed("pet")));
  EXPECT_THAT(OrvantBrowser::GetLocalProductIds(), IsEmpty());
}

TEST(UpdateRule, PrefersTheArchiveAboveSevenTenthsOfItsSizeOrTenObjects) {
  // `size` is that of each object, not of all together: prefers(11, 1, 1000) stands for 11 bytes
  // in 11 objects.
  const auto prefers = [](int count, int size, int archiveSize) {
    return PrefersArchive(std::vector<VOPData>(count, {.vopFileSize = size}), {.qelFileSize = archiveSize});
  };
  // Both bounds are exclusive: 700 of 1000 and 10 objects still go one by one, while 701 or 11
  // take the archive. Against an archive size of 0 a single byte is enough, but 0 bytes are not.
  EXPECT_FALSE(prefers(1, 700, 1000));
  EXPECT_TRUE(prefers(1, 701, 1000));
  EXPECT_FALSE(prefers(10, 1, 1000));
  EXPECT_TRUE(prefers(11, 1, 1000));
  EXPECT_TRUE(prefers(1, 1, 0));
  EXPECT_FALSE(prefers(1, 0, 0));
  // The two sizes add up to 4,000,000,000, which a signed 32-bit sum cannot hold.
  EXPECT_TRUE(prefers(2, 2'000'000'000, 2'000'000'000));
}

TEST_F(UpdateTest, AMissingFileIsFetchedOnceAndUnderItsCurrentSequence) {
  Install(pet);
  TakeFetched();
  std::filesystem::remove(Installed("pet") / "hat");
  std::filesystem::remove(Installed("pet") / "bark");

  // The hat is both changed and missing, and the two swap their sequences.
  Install(pet.Remove("hat").Add(kFile, "hat", "hat 2"));
  // The bark is now 2 and the hat 3. Fetching the bark under its old sequence 3 would bring the
  // hat's content instead.
  EXPECT_THAT(TakeFetched(), ElementsAre("2", "3"));
  EXPECT_EQ(ContentOf(Installed("pet")), (Files{{"body", big}, {"hat", "hat 2"}, {"bark", "bark 1"}}));
}

TEST_F(UpdateTest, AProductWhoseFolderHasGoneIsInstalledAgain) {
  Install(pet);
  std::filesystem::remove_all(Installed("pet"));
  // A record without its folder counts as not installed, so the next install brings all three
  // files and not just what changed.
  EXPECT_FALSE(OrvantBrowser::GetLocalProductInfoData("pet"));
  Install(pet);
  EXPECT_EQ(ContentOf(Installed("pet")).size(), 3u);
}

TEST_F(UpdateTest, ATaggedProductKeepsItsFolder) {
  // The tag becomes part of the folder name. After the restart the product is found by its plain
  // id, so the folder must come from the stored record.
  EXPECT_EQ(Install(pet, "dev")->GetPath(), Installed("pet_dev"));
  EXPECT_EQ(Install(pet, "dev")->GetPath(), Installed("pet_dev"));
  Restart();
  EXPECT_EQ(OrvantBrowser::GetLocalQEL("pet")->GetPath(), Installed("pet_dev"));

  // Under another tag, the changed object alone would make a package of one file.
  EXPECT_EQ(ContentOf(Install(pet.Add(kFile, "hat", "hat 2"), "beta")->GetPath()).size(), 3u);

  OrvantBrowser::DeleteProduct("pet");
  EXPECT_FALSE(OrvantBrowser::GetLocalQEL("pet"));
  EXPECT_TRUE(std::filesystem::exists(Installed("pet_beta")));
}

TEST_F(UpdateTest, AnInstallCutShortByTheQuitStillPlacesItsFilesAndTheNextStartRegistersThem) {
  // Every worker waits, so that the install's files are placed only after its task has been stopped.
  std::promise<void> quit;
  const std::shared_future<void> quitting = quit.get_future().share();
  // Eight waiting jobs occupy the workers, which holds only as long as the pool has no more than
  // eight.
  for (int i = 0; i < 8; ++i) RunInBackground([quitting] { quitting.wait(); });
  bool released = false;
  // Runs by hand and again at the end of the scope. The exchange makes the second call do nothing,
  // since setting the promise twice would throw.
  const auto release = [&] { std::exchange(released, true) ? void() : quit.set_value(); };
  const ScopeExit unblock(release);  // The scene waits for its workers when it goes, also after a failure.
  const Shared<ProductInfoData> record = Publish();
  const QELData entry = *record->FindPackage("android.qel");
  DownloadOutcome outcome;
  OrvantBrowser::DownloadOrUpdateProduct(record, Android, outcome.Options());

  // A folder that an install is writing keeps the files that its entry does not list.
  std::filesystem::create_directories(Installed("pet"));
  // Tells when the install has begun to write: until then the cleanup removes the stray file, and
  // once the file survives, the folder belongs to the install.
  const auto installing = [&] {
    WriteFile(Installed("pet") / "stray", AsBytes("x"));
    DeleteMissingVOP(Installed("pet"), entry);
    return std::filesystem::exists(Installed("pet") / "stray");
  };
  ASSERT_TRUE(StepUntil(installing));
  DestroyImmediate(StaticCoroutine::Instance()->Owner());  // As the player's quit does: the library's tasks stop.
  // The workers may go on only now that the tasks are gone. Released earlier, the install could
  // finish normally and the test would prove nothing.
  release();
  Restart();
  // A stopped update calls neither of its callbacks.
  EXPECT_EQ(outcome.reports, 0);
  ASSERT_TRUE(OrvantBrowser::GetLocalQEL("pet"));
  EXPECT_EQ(ContentOf(Installed("pet")), (Files{{"body", big}, {"hat", "hat 1"}, {"bark", "bark 1"}}));
}

TEST_F(UpdateTest, TwoUpdatesOfOneProductMayRunAtOnce) {
  Install(pet);
  pet.Add(kFile, "body", std::string(4'000'000, 'x'));
  const Shared<ProductInfoData> record = Publish();

  // One more update starts in every frame of the first, so that some find its files half written.
  std::deque<DownloadOutcome> outcomes;
  ASSERT_TRUE(StepUntil([&] {
    // Starts at most 30 updates, and none once the first has reported.
    if (outcomes.size() < 30 && (outcomes.empty() || outcomes.front().reports == 0)) {
      // Each update gets a clone, so that they do not share one record object.
      OrvantBrowser::DownloadOrUpdateProduct(ProductInfoData::Clone(*record), Android,
                                             outcomes.emplace_back().Options());
    }
    return std::ranges::all_of(outcomes, &DownloadOutcome::reports);
  }));
  for (const DownloadOutcome& outcome : outcomes) EXPECT_TRUE(outcome.result) << outcome.message;
}

TEST_F(UpdateTest, AFixedVersionLivesBesideTheCurrentOne) {
  pet.PublishVersion(cloudFolder.Path(), "7");
  Install(pet.Add(kFile, "hat", "hat 2"));
  TakeFetched();

  const auto installSeven = [](auto options) { OrvantBrowser::DownloadOrUpdateProduct("pet", "7", Android, options); };
  // A fixed version lives under pet@7 whichever tag the call carries, so the later call without
  // dev finds it and fetches nothing.
  EXPECT_EQ(Run(installSeven, "dev").result->GetPath(), Installed("pet@7"));
  EXPECT_THAT(TakeFetched(), ElementsAre("0"));
  Restart();
  EXPECT_EQ(Run(installSeven).result->ProductId(), "pet@7");
  EXPECT_THAT(TakeFetched(), IsEmpty());
  EXPECT_EQ(ReadTextFile(OrvantBrowser::GetLocalVersionedQEL("pet", "7", Android)->GetPath() / "hat"), "hat 1");

  OrvantBrowser::DeleteProduct("pet", "7");
  EXPECT_THAT(OrvantBrowser::GetLocalProductIds(), ElementsAre("pet"));
  EXPECT_FALSE(std::filesystem::exists(Installed("pet@7")));
}

TEST_F(UpdateTest, OneObjectIsBroughtUpToDateAndTheOthersKeepTheirVersions) {
  const Shared<ProductInfoData> first = Publish();
  EXPECT_EQ(UpdateObject("hat").result->VOPS().size(), 1u);
  EXPECT_EQ(LastRoad(), "New VOP");
  // A call without a name brings the main object, here the body.
  EXPECT_EQ(Run([](auto options) { OrvantBrowser::DownloadOrUpdateVOP("pet", Android, options); })
                .result->GetMainVOP()
                ->Name(),
            "body");
  // The sequences are not in the order of the calls: the hat, 2, was asked for before the body, 1.
  EXPECT_THAT(TakeFetched(), ElementsAre("1", "2"));

  pet.Add(kFile, "hat", "hat 2").Add(kFile, "body", "body 2");
  const Shared<ProductInfoData> second = Publish();
  UpdateObject("hat");
  EXPECT_EQ(LastRoad(), "Update VOP");
  UpdateObject("hat");
  EXPECT_EQ(LastRoad(), "Load local VOP");
  EXPECT_THAT(TakeFetched(), ElementsAre("2"));

  const Shared<ProductInfoData> local = OrvantBrowser::GetLocalProductInfoData("pet");
  EXPECT_EQ(VersionOf(local, "hat"), VersionOf(second, "hat"));
  // The body has changed in the cloud too, but its entry must keep the version that is on the
  // disk, or a later update would take the old file for current.
  EXPECT_EQ(VersionOf(local, "body"), VersionOf(first, "body"));
  EXPECT_EQ(VersionOf(local, "bark"), "absent");
  EXPECT_EQ(UpdateObject("tail").code, 1003);
}

TEST_F(UpdateTest, ObjectsThatDidNotArriveAreNotRegistered) {
  const Shared<ProductInfoData> first = Publish();
  Install(pet);
  pet.Add(kFile, "hat", "hat 2").Add(kFile, "bark", "bark 2");
  // Fails just the requests for sequence 2, the hat, so the bark of the same update still arrives.
  Spoil([](const auto& request, auto& answer) {
    if (request.Param("fileSeq") == "2") answer.status = 500;
  });

  // The bark finishes last, since it still has to be copied when the hat has failed.
  EXPECT_EQ(Update(Publish()).code, 2005);
  EXPECT_EQ(methodLogs.back()["errorCode"].AsInteger(), 2005);
  EXPECT_EQ(UpdateObject("hat").code, 2005);
  Restart();
  // The entry still has the old version of the hat. With the new one registered, the next update
  // would not fetch the file that never came.
  EXPECT_EQ(VersionOf(OrvantBrowser::GetLocalProductInfoData("pet"), "hat"), VersionOf(first, "hat"));

  Spoil({});
  EXPECT_EQ(ContentOf(Install(pet)->GetPath()), (Files{{"body", big}, {"hat", "hat 2"}, {"bark", "bark 2"}}));
}

TEST_F(UpdateTest, EveryListOfSequencesGetsAReport) {
  const auto fetch = [&](std::vector<std::string> fileSeqs) {
    return Run([&](auto options) { OrvantBrowser::DownloadProduct(Publish(), fileSeqs, Android, options); });
  };
  EXPECT_EQ(fetch({}).code, 1003);
  // One unknown sequence refuses the whole list, so the known 2 is not fetched either.
  EXPECT_EQ(fetch({"2", "99"}).code, 1003);
  EXPECT_THAT(TakeFetched(), IsEmpty());
  // The repeated 2 is fetched once, and the progress must still reach 1.
  EXPECT_EQ(fetch({"2", "3", "2"}).progress.back(), 1);
  EXPECT_THAT(TakeFetched(), ElementsAre("2", "3"));
}

TEST_F(UpdateTest, ARecordThatAllowsNoDownloadIsRefused) {
  const Shared<ProductInfoData> record = Publish();
  EXPECT_EQ(Run([&](auto options) { OrvantBrowser::DownloadOrUpdateProduct(record, iOS, options); }).code, 1001);
  EXPECT_EQ(LastRoad(), "New QEL");
  EXPECT_EQ(Run([&](auto options) { OrvantBrowser::DownloadProduct("pet", iOS, options); }).code, 1001);
  // A platform that the cloud's record lacks throws, but a missing local record only gives an
  // empty result.
  EXPECT_THROW(OrvantBrowser::GetUpdateVOPList(record, record, iOS), Error);
  EXPECT_FALSE(OrvantBrowser::GetUpdateVOPList(record, nullptr, Android));

  const DownloadOutcome unknown =
      Run([](auto options) { OrvantBrowser::DownloadOrUpdateProduct("cat", Android, options); });
  EXPECT_EQ(unknown.code, 404);
  EXPECT_EQ(unknown.message, "Server has returned fail code");
  EXPECT_EQ(LastRoad(), "GetProductInfo");

  // This changes the record that the checks above use, so it comes last.
  record->fileID.clear();
  EXPECT_EQ(Update(record).message, "File Id has not been found");
}

TEST_F(UpdateTest, ObjectsAreCheckedAndMeasuredAgainstTheCloud) {
  Install(pet);
  pet.Add(kFile, "hat", "a new hat").Add(kFile, "ball", "ball");
  Publish();

  // Only one of the two callbacks is expected to answer. The word tells which one it was, and the
  // number is the object's size in the cloud, 9 for "a new hat".
  const auto check = [&](const char* name) {
    std::string answer;
    OrvantBrowser::CheckVOPUpdate(
        "pet", name, Android, [&](int size) { answer = fmt::format("update {}", size); },
        [&](int size) { answer = fmt::format("current {}", size); });
    EXPECT_TRUE(StepUntil([&] { return !answer.empty(); }));
    return answer;
  };
  EXPECT_EQ(check("bark"), "current 6");
  EXPECT_EQ(check("hat"), "update 9");
  EXPECT_EQ(check("ball"), "update 4");
  // A check does more than ask: the ball, which was not installed, now lies in the product's
  // folder.
  EXPECT_EQ(ReadTextFile(Installed("pet") / "ball"), "ball");

  const auto measure = [&](const char* name, QELPlatform platform) {
    return Run<int>([&](auto options) {
      OrvantBrowser::GetServerVOPSize("pet", name, platform, options.onComplete, options.onError);
    });
  };
  EXPECT_EQ(measure("hat", Android).result, 9);
  EXPECT_EQ(measure("tail", Android).message, "VOP is missing");
  EXPECT_EQ(measure("hat", iOS).message, "QEL is missing");
}

TEST_F(UpdateTest, ProductsExpireAfterWholeDaysWithoutUse) {
  constexpr std::int64_t kHour = 3600 * 1000;
  const std::int64_t start = Time::UnixMilliseconds();
  Install(pet);
  Install(ProductPacker("cat").Add(kFile, "a", "a"), "dev");
  Install(ProductPacker("dog").Add(kFile, "a", "a"));
  // The installs stamp their records somewhere between start and end. So 71 hours after start is
  // less than three days for each of them, and 72 hours after end is at least three.
  const std::int64_t end = Time::UnixMilliseconds();

  Time::SetUnixMilliseconds(start + 71 * kHour);
  // An integer here means days without use, while a string, as in DeleteProduct("pet", "7"), names
  // a fixed version.
  OrvantBrowser::DeleteProduct("pet", 3);
  OrvantBrowser::CleanProduct(3);
  // This lookup counts as a use and renews the dog's stamp, which is why only the dog outlives the
  // second CleanProduct(3). Listing the ids renews nothing.
  EXPECT_TRUE(OrvantBrowser::GetLocalQEL("dog"));
  EXPECT_THAT(OrvantBrowser::GetLocalProductIds(), SizeIs(3));

  Time::SetUnixMilliseconds(end + 72 * kHour);
  OrvantBrowser::DeleteProduct("pet", 3);
  EXPECT_THAT(OrvantBrowser::GetLocalProductIds(), ElementsAre("cat", "dog"));
  OrvantBrowser::CleanProduct(3);
  Restart();
  EXPECT_THAT(FoldersIn(Installed("")), ElementsAre(Installed("dog")));

  // Without a number of days all products go, whatever their last use, and so does the folder that
  // holds them.
  OrvantBrowser::CleanProduct();
  Restart();
  EXPECT_THAT(OrvantBrowser::GetLocalProductIds(), IsEmpty());
  EXPECT_FALSE(std::filesystem::exists(Installed("")));
}

}  // namespace
}  // namespace quorva::packages
