#pragma once

#include <string>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/ui/rect_transform.h"

/// Components that fill text elements from the `GlobalTextManager`.
/// They make nothing: each refers to text elements beside it or under it.
namespace quorva::shell {

/// Gives the text element beside it an id.
class GlobalText final : public Component {
 public:
  std::string id;

  QUORVA_DESCRIBE(GlobalText, Component, Fields(id));
};

/// Fills its elements on its first frame, and on demand. Without a manager it only warns.
class GlobalTextManagerForContents final : public Behaviour {
 public:
  void Refresh();

 private:
  void Start() override { Refresh(); }

  std::vector<Ref<GlobalText>> globalTextArr;

  QUORVA_DESCRIBE(GlobalTextManagerForContents, Behaviour, Fields(globalTextArr), Methods(Refresh));
};

/// Fills its elements on its first frame, and at every change of language.
class GlobalTextRefresher final : public Behaviour {
  void Start() override;
  void Refresh();

  std::vector<Ref<GlobalText>> TextToRefresh;

  QUORVA_DESCRIBE(GlobalTextRefresher, Behaviour, Fields(TextToRefresh));
};

/// Fills the text element beside it, once.
class GlobalTextSelfRefresh final : public Behaviour {
  void Start() override;

  std::string id;

  QUORVA_DESCRIBE(GlobalTextSelfRefresh, Behaviour, Fields(id));
};

/// One entry of a language chooser.
class LanguageUIProperty final : public Component {
 public:
  void Select() { ShowSelected(true); }
  void Deselect() { ShowSelected(false); }

  std::string language;
  Ref<RectTransform> parent;

 private:
  void ShowSelected(bool selected);

  Ref<SceneObject> normalText;
  Ref<SceneObject> selectText;
  Ref<SceneObject> check;

  QUORVA_DESCRIBE(LanguageUIProperty, Component, Fields(language, parent, normalText, selectText, check),
                  Methods(Select, Deselect));
};

}  // namespace quorva::shell
