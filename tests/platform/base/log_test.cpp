/*
 * Sends texts through the two outlets of the log and compares what comes out. For the console,
 * `Shown` sets the level, captures standard error while it writes and cuts the capture into lines.
 * For the sink, a lambda collects each text as it arrives. The level and the sink outlive a test,
 * so both are put back after use.
 */
#include "platform/base/log.h"

#include <gmock/gmock.h>

#include "platform/base/text.h"

namespace quorva {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

/// What standard error shows of the texts, line by line, with the console at that level.
std::vector<std::string> Shown(LogLevel level, const std::vector<std::pair<LogLevel, std::string>>& texts) {
  SetConsoleLogLevel(level);
  testing::internal::CaptureStderr();
  for (const auto& [textLevel, text] : texts) WriteLog(textLevel, text);
  std::vector<std::string> lines = Split(testing::internal::GetCapturedStderr(), "\n");
  // Warning is the level that the `IsLogged` checks at the end of the first test count on.
  SetConsoleLogLevel(LogLevel::Warning);
  lines.pop_back();  // After the last line break.
  return lines;
}

TEST(Log, TheConsoleShowsWarningsAndErrorsUnlessToldAndStampsEveryLineOfAText) {
  const std::vector<std::pair<LogLevel, std::string>> texts = {
      {LogLevel::Info, "fetching |file|\nhttp://a/b"}, {LogLevel::Warning, "slow"}, {LogLevel::Error, "two\nlines\n"}};
  // The last text ends in a line break, yet it gives two stamped lines and no empty third.
  EXPECT_THAT(Shown(LogLevel::Warning, texts),
              ElementsAre(MatchesRegex("..:..:..\\.... W slow"), MatchesRegex("..:..:..\\.... E two"),
                          MatchesRegex("..:..:..\\.... E lines")));
  EXPECT_THAT(
      Shown(LogLevel::Info, texts),
      ElementsAre(MatchesRegex("..:..:..\\.... I fetching \\|file\\|"), MatchesRegex("..:..:..\\.... I http://a/b"),
                  MatchesRegex(".* W slow"), MatchesRegex(".* E two"), MatchesRegex(".* E lines")));
  EXPECT_FALSE(IsLogged(LogLevel::Info));
  EXPECT_TRUE(IsLogged(LogLevel::Warning));
}

TEST(Log, ASinkReceivesEveryTextWholeWhateverTheConsoleShows) {
  std::vector<std::string> received;
  const LogSink previous = SetLogSink([&](LogLevel level, std::string_view text) {
    // The level's number picks its letter, so Info must be 0 and Warning 1.
    received.push_back(fmt::format("{} {}", "IWE"[static_cast<int>(level)], text));
  });
  EXPECT_TRUE(IsLogged(LogLevel::Info));
  LogInfo("fetching |{}|\n{}", "file", "http://a/b");
  LogWarning("slow");
  // The lambda holds `received` by reference, so it must be out of the log before the vector goes.
  SetLogSink(previous);
  EXPECT_THAT(received, ElementsAre("I fetching |file|\nhttp://a/b", "W slow"));
}

}  // namespace
}  // namespace quorva
