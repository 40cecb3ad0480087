#include <signal.h>

#include <cstdio>
#include <thread>

#include "packages/store/package_manager.h"
#include "platform/net/http.h"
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
    Install(SetVersion(1));
    record = SetVersion(2).Publish(cloudFolder.Path());
  }

  ProductPacker& SetVersion(int version, int bodySize = kBodySize) {
    expected["body"] = std::string(bodySize, static_cast<char>('a' + version % 26));
    expected["hat"] = fmt::format("hat {}", version);
    return pet.Add(kFile, "body", expected["body"]).Add(kFile, "hat", expected["hat"]);
  }

  void ExpectFailure(int code, std::string_view message) {
    const Files before = ContentOf(Installed("pet"));
    const DownloadOutcome outcome = Update(record);
    EXPECT_EQ(outcome.code, code);
    EXPECT_THAT(outcome.message, StartsWith(std::string(message)));
    EXPECT_TRUE(ContentOf(Installed("pet")) == before);
  }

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
  const std::pair<std::function<void(ServerAnswer&)>, int> cases[] = {
      {[](ServerAnswer& answer) { answer.status = 404; }, 2005},
      {[](ServerAnswer& answer) { answer.status = 500; }, 2005},
      {[](ServerAnswer& answer) { answer.fault = ServerAnswer::Fault::HangUp; }, 2005},
      {[](ServerAnswer& answer) { answer.contentType = ServerAnswer::kJson; }, 2007},
      {[](ServerAnswer& answer) { answer.contentType = "text/html; charset=utf-8"; }, 2007},
  };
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
  OrvantBrowser::Config->Timeout = 60;
  ExpectRecovery();
}

TEST_F(FailureTest, LosingTheNetwork) {
  Spoil([](const auto&, ServerAnswer& answer) { answer.fault = ServerAnswer::Fault::Stall; });
  const DownloadOutcome outcome = Run([&](DownloadOptions options) {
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
  archive[kBodySize / 2] ^= 1;
  WriteFile(Archive(), archive);
  ExpectFailure(1002, "QEL unzip error");
  WriteFile(Archive(), "no archive at all");
  ExpectFailure(1002, "QEL unzip error");
  ExpectRecovery();
}

TEST_F(FailureTest, AClimbingArchive) {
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
  LimitDiskSpace(kBodySize / 2);
  ExpectFailure(2010, "File Write Error (Disk full)");
  LimitDiskSpace(kBodySize * 3 / 2);
  ExpectFailure(2010, "File Write Error (Disk full)");
  EXPECT_TRUE(log.Contains("DiskFull"));
  ExpectRecovery();

  // Room for the download of one object, but not for its copy.
  expected["hat"] = std::string(1000, 'h');
  record = pet.Add(kFile, "hat", expected["hat"]).Publish(cloudFolder.Path());
  LimitDiskSpace(1500);
  ExpectFailure(2010, "File Write Error (Disk full)");
  EXPECT_THAT(TakeErrors(), ElementsAre("Disk Full"));
  ExpectRecovery();
}

TEST_F(FailureTest, AnUpdateMayBeKilledAtAnyMoment) {
  using Clock = std::chrono::steady_clock;
  constexpr int kMoments = 12;
  const std::string command =
      fmt::format("echo $$; exec '{}' '{}' {} '{}' pet", UPDATER_PATH, dataFolder.Path().string(), cloud.Url(), kKey);
  const auto update = [&](std::optional<Clock::duration> killAfter) {
    Settings::Close();
    FILE* const updater = popen(command.c_str(), "r");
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
    const Clock::duration whole = update(std::nullopt);
    for (int moment = 1; moment <= kMoments; ++moment) {
      SetVersion(3 + moment, 2'000'000).Publish(cloudFolder.Path());
      update(whole * moment / kMoments);
      Restart();
      EXPECT_EQ(ReadFile(Installed("pet") / "body").size(), 2'000'000u);
      ExpectRecovery();
    }
  }
}

TEST_F(FailureTest, NoNameLeadsOutOfItsFolder) {
  const std::filesystem::path bystander = dataFolder.Write("orvant/bystander", "safe");
  TakeRequests();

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

    PackageManager::GetPackageManager().InsertPackage(badId);
    EXPECT_FALSE(OrvantBrowser::GetLocalQEL(name));
    EXPECT_FALSE(OrvantBrowser::GetLocalQEL(Installed(""), name, Android));
    EXPECT_FALSE(OrvantBrowser::GetLocalVersionedQEL("pet", name, Android));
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
