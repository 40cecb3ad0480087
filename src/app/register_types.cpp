#include "app/register_types.h"

#include "core/register_types.h"
#include "hosttest/scroll_snap/register_types.h"
#include "packages/register_types.h"
#include "platform/animation/register_types.h"
#include "platform/physics/register_types.h"
#include "platform/tween/register_types.h"

namespace quorva::app {

void RegisterTypes() {
  RegisterAnimationTypes();
  RegisterPhysicsTypes();
  RegisterTweenTypes();
  core::RegisterTypes();
  packages::RegisterTypes();
  hosttest::RegisterScrollSnapTypes();
}

}  // namespace quorva::app
