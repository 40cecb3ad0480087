/*
 * Runs a child program and trades lines with it over two pipes, while its standard error goes to a
 * file that can be read at any time. `Finish` closes the input, waits for the child and keeps its
 * status, which tells later calls and the destructor that the child is gone.
 */
#include "tests/support/console/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <utility>

#include "platform/base/error.h"
#include "platform/storage/files.h"

namespace quorva::test {

Process::Process(std::vector<std::string> command) {
  // Otherwise a write to a child that has already exited would kill the whole test process.
  std::signal(SIGPIPE, SIG_IGN);
  int toChild[2], fromChild[2];
  // Close-on-exec keeps the original pipe ends out of the child; the copies made by dup2 lack the
  // flag and stay open. A child that held the write end of its own input would never see that
  // input end.
  if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) Fail("cannot make pipes");
  // The file must exist beforehand, as the child opens it without O_CREAT.
  const std::string errorFile = folder_.Write("stderr", "");

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY, 0);
  std::vector<char*> words;
  for (std::string& word : command) words.push_back(word.data());
  words.push_back(nullptr);
  const int error = posix_spawnp(&id_, words[0], &actions, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&actions);

  // While this process held the child's write end, reading would never reach the end of the
  // output.
  close(toChild[0]);
  close(fromChild[1]);
  input_ = fdopen(toChild[1], "w");
  output_ = fdopen(fromChild[0], "r");
  if (error != 0) Fail("cannot start {}", command[0]);
}

Process::~Process() {
  // Killed first, so that the wait in `Finish` cannot hang on a child that ignores the end of its
  // input. With a status the id is already released and may belong to another process.
  if (!status_) kill(id_, SIGKILL);
  Finish();
  std::fclose(output_);
}

void Process::WriteLine(const std::string& line) {
  if (!input_) Fail("the process has been told to finish");
  std::fwrite(line.data(), 1, line.size(), input_);
  std::fputc('\n', input_);
  std::fflush(input_);
}

std::optional<std::string> Process::ReadLine() {
  std::string line;
  for (int letter; (letter = std::fgetc(output_)) != '\n'; line += static_cast<char>(letter)) {
    // A last line without a newline is dropped: "ab\ncd" gives "ab", then nothing.
    if (letter == EOF) return std::nullopt;
  }
  return line;
}

int Process::Finish() {
  if (status_) return *status_;
  std::fclose(std::exchange(input_, nullptr));
  int status = 0;
  waitpid(id_, &status, 0);
  // An exit with 3 gives 3; a death by SIGKILL, signal 9, gives 137.
  return status_.emplace(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
}

std::string Process::ErrorOutput() const { return std::string(AsText(ReadFile(folder_ / "stderr"))); }

}  // namespace quorva::test
