/*
 * Writes the manager's texts into the text elements beside the components, by id. Fill does one
 * element and FillAll a list; the components differ in when they call them.
 */
#include "shell/text/text_widgets.h"

#include "platform/base/log.h"
#include "platform/ui/text.h"
#include "shell/text/global_text_manager.h"

namespace quorva::shell {
namespace {

void Fill(const Component& beside, const std::string& id) {
  beside.GetComponent<Text>()->SetText(GlobalTextManager::Instance->GetText(id));
}

void FillAll(const std::vector<Ref<GlobalText>>& elements) {
  for (const Ref<GlobalText> element : elements) {
    // Empty references, such as those to destroyed elements, are skipped.
    if (element) Fill(*element, element->id);
  }
}

}  // namespace

void GlobalTextManagerForContents::Refresh() {
  if (!GlobalTextManager::Instance) return LogWarning("GlobalTextManager Instance Error");
  FillAll(globalTextArr);
}

// Needs the manager to be awake already, for the texts as well as for the signal.
void GlobalTextRefresher::Start() {
  Refresh();
  GlobalTextManager::Instance->onLanguageChange.Connect(this, &GlobalTextRefresher::Refresh);
}

void GlobalTextRefresher::Refresh() { FillAll(TextToRefresh); }

void GlobalTextSelfRefresh::Start() { Fill(*this, id); }

// Exactly one of the two texts is active at a time, and the check mark goes with the selected one.
void LanguageUIProperty::ShowSelected(bool selected) {
  normalText->SetActive(!selected);
  selectText->SetActive(selected);
  check->SetActive(selected);
}

}  // namespace quorva::shell
