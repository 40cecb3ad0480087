#pragma once

#include <map>
#include <string>

#include "core/behaviour/quorva_ar_vop_behavior.h"

namespace quorva {
class Material;
}

namespace quorva::volumetric {

class QuorvaAR4DCustom;
class Quorva4D_Player;

/// The content of volumetric video nodes ("4DP"). It takes the node's video, from a package or from a playlist's URL
/// in the node's meta information, has the plane spawner place one performer on the floor, opens the video (a stream
/// asynchronously, with the host's progress shown) and plays it while the host's sound is on. A later video for the
/// same performer runs the companions' fade chain before it opens. The trail content drives it from outside, through
/// the public operations below.
/// The performer is made under this object and then hangs under the floor's anchor; it is destroyed when the content
/// starts again, and with this behaviour.
class Quorva4D_VideoBehavior final : public core::QuorvaARVOPBehavior {
 public:
  static constexpr const char* VIDEO_VOP_TAG = "Video";
  static constexpr const char* VIDEOINFO_VOP_TAG = "VideoInfo";

  /// Play while the host's sound is on and the listener is heard; every play is followed by a stall check.
  void VideoPlay(Arguments args = {});
  void VideoPause(Arguments args = {});
  /// Runs the spawn that a content start stored, when the spawn is not immediate.
  void StartVideoSpawn();
  Ref<QuorvaAR4DCustom> GetCurrentVideo() const { return current4DVideoObj; }

  Ref<QuorvaAR4DCustom> current4DVideoObj;

 private:
  int importance() const override { return 13; }
  void Awake() override;
  void OnDestroy() override;
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  void ContentStart(const std::string& nodeType, const std::string& nodeId, const std::string& metaInfo) override;
  void ARObjectDestory(const std::string& nodeId) override;

  void ContentInit();
  void Quorva4DVideoStart();
  void CreatePerformer(const std::string& path);
  void OpenVideo(const std::string& url, Action completion);
  void OnStreamingOpenError(Ref<Quorva4D_Player> sender, const std::string& url, int code);
  void OnPauseVideo(Arguments args);
  void SetSpawnedVideo(Arguments args);
  void VideoPlayAfterAnimation(Arguments args);
  void DestroyPerformer();
  void TurnToCamera();

  bool isImmediatelySpawn = true;
  bool useManipulator = true;
  AssetRef<Template> Video_Prefab;
  Ref<SceneObject> DirectionalLight;

  std::map<std::string, std::string> d_VideoPaths;
  std::string currentMainNodeId;
  std::string selectedVideoKey;
  AssetRef<Material> ShadowMaterial;
  Action spawnCallback;
  bool isStreamingVideo = false;

  QUORVA_DESCRIBE(Quorva4D_VideoBehavior, QuorvaARVOPBehavior,
                  Fields(isImmediatelySpawn, useManipulator, Video_Prefab, DirectionalLight), Methods(StartVideoSpawn));
};

}  // namespace quorva::volumetric
