#pragma once

#include <vector>

#include "platform/scene/transform.h"

namespace quorva::capture {

/// Holds the parts of a content's interface that should appear in photos and videos.
/// The parts stay the scene's: under `parent` until `DestroyUIContents` destroys them. It keeps weak handles only.
class InCreasePhotographingUIContent final : public Component {
 public:
  /// Moves each under `parent`, to fill it.
  void SetUIContentsParent(const std::vector<Ref<SceneObject>>& uiList);
  void DestroyUIContents();

 private:
  Ref<Transform> parent;
  std::vector<Ref<SceneObject>> uiContentList;

  QUORVA_DESCRIBE(InCreasePhotographingUIContent, Component, Fields(parent));
};

}  // namespace quorva::capture
