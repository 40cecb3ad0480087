#pragma once

#include <string>

namespace quorva::core {

/// What content of other modules needs of a volumetric video player, which the player's component implements.
class IVolumetricPlayer {
 public:
  virtual void SetUrl(std::string url) = 0;
  virtual const std::string& GetUrl() const = 0;
  /// Set, the player opens its URL and plays on its first frame.
  virtual void SetShouldAutoPlay(bool autoPlay) = 0;
  /// Opens without playing; 0 on success.
  virtual int Open(const std::string& url) = 0;

 protected:
  ~IVolumetricPlayer() = default;
};

}  // namespace quorva::core
