#pragma once

#include <string>
#include <vector>

#include "content/face/controller/face_channels.h"
#include "content/face/register_types.h"
#include "content/face/stickers/face_tracking_manager.h"
#include "content/face/stickers/register_types.h"
#include "core/behaviour/vop_data_property.h"
#include "platform/device/session.h"
#include "tests/support/bus/bus_recorder.h"
#include "tests/support/near.h"
#include "tests/support/session/session_test.h"

namespace quorva::content::face::test {

/// A sticker content built as its template has it, on the simulated phone's front camera with a face before it.
class StickerContent : public quorva::test::SessionTest {
 protected:
  /// `content` is the template's root: its components and children, as in the shipped templates.
  explicit StickerContent(std::string_view content) {
    RegisterContentTypes();
    RegisterStickerTypes();
    EXPECT_EQ(Restart(R"({"ARCameraType": "GoogleARCore_Front", "CameraDirection": "FrontFacing",
                          "AugmentedFaceMode": "Mesh"})"),
              "");
    heard.emplace(std::initializer_list<core::EventAddress>{core::C_Native::Cb_ToggleNodeCancel});
    Spawn(content);
    manager = Get<FaceTrackingManager>("Content");
    Step(2);
  }

  /// A sticker template "<name>" whose root region places children "<name>0", ... by these codes; each child starts
  /// at (5, 5, 5) under the root. Fewer codes than children may be given.
  void AddSticker(const std::string& name, const std::vector<std::string>& codes, int children = -1,
                  const std::string& extraChildren = "") {
    if (children < 0) children = static_cast<int>(codes.size());
    std::string list;
    std::string objects;
    for (int i = 0; i < children; ++i) {
      list += fmt::format(R"({}"{}{}")", i ? "," : "", name, i);
      objects += fmt::format(R"({}{{"name": "{}{}", "position": [5, 5, 5]}})", i ? "," : "", name, i);
    }
    std::string quoted;
    for (std::size_t i = 0; i < codes.size(); ++i) quoted += fmt::format(R"({}"{}")", i ? "," : "", codes[i]);
    if (!extraChildren.empty()) objects += (objects.empty() ? "" : ",") + extraChildren;
    AddResource(name + ".json", fmt::format(R"({{"name": "{0}", "components": [{{"$type": "ARCoreFaceTrackingRegion",
        "newRegion_RootChilds": [{1}], "newVertices": [{2}]}}], "children": [{3}]}})",
                                            name, list, quoted, objects));
  }

  /// One package object of the given class and tag, from package `key`, with this payload.
  AssetRef<core::IVOPDataProperty> Object(const std::string& type, const std::string& tag, const std::string& key,
                                          const std::string& payload) {
    const std::string file = fmt::format("object{}.json", ++objectCount);
    AddResource(file, fmt::format(R"({{"$type": "{}", "m_VOPTag": "{}", "m_VOPData": {}}})", type, tag, payload));
    auto vop = Resources::Require<core::IVOPDataProperty>(file);
    vop->QELdata = key;
    vop->VOPName = key + ".vop";
    return vop;
  }
  AssetRef<core::IVOPDataProperty> Sticker(const std::string& key, const std::string& templateName,
                                           const std::string& type = "Sticker") {
    return Object(
        "StickerPropertyData", "Sticker", key,
        fmt::format(R"({{"stickerType": "{}", "stickerObject": "{}.json", "id": "{}"}})", type, templateName, key));
  }

  /// A node's sequence: ready, each object, start.
  void SendNode(const std::string& type, const std::string& id,
                const std::vector<AssetRef<core::IVOPDataProperty>>& objects) {
    using Bus = core::MessageCustomer_Base;
    Bus::ImmediateSendEventMessage(core::C_ContentEvent::Cb_ContentReady, type, id);
    for (const auto& vop : objects)
      Bus::ImmediateSendEventMessage(core::C_ContentEvent::Cb_MainVOPConvert, type, id, vop);
    Bus::ImmediateSendEventMessage(core::C_ContentEvent::Cb_ContentStart, type, id, "");
  }

  Shared<AugmentedFace> TrackedFace() {
    std::vector<Shared<AugmentedFace>> faces;
    Session::GetTrackables(faces);
    if (faces.empty()) Fail("no face is tracked");
    return faces.front();
  }
  Vec3 OnFace(int vertex) {
    const Shared<AugmentedFace> face = TrackedFace();
    return face->centerPose * face->vertices.at(static_cast<std::size_t>(vertex));
  }

  /// The keys of the created stickers of a kind.
  std::vector<std::string> Created(capture::StickerType type = capture::StickerType::Sticker) {
    std::vector<std::string> keys;
    if (const auto* list = manager->facetrackingStickerDictionary.Find(type)) {
      for (const FaceTrackStickerInfo& sticker : *list) {
        if (sticker.createdStickerObject) keys.push_back(sticker.key);
      }
    }
    return keys;
  }
  int Cancels() { return heard->Count(core::C_Native::Cb_ToggleNodeCancel); }
  std::string LastCancel() { return heard->Last(core::C_Native::Cb_ToggleNodeCancel)[0].As<std::string>(); }

  std::optional<quorva::test::BusRecorder> heard;
  Ref<FaceTrackingManager> manager;
  int objectCount = 0;
};

}  // namespace quorva::content::face::test
