#include "content/volumetric/player/quorva4d_util.h"

#include <ctime>
#include <filesystem>
#include <iomanip>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

#include "packages/store/package_manager_unity.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/storage/folders.h"
#include "platform/storage/settings.h"
#include "shell/app_ui/app_core_control.h"
#include "shell/text/global_text_manager.h"

namespace quorva::volumetric {
namespace {

namespace fs = std::filesystem;

/// The general date and time of the device's culture: the short date and the long time.
constexpr const char* kDatePattern = "%m/%d/%Y %I:%M:%S %p";
constexpr double kMillisecondsADay = 86'400'000.0;
constexpr float kDaysKept = 2;

std::optional<std::int64_t> ParseDate(const std::string& text) {
  std::tm parts{};
  std::istringstream stream(text);
  stream >> std::get_time(&parts, kDatePattern);
  if (stream.fail()) return std::nullopt;
  parts.tm_isdst = -1;
  const std::time_t seconds = std::mktime(&parts);
  if (seconds == -1) return std::nullopt;
  return static_cast<std::int64_t>(seconds) * 1000;
}

/// The application's own keys in the store that the cache shares. None is ever a video's date, whatever it holds,
/// and whether or not it is there yet: before the server is first chosen, its key is simply absent.
bool IsApplicationKey(std::string_view key) {
  return key == shell::AppPlayerPrefsManager::ServerTypeKey || key == shell::GlobalTextManager::LANGUAGE_KEY ||
         key == shell::GlobalTextManager::GLOBAL_TEXT_VERSION_KEY || key == packages::PackageManagerUnity::sKey;
}

fs::path CacheFolder() { return PersistentDataPath() / "volumetric" / "streaming"; }

}  // namespace

std::string Quorva4D_Util::StreamingVideoPath() { return CacheFolder().string(); }

std::string Quorva4D_Util::VideoNameOf(std::string_view url) {
  const std::size_t slash = url.rfind('/');
  std::string_view name = slash == std::string_view::npos ? url : url.substr(slash + 1);
  return std::string(name.substr(0, name.find(".m3u8")));
}

std::string Quorva4D_Util::GetStreamingVideoPath(std::string_view videoName) {
  if (!IsSafePathComponent(videoName)) {
    LogWarning("[4D] \"{}\" is no folder name: the video streams without a cache", videoName);
    return {};
  }
  const std::string key(videoName);
  // Neither the application's keys nor any other key that holds no date of ours may be overwritten.
  if (IsApplicationKey(key) || (Settings::HasKey(key) && !ParseDate(Settings::GetString(key)))) {
    LogWarning("[4D] \"{}\" is a setting of the application: the video streams without a cache", videoName);
    return {};
  }
  const fs::path folder = CacheFolder() / key;
  fs::create_directories(CacheFolder());
  if (!fs::exists(folder)) {
    fs::create_directories(folder);
    Settings::SetString(key, FormatLocalTime(Time::UnixMilliseconds(), kDatePattern));
  }
  return fs::absolute(folder).string();
}

void Quorva4D_Util::ClearStreamingVideos() {
  std::error_code error;
  if (!fs::is_directory(CacheFolder(), error)) return;
  const std::int64_t now = Time::UnixMilliseconds();
  std::vector<fs::path> folders;
  for (const fs::directory_entry& entry : fs::directory_iterator(CacheFolder(), error)) {
    if (entry.is_directory(error)) folders.push_back(entry.path());
  }
  for (const fs::path& folder : folders) {
    const std::string name = folder.filename().string();
    if (IsApplicationKey(name)) continue;
    // A folder without a readable date of ours is left as it is, and so is any setting of that name.
    const std::optional<std::int64_t> made = ParseDate(Settings::GetString(name));
    if (!made) continue;
    const auto days = static_cast<float>(static_cast<double>(*made - now) / kMillisecondsADay);
    if (days >= -kDaysKept) continue;
    try {
      fs::remove_all(folder);
    } catch (const std::exception& failure) {
      LogError("[4D File Delete Error] - {}", failure.what());
    }
    Settings::DeleteKey(name);
  }
}

}  // namespace quorva::volumetric
