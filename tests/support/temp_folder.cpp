/*
 * Makes a uniquely named folder under the system's temporary directory, fills it on request and
 * removes it at the end.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <fstream>

#include "platform/base/error.h"

namespace quorva::test {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "quorva-test-XXXXXX";
  // `mkdtemp` replaces the X's in place, so `pattern` then holds the real name.
  if (!mkdtemp(pattern.data())) Fail("cannot make a folder like {}", pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // With an error code, a failed removal does not throw from the destructor.
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::Write(const std::filesystem::path& name, std::string_view content) const {
  const std::filesystem::path file = path_ / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
  return file;
}

}  // namespace quorva::test
