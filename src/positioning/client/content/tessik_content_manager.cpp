/*
 * Turns a site's payloads into scene objects and hangs them on the named mesh map through
 * ArMeshManager. ContentMainVOPConvert does the work: the payload's tag selects the record type,
 * and each entry is instantiated, prepared, remembered in a list and placed with its local pose
 * and scale. Volumetric videos are delegated to the 4D manager, which pairs players with URLs. The
 * lists serve the later calls that toggle, recolour or destroy what was made, while the content
 * callbacks tell the native side and the shell about progress.
 */
#include "positioning/client/content/tessik_content_manager.h"

#include "ar/session/ar_camera_manager.h"
#include "core/bus/message_customer.h"
#include "core/bus/native_channel.h"
#include "platform/assets/resources.h"
#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/text.h"
#include "positioning/client/ar_mesh_manager.h"
#include "positioning/client/configs.h"
#include "positioning/client/content/ar_object.h"
#include "shell/flow/quorva_ar_manager.h"

namespace quorva::positioning {
namespace {

using core::C_Native;
using core::MessageCustomer_Base;

Pose LocalPose(Vec3 position, Vec3 eulerAngles) { return {position, Euler(eulerAngles)}; }

void Gate(const Ref<SceneObject>& object) {
  // The setting is read when an object is made, so changing it later does not affect objects
  // already placed.
  if (!Configs::isDynamicArObjects) return;
  // The facing is the object's local z axis, so the rotation in its record also decides from where
  // it can be seen.
  object->AddComponent<ArObject>()->SetForwardVector({0, 0, 1});
}

// The path is resolved from the billboard's own transform. If the child or its text component is
// absent, a warning is logged and the billboard is still placed, so renaming a node in the
// template shows up only in the log.
void SetLabel(const Ref<SceneObject>& billboard, std::string_view path, std::string text) {
  const Ref<Transform> found = billboard->GetTransform()->Find(path);
  const Ref<Text> label = found ? found->Owner()->GetComponent<Text>() : nullptr;
  if (label) {
    label->SetText(std::move(text));
  } else {
    LogWarning(">> TESSIK billboard {} has no text at {}", billboard->Name(), path);
  }
}

}  // namespace

void TessikContentManager::OnEnable() {
  QuorvaARVOPBehavior::OnEnable();
  LogInfo("TESSIK : OnEnable");
}

void TessikContentManager::Start() { LogInfo("TESSIK : Start"); }

void TessikContentManager::ContentReady(const std::string&, const std::string&) {
  LogInfo(">> TESSIK ContentReady!!");
  MessageCustomer_Base::SendEventMessage(C_Native::Cb_SetNativeTessikEvent, std::string("open"));
}

void TessikContentManager::ContentStart(const std::string&, const std::string&, const std::string&) {
  LogInfo(">> TESSIK ContentStart!!");
  if (const Ref<Camera> camera = ar::ARCameraManager::ARCamera()) camera->SetEnabled(true);
  if (const Ref<shell::QuorvaARManager> shell = shell::QuorvaARManager::Instance) shell->ARContent_ARCameraStart();
}

void TessikContentManager::ARObjectDestory(const std::string&) {
  Resources::UnloadUnused();
  LogInfo(">> TESSIK ARObjectDestory!!");
}

void TessikContentManager::ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                                                 const AssetRef<core::IVOPDataProperty>& vop) {
  // The cast in each branch below relies on this tag matching the payload's concrete type; a tag
  // that matches no branch is only logged.
  const std::string& tag = vop->VOPTag;
  LogInfo(">> TESSIK ContentMainVOPConvert VOPTag : {}/{}/{}/{}", nodeType, nodeId, vop->VOPName, tag);
  ArMeshManager& meshes = ArMeshManager::Instance();
  if (tag == "TessikMeshMap") {
    const TessikMeshMapProperty& map = vop.As<TessikMeshMapVOPProperty>()->m_VOPData;
    // The list describes the latest payload. Clearing it drops references and destroys nothing;
    // meshes placed earlier belong to their map's anchor.
    occMeshList.clear();
    for (const TessikObject& entry : map.occlusionMeshObjects) {
      if (!entry.objectPrefab) continue;
      const Ref<SceneObject> mesh = Instantiate(entry.objectPrefab);
      occMeshList.push_back(mesh);
      // Inactive children are included, since one that is switched on later would otherwise appear
      // with the template's own material.
      for (const Ref<MeshRenderer>& renderer : mesh->GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
        renderer->SetSharedMaterial(occlusionMaterial);
      }
      meshes.AddArObjectOnMeshMap(map.mapName, mesh, LocalPose(entry.position, entry.eulerAngles),
                                  Vec3(entry.localScale));
    }
  } else if (tag == "TessikARObject") {
    const TessikObjectProperty& objects = vop.As<TessikObjectVOPProperty>()->m_VOPData;
    arObjList.clear();
    for (const TessikObject& entry : objects.arObjects) {
      Ref<SceneObject> object;
      // A plain entry is instantiated from its own template, whereas an entry with a video name
      // ignores objectPrefab and gets its player from the 4D manager.
      if (entry.matchVideoName.empty()) {
        if (entry.objectPrefab) object = Instantiate(entry.objectPrefab);
        LogInfo(">> create normal ar obj!");
      } else {
        if (tessikQuorva4DManager) object = tessikQuorva4DManager->CreateVideoObject(entry);
        LogInfo(">> create 4d video obj!");
      }
      // There is no object when the template or the manager is missing, or when the manager
      // declines the entry; the remaining entries still go on.
      if (!object) continue;
      Gate(object);
      object->SetName(entry.itemName);
      arObjList.push_back(object);
      // A video object arrives here already posed under the 4D manager; this call gives it its
      // place on the mesh map, like the plain ones.
      meshes.AddArObjectOnMeshMap(objects.mapName, object, LocalPose(entry.position, entry.eulerAngles),
                                  Vec3(entry.localScale));
    }
  } else if (tag == "TessikBillboard") {
    const TessikBillboardProperty& billboards = vop.As<TessikBillboardVOPProperty>()->m_VOPData;
    billBoardList.clear();
    for (const core::BillboardObject& entry : billboards.billBoardList) {
      if (!entry.objectPrefab) continue;
      const Ref<SceneObject> billboard = Instantiate(entry.objectPrefab);
      billboard->SetName(entry.memo);
      Gate(billboard);
      // The memo doubles as object name and text key: the memo "gate" looks up
      // tessik_billboard_title_gate and tessik_billboard_main_gate.
      const std::string title = core::GlobalText("tessik_billboard_title_" + entry.memo);
      const std::string body = core::GlobalText("tessik_billboard_main_" + entry.memo);
      SetLabel(billboard, "billboardMesh/Canvas/billboard_title", title);
      SetLabel(billboard, "billboardMesh/Canvas/Scroll View/Viewport/Content/billboard_text", body);
      billBoardList.push_back(billboard);
      meshes.AddArObjectOnMeshMap(billboards.mapName, billboard, LocalPose(entry.position, entry.eulerAngles),
                                  Vec3(entry.localScale));
    }
  } else if (tag == "Video") {
    const std::string url = vop->VOPData().Or<std::string>();
    // This payload may come before or after the one that makes the players, because the manager
    // keeps a URL whose player does not exist yet.
    if (tessikQuorva4DManager) tessikQuorva4DManager->SetVideoURL(url);
    LogInfo(">> create video url : {}", url);
  }
}

