/*
 * Breaks product updates in many ways and checks that the installed product is whole afterwards,
 * in its old version or its new one. FailureTest installs one version and publishes the next; a
 * test then spoils the answer, the network, the archive, the disk or a name, and most check the
 * failure with ExpectFailure and the way back with ExpectRecovery. The kill tests run the update
 * in another process on the same data folder, so the settings are closed here first. After a
 * restart they look at what is installed.
 */
#include <signal.h>

#include <cstdio>
#include <thread>

#include "packages/store/package_manager.h"
#include "platform/net/http.h"
#include "platform/storage/digest.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "platform/storage/zip.h"
#include "tests/support/packages/packages_test.h"

namespace quorva::packages {
namespace {

using namespace testing;
using namespace std::string_literals;
using samples::ProductPacker;
using samples::ServerAnswer;
using test::DownloadOutcome;
using enum QELPlatform;

constexpr VOPType kFile = VOPType::Miscellaneous;
constexpr int kBodySize = 100'000;

/// Version 1 of a product is installed, and the cloud has version 2.
class FailureTest : public test::PackagesTest {
 protected:
  FailureTest() {
    // Version 1 must be installed before version 2 is published, or there would be nothing to
    // update. From then on, expected describes version 2, which a successful update must leave.
    Install(SetVersion(1));
    record = SetVersion(2).Publish(cloudFolder.Path());
  }

  // Changes both objects, so an update has to replace the two of them. Version 1 has a body of b's
  // and "hat 1", version 2 a body of c's and "hat 2". Adding a name again replaces its old content
  // in the packer.
  ProductPacker& SetVersion(int version, int bodySize = kBodySize) {
    expected["body"] = std::string(bodySize, static_cast<char>('a' + version % 26));
    expected["hat"] = fmt::format("hat {}", version);
    return pet.Add(kFile, "body", expected["body"]).Add(kFile, "hat", expected["hat"]);
  }

  // Compares with the content read just before the update, so it works for whatever version is
  // installed. The cache is polled, since its clearing may come some frames after the outcome.
  void ExpectFailure(int code, std::string_view message) {
    const Files before = ContentOf(Installed("pet"));
    const DownloadOutcome outcome = Update(record);
    EXPECT_EQ(outcome.code, code);
    EXPECT_THAT(outcome.message, StartsWith(std::string(message)));
    EXPECT_TRUE(ContentOf(Installed("pet")) == before);
    // Nothing of the download stays in the cache.
    EXPECT_TRUE(StepUntil([&] { return std::filesystem::is_empty(dataFolder / "cache/downloads"); }));
  }

  // Publishes again because a test may have overwritten the archive in the cloud. The update must
  // then leave exactly what expected holds, so the failure may not have blocked later updates.
  void ExpectRecovery() {
    Spoil({});
    LimitDiskSpace(std::nullopt);
    EXPECT_TRUE(Update(pet.Publish(cloudFolder.Path())).result);
    EXPECT_TRUE(ContentOf(Installed("pet")) == expected);
  }

  std::filesystem::path Archive() const { return cloudFolder / "pet/files/0"; }

