#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The one folder that holds all photos and videos, and the names of the files in it. Main thread only.
namespace quorva::capture::Utility {

/// With `isCreate`, a missing folder is made; that throws if it cannot be.
std::filesystem::path GetPublicGalleryPath(bool isCreate);
bool IsDirectoryNotExists();

/// The local time, as "20241231_235959123".
std::string GetTimestampAsString();

/// The path for a new file (".jpg" or ".mp4"), named by the time, or by the next millisecond whose name is free.
std::filesystem::path GetMediaPath(std::string_view extension);

/// Tells the media scanner, where the host has one, that the file is gone.
void FileDeleteForAndroidGallery(const std::filesystem::path& path);

/// Deletes the folder with all in it, and announces the outcome. The media scanner is told of `path`, or else of the
/// most recent video.
void DeleteAllMediaFiles(const std::filesystem::path& path = {});

}  // namespace quorva::capture::Utility
