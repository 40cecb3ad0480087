/*
 * Resumes, pauses and ends the AR session along with the component, but only while the session is
 * this component's, so one that has been replaced cannot disturb its successor.
 */
#include "platform/device/session_component.h"

#include "platform/device/ar_system.h"
#include "platform/device/session.h"

namespace quorva {

void SessionComponent::OnEnable() {
  if (Session::Current() == this) ARSystem::Get().Resume();
}

void SessionComponent::OnDisable() {
  if (Session::Current() == this) ARSystem::Get().Pause();
}

void SessionComponent::OnDestroy() {
  if (Session::Current() == this) Session::Reset();
}

}  // namespace quorva
