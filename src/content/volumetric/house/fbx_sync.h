#pragma once

#include <cstdint>
#include <string>

#include "core/behaviour/quorva_ar_vop_behavior.h"

namespace quorva {
class Animator;
}

namespace quorva::volumetric {

class Quorva4D_Player;
class QuorvaAR4DCustom;
struct FrameInfo;

/// Keeps a model's animation, the state "Take 001", on the frame that a volumetric video shows, at 30 frames a
/// second; `playbackSpeed` sets the speed of the video itself. It sits on the model's root, under the performer.
class Quorva4D_FbxSync final : public Behaviour {
 public:
  Ref<Quorva4D_Player> volumetricVideo;  ///< Found in the parents when not authored.
  float playbackSpeed = 1;
  std::uint32_t currentFrame = 0;
  Ref<Animator> animator;
  bool lengthFromAnimator = true;
  float length = 0;  ///< Of the model's animation, in video frames.

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnFrame(Ref<Quorva4D_Player> sender, FrameInfo frame);

  QUORVA_DESCRIBE(Quorva4D_FbxSync, Behaviour,
                  Fields(volumetricVideo, playbackSpeed, animator, lengthFromAnimator, length));
};

/// Hangs the node's model ("SyncFBX") under the performer, at the capture's millimetres, each time the performer is
/// spawned or changes video.
/// The model hangs under an object "FBXParent" that it makes under the performer; each spawn or change of video
/// replaces it, and it goes with the performer.
class Quorva4D_FBXBehavior final : public core::QuorvaARVOPBehavior {
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;
  void ContentReady(const std::string& nodeType, const std::string& nodeId) override;
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  void OnSpawn(Arguments args);

  AssetRef<Template> fbxPrefab;
  Ref<QuorvaAR4DCustom> currentPerformer;
  Ref<Quorva4D_FbxSync> fbxSync;
  Ref<SceneObject> fbxParent;

  QUORVA_DESCRIBE(Quorva4D_FBXBehavior, QuorvaARVOPBehavior);
};

}  // namespace quorva::volumetric
