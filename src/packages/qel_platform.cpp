/*
 * Maps a wanted platform to a package file name and an operating-system code. Both back-ends use
 * the same two formatters and differ only in how they resolve `Default` and `MacOS` beforehand.
 */
#include "packages/qel_platform.h"

#include "platform/base/text.h"
#include "platform/host/application.h"

namespace quorva::packages {
namespace {

QELPlatform RunningPlatform() {
  switch (Application::Current().platform) {
    case RuntimePlatform::OSXEditor:
    case RuntimePlatform::OSXPlayer:
      return QELPlatform::MacOS;
    case RuntimePlatform::WindowsEditor:
    case RuntimePlatform::WindowsPlayer:
      return QELPlatform::Windows;
    case RuntimePlatform::IPhonePlayer:
      return QELPlatform::iOS;
    // Any player or editor not listed above counts as Android.
    default:
      return QELPlatform::Android;
  }
}

QELPlatform Resolve(QELPlatform platform) {
  // `MacOS` gives way to the running platform: asked for on a Windows player it becomes `Windows`,
  // and on a Mac it stays `MacOS`.
  return platform == QELPlatform::Default || platform == QELPlatform::MacOS ? RunningPlatform() : platform;
}

QELPlatform ResolveForHost(QELPlatform platform) {
  const QELPlatform resolved = Resolve(platform);
  return resolved == QELPlatform::MacOS ? QELPlatform::iOS : resolved;
}

std::string QelName(QELPlatform resolved) { return ToLower(EnumName(resolved)) + ".qel"; }
// The code comes from the enumerator's value, so reordering `QELPlatform` would change every code.
std::string OsCode(QELPlatform resolved) { return std::to_string(static_cast<int>(resolved) * 1000); }

}  // namespace

std::string PortableQelName(QELPlatform platform) { return QelName(Resolve(platform)); }

std::string PortableOsCode(QELPlatform platform) {
  // Unlike the file name, the code keeps an explicit `MacOS` on any player; only `Default` is
  // resolved.
  return OsCode(platform == QELPlatform::Default ? RunningPlatform() : platform);
}

std::string HostQelName(QELPlatform platform) { return QelName(ResolveForHost(platform)); }
std::string HostOsCode(QELPlatform platform) { return OsCode(ResolveForHost(platform)); }

}  // namespace quorva::packages
