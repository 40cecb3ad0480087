/*
 * Names the photo and video files in the media folder, has Android's media scanner look at a path
 * again, and deletes the folder. `GetMediaPath` creates the folder and reserves each name in the
 * scene's `MediaNames`, which also keeps the latest video's path for `DeleteAllMediaFiles` to fall
 * back on.
 */
#include "capture/media/utility.h"

#include <algorithm>
#include <set>

#include "capture/announce.h"
#include "platform/host/application.h"
#include "platform/host/java.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace quorva::capture::Utility {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view directoryName = "QUORVA";

struct MediaNames final : SceneSystem {
  static MediaNames& Get() { return Scene::Current().System<MediaNames>(); }

  // Set when the name is given out, so its recording may since have been cancelled.
  fs::path recentVideoPath;
  /// A name is taken from the moment it is given out: a photo's file appears only later.
  std::set<fs::path> given;
};

bool IsDesktopEditor() {
  const RuntimePlatform platform = Application::Current().platform;
  return platform == RuntimePlatform::WindowsEditor || platform == RuntimePlatform::OSXEditor;
}

std::string Timestamp(std::int64_t unixMilliseconds) {
  // The padding keeps the names equally long: 1700000000007 ends in 007, not 7.
  return fmt::format("{}{:03}", FormatLocalTime(unixMilliseconds, "%Y%m%d_%H%M%S"), unixMilliseconds % 1000);
}

bool HoldsAnyFile(const fs::path& folder) {
  return std::ranges::any_of(fs::recursive_directory_iterator(folder),
                             [](const fs::directory_entry& entry) { return !entry.is_directory(); });
}

}  // namespace

fs::path GetPublicGalleryPath(bool isCreate) {
  const fs::path directory = (IsDesktopEditor() ? fs::current_path() : PersistentDataPath()) / directoryName;
  if (isCreate) CreateFolders(directory);
  return directory;
}

bool IsDirectoryNotExists() { return !fs::is_directory(GetPublicGalleryPath(false)); }

std::string GetTimestampAsString() { return Timestamp(Time::UnixMilliseconds()); }

fs::path GetMediaPath(std::string_view extension) {
  MediaNames& names = MediaNames::Get();
  const fs::path directory = GetPublicGalleryPath(true);
  fs::path path;
  std::int64_t time = Time::UnixMilliseconds();
  do {
    // A taken name moves on by a millisecond: a second photo asked for at ...123 becomes ...124.
    // The extension is part of the name, so a photo and a video may share a stamp.
    path = directory / Timestamp(time++).append(extension);
  } while (fs::exists(path) || !names.given.insert(path).second);
  if (extension == ".mp4") names.recentVideoPath = path;
  return path;
}

void FileDeleteForAndroidGallery(const fs::path& path) {
  const JavaObject activity = JavaRuntime::IsInstalled() ? CurrentActivity() : JavaObject();
  if (!activity) return;
  const auto uri = JavaClass("android.net.Uri").Call<JavaObject>("parse", "file://" + path.string());
  activity.Call("sendBroadcast",
                JavaClass("android.content.Intent").New("android.intent.action.MEDIA_SCANNER_SCAN_FILE", uri));
}

void DeleteAllMediaFiles(const fs::path& path) {
  const bool deleted = Guarded("Deleting the media folder", [&] {
    const fs::path directory = GetPublicGalleryPath(false);
    // The folder is checked first, because iterating a missing one throws. One that holds only
    // folders is left as it is.
    if (IsDirectoryNotExists() || !HoldsAnyFile(directory)) return;
    fs::remove_all(directory);
    FileDeleteForAndroidGallery(path.empty() ? MediaNames::Get().recentVideoPath : path);
  });
  Announce(deleted ? C_Photography::Cb_SuccessDeleteAllMediaFiles : C_Photography::Cb_FailDeleteAllMediaFiles);
}

}  // namespace quorva::capture::Utility
