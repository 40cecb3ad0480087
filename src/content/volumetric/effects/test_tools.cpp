/*
 * Small benches for trying out the volumetric players by hand. The first drives a player and its
 * linked sequence from keys and a speed slider and shows the time; the second moves a sequence to
 * each frame its player reports; the third gives one performer effects and stages from buttons.
 * References that are not set are skipped, so a bench may be only partly wired.
 */
#include "content/volumetric/effects/test_tools.h"

#include <cmath>

#include "content/volumetric/effects/progress_players.h"
#include "content/volumetric/staging/staged_performer.h"
#include "platform/animation/director.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace quorva::volumetric {
namespace {

constexpr const char* kTestCapture = "Test.mp4";

/// Two decimals, cut rather than rounded.
std::string Truncated(float value) { return fmt::format("{:.2f}", std::trunc(value * 100) / 100); }

}  // namespace

// The sequence editor.

void TimeLineEditor::Awake() {
  if (speedSlider) speedSlider->onValueChanged.Connect(this, &TimeLineEditor::OnSpeed);
}

void TimeLineEditor::Play() {
  if (player) player->Play();
}

void TimeLineEditor::Pause() {
  if (player) player->Pause();
}

void TimeLineEditor::OnSpeed(float speed) {
  if (!player) return;
  player->SetClockScale(speed);
  if (const Ref<Director> sequence = player->Sequence()) {
    sequence->SetSpeed(speed);
    // Moved to the player's time so that both go on from the same moment at the new speed.
    sequence->SetTime(player->GetTimeStamp());
    sequence->Play();
  }
}

void TimeLineEditor::Update() {
  if (!player) return;
  if (Input::GetKeyDown(Key::R)) {
    player->Close();
    player->Open(path);
    player->Play();
  }
  if (Input::GetKeyDown(Key::Space)) {
    // Space also serves as the first start: a player not yet initialised is opened before it
    // plays.
    if (!player->GetIsInitialize()) {
      player->Open(path);
      player->Play();
    } else if (player->IsPlaying()) {
      player->Pause();
    } else {
      player->Play();
    }
  }
  if (label) {
    const float speed = speedSlider ? speedSlider->GetValue() : 1;
    label->SetText("Time:" + Truncated(player->GetTimeStamp()) + " / " + Truncated(player->GetDuration()) + "\n" +
                   "Speed:" + Truncated(speed));
  }
}

// The frame-synchronised sequence.

void Test_4DVFXSync::Awake() {
  if (!target) return;
  // Connected before the capture is opened, so that no early frame is missed.
  target->OnUpdateFrameInfoNotify.Connect(this, &Test_4DVFXSync::OnFrame);
  target->OpenAsync(nullptr, false);
}

void Test_4DVFXSync::OnFrame(Ref<Quorva4D_Player>, FrameInfo frame) {
  // The divisor is a double to keep the fraction: frame 45 gives 1.5.
  if (sequence) sequence->SetTime(frame.frameId / 30.0);
}

void Test_4DVFXSync::Update() {
  // Seeks only when timeMs has changed; otherwise every update would jump back to the same place
  // and hold up playback.
  if (!target || timeMs == appliedTimeMs) return;
  appliedTimeMs = timeMs;
  target->SeekToTime(timeMs);
}

// The performer's buttons.

void Quorva4DTest::Awake() {
  if (performerTemplate) {
    performer = Instantiate(performerTemplate, GetTransform())->GetComponent<QuorvaAR4DCustom>();
  }
  Bind(vfx1Button, &Quorva4DTest::VFX1);
  Bind(vfx2Button, &Quorva4DTest::VFX2);
  Bind(noVfxButton, &Quorva4DTest::NoVFX);
  Bind(stage1Button, &Quorva4DTest::Stage1);
  Bind(stage2Button, &Quorva4DTest::Stage2);
  Bind(noStageButton, &Quorva4DTest::NoStage);
  Bind(destroyButton, &Quorva4DTest::DestroyPerformer);
}

void Quorva4DTest::Bind(const Ref<Button>& button, void (Quorva4DTest::*press)()) {
  if (button) button->onClick.Connect(this, press);
}

void Quorva4DTest::WithVFX(const Shared<Quorva4D_VFX_VOP>& record) {
  if (!performer) return;
  performer->InitializeVFX(record);
  performer->Open(kTestCapture);
  performer->Play();
}

void Quorva4DTest::WithStage(const Shared<Quorva4D_Stage_VOP>& record) {
  if (!performer) return;
  performer->InitializeStage(record);
  performer->SetStageAudio("");
}

void Quorva4DTest::DestroyPerformer() {
  if (performer) Destroy(performer->Owner());
  // Cleared so that WithVFX and WithStage return at their first check from now on.
  performer = nullptr;
}

}  // namespace quorva::volumetric
