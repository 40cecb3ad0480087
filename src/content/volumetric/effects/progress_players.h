#pragma once

#include "content/volumetric/player/quorva4d_player.h"

namespace quorva {
class Director;
class ParticleSystem;
}  // namespace quorva

namespace quorva::volumetric {

/// How a ramp of the material's "_Progress" goes: up by `stepUp` a frame until it passes `top`, down by 0.01 a frame
/// from 3 s before the capture's end until it is below 0.
struct ProgressRamp {
  float stepUp = 0.01f;
  float top = 1;
};

/// A player whose performer dissolves in as its stream starts and out shortly before it ends, through "_Progress" of
/// its material. Each start begins a ramp of its own, beside any that still runs; a ramp is a task of the player's,
/// which stops when its object is deactivated or destroyed.
class Quorva4D_UserCustomPlayer_Shader : public Quorva4D_Player {
 protected:
  Quorva4D_Interface* PlayerHooks() override;
  virtual void OnStartStream();
  virtual void OnEndedStream();
  Task Ramp(ProgressRamp ramp);
  void WriteProgress(float value);

 private:
  class Hooks final : public Quorva4D_Interface {
   public:
    void Start_Stream() override {
      if (player) player->OnStartStream();
    }
    void Ended_Stream() override {
      if (player) player->OnEndedStream();
    }

    Ref<Quorva4D_UserCustomPlayer_Shader> player;
  };
  Hooks hooks_;

  QUORVA_DESCRIBE(Quorva4D_UserCustomPlayer_Shader, Quorva4D_Player);
};

/// The same dissolve, slower, with a particle effect that starts with it; the end of the stream leaves it be.
class Quorva4D_UserCustomPlayer_Particle final : public Quorva4D_UserCustomPlayer_Shader {
  void OnStartStream() override;
  void OnEndedStream() override {}

  Ref<ParticleSystem> particle;

  QUORVA_DESCRIBE(Quorva4D_UserCustomPlayer_Particle, Quorva4D_UserCustomPlayer_Shader, Fields(particle));
};

/// A player that keeps a separate sequence in step: restarted with the stream at the player's speed, paused at its
/// time, and resumed with it.
class TimeLinePlayer final : public Quorva4D_Player {
 public:
  void Init(Ref<Director> sequence) { timeLineVfx = sequence; }
  Ref<Director> Sequence() const { return timeLineVfx; }

 private:
  Quorva4D_Interface* PlayerHooks() override;
  void OnStartStream();
  void OnPause();
  void OnPlay();

  class Hooks final : public Quorva4D_Interface {
   public:
    void Start_Stream() override {
      if (player) player->OnStartStream();
    }
    void Pause() override {
      if (player) player->OnPause();
    }
    void Play() override {
      if (player) player->OnPlay();
    }

    Ref<TimeLinePlayer> player;
  };

  Ref<Director> timeLineVfx;
  Hooks hooks_;

  QUORVA_DESCRIBE(TimeLinePlayer, Quorva4D_Player, Fields(timeLineVfx));
};

}  // namespace quorva::volumetric
