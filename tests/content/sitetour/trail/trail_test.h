#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/sitetour/trail/bridge/bugaksan_manager.h"
#include "core/behaviour/vop_data_property.h"
#include "core/bus/message_customer.h"
#include "platform/host/console_runtime.h"
#include "tests/support/scene/scene_test.h"

namespace quorva {
class Camera;
}

namespace quorva::trail {

/// The trail over the bus alone. The test is the host (each call to the trail's host class is kept as
/// "method(arg,arg)"), the shell (it sends a node's sequence), and the AR session (it answers the main anchor and
/// the system language).
class TrailTest : public test::SceneTest {
 protected:
  TrailTest();
  ~TrailTest() override;

  /// A package file of the node, as the loader announces it.
  struct File {
    std::string tag;
    std::string path;
  };

  /// A node's whole sequence, at once.
  void SendNode(const std::string& type, const std::string& id, const std::vector<File>& files = {},
                const std::vector<AssetRef<core::IVOPDataProperty>>& objects = {});

  /// An object of the package that carries a template, read from JSON.
  AssetRef<core::IVOPDataProperty> TemplateObject(const std::string& tag, const std::string& json);

  /// Makes the main anchor, or takes it away.
  void SetAnchor(bool present);

  /// The host's calls since the last take.
  std::vector<std::string> TakeCalls();

  Ref<BugaksanManager> Bridge() { return BugaksanManager::Instance(); }

  std::string language = "kr";
  Ref<SceneObject> anchor;
  Ref<Camera> camera;  ///< The AR camera, 1.5 m above the origin.
  std::vector<std::string> calls;

 private:
  std::shared_ptr<ConsoleRuntime> host_;
  core::MessageCustomer_Base services_;
  int objectCount_ = 0;
};

}  // namespace quorva::trail
