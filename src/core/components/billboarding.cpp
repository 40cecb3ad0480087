#include "core/components/billboarding.h"

#include "core/bus/message_customer.h"
#include "platform/render/camera.h"
#include "platform/tween/shortcuts.h"

namespace quorva::core {

void Billboarding::Start() {
  StartRotate();
  mNextT = Time::Now();
}

void Billboarding::StartRotate() {
  SetEnabled(true);
  StartOwnerlessTask(KeepAiming());
}

void Billboarding::StopRotate() {
  IsLoop = false;
  SetEnabled(false);
}

Task Billboarding::KeepAiming() {
  constexpr float kPeriod = 0.3f;
  IsLoop = true;
  do {
    co_await NextFrame();
    if (Time::Now() < mNextT) continue;
    mNextT = Time::Now() + kPeriod;
    auto camera = MessageCustomer_Base::SendUniqueEventMessage<Ref<Camera>>(C_ARCamera::Req_U_ARCamera);
    if (!camera) camera = Camera::Main();
    if (camera) TweenYawToward(GetTransform(), camera->GetTransform()->Position(), kPeriod);
  } while (IsLoop);
}

}  // namespace quorva::core
