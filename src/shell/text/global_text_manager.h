#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "packages/model/vop.h"
#include "platform/assets/asset.h"
#include "platform/base/signal.h"
#include "platform/scene/behaviour.h"

namespace quorva::shell {

struct LanguageProperty {
  std::string language;
  std::string text;

  QUORVA_DESCRIBE(LanguageProperty, void, Fields(language, text));
};

struct TextProperty {
  std::string id;
  std::vector<LanguageProperty> language;

  QUORVA_DESCRIBE(TextProperty, void, Fields(id, language));
};

/// The rows of all tables, in every language.
class GlobalTextProperty final : public Asset {
 public:
  std::vector<TextProperty> prop;

  QUORVA_DESCRIBE(GlobalTextProperty, Asset, Fields(prop));
};

/// The player's own texts, in the user's language. A table is CSV: an id, a free column, and two texts under the
/// codes of their languages. The first row of an id wins. A table that cannot be read throws, and the texts stay.
/// `Instance` is the first that woke, whose object then outlives scene loads; a later one destroys its own object.
class GlobalTextManager final : public Behaviour {
 public:
  static constexpr const char* KOREAN = "kr";
  static constexpr const char* ENGLISH = "en";
  /// Settings keys of the user's language and of the text table's version.
  static constexpr std::string_view LANGUAGE_KEY = "#language";
  static constexpr std::string_view GLOBAL_TEXT_VERSION_KEY = "global_text_Version";
  static inline Ref<GlobalTextManager> Instance;

  /// Each takes the stored language, or at first the device's, and builds the table: with the downloaded file
  /// added; with the files of a package added; from the resource folder "GlobalTextLocal".
  void Init();
  void Init(packages::IQEL& package);
  void InitLocal();

  void ChangeLanguage(const std::string& language);
  const std::string& GetSystemLanguage() const { return systemLanguage; }
  bool IsSystemLanguageKorean() const { return systemLanguage == KOREAN; }

  /// Empty for an unknown id.
  std::string GetText(const std::string& id) const;
  std::string GetOldText(const std::string& id) const { return GetText(id); }

  static void SetGlobalTextVersion(std::string_view version);
  static std::string GetGlobalTextVersion();

  /// The folder is created if need be.
  static std::filesystem::path GetGlobalTextDir();
  static std::filesystem::path GetGlobalTextFilePath() { return GetGlobalTextDir() / "global_text.csv"; }

  Signal<const std::string&> onLanguageChange;  ///< Raised when the new texts are in place.

 private:
  void Awake() override;
  void InitFrom(const std::vector<std::filesystem::path>& files, bool local);
  void Build();

  AssetRef<GlobalTextProperty> GlobalTextProp;
  std::string systemLanguage;
  std::map<std::string, std::string> dic;
  std::vector<std::filesystem::path> csvPathList;
  bool localMode = false;

  QUORVA_DESCRIBE(GlobalTextManager, Behaviour, Fields(GlobalTextProp), Methods(InitLocal, ChangeLanguage));
};

}  // namespace quorva::shell
