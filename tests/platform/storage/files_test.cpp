/*
 * Exercises the storage helpers on real files: which names and paths are accepted, whole and
 * shared reads, writes, copies, size limits, a full disk, digests and GUIDs. Tests that write do
 * so in a `TempFolder` of their own, so none relies on another's files. The persistent data path
 * and the limit set by `LimitDiskSpace` are not tied to that folder, so a test that sets the limit
 * lifts it again with `std::nullopt`.
 */
#include "platform/storage/files.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>

#include "platform/storage/digest.h"
#include "platform/storage/folders.h"
#include "platform/storage/guid.h"
#include "tests/support/temp_folder.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;
using namespace std::literals;
using namespace testing;

TEST(Folders, OnlyPlainNamesAreSafe) {
  for (const auto name : {"a"sv, "..a"sv, "a b.vop"sv, "고양이"sv}) EXPECT_TRUE(IsSafePathComponent(name)) << name;
  // The `sv` suffix keeps the whole length: "..\0a" arrives as four characters. As a plain C
  // string it would end at the NUL and merely repeat the ".." case.
  for (const auto name : {""sv, "."sv, ".."sv, "a/b"sv, "/"sv, "a\\b"sv, "..\0a"sv}) {
    EXPECT_FALSE(IsSafePathComponent(name)) << name;
  }
  EXPECT_TRUE(IsSafeRelativePath("a/b/c.png"));
  // Each of these has an empty or a ".." component. "a/../b" is refused although it would end up
  // inside the folder: the parts are judged, not where they lead.
  for (const auto path : {"/a", "a//b", "a/../b", "../a", "a/", "a/.."}) EXPECT_FALSE(IsSafeRelativePath(path)) << path;
}

TEST(Folders, ShippedDataIsFoundAndTheCacheLiesInThePersistentFolder) {
  EXPECT_TRUE(fs::exists(ShippedDataPath() / "README.md"));

  const test::TempFolder temp;
  // Neither "new" nor "data" exists yet, so the last check also shows that missing parents are
  // made along with the cache folder.
  SetPersistentDataPath(temp.Path() / "new/data");
  EXPECT_EQ(CachePath().parent_path(), PersistentDataPath());
  EXPECT_TRUE(fs::is_directory(temp.Path() / "new/data/cache"));
}

