#include "platform/host/application.h"

namespace quorva {

Application& Application::Current() {
  static Application application{.version = QUORVA_VERSION, .engineVersion = QUORVA_VERSION};
  return application;
}

}  // namespace quorva
