/*
 * Drives effects from a volumetric player's stream events. Each player hands out a hooks object
 * that points back to it, and the hooks turn the stream's start, end, pause and play into material
 * ramps, particles or a linked sequence.
 */
#include "content/volumetric/effects/progress_players.h"

#include "platform/animation/director.h"
#include "platform/base/log.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"

namespace quorva::volumetric {
namespace {

constexpr float kStepDown = 0.01f;
constexpr float kFallBeforeEnd = 3;  ///< Seconds.

}  // namespace

Quorva4D_Interface* Quorva4D_UserCustomPlayer_Shader::PlayerHooks() {
  hooks_.player = Ref<Quorva4D_UserCustomPlayer_Shader>(this);
  return &hooks_;
}

void Quorva4D_UserCustomPlayer_Shader::WriteProgress(float value) {
  const Ref<MeshRenderer> renderer = GetMeshRender();
  // Written to the renderer's own material, so that others which share the original keep their
  // progress.
  if (renderer && renderer->SharedMaterial()) renderer->OwnMaterial()->SetFloat("_Progress", value);
}

void Quorva4D_UserCustomPlayer_Shader::OnStartStream() { StartTask(Ramp({.stepUp = 0.01f, .top = 1})); }

void Quorva4D_UserCustomPlayer_Shader::OnEndedStream() { WriteProgress(0); }

Task Quorva4D_UserCustomPlayer_Shader::Ramp(ProgressRamp ramp) {
  float value = 0;
  while (value <= ramp.top) {
    value += ramp.stepUp;
    WriteProgress(value);
    co_await NextFrame();
  }
  co_await Until([this] { return GetTimeStamp() > GetDuration() - kFallBeforeEnd; });
  while (value >= 0) {
    value -= kStepDown;
    WriteProgress(value);
    co_await NextFrame();
  }
}

void Quorva4D_UserCustomPlayer_Particle::OnStartStream() {
  if (particle) particle->Play();
  StartTask(Ramp({.stepUp = 0.004f, .top = 1.2f}));
}

Quorva4D_Interface* TimeLinePlayer::PlayerHooks() {
  hooks_.player = Ref<TimeLinePlayer>(this);
  return &hooks_;
}

void TimeLinePlayer::OnStartStream() {
  if (!timeLineVfx) return;
  timeLineVfx->SetTime(0);
  timeLineVfx->RebuildGraph();
  timeLineVfx->SetSpeed(_clockScale);
  timeLineVfx->Play();
}

void TimeLinePlayer::OnPause() {
  if (!timeLineVfx) return;
  timeLineVfx->Pause();
  timeLineVfx->SetTime(GetTimeStamp());
}

void TimeLinePlayer::OnPlay() {
  // A sequence that OnStartStream has already set going is left alone.
  if (timeLineVfx && !timeLineVfx->IsPlaying()) timeLineVfx->Resume();
}

}  // namespace quorva::volumetric
