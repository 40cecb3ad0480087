#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "ar/session/ar_session_wrapper.h"
#include "platform/base/bytes.h"
#include "platform/base/single.h"
#include "positioning/image_handler/vps_camera_data.h"

namespace quorva::positioning {

/// Has the camera image library turn a frame into the grey PNG that a request carries. One per process, from the
/// first `Instance` to `Release` (or `ResetSingles`); main thread only, but for the `Rectification`s it prepares.
class ImageHandler final {
 public:
  struct Library;

  /// One frame's rectification, prepared on the main thread and run on any thread, once: it holds the library and the
  /// frame's plane for as long as it lives, so the handler may go meanwhile. The library's calls, and the copy of the
  /// PNG that it hands back, run one at a time in the process.
  class Rectification final {
   public:
    /// The PNG into `bytes`, and its place and size into `output`. False, with no bytes, when the library refuses.
    bool Run(VpsCameraData& output, Bytes& bytes) const;

   private:
    friend class ImageHandler;
    Rectification(std::shared_ptr<Library> library, const VpsCameraData& input, Shared<LuminanceImage> plane)
        : library_(std::move(library)), input_(input), plane_(std::move(plane)) {}

    std::shared_ptr<Library> library_;
    VpsCameraData input_;
    Shared<LuminanceImage> plane_;
  };

  /// Where the library is looked for: the player's own folder, unless set.
  static std::filesystem::path LibraryPath();
  static void SetLibraryPath(std::filesystem::path file);

  /// Loads the library and initialises it on first use. Throws when it cannot be loaded.
  static ImageHandler& Instance();

  /// Sends the camera's parameters when the size changes, then rectifies. False, with no bytes, on any failure.
  bool TryRectifyImage(const ar::CameraDataContainer& frame, VpsCameraData& output, Bytes& bytes);
  /// The same in two steps: the parameters now, the rectification where it is run. None when the parameters are
  /// refused or the frame has no plane of its size.
  std::optional<Rectification> PrepareRectification(const ar::CameraDataContainer& frame, const VpsCameraData& output);
  bool SetCameraParameters(const ar::CameraDataContainer& frame, VpsCameraData output);
  /// The library's "Release"; the next `Instance` initialises it again.
  void Release();
  ~ImageHandler();  ///< The library's "Release", however the handler goes (a test resets every single object).

  bool isProcessReady = false;

 private:
  friend class Single<ImageHandler>;

  ImageHandler();

  std::shared_ptr<Library> library_;
  VpsCameraData mInputCameraData;
};

}  // namespace quorva::positioning