void TessikContentManager::OcclusionMeshToggle() {
  for (const Ref<SceneObject>& mesh : occMeshList) {
    // The meshes go with their map's anchors, so a reference kept here can have become empty.
    if (!mesh) continue;
    // Each mesh flips its own state; if some are on and others off, they trade places instead of
    // becoming equal.
    mesh->SetActive(!mesh->ActiveSelf());
    LogInfo(">> OcclusionMeshToggle : {}", mesh->Name());
  }
}

void TessikContentManager::SetMaterial(const AssetRef<Material>& material) {
  for (const Ref<SceneObject>& mesh : occMeshList) {
    if (!mesh) continue;
    for (const Ref<MeshRenderer>& renderer : mesh->GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
      renderer->SetSharedMaterial(material);
    }
  }
}

void TessikContentManager::MeshMeterialToggle() {
  // The flag tells which material is on, so it is read before it is flipped. It begins true: the
  // first call applies transparnMaterial, the second returns to occlusionMaterial.
  SetMaterial(bMaterial_occlusion ? transparnMaterial : occlusionMaterial);
  bMaterial_occlusion = !bMaterial_occlusion;
}

void TessikContentManager::Release() {
  // Iterating over pointers clears the member lists themselves and not copies. Objects already
  // gone are skipped, and a second call finds nothing to do.
  for (auto* list : {&occMeshList, &arObjList, &billBoardList}) {
    for (const Ref<SceneObject>& object : *list) {
      if (object) Destroy(object);
    }
    list->clear();
  }
}

}  // namespace quorva::positioning
