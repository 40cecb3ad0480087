/*
 * Gives both version fields this build's version and hands out the one instance of the process.
 */
#include "platform/host/application.h"

#include "platform/base/single.h"

namespace quorva {

Application::Application() : version(QUORVA_VERSION), engineVersion(QUORVA_VERSION) {}

Application& Application::Current() { return Single<Application>::Instance(); }

}  // namespace quorva
