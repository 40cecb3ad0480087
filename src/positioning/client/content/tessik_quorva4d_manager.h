#pragma once

#include <map>
#include <string>

#include "platform/assets/template.h"
#include "platform/scene/behaviour.h"
#include "positioning/client/content/tessik_records.h"

namespace quorva::positioning {

/// Makes the volumetric players of a site's objects, and hands each its video's URL, whichever comes first.
/// A player is made under this object and then hung on its mesh map by the content manager, whose objects it is; this
/// keeps a reference to it by video name, which reads as none once it goes.
class TessikQuorva4DManager final : public Behaviour {
 public:
  /// None when a player for that video exists already, or the template has no player.
  Ref<SceneObject> CreateVideoObject(const TessikObject& object);
  void SetVideoURL(const std::string& url);

  /// The URL that waits for its player; empty if none.
  std::string WaitingUrl(const std::string& videoName) const;

 private:
  AssetRef<Template> videoPrefab;
  std::map<std::string, Ref<SceneObject>> videoNameByVideoObjs;
  std::map<std::string, std::string> videoNameByUrl;

  QUORVA_DESCRIBE(TessikQuorva4DManager, Behaviour, Fields(videoPrefab));
};

}  // namespace quorva::positioning
