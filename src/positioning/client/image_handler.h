#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "ar/session/ar_session_wrapper.h"
#include "platform/base/bytes.h"
#include "platform/base/single.h"
#include "positioning/image_handler/vps_camera_data.h"

namespace quorva::positioning {

/// A frame turned into the grey PNG that a request carries, with the target's record (its `mImageData` points into
/// `png`).
struct RectifiedImage {
  VpsCameraData camera;
  Bytes png;
};

/// Has the camera image library turn a frame into the grey PNG that a request carries. One per process, from the
/// first `Instance` to `Release` (or `ResetSingles`); main thread only, but for the rectifications that it gives.
class ImageHandler final {
  struct Library;

 public:
  /// Where the library is looked for: the player's own folder, unless set.
  static std::filesystem::path LibraryPath();
  static void SetLibraryPath(std::filesystem::path file);

  /// Loads the library and initialises it on first use. Throws when it cannot be loaded.
  static ImageHandler& Instance();

  /// The resampling and the PNG of one frame, ready to run on any thread: it holds the frame's plane and the
  /// library, whose calls take turns. After a release it fails.
  class Rectification final {
   public:
    /// None on any failure.
    std::optional<RectifiedImage> operator()() const;

   private:
    friend class ImageHandler;
    Rectification(std::shared_ptr<Library> library, VpsCameraData input, VpsCameraData output,
                  Shared<LuminanceImage> plane);

    std::shared_ptr<Library> library_;
    VpsCameraData input_;
    VpsCameraData output_;
    Shared<LuminanceImage> plane_;
  };

  /// Sends the camera's parameters when the size changes, then gives the work that rectifies the frame to the target
  /// `output`; none when the frame or the parameters are refused.
  std::optional<Rectification> PrepareRectification(const ar::CameraDataContainer& frame, const VpsCameraData& output);
  /// Both at once. False, with no bytes, on any failure.
  bool TryRectifyImage(const ar::CameraDataContainer& frame, VpsCameraData& output, Bytes& bytes);
  bool SetCameraParameters(const ar::CameraDataContainer& frame, VpsCameraData output);
  /// The library's "Release"; the next `Instance` initialises it again.
  void Release();
  ~ImageHandler();  ///< The library's "Release", however the handler goes (a test resets every single object).

  bool isProcessReady = false;

 private:
  friend class Single<ImageHandler>;

  ImageHandler();

  std::shared_ptr<Library> library_;  ///< Never unloaded, and shared with the rectifications under way.
  VpsCameraData mInputCameraData;
};

}  // namespace quorva::positioning
