/*
 * Sets up the whole shell for a test: a host that records its callbacks as text, a local cloud,
 * two contents and the manager that runs them. A test acts as the host does, by calling the
 * manager by name, and then waits for the callback that ends the step. What the host hears gathers
 * in `callbacks` and what a content hears in `story`; reading either through the helpers empties
 * it.
 */
#include "tests/shell/shell_fixture.h"

#include "core/behaviour/quorva_ar_vop_behavior.h"
#include "core/ui/loading_screen_manager.h"
#include "packages/cloud/orvant_cloud_connection.h"
#include "packages/orvant_browser.h"
#include "platform/base/text.h"
#include "platform/host/host_calls.h"
#include "platform/reflect/type_builder.h"
#include "platform/render/graphics.h"
#include "shell/register_types.h"
#include "shell/server/brontal_server_controller.h"
#include "tests/support/bus/bus_recorder.h"

namespace quorva::shell {

// A global, because the contents are created from templates and have no way to reach the fixture.
std::string story;

namespace {

// Writes down what a content is told, in order. Id "n1", one object "Fur" and an empty meta give
// "ready:n1 Fur start;".
class Witness final : public core::QuorvaARVOPBehavior {
  using Text = const std::string&;
  using Vop = const AssetRef<core::IVOPDataProperty>&;

  void ContentReady(Text, Text id) override { story += "ready:" + id; }
  void ContentMainVOPConvert(Text, Text, Vop vop) override {
    // Fails before it writes, so a poisoned object leaves no trace in the story.
    if (vop->VOPTag == "Poison") Fail("poisoned");
    story += " " + vop->VOPTag;
  }
  void ContentPreviewVOPConvert(Text, Text, Vop vop) override { story += " preview:" + vop->VOPTag; }
  void ContentStart(Text, Text, Text meta) override { story += " start" + meta + ";"; }
  void ARObjectDestory(Text id) override { story += "destroy:" + id + ";"; }

  QUORVA_DESCRIBE(Witness, core::QuorvaARVOPBehavior);
};

// Strings go in bare and other values as JSON: "y" and 2 give "Name(y,2)". `Await` compares with
// this form.
std::string Show(const OutgoingCall& call) {
  std::vector<std::string> arguments;
  for (const Json& one : call.arguments) arguments.push_back(one.IsString() ? one.AsString() : one.Dump());
  return fmt::format("{}({})", call.method, Join(arguments, ","));
}

}  // namespace

// The host, the addresses, the types and the contents must be in place before the manager is
// spawned at the end, since it reports to the host as it starts.
ShellTest::ShellTest() {
  story.clear();
  Graphics::SetDrawsFrames(false);
  host = std::make_shared<ConsoleRuntime>([this](const OutgoingCall& call) { callbacks.push_back(Show(call)); });
  JavaRuntime::Install(host);
  packages::OrvantCloudConnection::SetDefaultAddress(packages::ServerType::Dev, cloud.Url());
  BrontalServerController::defaultDomain = cloud.Url();
  RegisterTypes();
  Register<Witness>();

  // The placeholder is replaced as plain text because the braces of the JSON would clash with a
  // format string.
  for (const char* key : {"A", "B"}) {
    AddResource(fmt::format("content/{}_android.json", key),
                Replace(R"({"$type": "AppContentAssetBundle", "m_MainContent":
      {"name": "Content KEY", "components": [{"$type": "ContentEventWarpper"}, {"$type": "Witness"}]}})",
                        "KEY", key));
  }
  test::StartBus();
  Spawn(R"({"template": "shell/overlays"})");
  Spawn(R"({"template": "shell/manager", "components": [{"$type": "QuorvaARManager", "ContentDatas": [
    {"m_ContentKey": "A", "CameraDir": "Both", "m_ARSettingData": ["ar/session_back", "ar/session_front"]},
    {"m_ContentKey": "B", "CameraDir": "BackFacing", "m_ARSettingData": ["ar/session_back"], "PhotographyConfig": {"NotSupportPhotography": true}},
    {"m_ContentKey": "Lost", "m_ARSettingData": ["ar/session_back"]}]}]})");
  // Pins the exact greeting and also takes it out of the list, so a test begins with no callbacks.
  EXPECT_EQ(Await("OnUnityIsReady"), "getInstance() OnAddNativeUIEventCallBack() OnUnityIsReady()");
}