  ProductPacker pet{"pet"};
  Files expected;
  Shared<ProductInfoData> record;
};

TEST_F(FailureTest, ABadAnswerGivesItsCode) {
  // The last two answers arrive whole but with a content type that is refused for a file, so their
  // code differs from that of a failed request.
  const std::pair<std::function<void(ServerAnswer&)>, int> cases[] = {
      {[](ServerAnswer& answer) { answer.status = 404; }, 2005},
      {[](ServerAnswer& answer) { answer.status = 500; }, 2005},
      {[](ServerAnswer& answer) { answer.fault = ServerAnswer::Fault::HangUp; }, 2005},
      {[](ServerAnswer& answer) { answer.contentType = ServerAnswer::kJson; }, 2007},
      {[](ServerAnswer& answer) { answer.contentType = "text/html; charset=utf-8"; }, 2007},
  };
  // Recovery installs the published version, so the next round needs a newer one to have something
  // to download.
  int version = 2;
  for (const auto& [spoil, code] : cases) {
    SCOPED_TRACE(version);
    Spoil([&spoil](const auto&, ServerAnswer& answer) { spoil(answer); });
    ExpectFailure(code, "File download error - ");
    ExpectRecovery();
    record = SetVersion(++version).Publish(cloudFolder.Path());
  }
}

TEST_F(FailureTest, ARefusedConnection) {
  // Nothing is expected to listen on port 1. A changed address is followed by a Restart, both here
  // and when it is put back.
  config.CustomUrl = "http://127.0.0.1:1";
  Restart();
  ExpectFailure(2005, "File download error - Server Request Error Type 2\n");
  config.CustomUrl = cloud.Url();
  Restart();
  ExpectRecovery();
}

TEST_F(FailureTest, AServerThatFallsSilent) {
  Spoil([](const auto&, ServerAnswer& answer) { answer.fault = ServerAnswer::Fault::Stall; });
  OrvantBrowser::Config->Timeout = 1;
  ExpectFailure(2000, "Connection Timeout\n");
  // Put back before the recovery, whose download could otherwise time out.
  OrvantBrowser::Config->Timeout = 60;
  ExpectRecovery();
}

TEST_F(FailureTest, LosingTheNetwork) {
  Spoil([](const auto&, ServerAnswer& answer) { answer.fault = ServerAnswer::Fault::Stall; });
  const DownloadOutcome outcome = Run([&](DownloadOptions options) {
    // The network is cut at the first progress above 0, so the loss falls in the middle of a
    // download. The stalled answer keeps that download from finishing first.
    options.onProgress = [](float progress) { SetNetworkReachable(progress == 0); };
    OrvantBrowser::DownloadOrUpdateProduct(record, Android, options);
  });
  EXPECT_EQ(outcome.code, 9999);
  EXPECT_THAT(outcome.message, StartsWith("Network disconnect\n"));
  SetNetworkReachable(true);
  ExpectRecovery();
}

TEST_F(FailureTest, ACorruptArchive) {
  Bytes archive = ReadFile(Archive());
  // One flipped bit at byte 50,000 leaves the length as it was, so just the content can give the
  // damage away.
  archive[kBodySize / 2] ^= 1;
  WriteFile(Archive(), archive);
  ExpectFailure(1002, "QEL unzip error");
  WriteFile(Archive(), "no archive at all");
  ExpectFailure(1002, "QEL unzip error");
  ExpectRecovery();
}

TEST_F(FailureTest, AClimbingArchive) {
  // Three ways out of the folder: straight up, up by way of a subfolder, and an absolute path.
  for (const std::string& name : {"../escaped"s, "a/../../escaped"s, (dataFolder / "orvant/qel/escaped").string()}) {
    ZipWriter archive(Archive());
    archive.Add(name, AsBytes("x"));
    archive.Finish();
    ExpectFailure(1002, "QEL unzip error");
    EXPECT_FALSE(std::filesystem::exists(Installed("escaped"))) << name;
  }
  ExpectRecovery();
}

TEST_F(FailureTest, AFullDisk) {
  // 50,000 bytes cannot hold the body of 100,000 even once. The 150,000 tried next hold it once
  // but not twice, as a download and as an unpacked object.
  LimitDiskSpace(kBodySize / 2);
  ExpectFailure(2010, "File Write Error (Disk full)");
  LimitDiskSpace(kBodySize * 3 / 2);
  ExpectFailure(2010, "File Write Error (Disk full)");
  EXPECT_TRUE(log.Contains("DiskFull"));
  ExpectRecovery();

  // Room for the download of one object, but not for its copy.
  expected["hat"] = std::string(1000, 'h');
  // The body is unchanged, so the hat is fetched alone: 1000 bytes to download and 1000 to copy,
  // against a limit of 1500.
  record = pet.Add(kFile, "hat", expected["hat"]).Publish(cloudFolder.Path());
  LimitDiskSpace(1500);
  ExpectFailure(2010, "File Write Error (Disk full)");
  EXPECT_THAT(TakeErrors(), ElementsAre("Disk Full"));
  ExpectRecovery();
}

TEST_F(FailureTest, AnUpdateMayBeKilledAtAnyMoment) {
  using Clock = std::chrono::steady_clock;
  constexpr int kMoments = 12;
  // The shell prints its process id and is then replaced by the updater, which keeps that id. A
  // kill therefore hits the updater and not a shell around it.
  const std::string command =
      fmt::format("echo $$; exec '{}' '{}' {} '{}' pet", UPDATER_PATH, dataFolder.Path().string(), cloud.Url(), kKey);
  const auto update = [&](std::optional<Clock::duration> killAfter) {
    Settings::Close();
    FILE* const updater = popen(command.c_str(), "r");
    // pclose waits for the process to end, so the data folder is free before the test goes on.
    // Until then the id cannot pass to another process, even if the update ends before the kill.
    const ScopeExit reap([&] { pclose(updater); });
    char line[32] = "";
    const auto next = [&] { return std::string(std::fgets(line, sizeof line, updater) ? Trim(line) : ""); };
    const pid_t id = std::stoi(next());
    EXPECT_EQ(next(), "updating");
    const Clock::time_point start = Clock::now();
    if (killAfter) {
      std::this_thread::sleep_for(*killAfter);
      kill(id, SIGKILL);
    } else {
      EXPECT_EQ(next(), "updated");
    }
    return Clock::now() - start;
  };

  // First whole updates, then updates of one object beside a larger one that stays.
  for (const int ballastSize : {0, 3'000'000}) {
    expected["ballast"] = std::string(ballastSize, '.');
    Install(pet.Add(kFile, "ballast", expected["ballast"]));
    SetVersion(3, 2'000'000).Publish(cloudFolder.Path());
    // An undisturbed update sets the scale: if it takes 240 ms, the kills come after 20, 40 and so
    // on up to 240 ms.
    const Clock::duration whole = update(std::nullopt);
    for (int moment = 1; moment <= kMoments; ++moment) {
      SetVersion(3 + moment, 2'000'000).Publish(cloudFolder.Path());
      update(whole * moment / kMoments);
      Restart();
      // The old and the new body have the same size, so this asks for a whole file, whichever
      // version it is.
      EXPECT_EQ(ReadFile(Installed("pet") / "body").size(), 2'000'000u);
      ExpectRecovery();
    }
  }
}

/// Kills the player at chosen points of its writing, and sees what the next start finds.
class KilledInstallTest : public FailureTest {
 protected:
  /// Twenty objects, all of which change from one version to the next.
  ProductPacker& Objects(ProductPacker& product, int version, int count = 20) {
    for (int i = 0; i < count; ++i) {
      product.Add(kFile, fmt::format("f{:02}", i), std::string(4000 + i, static_cast<char>('a' + version % 26)));
    }
    return product;
  }

