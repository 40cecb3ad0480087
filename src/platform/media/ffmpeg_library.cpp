#include "platform/media/ffmpeg_library.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <string>

#include "platform/base/error.h"

namespace quorva::ffmpeg {
namespace {

/// Each library by the name of the version that the player was built against. Handles stay open for the process.
struct Handles {
  void* avutil;
  void* swresample;
  void* swscale;
  void* avcodec;
  void* avformat;
};

void* Open(const char* library, int major) {
  const std::string file = fmt::format("lib{}.so.{}", library, major);
  void* const handle = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (!handle) Fail("The video library {} cannot be loaded: {}", file, dlerror());
  return handle;
}

template <class Function>
Function Find(void* handle, const char* name) {
  void* const symbol = dlsym(handle, name);
  if (!symbol) Fail("The video libraries have no {}", name);
  return reinterpret_cast<Function>(symbol);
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
#define QUORVA_FFMPEG_FIND(from, function) library.function = Find<decltype(&::function)>(handles.from, #function);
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
