/*
 * Writes zip archives and reads them back, whole, cut short and damaged. The fixture builds one
 * archive for each test, with a stored text, an empty entry and a large file taken from the disk.
 * The tests then open it from its path or from its bytes in memory, and both ways must behave
 * alike.
 */
#include "platform/storage/zip.h"

#include <gmock/gmock.h>

#include "tests/support/temp_folder.h"

namespace quorva {
namespace {

using namespace testing;

class ZipTest : public Test {
 protected:
  ZipTest() {
    WriteFile(temp.Path() / "large", large);
    ZipWriter writer(archive);
    writer.Add("z.txt", AsBytes("stored text"), ZipWriter::Method::Store);
    writer.Add("a/empty", {});
    writer.AddFile("큰", temp.Path() / "large");
    // The directory that lists a zip's entries stands at its end, so the archive can be read only
    // once this is done.
    writer.Finish();
  }

  // Must stay the first member: `archive` is initialised from its path.
  test::TempFolder temp;
  const std::filesystem::path archive = temp.Path() / "out/test.zip";
  const Bytes large = Bytes(1'000'000, 7);
};

TEST_F(ZipTest, EntriesComeBackInOrderFromFileAndMemory) {
  for (const ZipReader& reader : {ZipReader(archive), ZipReader(ReadFile(archive))}) {
    EXPECT_THAT(reader.Names(), ElementsAre("z.txt", "a/empty", "큰"));
    EXPECT_THAT(reader.Read("a/empty"), IsEmpty());
    reader.Extract("큰", temp.Path() / "copy");
    EXPECT_EQ(ReadFile(temp.Path() / "copy"), large);
    EXPECT_FALSE(reader.Contains("Z.txt"));
    EXPECT_THAT([&] { reader.Read("absent"); }, ThrowsMessage<Error>(HasSubstr("absent")));
  }
}

TEST_F(ZipTest, ATruncatedArchiveIsRefused) {
  const Bytes whole = ReadFile(archive);
  // Even one missing byte has to be noticed. `whole` was read beforehand, so overwriting the
  // archive in one round does not shorten the next.
  for (const size_t size : {size_t{0}, size_t{3}, whole.size() / 2, whole.size() - 1}) {
    const Bytes cut(whole.begin(), whole.begin() + size);
    WriteFile(archive, cut);
    EXPECT_THROW(ZipReader{cut}, Error) << size;
    EXPECT_THAT([&] { ZipReader{archive}; }, ThrowsMessage<Error>(HasSubstr("test.zip"))) << size;
  }
}

TEST_F(ZipTest, ACorruptEntryLeavesNoFile) {
  Bytes bytes = ReadFile(archive);
  // The entry is stored unpacked, so its text can be found in the archive. Flipping the lowest bit
  // turns "s" into "r" and leaves every size as it was, so only the checksum can tell.
  bytes[AsText(bytes).find("stored text")] ^= 1;
  EXPECT_THROW(ZipReader(bytes).Extract("z.txt", temp.Path() / "z.txt"), Error);
  EXPECT_FALSE(std::filesystem::exists(temp.Path() / "z.txt"));
}

TEST_F(ZipTest, AnEntryThatWouldInflateFarPastItsPackedSizeIsNotRead) {
  const std::filesystem::path bomb = temp.Path() / "bomb.zip";
  ZipWriter writer(bomb);
  writer.Add("zeros", Bytes(20 << 20, 0));
  // As large as "zeros" and just as uniform, but stored, so its packed size equals its full size.
  // Size alone must not get an entry refused.
  writer.Add("fair", Bytes(20 << 20, 7), ZipWriter::Method::Store);
  writer.Finish();
  const ZipReader reader(bomb);
  int pieces = 0;
  EXPECT_THAT([&] { reader.Stream("zeros", [&](ByteView) { ++pieces; }); },
              ThrowsMessage<Error>(HasSubstr("250 times its packed size")));
  // The refusal comes before the first piece is handed out, not partway through.
  EXPECT_EQ(pieces, 0);
  EXPECT_EQ(reader.Read("fair").size(), 20u << 20);
}

}  // namespace
}  // namespace quorva
