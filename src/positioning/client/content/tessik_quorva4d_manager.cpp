/*
 * Pairs volumetric players with their video URLs by name, in whichever order the two arrive.
 * CreateVideoObject registers a player and then applies a URL that was waiting for it; SetVideoURL
 * configures a registered player or stores the URL until one is made. Both sides must therefore
 * use the same name, which for a URL is its file name without extension.
 */
#include "positioning/client/content/tessik_quorva4d_manager.h"

#include <filesystem>

#include "core/behaviour/volumetric_player.h"
#include "platform/base/log.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/instantiate.h"

namespace quorva::positioning {
namespace {

Ref<core::IVolumetricPlayer> PlayerOn(const Ref<SceneObject>& object) {
  return object ? object->GetComponentInChildren<core::IVolumetricPlayer>(Inactive::Include) : nullptr;
}

}  // namespace

Ref<SceneObject> TessikQuorva4DManager::CreateVideoObject(const TessikObject& object) {
  if (videoNameByVideoObjs.contains(object.matchVideoName) || !videoPrefab) return nullptr;
  const Ref<SceneObject> video = Instantiate(videoPrefab, GetTransform());
  if (const Ref<Renderer> renderer = video->GetComponentInChildren<Renderer>(Inactive::Include)) {
    if (const AssetRef<Material> material = renderer->OwnMaterial()) material->SetFloat("_Value", 1);
  }
  const Ref<Transform> transform = video->GetTransform();
  transform->SetLocalPosition(object.position);
  transform->SetLocalEulerAngles(object.eulerAngles);
  transform->SetLocalScale(Vec3(object.localScale));
  // Registration must precede the call below, because SetVideoURL finds the player through this
  // map.
  videoNameByVideoObjs[object.matchVideoName] = video;
  if (const auto waiting = videoNameByUrl.find(object.matchVideoName); waiting != videoNameByUrl.end()) {
    SetVideoURL(waiting->second);
  }
  return video;
}

void TessikQuorva4DManager::SetVideoURL(const std::string& url) {
  // For example, "clips/dance.mp4" gives "dance", which has to equal the record's matchVideoName
  // exactly, including case.
  const std::string name = std::filesystem::path(url).stem().string();
  const auto found = videoNameByVideoObjs.find(name);
  // A player that has been destroyed leaves an empty reference, which is treated like a missing
  // entry.
  if (found == videoNameByVideoObjs.end() || !found->second) {
    videoNameByUrl.emplace(name, url);  // The first URL of a name stays.
    LogError("[VPS 4DError] - videoName is not contains : {}", name);
    return;
  }
  const Ref<core::IVolumetricPlayer> player = PlayerOn(found->second);
  if (!player) return;
  player->SetUrl(url);
  player->SetShouldAutoPlay(true);
  // An inactive player is not opened here; it keeps the URL and the auto-play setting given above.
  if (found->second->ActiveInHierarchy()) player->Open(url);
}

std::string TessikQuorva4DManager::WaitingUrl(const std::string& videoName) const {
  const auto found = videoNameByUrl.find(videoName);
  return found == videoNameByUrl.end() ? "" : found->second;
}

}  // namespace quorva::positioning
