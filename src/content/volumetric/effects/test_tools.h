#pragma once

#include <string>

#include "content/volumetric/staging/stage_records.h"
#include "platform/scene/behaviour.h"

namespace quorva {
class Button;
class Director;
class Slider;
class Text;
}  // namespace quorva

namespace quorva::volumetric {

class Quorva4D_Player;
class QuorvaAR4DCustom;
class TimeLinePlayer;
struct FrameInfo;

/// For trying a capture with its sequence by hand: R reopens and plays, Space opens or toggles play and pause, the
/// slider sets the speed of both, and a text shows time, duration and speed.
class TimeLineEditor final : public Behaviour {
 public:
  void Play();
  void Pause();

 private:
  void Awake() override;
  void Update() override;
  void OnSpeed(float speed);

  Ref<TimeLinePlayer> player;
  std::string path;
  Ref<Slider> speedSlider;
  Ref<Text> label;

  QUORVA_DESCRIBE(TimeLineEditor, Behaviour, Fields(player, path, speedSlider, label), Methods(Play, Pause));
};

/// Keeps a sequence on the frames of a player that opens its URL when this wakes, and seeks the player whenever
/// `timeMs` is changed.
class Test_4DVFXSync final : public Behaviour {
  void Awake() override;
  void Update() override;
  void OnFrame(Ref<Quorva4D_Player> sender, FrameInfo frame);

  Ref<Quorva4D_Player> target;
  Ref<Director> sequence;
  int timeMs = -1;
  int appliedTimeMs = -1;

  QUORVA_DESCRIBE(Test_4DVFXSync, Behaviour, Fields(target, sequence, timeMs));
};

/// Seven buttons that try a performer with two effect records, two stages, none of either, and its removal.
/// The performer is a child of this object, destroyed by the removal button or with it.
class Quorva4DTest final : public Behaviour {
 public:
  void VFX1() { WithVFX(vfx1); }
  void VFX2() { WithVFX(vfx2); }
  void NoVFX() { WithVFX(nullptr); }
  void Stage1() { WithStage(stage1); }
  void Stage2() { WithStage(stage2); }
  void NoStage() { WithStage(nullptr); }
  void DestroyPerformer();

 private:
  void Awake() override;
  void WithVFX(const Shared<Quorva4D_VFX_VOP>& record);
  void WithStage(const Shared<Quorva4D_Stage_VOP>& record);
  void Bind(const Ref<Button>& button, void (Quorva4DTest::*press)());

  AssetRef<Template> performerTemplate;
  Shared<Quorva4D_VFX_VOP> vfx1, vfx2;
  Shared<Quorva4D_Stage_VOP> stage1, stage2;
  Ref<Button> vfx1Button, vfx2Button, noVfxButton, stage1Button, stage2Button, noStageButton, destroyButton;
  Ref<QuorvaAR4DCustom> performer;

  QUORVA_DESCRIBE(Quorva4DTest, Behaviour,
                  Fields(performerTemplate, vfx1, vfx2, stage1, stage2, vfx1Button, vfx2Button, noVfxButton,
                         stage1Button, stage2Button, noStageButton, destroyButton),
                  Methods(VFX1, VFX2, NoVFX, Stage1, Stage2, NoStage, DestroyPerformer));
};

}  // namespace quorva::volumetric