  /// Brings the product up to date in a process of its own, which dies once it has written `limit` bytes or files.
  /// True if it lived to the end.
  bool UpdateInAnotherProcess(const std::string& pdId, std::string_view unit, std::uint64_t limit) {
    Settings::Close();
    const std::string command = fmt::format("exec '{}' '{}' {} '{}' {} {} {}", UPDATER_PATH, dataFolder.Path().string(),
                                            cloud.Url(), kKey, pdId, unit, limit);
    FILE* const updater = popen(command.c_str(), "r");
    std::string output;
    char line[64];
    while (std::fgets(line, sizeof line, updater)) output += line;
    // The other process must be gone before Restart opens the data folder again.
    pclose(updater);
    Restart();
    // "updating" does not contain "updated", so an update that merely began is not taken for a
    // finished one.
    return output.find("updated") != std::string::npos;
  }

  /// The registry's record and the product's folder agree: every object of the one is in the other with its digest,
  /// and nothing else is. A product that is not registered has no folder.
  void ExpectOneWholeVersion(const std::string& pdId) {
    const Shared<ProductInfoData> registered = PackageManager::GetPackageManager().GetPackageSilent(pdId);
    if (!registered) {
      EXPECT_FALSE(std::filesystem::exists(Installed(pdId)));
      return;
    }
    std::map<std::string, std::string> wanted, found;
    for (const VOPData& vop : registered->qelList.at(0).vopList) wanted[vop.vopFileName] = vop.hash;
    for (const auto& file : FilesIn(Installed(pdId))) found[file.filename()] = Sha256(ReadFile(file));
    // Comparing whole maps finds a missing file, an extra one and a changed one alike.
    EXPECT_EQ(found, wanted);
  }

