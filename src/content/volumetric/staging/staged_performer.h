#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content/volumetric/player/quorva4d_player.h"
#include "content/volumetric/staging/stage_records.h"

namespace quorva {
class Animator;
class Director;
}  // namespace quorva

namespace quorva::volumetric {

/// The performer of the volumetric contents: a player that stands on a stage of its package, with the stage's music
/// and animation, an effect sequence kept on the frame that the video shows, and a custom animation that fades in when
/// the stream starts. Stage objects are made once per record and kept, hidden and outside the performer, while another
/// stage is shown; they go with the performer.
class QuorvaAR4DCustom : public Quorva4D_Player {
 public:
  /// Shows the record's stage around the performer; none hides the current one.
  void InitializeStage(const Shared<Quorva4D_Stage_VOP>& record);
  /// Puts the record's effect sequence under the performer, anew each time; none removes it.
  void InitializeVFX(const Shared<Quorva4D_VFX_VOP>& record);
  void InitializeAnimation(const Shared<Quorva4D_Animation_VOP>& record) { animationVOP = record; }
  void SetStageAnimation(const std::string& stateName);
  /// An empty key stops the music; a key that the stage lacks leaves it as it is.
  void SetStageAudio(const std::string& audioKey);
  void StopAnimation() {}

  /// Taken from the object on first use.
  Ref<Animator> GetAnimator();
  Ref<SceneObject> CurrentStage() const { return stage; }
  Ref<Director> CurrentTimeline() const { return timeline; }

 protected:
  void OnDestroy() override;
  Quorva4D_Interface* PlayerHooks() override;

  void UpdateTimeLine();
  void PlayTimeLine();
  void PlayAnimation();
  void StopTimeLine();

 private:
  /// The player's hooks, which the performer implements for itself.
  class Hooks final : public Quorva4D_Interface {
   public:
    void FrameUpdate() override;
    void Start_Stream() override;
    void Ended_Stream() override;
    void Open() override;

    Ref<QuorvaAR4DCustom> performer;
  };

  Ref<class Quorva4D_StageController> StageController() const;
  void HideStage();

  Ref<Animator> animator;
  std::vector<std::pair<Shared<Quorva4D_Stage_VOP>, Ref<SceneObject>>> stageList;
  Ref<Director> timeline;
  Ref<SceneObject> stage;
  Shared<Quorva4D_Animation_VOP> animationVOP;
  Shared<Quorva4D_VFX_VOP> vfxVOP;
  Shared<Quorva4D_Stage_VOP> stageVOP;
  Hooks hooks_;

  QUORVA_DESCRIBE(QuorvaAR4DCustom, Quorva4D_Player, Methods(StopAnimation));
};

}  // namespace quorva::volumetric
