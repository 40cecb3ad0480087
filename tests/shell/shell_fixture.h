#pragma once

#include <string>
#include <vector>

#include "platform/host/console_runtime.h"
#include "samples/cloud/content_cloud.h"
#include "samples/packing/product_packer.h"
#include "shell/flow/quorva_ar_manager.h"
#include "tests/support/phone/phone_test.h"

namespace quorva::shell {

/// The product's shell on the simulated phone, against a local cloud, under a host that writes its callbacks down.
/// The contents "A" and "B" tell `story` what they get, and fail on an object tagged "Poison"; "A" has both cameras
/// and "B" cannot be photographed. "Lost" has no template.
class ShellTest : public test::PhoneTest {
 protected:
  ShellTest();
  ~ShellTest() override;

  static void Call(const std::string& method, const std::string& argument = "");
  static void Call(const std::string& method, const NativeNodeInfo& node);
  static std::string Dataset(std::vector<NativeNodeInfo> nodes);

  /// Runs frames until a callback that starts so has come; returns all that came, joined by blanks.
  std::string Await(std::string_view start);

  /// The callbacks of the next frames.
  std::string Settle(int frames = 20);

  void StartBase();
  void Enter(const NativeNodeInfo& node);

  /// Publishes a product of one data object for each name, which is also its tag.
  QELDataset Publish(const std::string& id, const std::vector<std::string>& names, std::string role = "Main QEL");
  QELDataset Publish(const samples::ProductPacker& product, std::string role = "Main QEL");
  static NativeNodeInfo Node(std::string type, std::string id, std::vector<QELDataset> packages = {});

  /// Downloads, enters and loads a node; returns what the content was told.
  std::string Visit(const NativeNodeInfo& node);

  std::shared_ptr<ConsoleRuntime> host;
  std::vector<std::string> callbacks;
  test::TempFolder cloudFolder;
  samples::ContentCloud cloud{cloudFolder.Path()};
};

extern std::string story;

}  // namespace quorva::shell
