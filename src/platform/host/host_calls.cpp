/*
 * Delivers calls from the host to scene objects by name. PostFromHost queues a CallFromHost for
 * the main thread, where the scene is looked up.
 */
#include "platform/host/host_calls.h"

#include "platform/base/main_thread.h"
#include "platform/scene/scene_object.h"

namespace quorva {

void CallFromHost(const std::string& object, const std::string& method, const std::string& argument) {
  const Ref<SceneObject> receiver = SceneObject::Find(object);
  if (!receiver) Fail("there is no active object \"{}\"", object);
  if (!receiver->SendMessage(method, Value(argument))) Fail("\"{}\" has no method \"{}\"", object, method);
}

void PostFromHost(std::string object, std::string method, std::string argument) {
  // The task owns its strings, as the caller has moved on by the time it runs. Guarded is there
  // because a failure has no caller left to reach.
  PostToMainThread([object = std::move(object), method = std::move(method), argument = std::move(argument)] {
    Guarded("A call from the host", [&] { CallFromHost(object, method, argument); });
  });
}

}  // namespace quorva
