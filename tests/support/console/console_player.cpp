/*
 * Drives the player program as a child process, with one line of JSON for each command. Output is
 * read until a line with an "ok" member answers; the lines before it are callbacks, kept in order
 * for later queries. If the process ends or refuses a command, the test fails with the end of its
 * log.
 */
#include "tests/support/console/console_player.h"

#include <algorithm>
#include <cstdint>

#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace quorva::test {
namespace {

std::vector<std::string> Command(std::vector<std::string> options, const std::string& dataFolder) {
  // A caller's own `--data` takes the place of the temporary folder.
  if (std::ranges::count(options, "--data") == 0) options.insert(options.end(), {"--data", dataFolder});
  // The whole log, for the end of it that a failure shows.
  options.insert(options.begin(), {PlayerProgram(), "--host", "console", "--headless", "--seed", "1", "--verbose"});
  return options;
}

// The minimum keeps the subtraction from wrapping: a log of 100 characters is returned whole.
std::string Tail(const std::string& log) { return log.substr(log.size() - std::min<std::size_t>(log.size(), 6000)); }

}  // namespace

std::string PlayerProgram() { return InstallationPath() / "quorva"; }

int AtFullSize(int pixels, const Image& picture) {
  constexpr std::int64_t kFullSize = 720 * 1280;
  // Scales a pixel count by area, so 500 pixels of a 360 x 640 picture count as 2000. The product
  // needs 64 bits from about 2,330 pixels on.
  return static_cast<int>(pixels * kFullSize / (std::int64_t{picture.Width()} * picture.Height()));
}

// `data` is read while `process` is being constructed, so it has to be declared before it.
ConsolePlayer::ConsolePlayer(std::vector<std::string> options) : process(Command(std::move(options), data.Path())) {}

Json ConsolePlayer::Try(const std::string& line) {
  process.WriteLine(line);
  while (const std::optional<std::string> answer = process.ReadLine()) {
    Json json = Json::Parse(*answer);
    if (json.Find("ok")) return json;
    callbacks.push_back(std::move(json));
  }
  const int status = process.Finish();
  Fail("the player ended with status {} at {}\n{}", status, line, Tail(process.ErrorOutput()));
}

Json ConsolePlayer::Send(Json::Members command) {
  const std::string line = Json(std::move(command)).Dump();
  Json reply = Try(line);
  if (!reply["ok"].AsBool()) Fail("{}: {}\n{}", line, reply["error"].AsString(), Tail(process.ErrorOutput()));
  return reply;
}

Json::Array ConsolePlayer::Wait(const std::string& callback, double seconds) {
  Send({{"wait", callback}, {"seconds", seconds}});
  const auto named = [&](const Json& line) { return line["callback"] == callback; };
  // Searches from the newest, since callbacks stay in the list after they have been waited for or
  // taken.
  return (*std::find_if(callbacks.rbegin(), callbacks.rend(), named))["args"].AsArray();
}

void ConsolePlayer::Touch(const std::vector<Vec2>& fingers) {
  Json::Array list;
  for (const Vec2& finger : fingers)
    list.push_back(Json::Object({{"id", list.size()}, {"x", finger.x}, {"y", finger.y}}));
  Send({{"touch", list}});
}

Image ConsolePlayer::Screenshot() {
  const TempFolder folder;
  Send({{"screenshot", (folder / "screen.png").string()}});
  return DecodeImage(ReadFile(folder / "screen.png"));
}

Vec2 ConsolePlayer::ScreenCentre(const std::string& namePiece) {
  const Json::Array rect = Inspect(namePiece).at(0)["screenRect"].AsArray();
  return {(rect[0].AsDouble() + rect[2].AsDouble()) / 2, (rect[1].AsDouble() + rect[3].AsDouble()) / 2};
}

std::vector<std::string> ConsolePlayer::TakeCallbacks() {
  std::vector<std::string> calls;
  for (const Json& call : TakeCallbackLines()) {
    std::vector<std::string> arguments;
    // Strings go in without quotes and other values as JSON, giving text such as `name(a,1)`.
    for (const Json& one : call["args"].AsArray()) arguments.push_back(one.IsString() ? one.AsString() : one.Dump());
    calls.push_back(fmt::format("{}({})", call["callback"].AsString(), Join(arguments, ",")));
  }
  return calls;
}

std::vector<Json> ConsolePlayer::TakeCallbackLines() {
  std::vector<Json> lines(callbacks.begin() + static_cast<std::ptrdiff_t>(taken_), callbacks.end());
  // Only the mark moves, so the next take starts after these lines.
  taken_ = callbacks.size();
  return lines;
}

std::vector<std::string> ConsolePlayer::Errors() const {
  constexpr std::size_t kTimeStampLength = std::string_view("00:00:00.000").size();
  std::vector<std::string> lines = Split(process.ErrorOutput(), "\n");
  // The first " E " must come right after the 12 characters of the time stamp, so one inside a
  // message does not make it an error.
  std::erase_if(lines, [](const std::string& line) { return line.find(" E ") != kTimeStampLength; });
  return lines;
}

}  // namespace quorva::test
