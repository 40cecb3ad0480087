#pragma once

#include <string>

#include "platform/base/enum.h"

namespace quorva::packages {

/// The platform that a package is built for; `Default` is the one that the player runs on.
QUORVA_ENUM(QELPlatform, Default, Android, iOS, Windows, MacOS);

/// The platforms as a package descriptor spells them.
QUORVA_ENUM(ValidBuildTarget, Android, iOS, Windows, MacOS);

/// The package file name and the cloud's operating-system code of a platform, as the portable back-end sees them.
/// `MacOS` names a package of its own only on a Mac.
std::string PortableQelName(QELPlatform platform);
std::string PortableOsCode(QELPlatform platform);

/// The same for a host's package library, to which a Mac is an iPhone.
std::string HostQelName(QELPlatform platform);
std::string HostOsCode(QELPlatform platform);

}  // namespace quorva::packages
