#pragma once

#include <string>

#include "content/sitetour/trail/base/bugaksan_ar_content_manager.h"

namespace quorva::trail {

/// A scene whose video the host plays on its own screen: when the intro ends the host gets the video file's path.
/// It makes nothing and keeps only the path, for the content's run.
class BugaksanVideoContentManager final : public BugaksanARContentManager {
 public:
  static constexpr const char* VIDEO_VOP_TAG = "Video";

  void OnIntroComplete() override;
  void ARContentStart() override {}

 private:
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;

  std::string videoPath;

  QUORVA_DESCRIBE(BugaksanVideoContentManager, BugaksanARContentManager);
};

}  // namespace quorva::trail
