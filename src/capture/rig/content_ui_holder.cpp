/*
 * Moves interface parts under the rig's parent and later destroys them, with one list of handles
 * shared by both steps.
 */
#include "capture/rig/content_ui_holder.h"

#include "platform/ui/rect_transform.h"

namespace quorva::capture {

void InCreasePhotographingUIContent::SetUIContentsParent(const std::vector<Ref<SceneObject>>& uiList) {
  for (const Ref<SceneObject> element : uiList) {
    uiContentList.push_back(element);
    const Ref<RectTransform> rect = element->GetComponent<RectTransform>();
    // The offsets below are measured against the parent, so it has to be set first.
    rect->SetParent(parent);
    rect->SetOffsetMin(Vec2(0));
    rect->SetOffsetMax(Vec2(0));
    rect->SetLocalScale(Vec3(1));
    // Its old depth would leave it outside the main camera's view.
    rect->SetLocalPosition(Vec3(Vec2(rect->LocalPosition()), 0));
  }
}

void InCreasePhotographingUIContent::DestroyUIContents() {
  for (const Ref<SceneObject> element : std::exchange(uiContentList, {})) {
    if (!element) continue;
    // Destroy only takes effect at the frame's end; detaching takes the part out of the rig at
    // once.
    element->GetTransform()->SetParent(nullptr);
    Destroy(element);
  }
}

}  // namespace quorva::capture
