#pragma once

#include <vector>

#include "platform/scene/scene.h"

namespace quorva {

class Animator;
class Director;

namespace detail {

/// Steps the enabled animators, in the order of their enabling, and then the playing directors, so that a director's
/// pose is the one that late update sees.
class AnimationSystem final : public SceneSystem {
 public:
  AnimationSystem();

  std::vector<Ref<Animator>> animators;
  std::vector<Ref<Director>> directors;

 private:
  void Step();

  std::vector<Ref<Animator>> steppingAnimators_;  ///< Events and evaluation may change the lists.
  std::vector<Ref<Director>> steppingDirectors_;
};

}  // namespace detail
}  // namespace quorva
