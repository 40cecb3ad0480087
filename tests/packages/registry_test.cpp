/*
 * Checks the registry of installed products: how it tells records apart, when it writes them to
 * the settings, and what it keeps of the stored JSON at a restart. Changes go through Registry(),
 * while Stored() reads the raw JSON that they left behind. Lookups are saved in a later frame, so
 * tests step the scene before they count writes. The last two tests use no fixture and look at the
 * copying and the JSON of a record alone.
 */
#include "packages/store/package_manager_unity.h"
#include "platform/reflect/type_builder.h"
#include "platform/storage/settings.h"
#include "tests/support/packages/packages_test.h"

namespace quorva::packages {
namespace {

using namespace testing;

// Each call makes a new object, so two records with the same pdId are still distinct.
Shared<ProductInfoData> Record(std::string pdId, std::string qelVer = "1") {
  return MakeShared<ProductInfoData>(
      ProductInfoData{.pdId = pdId, .qelList = {{.qelFileName = "Android.qel", .qelVer = qelVer}}});
}

class RegistryTest : public test::PackagesTest {
 protected:
  static IPackageManager& Registry() { return PackageManager::GetPackageManager(); }
  static std::string Stored() { return Settings::GetString(PackageManagerUnity::sKey); }
};

TEST_F(RegistryTest, RecordsHaveIdentity) {
  const auto a = Record("a");
  const auto b = Record("b");
  const auto newA = Record("a");
  for (const auto& record : {a, b, newA}) Registry().InsertPackage(record);
  EXPECT_THAT(Registry().GetProductList(), ElementsAre(b, newA));

  // The record to replace is found by identity, so a clone of b is unknown although its content is
  // equal.
  EXPECT_FALSE(Registry().UpdatePackage(ProductInfoData::Clone(*b), a));
  const auto sameVersion = Record("b");
  const auto otherVersion = Record("b", "2");
  EXPECT_FALSE(Registry().UpdatePackage(b, sameVersion, QELPlatform::iOS));
  // With an equal version for that platform the new record takes the old one's place. Another
  // version is added at the end, and a lookup by id gives the first of the two.
  EXPECT_TRUE(Registry().UpdatePackage(b, sameVersion, QELPlatform::Android));
  EXPECT_TRUE(Registry().UpdatePackage(sameVersion, otherVersion, QELPlatform::Android));
  EXPECT_THAT(Registry().GetProductList(), ElementsAre(sameVersion, newA, otherVersion));
  EXPECT_EQ(Registry().GetPackage("b", QELPlatform::Android), sameVersion);

  Registry().DeletePackage("b");
  Registry().InsertPackage(a, "3");
  EXPECT_THAT(OrvantBrowser::GetLocalProductIds(), ElementsAre("a", "a@3"));
}

TEST_F(RegistryTest, TheLookupsOfAFrameAreSavedOnceAndSilentOnesNever) {
  ProductInfoList products;
  for (int i = 0; i < 200; ++i) products.push_back(Record(std::to_string(i)));
  Registry().OverWritePackage(products);
  const std::uint64_t writes = Settings::WriteCount();

  Registry().GetPackageSilent("7");
  Step();
  EXPECT_EQ(Settings::WriteCount(), writes);
  for (const auto& product : products) Registry().GetPackage(product->pdId);
  Step(2);
  EXPECT_EQ(Settings::WriteCount(), writes + 1);
  EXPECT_THAT(Stored(), Not(HasSubstr(R"("accessTime":"")")));

  // Also when the player ends within the frame.
  Time::SetUnixMilliseconds(Time::UnixMilliseconds() + 3'600'000);
  const std::string stamp = Registry().GetPackage("7")->accessTime;
  // Ending the scene must write the pending stamp without another frame. The clock moved an hour
  // ahead so that this stamp differs from the one saved before.
  scene.reset();
  EXPECT_THAT(Stored(), HasSubstr(stamp));
}

TEST_F(RegistryTest, StartsFromWhatIsStored) {
  dataFolder.Write("orvant/qel/a/file", "");
  dataFolder.Write("orvant/qel/c_dev/file", "");
  // A record stays only if its folder exists: a has one, and c has c_dev because its serverTag is
  // part of the name. The null entry and b are dropped.
  Registry().Save(
      R"({"mProducts": [{"pdId": "a", "unknown": 1}, null, {"pdId": "b"}, {"pdId": "c", "serverTag": "dev"}]})");
  Restart();
  EXPECT_THAT(OrvantBrowser::GetLocalProductIds(), ElementsAre("a", "c"));
  EXPECT_THAT(Registry().GetPackageSilent("c")->accessTime, Not(IsEmpty()));

  // JSON that is cut short leaves an empty registry, which is written back.
  Registry().Save("{\"mProducts\": [");
  Restart();
  EXPECT_EQ(Stored(), R"({"mProducts":[]})");
}

TEST(ProductRecord, ACloneHasItsOwnPackagesAndJsonLeavesOutThePendingSize) {
  const auto original = Record("a");
  original->realFileSize = 5;
  const auto clone = ProductInfoData::Clone(*original);
  clone->qelList[0].qelVer.clear();
  clone->screenshotURLList->push_back({"shot"});
  // The packages are copied but the screenshot list is shared, so the shot added to the clone
  // turns up in the original's JSON below.
  EXPECT_EQ(original->qelList[0].qelVer, "1");
  EXPECT_EQ(clone->realFileSize, 5);

  const auto read = FromJson<ProductInfoData>(ToJson(original));
  EXPECT_EQ(read.screenshotURLList->at(0).url, "shot");
  EXPECT_EQ(read.realFileSize, 0);
}

TEST(ProductRecord, SizesPastTwoGigabytesAreRead) {
  const auto original = Record("a");
  original->fileSize = 3'000'000'000;
  original->qelList[0].qelFileSize = 5'000'000'000;
  // This size is 2^32 + 1 and would read back as 1 if cut to 32 bits.
  original->qelList[0].vopList.push_back({.vopFileSize = 4'294'967'297, .vopFileName = "huge"});
  const auto read = FromJson<ProductInfoData>(ToJson(original));
  EXPECT_EQ(read.fileSize, 3'000'000'000);
  EXPECT_EQ(read.qelList[0].qelFileSize, 5'000'000'000);
  EXPECT_EQ(read.qelList[0].vopList.back().vopFileSize, 4'294'967'297);
}

}  // namespace
}  // namespace quorva::packages
