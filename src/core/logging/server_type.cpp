#include "core/logging/server_type.h"

#include <atomic>

#include "platform/scene/scene.h"

namespace quorva::core {
namespace {

/// Other threads log too, so the value itself cannot live in the scene.
std::atomic<BrontalServerType> serverType = BrontalServerType::None;

struct ServerTypeReset final : SceneSystem {
  ~ServerTypeReset() override { serverType = BrontalServerType::None; }
};

}  // namespace

BrontalServerType ServerType() { return serverType; }

void SetServerType(BrontalServerType type) {
  if (Scene::Exists()) Scene::Current().System<ServerTypeReset>();
  serverType = type;
}

}  // namespace quorva::core