TEST(Files, ALargeFileSurvivesWritingCopyingAndReading) {
  const test::TempFolder temp;
  Bytes bytes(700'001);
  // The period 251 is prime, so it lines up with no power-of-two buffer: byte 65536 holds 25, not
  // 0. A block that was dropped, repeated or swapped would change the content. The odd length
  // leaves a partial last block as well.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = i % 251;
  WriteFile(temp.Path() / "a/b/first", bytes);
  CopyFile(temp.Path() / "a/b/first", temp.Path() / "second");
  EXPECT_EQ(ReadFile(temp.Path() / "second"), bytes);
  EXPECT_EQ(Md5OfFile(temp.Path() / "second"), Md5(bytes));
}

// The file is changed after each read in another way: rewritten, cut in place, removed. The views
// are compared only at the end, so each has to outlive all the changes that came after it.
TEST(Files, ASharedReadKeepsItsBytesWhateverBecomesOfTheFile) {
  const test::TempFolder temp;
  Bytes bytes(700'001);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = i % 251;
  const fs::path path = temp.Path() / "file";
  WriteFile(path, bytes);
  const SharedBytes first = ReadSharedFile(path);
  WriteFile(path, "another");
  const SharedBytes second = ReadSharedFile(path);
  {
    // Truncates the very file that `second` was read from. A view that merely mapped the file
    // would lose its bytes here.
    std::ofstream inPlace(path, std::ios::binary | std::ios::trunc);
    inPlace << "cut";
  }
  const SharedBytes third = ReadSharedFile(path);
  fs::remove(path);
  EXPECT_TRUE(std::ranges::equal(first.view, bytes));
  EXPECT_EQ(AsText(second.view), "another");
  EXPECT_EQ(AsText(third.view), "cut");

  WriteFile(temp.Path() / "empty", ""sv);
  EXPECT_TRUE(ReadSharedFile(temp.Path() / "empty").view.empty());
  WriteFile(path, bytes);
  // The limit is inclusive: 700,001 bytes pass with a limit of 700,001 and fail with 700,000.
  EXPECT_EQ(ReadSharedFile(path, bytes.size()).view.size(), bytes.size());
  EXPECT_THAT([&] { ReadSharedFile(path, bytes.size() - 1); },
              Throws<FileError>(Property(&FileError::IsTooLarge, true)));
}

TEST(Files, FailuresNameTheFile) {
  const test::TempFolder temp;
  EXPECT_THAT([&] { ReadFile(temp.Path() / "absent"); }, ThrowsMessage<FileError>(HasSubstr("absent")));
  EXPECT_THAT([&] { ReadSharedFile(temp.Path() / "absent"); }, ThrowsMessage<FileError>(HasSubstr("absent")));
  // On Linux a folder can be opened for reading and fails only at the read itself, so an error
  // check on the opening alone would not do.
  EXPECT_THROW(ReadFile(temp.Path()), FileError);
  EXPECT_THROW(ReadSharedFile(temp.Path()), FileError);
  // With the `s` suffix the name has three characters. Handed to the system as a C string it would
  // end at the NUL, and a file named "a" would be written instead.
  EXPECT_THROW(WriteFile(temp.Path() / "a\0b"s, "text"), FileError);
}

TEST(Files, AReadWithALimitTakesAFileUpToItAndRefusesALargerOneByName) {
  const test::TempFolder temp;
  const Bytes bytes(700'001, 7);
  WriteFile(temp.Path() / "file", bytes);
  EXPECT_EQ(ReadFile(temp.Path() / "file", bytes.size()), bytes);
  EXPECT_THAT([&] { ReadFile(temp.Path() / "file", bytes.size() - 1); },
              Throws<FileError>(AllOf(Property(&FileError::IsTooLarge, true),
                                      Property(&FileError::what, HasSubstr(temp.Path().string())))));
  // A limit must not disguise other failures: an absent file is not "too large". `Reason` is
  // compared whole, so it holds the system's text without the path, which `what` carries.
  EXPECT_THAT([&] { ReadFile(temp.Path() / "absent", 1); },
              Throws<FileError>(AllOf(Property(&FileError::IsTooLarge, false),
                                      Property(&FileError::Reason, "No such file or directory"))));
}

TEST(Files, AFullDiskLeavesTheOldFileAndNothingElse) {
  const test::TempFolder temp;
  WriteFile(temp.Path() / "file", "old");
  // Set only after "old" is written. The 6 bytes of "longer" exceed the 4 allowed, so the write
  // fails midway, and the single entry counted below shows that no partial file stays behind.
  LimitDiskSpace(4);
  EXPECT_THAT([&] { WriteFile(temp.Path() / "file", "longer"); },
              Throws<FileError>(Property(&FileError::IsDiskFull, true)));
  LimitDiskSpace(std::nullopt);
  EXPECT_EQ(ReadTextFile(temp.Path() / "file"), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), {}), 1);
}

TEST(Files, AFolderIsWritableOnlyIfAPageFitsAndTheCheckLeavesNothing) {
  const test::TempFolder temp;
  WriteFile(temp.Path() / "file", "stored");
  RequireWritable(temp.Path());
  EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), {}), 1);

  // One byte short of a 4096-byte page, the smallest shortage that has to be noticed.
  LimitDiskSpace(4095);
  EXPECT_THAT([&] { RequireWritable(temp.Path()); },
              Throws<FileError>(AllOf(Property(&FileError::IsDiskFull, true),
                                      Property(&FileError::what, HasSubstr(temp.Path().string())))));
  LimitDiskSpace(std::nullopt);
  EXPECT_THAT([&] { RequireWritable(temp.Path() / "file"); }, ThrowsMessage<FileError>(HasSubstr("Not a directory")));
  EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), {}), 1);
}

TEST(Digests, MatchThePublishedVectors) {
  EXPECT_EQ(Sha256(AsBytes("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Md5(AsBytes("abc")), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Guids, AreVersionFourAndDiffer) {
  // The 4 that opens the third group is the version. The fourth group opens with 8, 9, a or b, the
  // hex digits whose top two bits are 10, which mark the variant.
  EXPECT_THAT(NewGuid(), MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
  EXPECT_NE(NewGuid(), NewGuid());
}

}  // namespace
}  // namespace quorva
