#include "packages/logging/usage_log.h"

#include "platform/scene/scene.h"

namespace quorva::packages {

Ref<OrvantLogManager> OrvantLogManager::Instance() {
  const Ref<OrvantLogManager> live = Scene::Current().Find<OrvantLogManager>();
  return live ? live : NewPersistent<OrvantLogManager>("OrvantLogManager");
}

}  // namespace quorva::packages