  /// After any kill, the next update brings the whole new version.
  void ExpectUpdateTo(const Shared<ProductInfoData>& record, const std::string& pdId) {
    ASSERT_TRUE(Update(record).result);
    ExpectOneWholeVersion(pdId);
    const auto hashes = [](const ProductInfoData& product) {
      std::vector<std::string> digests;
      for (const VOPData& vop : product.qelList.at(0).vopList) digests.push_back(vop.hash);
      return digests;
    };
    // The check before this would also pass with the old version in place, so the digests are
    // compared with the new record too.
    EXPECT_EQ(hashes(*PackageManager::GetPackageManager().GetPackageSilent(pdId)), hashes(*record));
  }
};

TEST_F(KilledInstallTest, AWholeUpdateLeavesTheOldVersionOrTheNew) {
  ProductPacker many("many");
  Install(Objects(many, 1));
  // The objects hold 80,190 bytes together, so 80,200 is near the archive's size but not exact.
  const std::uint64_t archiveSize = 20 * 4010;
  // The archive arrives as one file, its twenty objects follow it into the stage, and then the journal.
  const std::vector<std::pair<std::string_view, std::uint64_t>> moments = {
      {"files", 1},  {"files", 2},  {"files", 6},  {"files", 11},          {"files", 20},
      {"files", 21}, {"files", 22}, {"bytes", 10}, {"bytes", archiveSize}, {"bytes", archiveSize * 3 / 2}};
  int version = 2;
  for (const auto& [unit, limit] : moments) {
    SCOPED_TRACE(fmt::format("killed after {} {}", limit, unit));
    const Shared<ProductInfoData> record = Objects(many, version++).Publish(cloudFolder.Path());
    // The process must really have died, as a limit that is not reached would test nothing. With
    // 11 files, the archive and ten objects are written; with 22, the journal is too.
    EXPECT_FALSE(UpdateInAnotherProcess("many", unit, limit));
    ExpectOneWholeVersion("many");
    EXPECT_TRUE(FilesIn(dataFolder / "cache/downloads").empty());
    ExpectUpdateTo(record, "many");
  }
}

TEST_F(KilledInstallTest, AnUpdateOfSomeObjectsLeavesTheOldVersionOrTheNew) {
  ProductPacker few("few");
  Install(Objects(few, 1, 12));
  TakeFetched();
  int version = 2;
  // Two downloads, their two copies into the stage, and the journal.
  for (const int files : {1, 2, 3, 4, 5}) {
    SCOPED_TRACE(fmt::format("killed after {} files", files));
    // Two of the twelve objects change, so these are fetched and the archive is not.
    few.Add(kFile, "f00", std::string(100, static_cast<char>('a' + version)))
        .Add(kFile, "f01", std::to_string(version));
    ++version;
    const Shared<ProductInfoData> record = few.Publish(cloudFolder.Path());
    EXPECT_FALSE(UpdateInAnotherProcess("few", "files", files));
    ExpectOneWholeVersion("few");
    ExpectUpdateTo(record, "few");
    EXPECT_THAT(TakeFetched(),
                Not(testing::Contains("0")));  // Neither the killed update nor the next took the archive.
  }
}

TEST_F(KilledInstallTest, AFirstInstallIsThereWholeOrNotAtAll) {
  ProductPacker fresh("fresh");
  const Shared<ProductInfoData> record = Objects(fresh, 1).Publish(cloudFolder.Path());
  // The rounds share one record, as nothing may be installed in between. 22 has to come last: the
  // journal is written by then, and the next start may complete the install.
  for (const int files : {1, 2, 11, 21, 22}) {
    SCOPED_TRACE(fmt::format("killed after {} files", files));
    EXPECT_FALSE(UpdateInAnotherProcess("fresh", "files", files));
    ExpectOneWholeVersion("fresh");
    if (files < 22) {
      EXPECT_FALSE(PackageManager::GetPackageManager().GetPackageSilent("fresh"));
    }
  }
  ExpectUpdateTo(record, "fresh");
}

TEST_F(FailureTest, AnArchiveMustHoldExactlyTheObjectsOfItsRecord) {
  // Replaces the archive in the cloud but not the record, so that the two can disagree.
  const auto rewrite = [&](const std::vector<std::pair<std::string, std::string>>& entries) {
    ZipWriter archive(Archive());
    for (const auto& [name, content] : entries) archive.Add(name, AsBytes(content));
    archive.Finish();
  };
  // A damaged second entry: the first must not stay behind from the new version.
  Bytes archive = ReadFile(Archive());
  const std::string hat = expected["hat"];
  // Looks for the content "hat 2", which the entry's name "hat" alone does not match.
  const auto at = std::search(archive.begin(), archive.end(), hat.begin(), hat.end());
  ASSERT_NE(at, archive.end());
  *at ^= 1;
  WriteFile(Archive(), archive);
  ExpectFailure(1002, "QEL unzip error");

  rewrite({{"body", expected["body"]}});
  ExpectFailure(1002, "QEL unzip error");
  rewrite({{"body", expected["body"]}, {"hat", expected["hat"] + "!"}});
  ExpectFailure(1002, "QEL unzip error");
  // The same name twice: the second entry is renamed in place, in its header and in the directory.
  rewrite({{"body", expected["body"]}, {"hat", expected["hat"]}, {"hau", "impostor"}});
  archive = ReadFile(Archive());
  // A renamed entry no longer matches, so the search moves on until none is left. The new name is
  // as long as the old, so nothing in the archive shifts.
  for (auto name = archive.begin(); (name = std::search(name, archive.end(), "hau", "hau" + 3)) != archive.end();)
    *(name + 2) = 't';
  WriteFile(Archive(), archive);
  ExpectFailure(1002, "QEL unzip error");

  // An entry larger than its record says is refused before it takes the disk.
  rewrite({{"body", std::string(3 * kBodySize, 'x')}, {"hat", expected["hat"]}});
  // The entry's 300,000 bytes do not fit into 200,000. Writing them would end in 2010, the code
  // for a full disk, so 1002 shows an earlier refusal.
  LimitDiskSpace(kBodySize * 2);
  ExpectFailure(1002, "QEL unzip error");
  LimitDiskSpace(std::nullopt);

  // An entry that the record does not list is left out.
  rewrite({{"body", expected["body"]}, {"hat", expected["hat"]}, {"stowaway", "x"}});
  ASSERT_TRUE(Update(record).result);
  EXPECT_TRUE(ContentOf(Installed("pet")) == expected);
}

TEST_F(FailureTest, NoNameLeadsOutOfItsFolder) {
  // Lies one level above the products' folder, where "../bystander" would lead.
  const std::filesystem::path bystander = dataFolder.Write("orvant/bystander", "safe");
  // Forgets earlier requests, since the loop must cause none: a bad name is refused before the
  // cloud is asked.
  TakeRequests();

  // The suffix s matters for the name with a zero byte: a plain literal would be cut to "pet",
  // which is a valid name.
  for (const std::string& name : {""s, "."s, ".."s, "../bystander"s, "a\\b"s, "pet\0x"s, bystander.string()}) {
    SCOPED_TRACE(name);
    const Shared<ProductInfoData> badId = ProductInfoData::Clone(*record);
    badId->pdId = name;
    EXPECT_EQ(Update(badId).code, 1002);
    const Shared<ProductInfoData> badFile = ProductInfoData::Clone(*record);
    badFile->qelList[0].vopList[1].vopFileName = name;
    EXPECT_EQ(Update(badFile).code, 1002);
    EXPECT_EQ(
        Run([&](auto options) { OrvantBrowser::DownloadProduct(badFile, std::vector{"2"s}, Android, options); }).code,
        1002);
    EXPECT_EQ(Run([&](auto options) { OrvantBrowser::DownloadProduct("pet", name, Android, options); }).code, 1002);
    EXPECT_EQ(Run([&](auto options) { OrvantBrowser::DownloadOrUpdateProduct(name, Android, options); }).code, 1002);
    EXPECT_FALSE(QEL::Open(*badFile, "android.qel", Installed("pet")));
    if (!name.empty()) {
      EXPECT_EQ(Update(record, name).code, 1002);
    }

    // The bad record is put into the registry directly, past the checks on downloading, so that
    // lookup, deletion and cleaning meet it too.
    PackageManager::GetPackageManager().InsertPackage(badId);
    EXPECT_FALSE(OrvantBrowser::GetLocalQEL(name));
    EXPECT_FALSE(OrvantBrowser::GetLocalQEL(Installed(""), name, Android));
    EXPECT_FALSE(OrvantBrowser::GetLocalVersionedQEL("pet", name, Android));
    // Nothing is checked at once for the deletions. Whether one reached too far shows after the
    // loop, when the bystander must still be readable and pet must still have its two objects.
    OrvantBrowser::DeleteProduct(name);
    OrvantBrowser::DeleteProduct("pet", name);
    badId->accessTime = "01/01/2000 00:00:00";
    OrvantBrowser::CleanProduct(1);
  }
  EXPECT_THAT(TakeRequests(), IsEmpty());

  Restart();
  EXPECT_EQ(ReadTextFile(bystander), "safe");
  EXPECT_EQ(ContentOf(Installed("pet")).size(), 2u);
}

}  // namespace
}  // namespace quorva::packages
