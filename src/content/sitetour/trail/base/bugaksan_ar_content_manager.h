#pragma once

#include <string>
#include <vector>

#include "core/behaviour/quorva_ar_vop_behavior.h"

namespace quorva::trail {

/// The base of every scene of the trail. It hands the host the tutorial pictures of its language when the content
/// starts, says that it started and starts the music named by the type; it tells the host of the intro's end, of the
/// anchor found and lost, and of the content's completion; and it pauses the content's game while the anchor is lost.
/// A node belongs to the content when the node's type contains `CONTENT_TYPE`.
///
/// Its intro manager calls `OnIntroStart`, then `OnIntroComplete` and `ARContentStart`, after this one's
/// `ContentStart`: it hears the start at a lower importance, so whatever the template's order.
/// It sits on the root of the content's template and makes nothing itself. It listens on the trail's bridge,
/// which outlives it, while enabled.
class BugaksanARContentManager : public core::QuorvaARVOPBehavior {
 public:
  virtual void OnIntroStart(Ref<SceneObject> /*introChar*/) {}
  virtual void OnIntroComplete();
  virtual void ARContentStart() = 0;
  /// Unless content test mode is on, the host hears of it, each time.
  virtual void ARContentComplete();
  virtual void ARContentTutoEnd() {}
  virtual void ARContentRetry() {}

  bool OwnsNode(const std::string& nodeType) const { return nodeType.find(CONTENT_TYPE) != std::string::npos; }

  std::string CONTENT_TYPE;
  std::vector<std::string> tutoTexPaths_kr;
  std::vector<std::string> tutoTexPaths_en;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;

  /// Collects the tutorial pictures: "Miscellaneous" files named with "tuto", those with "_kr" for Korean.
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  void ContentStart(const std::string& nodeType, const std::string& nodeId, const std::string& metaInfo) override;

  virtual void OnAnchorCreated();
  virtual void OnAnchorDestroyed();

  QUORVA_DESCRIBE(BugaksanARContentManager, core::QuorvaARVOPBehavior, Fields(CONTENT_TYPE),
                  Methods(ARContentComplete));
};

/// The system language that the host gives, in lower case.
std::string SystemLanguage();

/// The file name of a path, without its folders and its last extension.
std::string FileStem(const std::string& path);

}  // namespace quorva::trail
