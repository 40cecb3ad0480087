#include "platform/media/ffmpeg_library.h"

#include <fmt/format.h>

#include <string>

namespace quorva::ffmpeg {
namespace {

/// Each library by the name of the version that the player was built against. Handles stay open for the process.
struct Handles {
  SharedLibrary avutil;
  SharedLibrary swresample;
  SharedLibrary swscale;
  SharedLibrary avcodec;
  SharedLibrary avformat;
};

constexpr std::string_view kWhat = "video library";

SharedLibrary Open(const char* library, int major) {
  return {fmt::format("lib{}.so.{}", library, major).c_str(), kWhat};
}

Library Load() {
  // Each after the libraries that it needs.
  const Handles handles{
      .avutil = Open("avutil", LIBAVUTIL_VERSION_MAJOR),
      .swresample = Open("swresample", LIBSWRESAMPLE_VERSION_MAJOR),
      .swscale = Open("swscale", LIBSWSCALE_VERSION_MAJOR),
      .avcodec = Open("avcodec", LIBAVCODEC_VERSION_MAJOR),
      .avformat = Open("avformat", LIBAVFORMAT_VERSION_MAJOR),
  };
  Library library;
#define QUORVA_FFMPEG_FIND(from, function) handles.from.Find(library.function, #function);
  QUORVA_FFMPEG_FUNCTIONS(QUORVA_FFMPEG_FIND)
#undef QUORVA_FFMPEG_FIND
  library.av_log_set_level(AV_LOG_QUIET);
  return library;
}

}  // namespace

const Library& Lib() {
  static const Library library = Load();
  return library;
}

}  // namespace quorva::ffmpeg
