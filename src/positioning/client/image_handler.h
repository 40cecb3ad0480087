#pragma once

#include <filesystem>
#include <memory>

#include "ar/session/ar_session_wrapper.h"
#include "platform/base/bytes.h"
#include "platform/base/single.h"
#include "positioning/image_handler/vps_camera_data.h"

namespace quorva::positioning {

/// Has the camera image library turn a frame into the grey PNG that a request carries. One per process, from the
/// first `Instance` to `Release` (or `ResetSingles`); main thread only.
class ImageHandler final {
 public:
  /// Where the library is looked for: the player's own folder, unless set.
  static std::filesystem::path LibraryPath();
  static void SetLibraryPath(std::filesystem::path file);

  /// Loads the library and initialises it on first use. Throws when it cannot be loaded.
  static ImageHandler& Instance();

  /// Sends the camera's parameters when the size changes, then rectifies. False, with no bytes, on any failure.
  bool TryRectifyImage(const ar::CameraDataContainer& frame, VpsCameraData& output, Bytes& bytes);
  bool SetCameraParameters(const ar::CameraDataContainer& frame, VpsCameraData output);
  /// The library's "Release"; the next `Instance` initialises it again.
  void Release();
  ~ImageHandler();  ///< The library's "Release", however the handler goes (a test resets every single object).

  bool isProcessReady = false;

 private:
  struct Library;
  friend class Single<ImageHandler>;

  ImageHandler();

  std::shared_ptr<Library> library_;
  VpsCameraData mInputCameraData;
};

}  // namespace quorva::positioning
