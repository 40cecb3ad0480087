/*
 * Surrounds the trail's tests with a simulated host, shell and AR session. A console runtime
 * records what the trail calls on its host class, and bus subscriptions answer the trail's
 * requests for the camera, the anchor and the language. Those answers read the fixture's members
 * when a request arrives, so a test changes an answer by changing the member. The runtime and the
 * bus are set up before the types are registered and the camera is spawned, and the destructor
 * puts the process-wide settings back.
 */
#include "tests/content/sitetour/trail/trail_test.h"

#include <fmt/format.h>

#include "content/sitetour/trail/register_types.h"
#include "core/behaviour/vop_data_property.h"
#include "platform/base/text.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "tests/support/bus/bus_recorder.h"

namespace quorva::trail {

using core::C_ARPlaneTracking;
using core::C_ContentEvent;
using core::C_Native;
using Bus = core::MessageCustomer_Base;

TrailTest::TrailTest() {
  Graphics::SetDrawsFrames(false);
  host_ = std::make_shared<ConsoleRuntime>([this](const OutgoingCall& call) {
    // Constructor calls and calls to other host classes are dropped, so TakeCalls() lists the
    // bridge's method calls alone.
    if (call.className != BugaksanManager::kHostClass || call.method == "<init>") return;
    std::vector<std::string> arguments;
    // A string is kept without its quotes and other values as JSON text, so the arguments "a" and
    // 1 are kept as "method(a,1)".
    for (const Json& one : call.arguments) arguments.push_back(one.IsString() ? one.AsString() : one.Dump());
    calls.push_back(fmt::format("{}({})", call.method, Join(arguments, ",")));
  });
  JavaRuntime::Install(host_);
  test::StartBus();
  RegisterTypes();
  camera =
      Spawn(R"({"name": "ARCamera", "position": [0, 1.5, 0], "components": [{"$type": "Camera", "enabled": false}]})")
          ->GetComponent<Camera>();
  services_.Init("Services", 0);
  services_.Subscription_UniqueEventMessage<Ref<Camera>>(core::C_ARCamera::Req_U_ARCamera,
                                                         [this](Arguments) { return camera; });
  services_.Subscription_UniqueEventMessage<Ref<SceneObject>>(C_ARPlaneTracking::Req_U_MainAnchor,
                                                              [this](Arguments) { return anchor; });
  services_.Subscription_UniqueEventMessage<std::string>(C_Native::Req_U_SystemLanguage,
                                                         [this](Arguments) { return language; });
}

TrailTest::~TrailTest() {
  // The scene goes first, so whatever runs during its teardown still finds the host runtime
  // installed.
  scene.reset();
  JavaRuntime::Install(nullptr);
  Graphics::SetDrawsFrames(true);
}

void TrailTest::SendNode(const std::string& type, const std::string& id, const std::vector<File>& files,
                         const std::vector<AssetRef<core::IVOPDataProperty>>& objects) {
  Bus::ImmediateSendEventMessage(C_ContentEvent::Cb_ContentReady, type, id);
  for (const File& file : files) {
    const auto property = MakeAsset<core::VOPDataDefaultProperty<std::string>>();
    property->VOPTag = file.tag;
    property->m_VOPData = file.path;
    Bus::ImmediateSendEventMessage(C_ContentEvent::Cb_MainVOPConvert, type, id,
                                   AssetRef<core::IVOPDataProperty>(property));
  }
  for (const auto& object : objects) {
    Bus::ImmediateSendEventMessage(C_ContentEvent::Cb_MainVOPConvert, type, id, object);
  }
  Bus::ImmediateSendEventMessage(C_ContentEvent::Cb_ContentStart, type, id, "");
}

AssetRef<core::IVOPDataProperty> TrailTest::TemplateObject(const std::string& tag, const std::string& json) {
  // The counter rises once per call and serves both names, so the first call pairs object1.json
  // with prefab1 and a later call overwrites neither.
  const std::string file = fmt::format("object{}.json", ++objectCount_);
  const std::string prefab = fmt::format("prefab{}", objectCount_);
  AddResource(file,
              fmt::format(R"({{"$type": "VOPGameObjectProperty", "m_VOPTag": "{}", "m_VOPData": "{}"}})", tag, prefab));
  AddResource(prefab + ".json", json);
  return Resources::Require<core::IVOPDataProperty>(file);
}

void TrailTest::SetAnchor(bool present) {
  if (present && !anchor) anchor = SceneObject::Create("Anchor");
  // The exchange empties the member before Destroy() runs, so a request for the anchor from then
  // on gets an empty reference.
  if (!present && anchor) Destroy(std::exchange(anchor, {}));
}

std::vector<std::string> TrailTest::TakeCalls() { return std::exchange(calls, {}); }

}  // namespace quorva::trail
