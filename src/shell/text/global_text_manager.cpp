/*
 * Builds the table of texts from CSV files or built-in resources and looks texts up by id. The
 * Init methods and InitLocal all go through InitFrom, which settles the language, notes the
 * sources and calls Build. Build reads the sources again each time, first into GlobalTextProp with
 * all languages, then into dic with the current one, which GetText reads. A change of language
 * therefore needs the files to be still there.
 */
#include "shell/text/global_text_manager.h"

#include <algorithm>

#include "core/behaviour/singleton.h"
#include "core/util/csv_reader.h"
#include "packages/objects/file_vops.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"
#include "platform/host/application.h"
#include "platform/storage/folders.h"
#include "platform/storage/settings.h"

namespace quorva::shell {
namespace {

namespace CSVReader = core::CSVReader;

// Columns 0, 2 and 3 are used: the id and two texts, each under its column's heading. A row of
// three columns gives one text, and columns from the fifth on are ignored. A row must have at
// least one column, as the id is read unchecked.
void AppendRows(const std::vector<CSVReader::Row>& rows, std::vector<TextProperty>& texts) {
  for (const CSVReader::Row& row : rows) {
    TextProperty& text = texts.emplace_back(CSVReader::ToText(row.begin()->second));
    for (std::size_t column = 2; column < std::min<std::size_t>(row.size(), 4); ++column) {
      const auto& [language, cell] = row.begin()[column];
      text.language.push_back({language, CSVReader::ToText(cell)});
    }
  }
}

}  // namespace

void GlobalTextManager::Awake() {
  if (core::ClaimInstance(Instance, this)) Owner()->SetPersistent(true);
}

void GlobalTextManager::Init() { InitFrom({GetGlobalTextFilePath()}, false); }
void GlobalTextManager::InitLocal() { InitFrom({}, true); }

void GlobalTextManager::Init(packages::IQEL& package) {
  std::vector<std::filesystem::path> files;
  for (const auto& vop : package.VOPS()) files.push_back(packages::CastVOP<packages::MiscellaneousVOP>(vop)->GetPath());
  InitFrom(files, false);
}

void GlobalTextManager::InitFrom(const std::vector<std::filesystem::path>& files, bool local) {
  // The device decides only while no language is stored; afterwards the stored one holds, even if
  // the device's changes.
  if (!Settings::HasKey(LANGUAGE_KEY)) {
    Settings::SetString(LANGUAGE_KEY, Application::Current().systemLanguage == "Korean" ? KOREAN : ENGLISH);
  }
  systemLanguage = Settings::GetString(LANGUAGE_KEY);
  // Added to the earlier paths, not put in their place. As the first row of an id wins, a file
  // from an earlier call takes precedence over a later one.
  csvPathList.insert(csvPathList.end(), files.begin(), files.end());
  localMode = local;
  Build();
}

void GlobalTextManager::ChangeLanguage(const std::string& language) {
  systemLanguage = language;
  Settings::SetString(LANGUAGE_KEY, language);
  Build();
  onLanguageChange.Emit(language);
}

void GlobalTextManager::Build() {
  if (!GlobalTextProp) GlobalTextProp = MakeAsset<GlobalTextProperty>();
  std::vector<TextProperty>& texts = GlobalTextProp->prop;
  texts.clear();
  if (localMode) {
    for (const auto& table : Resources::LoadAll<TextAsset>("GlobalTextLocal"))
      AppendRows(CSVReader::ReadText(table->Text()), texts);
  } else {
    for (const std::filesystem::path& file : csvPathList) AppendRows(CSVReader::Read(file), texts);
  }

  // Cleared only after all tables were read, so that an error while reading leaves the old lookups
  // in place.
  dic.clear();
  for (const TextProperty& text : texts) {
    const auto translation = std::ranges::find(text.language, systemLanguage, &LanguageProperty::language);
    // A row without the current language still takes its id, with an empty text, and a later row
    // for that id does not fill it in.
    if (!text.id.empty()) dic.try_emplace(text.id, translation == text.language.end() ? "" : translation->text);
  }
}

std::string GlobalTextManager::GetText(const std::string& id) const {
  const auto found = dic.find(id);
  return found == dic.end() ? "" : found->second;
}

void GlobalTextManager::SetGlobalTextVersion(std::string_view version) {
  Settings::SetString(GLOBAL_TEXT_VERSION_KEY, version);
}
// Gives "0" as long as no version was stored.
std::string GlobalTextManager::GetGlobalTextVersion() { return Settings::GetString(GLOBAL_TEXT_VERSION_KEY, "0"); }

std::filesystem::path GlobalTextManager::GetGlobalTextDir() {
  const std::filesystem::path folder = PersistentDataPath() / "GlobalText";
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace quorva::shell
