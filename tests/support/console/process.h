#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace quorva::test {

/// A child process with pipes to its standard input and output. It is killed if it outlives this object.
class Process final {
 public:
  /// The first word is the program: a path, or a name to look for on the PATH.
  explicit Process(std::vector<std::string> command);
  ~Process();

  pid_t Id() const { return id_; }
  void WriteLine(const std::string& line);

  /// Nothing once its output has ended.
  std::optional<std::string> ReadLine();

  /// Ends its input and waits. The exit status, or 128 plus the signal that killed it.
  int Finish();

  /// All that it has written to standard error so far.
  std::string ErrorOutput() const;

 private:
  TempFolder folder_;
  pid_t id_ = 0;
  std::FILE* input_ = nullptr;
  std::FILE* output_ = nullptr;
  std::optional<int> status_;
};

}  // namespace quorva::test
