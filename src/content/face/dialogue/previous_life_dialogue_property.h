#pragma once

#include <string>
#include <vector>

#include "core/behaviour/vop_data_property.h"
#include "platform/render/texture.h"

namespace quorva::content::face {

/// The pictures of one language.
struct PreviousLifeDialogueTextStruct {
  std::string key;  ///< A language code as the host gives it, lower case: "kr", "en".
  std::vector<AssetRef<Texture>> value;

  QUORVA_DESCRIBE(PreviousLifeDialogueTextStruct, void, Fields(key, value));
};

/// Speech-bubble pictures that go with the sticker or mask of the same order number, in each language.
struct PreviousLifeDialogueProperty {
  /// A picture of the host's language, at random; none, with an error, when the language has no entry.
  AssetRef<Texture> GetRandomTextValue() const;
  /// The first picture of the host's language.
  AssetRef<Texture> GetTextValue() const;

  int orderNum = 0;
  std::vector<PreviousLifeDialogueTextStruct> previousLifeDialogueTextStructs;

  QUORVA_DESCRIBE(PreviousLifeDialogueProperty, void, Fields(orderNum, previousLifeDialogueTextStructs));

 private:
  const PreviousLifeDialogueTextStruct* ForSystemLanguage() const;
};

/// A dialogue object of a package. Unloading it frees its pictures.
class PreviousLifeDialoguePropertyData final : public core::VOPDataProperty<PreviousLifeDialogueProperty> {
 public:
  void TextureClear() override;

 private:
  QUORVA_DESCRIBE(PreviousLifeDialoguePropertyData, VOPDataProperty);
};

}  // namespace quorva::content::face