ShellTest::~ShellTest() {
  if (core::LoadingScreenManager::Instance) {
    EXPECT_FALSE(core::LoadingScreenManager::Instance->IsLoadingScreenOn());
  }
  log.Clear();  // Requests that nobody answers are routine here, and each is an error line.
  // The scene goes while the host is still installed and the cloud still exists; the fixture's own
  // members would be gone by the time the base class is destroyed. Ending the scene may log again,
  // hence the second clearing.
  scene.reset();
  log.Clear();
  packages::OrvantBrowser::Shutdown();
  JavaRuntime::Install(nullptr);
  Graphics::SetDrawsFrames(true);
}

void ShellTest::Call(const std::string& method, const std::string& argument) {
  CallFromHost("QuorvaARManager", method, argument);
}
void ShellTest::Call(const std::string& method, const NativeNodeInfo& node) { Call(method, ToJson(node).Dump()); }
std::string ShellTest::Dataset(std::vector<NativeNodeInfo> nodes) {
  return ToJson(NativeNodeInfoDataset{std::move(nodes)}).Dump();
}

// Callbacks that came earlier and were not yet taken count too. Everything is taken at once, so of
// two callbacks that arrive together only the first can be awaited; look for the other in the
// returned text.
std::string ShellTest::Await(std::string_view start) {
  const auto came = [&] {
    return std::ranges::any_of(callbacks, [&](const std::string& one) { return one.starts_with(start); });
  };
  // The failure shows what came instead and the logged errors, which usually tell why.
  if (!StepUntil(came, 30)) Fail("no {} in: {}\n{}", start, Join(callbacks, " "), Join(log.Errors(), "\n"));
  return Join(std::exchange(callbacks, {}), " ");
}

std::string ShellTest::Settle(int frames) {
  Step(frames);
  return Join(std::exchange(callbacks, {}), " ");
}

void ShellTest::StartBase() {
  Call("UnityBaseStreamStart", "DEVELOP");
  Await("OnBaseStreamComplete(y)");
}

// The last frames let late callbacks arrive and drops them, so that they do not turn up in the
// next wait.
void ShellTest::Enter(const NativeNodeInfo& node) {
  Call("ContentNodeSelect", node);
  Await("OnContentEnterStreamComplete");
  Settle(3);
}

// The name "Fur" becomes the asset "Fur.vop", whose only file holds a string property tagged
// "Fur"; a content then notes " Fur". Without names the product is empty.
QELDataset ShellTest::Publish(const std::string& id, const std::vector<std::string>& names, std::string role) {
  samples::ProductPacker product(id);
  for (const std::string& name : names) {
    const std::string json = Json::Object({{"$type", "VOPStringProperty"}, {"m_VOPTag", name}}).Dump();
    product.AddAsset(packages::VOPType::ScriptableObject, name + ".vop", "a.json",
                     {{"a.json", Bytes(json.begin(), json.end())}});
  }
  return Publish(product, std::move(role));
}

// Writes into the folder that the cloud serves. The returned entry carries the published record,
// so a node can be built from it directly.
QELDataset ShellTest::Publish(const samples::ProductPacker& product, std::string role) {
  const auto record = product.Publish(cloudFolder.Path());
  return {.qelId = record->pdId, .qelTag = std::move(role), .pdInfo = packages::ProductInfosData{record->pdId, record}};
}

NativeNodeInfo ShellTest::Node(std::string type, std::string id, std::vector<QELDataset> packages) {
  return {.depth = 4, .id = std::move(id), .parentId = "menu", .qelList = std::move(packages), .type = std::move(type)};
}

// Goes through the steps in the host's order and waits for each. The story is taken at the end and
// holds everything since it was last emptied, which can include the end of an earlier content.
std::string ShellTest::Visit(const NativeNodeInfo& node) {
  Call("ContentQELDownload", node);
  Await(fmt::format("OnQELDownloadSuccess({})", node.id));  // An earlier node's download may still be running.
  Enter(node);
  Call("ContentNodeEventSelect", node);
  Await(fmt::format("OnNodeEventSuccess({})", node.id));
  return std::exchange(story, "");
}

}  // namespace quorva::shell
