#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/behaviour/vop_data_property.h"
#include "packages/model/vop.h"
#include "platform/base/callback.h"

namespace quorva::packages {

class BundleVOP;
class VideoVOP;

/// Turns package objects into the tagged properties that content takes. Every loader reports exactly once, and throws
/// for an object of another class than its own. `qelData` is the package's id, `qelTag` its role in the node.
class VOPLoadController final {
 public:
  using OnSuccess = Callback<void(AssetRef<core::IVOPDataProperty>)>;

  VOPLoadController() = delete;

  /// The names of the objects whose load over frames is under way.
  static inline std::vector<std::string> LoadVOPNameList;
  static bool IsContain(std::string_view vopName);

  /// Bundles opened ahead by `OpenAhead`; what no load took is let go of with this.
  class OpenedAhead final {
   public:
    explicit OpenedAhead(std::vector<Shared<BundleVOP>> objects);
    OpenedAhead(OpenedAhead&&) noexcept = default;
    OpenedAhead& operator=(OpenedAhead&&) = delete;
    ~OpenedAhead();

   private:
    std::vector<Shared<BundleVOP>> objects_;
  };

  /// Starts opening and decoding on workers the bundles of those objects that a loader here loads over frames, so that
  /// they decode together though they are loaded one after another. Each load takes its own once it is done. The
  /// videos' files are read ahead as volumetric captures for the players that open them after their load, and kept
  /// until the next call that does not name them again.
  [[nodiscard]] static OpenedAhead OpenAhead(const std::vector<Shared<IVOP>>& vops);

  /// The authored asset is itself the property. If it is none, that is logged and `onFail` gets false.
  static Task ScriptableObjectVOPLoad(Shared<IVOP> vop, std::string qelData, std::string qelTag, OnSuccess onSuccess,
                                      Callback<void(bool cancelled)> onFail);

  /// A `VOPDataDefaultProperty` of an `AssetRef<Texture>` or an `AssetRef<AnimatorController>`, tagged "Texture" or
  /// "Animator". Its payload is empty if the load failed.
  static Task TextureVOPLoad(Shared<IVOP> vop, std::string qelData, std::string qelTag, OnSuccess onSuccess);
  static Task AnimatorVOPLoad(Shared<IVOP> vop, std::string qelData, std::string qelTag, OnSuccess onSuccess);

  /// Inside the call, a `VOPDataDefaultProperty<std::string>` of the file's path, tagged "Audio", "Video" or
  /// "Miscellaneous".
  static void AudioVOPLoad(const Shared<IVOP>& vop, const std::string& qelData, const std::string& qelTag,
                           const OnSuccess& onSuccess);
  static void VideoVOPLoad(const Shared<IVOP>& vop, const std::string& qelData, const std::string& qelTag,
                           const OnSuccess& onSuccess);
  static void MiscellaneousVOPLoad(const Shared<IVOP>& vop, const std::string& qelData, const std::string& qelTag,
                                   const OnSuccess& onSuccess);

 private:
  /// The videos whose captures the last `OpenAhead` read ahead.
  static inline std::vector<std::weak_ptr<VideoVOP>> videosReadAhead_;
};

}  // namespace quorva::packages
