/*
 * Checks the key-value settings kept in settings.db under the persistent data path. `Settings` is
 * used through static calls, so its state is shared by all tests: the fixture points it at a fresh
 * folder before each one and closes it afterwards. Within a test, `Close` followed by a read
 * stands for a new run of the program, since the values must then come from the disk.
 */
#include "platform/storage/settings.h"

#include <gmock/gmock.h>

#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace quorva {
namespace {

using namespace std::literals;

class SettingsTest : public testing::Test {
 protected:
  SettingsTest() { SetPersistentDataPath(temp.Path()); }
  // This body runs before `temp` is destroyed, so the store is closed while its folder still
  // exists.
  ~SettingsTest() override { Settings::Close(); }

  test::TempFolder temp;
};

TEST_F(SettingsTest, ValuesKeepTheirTypeAcrossRuns) {
  // Holds a quote that would end an SQL literal, a NUL that would cut a C string and a byte that
  // is not valid UTF-8. It serves as key and as value, so both must be carried by length and never
  // spliced into a statement.
  const std::string awkward = "'; DROP TABLE settings; --\0\xff"s;
  Settings::SetString(awkward, awkward);
  Settings::SetString("digits", "007");
  Settings::SetString("empty", "");
  Settings::SetInt("int", -3);
  Settings::SetFloat("float", 2);
  Settings::SetInt("deleted", 1);
  Settings::Save();
  // Deleted after the save, so it is `Close` that has to bring this change to the disk.
  Settings::DeleteKey("deleted");
  Settings::Close();

  EXPECT_EQ(Settings::GetString(awkward), awkward);
  EXPECT_EQ(Settings::GetString("digits"), "007");
  EXPECT_EQ(Settings::GetString("empty", "fallback"), "");
  EXPECT_EQ(Settings::GetInt("int"), -3);
  EXPECT_EQ(Settings::GetFloat("float"), 2);
  // The float 2 is a whole number, yet it is not handed out as an int: a value of another type
  // yields the fallback.
  EXPECT_EQ(Settings::GetInt("float", 9), 9);
  EXPECT_FALSE(Settings::HasKey("deleted"));

  Settings::DeleteAll();
  Settings::Close();
  EXPECT_FALSE(Settings::HasKey("int"));
}

TEST_F(SettingsTest, OnlyAChangeGoesToTheDisk) {
  // Taken as a baseline because the count may include writes of earlier tests. Only the first of
  // the three rounds changes anything, so it rises by one.
  const uint64_t before = Settings::WriteCount();
  for (int round = 0; round < 3; ++round) {
    Settings::SetInt("key", 1);
    Settings::Save();
  }
  EXPECT_EQ(Settings::WriteCount(), before + 1);
}

TEST_F(SettingsTest, ADamagedFileIsSetAside) {
  const test::LogCapture log;
  // Put there before the first use of `Settings`, so that opening the store meets it.
  WriteFile(temp.Path() / "settings.db", std::string(4096, 'x'));
  Settings::SetInt("key", 1);
  Settings::Close();
  EXPECT_EQ(Settings::GetInt("key"), 1);
  EXPECT_TRUE(std::filesystem::exists(temp.Path() / "settings.db.damaged"));
  EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(SettingsTest, AFullDiskFailsTheSaveAndKeepsTheFileAsItWas) {
  Settings::SetString("kept", "before");
  Settings::Save();
  // The store writes ahead into a log beside it: neither file may grow now.
  const auto size = [&](const char* name) {
    std::error_code absent;
    const std::uintmax_t bytes = std::filesystem::file_size(temp.Path() / name, absent);
    // On failure `file_size` returns the largest value of its type. Passed on, it would turn the
    // limit below into no limit at all.
    return absent ? 0 : bytes;
  };
  {
    const test::FileSizeLimit full(std::max(size("settings.db"), size("settings.db-wal")));
    Settings::SetString("kept", "after");
    Settings::SetString("big", std::string(64 * 1024, 'x'));
    EXPECT_THROW(Settings::Save(), Error);
  }
  // What is on the disk is the last whole save: a copy of the file, read as another folder's, says so.
  const test::TempFolder copy;
  // A write-ahead log can hold saved data that has not yet moved into the main file, so a copy
  // without it might miss the last save.
  for (const char* name : {"settings.db", "settings.db-wal"}) {
    if (std::filesystem::exists(temp.Path() / name)) std::filesystem::copy_file(temp.Path() / name, copy.Path() / name);
  }
  SetPersistentDataPath(copy.Path());
  EXPECT_EQ(Settings::GetString("kept"), "before");
  EXPECT_FALSE(Settings::HasKey("big"));
  Settings::Close();

  // With space again, the next save works.
  SetPersistentDataPath(temp.Path());
  Settings::SetString("kept", "after");
  Settings::Save();
  Settings::Close();
  EXPECT_EQ(Settings::GetString("kept"), "after");
}

}  // namespace
}  // namespace quorva
