/*
 * Loads the camera image library, looks up its four entry points and passes camera frames through
 * them. The single handler initialises the library when it is made and releases it when it is
 * destroyed, while the table of entry points outlives it for the next handler. For a frame, the
 * camera's parameters go first if needed, then the grey plane is lent for one call and the
 * resulting image is copied out.
 */
#include "positioning/client/image_handler.h"

#include "platform/base/log.h"
#include "platform/base/shared_library.h"
#include "platform/storage/folders.h"

namespace quorva::positioning {
namespace {

constexpr std::string_view kWhat = "camera image library";

// A static inside a function is built on first use, so the path can be set even while other static
// objects are being initialised.
std::optional<std::filesystem::path>& SetPath() {
  static std::optional<std::filesystem::path> path;
  return path;
}

}  // namespace

/// The loaded library stays loaded for the rest of the run: its entry points are looked up once.
struct ImageHandler::Library {
  static std::shared_ptr<Library> Load() {
    static std::weak_ptr<Library> loaded;
    // Succeeds after the first complete load, because `kept` below holds the table. A path set
    // later therefore has no effect. If a lookup throws, nothing has been stored and the next call
    // tries again.
    if (std::shared_ptr<Library> library = loaded.lock()) return library;
    const std::filesystem::path file = LibraryPath();
    const SharedLibrary handler(file.c_str(), kWhat, Binding::kNow);
    auto library = std::make_shared<Library>();
    handler.Find(library->initialize, "Initialize");
    handler.Find(library->setCameraParams, "SetCameraParams");
    handler.Find(library->rectify, "Rectify");
    handler.Find(library->release, "Release");
    loaded = library;
    static std::shared_ptr<Library> kept = library;  // Never unloaded: its code may still be on a stack.
    return library;
  }

  VpsInitializeFunction initialize = nullptr;
  VpsSetCameraParamsFunction setCameraParams = nullptr;
  VpsRectifyFunction rectify = nullptr;
  VpsReleaseFunction release = nullptr;
};

std::filesystem::path ImageHandler::LibraryPath() {
  return SetPath() ? *SetPath() : InstallationPath() / "libVpsImageHandler.so";
}

void ImageHandler::SetLibraryPath(std::filesystem::path file) { SetPath() = std::move(file); }

ImageHandler& ImageHandler::Instance() { return Single<ImageHandler>::Instance(); }

// If loading throws, the object was never made and its destructor does not run, so the library's
// release is not called without its initialise.
ImageHandler::ImageHandler() : library_(Library::Load()) { library_->initialize(); }

bool ImageHandler::TryRectifyImage(const ar::CameraDataContainer& frame, VpsCameraData& output, Bytes& bytes) {
  bytes.clear();
  if (!frame.data) return false;
  const auto width = static_cast<std::uint32_t>(frame.imageSize.x);
  const auto height = static_cast<std::uint32_t>(frame.imageSize.y);
  // SetCameraParameters stores the new size even when the library refuses it. The size alone would
  // then match on the next frame, and only the cleared flag makes the parameters go out again.
  if (mInputCameraData.mWidth != width || mInputCameraData.mHeight != height || !isProcessReady) {
    // Cleared first, so that a refusal leaves the parameters to be sent again with the next frame.
    isProcessReady = false;
    if (!SetCameraParameters(frame, output)) return false;
    isProcessReady = true;
  }
  // The library is told to expect width * height bytes, so a shorter plane is refused: 640 x 480
  // needs 307200. The cast makes the product 64-bit on a 64-bit platform.
  if (frame.data->pixels.size() < std::size_t(width) * height) return false;
  mInputCameraData.mImageData = frame.data->pixels.data();
  // The library writes to a copy, so the caller's `output` is unchanged after a failure.
  VpsCameraData result = output;
  const bool rectified = library_->rectify(mInputCameraData, &result) != 0;
  mInputCameraData.mImageData = nullptr;  // The plane is only lent for the call.
  if (!rectified || !result.mImageData) return false;
  output = result;
  // The caller gets bytes of its own; the pointer inside `output` still refers to the memory the
  // library named.
  bytes.assign(result.mImageData, result.mImageData + result.mImageDataSize);
  return true;
}

bool ImageHandler::SetCameraParameters(const ar::CameraDataContainer& frame, VpsCameraData output) {
  mInputCameraData.mWidth = static_cast<std::uint32_t>(frame.imageSize.x);
  mInputCameraData.mHeight = static_cast<std::uint32_t>(frame.imageSize.y);
  mInputCameraData.mType = ImageType::RAW;
  mInputCameraData.mPrincipalPoint[0] = frame.principalPoint.x;
  mInputCameraData.mPrincipalPoint[1] = frame.principalPoint.y;
  mInputCameraData.mFocalLength[0] = frame.focalLength.x;
  mInputCameraData.mFocalLength[1] = frame.focalLength.y;
  mInputCameraData.mImageDataSize = mInputCameraData.mWidth * mInputCameraData.mHeight;
  mInputCameraData.mOrientation = ImageOrientation::LandscapeRight;
  mInputCameraData.mDistCoeffs = DistCoeffs(0, 0, 0, 0, 0);
  return library_->setCameraParams(mInputCameraData, output) != 0;
}

ImageHandler::~ImageHandler() { library_->release(); }

// Destroying the object calls the library's release, so it is not called here as well.
void ImageHandler::Release() { Single<ImageHandler>::Reset(); }  // This object is gone after the call.

}  // namespace quorva::positioning
