/*
 * Registers the UI types before TweenAnimation and PathTween, because a TweenAnimation can change
 * UI components too.
 */
#include "platform/tween/register_types.h"

#include "platform/reflect/type_builder.h"
#include "platform/tween/path_tween.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/register_types.h"

namespace quorva {

void RegisterTweenTypes() {
  RegisterUiTypes();
  Register<TweenAnimation, PathTween>();
}

}  // namespace quorva
