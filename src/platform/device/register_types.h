#pragma once

namespace quorva {

/// Makes the components and assets of both AR integrations known.
void RegisterDeviceTypes();

}  // namespace quorva
