#pragma once

#include <map>
#include <string>

#include "core/behaviour/quorva_ar_vop_behavior.h"

namespace quorva::content::face {

/// Takes a face-video node's objects (the "Video" file and the video template), and makes one instance of the
/// template, with the video's path, for each started node. Sound off pauses the current video; sound on plays it again
/// while the face is in view.
/// The instance is a child of this object, one at a time, and is destroyed with the next, when the content's objects
/// go, or with this manager.
class ARVideoContentManager final : public core::QuorvaARVOPBehavior {
 public:
  /// Both steps at once, from a whole list of objects.
  void Load_Content(const std::string& type, const std::string& nodeId,
                    const std::vector<AssetRef<core::IVOPDataProperty>>& vopDatas);

 private:
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  void ContentStart(const std::string& nodeType, const std::string& nodeId, const std::string& metaInfo) override;
  void ARObjectDestory(const std::string& nodeId) override;
  void OnDestroy() override;
  void Take(const AssetRef<core::IVOPDataProperty>& vop);
  void Start(const std::string& nodeId);
  void CreateContent(const std::string& nodeId);
  void SoundOn();
  void SoundOff();

  AssetRef<Template> obj;
  std::string videoPath;
  std::map<std::string, AssetRef<Template>> ContentDic;
  Ref<SceneObject> currContentObj;

  QUORVA_DESCRIBE(ARVideoContentManager, QuorvaARVOPBehavior);
};

}  // namespace quorva::content::face
