/*
 * Looks up the pictures for the host's language, which is asked for over the bus at each call, so
 * a change of language takes effect at the next one.
 */
#include "content/face/dialogue/previous_life_dialogue_property.h"

#include "core/bus/channels.h"
#include "core/bus/message_customer.h"
#include "platform/base/log.h"
#include "platform/base/random.h"

namespace quorva::content::face {

const PreviousLifeDialogueTextStruct* PreviousLifeDialogueProperty::ForSystemLanguage() const {
  const auto language =
      core::MessageCustomer_Base::SendUniqueEventMessage<std::string>(core::C_Native::Req_U_SystemLanguage);
  for (const PreviousLifeDialogueTextStruct& entry : previousLifeDialogueTextStructs) {
    // The match is exact and the first entry wins. The pointer leads into the vector, so it holds
    // only until that changes.
    if (entry.key == language) return &entry;
  }
  LogError("PreviousLifeDailogueProperty doesn't have {} lagauge Type. Please Update for it", language);
  return nullptr;
}

AssetRef<Texture> PreviousLifeDialogueProperty::GetRandomTextValue() const {
  const PreviousLifeDialogueTextStruct* const entry = ForSystemLanguage();
  // A language with an entry but no pictures gives none without an error.
  if (!entry || entry->value.empty()) return nullptr;
  // Relies on the upper bound being left out: three pictures need an index from 0 to 2.
  return entry->value[static_cast<std::size_t>(Random::Range(0, static_cast<int>(entry->value.size())))];
}

AssetRef<Texture> PreviousLifeDialogueProperty::GetTextValue() const {
  const PreviousLifeDialogueTextStruct* const entry = ForSystemLanguage();
  return entry && !entry->value.empty() ? entry->value.front() : nullptr;
}

void PreviousLifeDialoguePropertyData::TextureClear() {
  for (PreviousLifeDialogueTextStruct& entry : m_VOPData.previousLifeDialogueTextStructs) {
    for (const AssetRef<Texture>& texture : entry.value) {
      if (texture) AssetRef<Asset>(texture)->Destroy();
    }
    // Frees the pictures of all languages, but the entries keep their keys, so a later lookup
    // finds its language and returns none.
    entry.value.clear();
  }
}

}  // namespace quorva::content::face
