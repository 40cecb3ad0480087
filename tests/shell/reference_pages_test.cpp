// The reference pages for hosts and for the simulated phone against the lists that the code keeps, so that neither
// can drift from the other. The build copies the pages beside the tests.

#include <gmock/gmock.h>

#include <ranges>
#include <set>

#include "platform/base/text.h"
#include "platform/reflect/type_builder.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "shell/bridge/android_native_bridge.h"
#include "shell/register_types.h"
#include "simulator/phone_settings.h"

namespace quorva {
namespace {

using Names = std::set<std::string>;

/// A table row of a page: the names in backticks of its first cell, and the whole row.
struct Row {
  std::vector<std::string> names;
  std::string text;
};

std::vector<std::string> Quoted(std::string_view text) {
  std::vector<std::string> quoted;
  const std::vector<std::string> parts = Split(text, "`");
  for (std::size_t i = 1; i < parts.size(); i += 2) quoted.push_back(parts[i]);
  return quoted;
}

/// The rows of the tables under the heading `section` (all the page's, if empty). A name that begins with a dot
/// continues the one before it: "`camera.position`, `.rotation`".
std::vector<Row> TableRows(const std::string& page, std::string_view section = {}) {
  std::vector<Row> rows;
  bool inside = section.empty();
  for (const std::string& line : Split(ReadTextFile(InstallationPath() / "docs" / page), "\n")) {
    if (line.starts_with("## ")) inside = section.empty() || Trim(line.substr(3)) == section;
    if (!inside || !line.starts_with("|")) continue;
    const std::vector<std::string> cells = Split(line, "|");
    Row row{.text = line};
    for (std::string name : Quoted(cells.at(1))) {
      name = name.substr(0, name.find('('));  // "OnGetGlobalText(id)"
      if (name.starts_with('.') && !row.names.empty()) {
        const std::string& before = row.names.back();
        name = before.substr(0, before.rfind('.')) + name;
      }
      row.names.push_back(name);
    }
    if (!row.names.empty()) rows.push_back(std::move(row));
  }
  return rows;
}

Names NamesOf(const std::vector<Row>& rows) {
  Names names;
  for (const Row& row : rows) names.insert(row.names.begin(), row.names.end());
  return names;
}

/// Fails with what each side lacks.
void ExpectSame(const Names& inCode, const Names& onPage, std::string_view page) {
  std::vector<std::string> unlisted, unknown;
  std::ranges::set_difference(inCode, onPage, std::back_inserter(unlisted));
  std::ranges::set_difference(onPage, inCode, std::back_inserter(unknown));
  EXPECT_TRUE(unlisted.empty()) << page << " lacks " << Join(unlisted, ", ");
  EXPECT_TRUE(unknown.empty()) << page << " lists what the code does not have: " << Join(unknown, ", ");
}

TEST(ReferencePages, TheHostPageListsEveryCallAndCallbackOfTheBridge) {
  shell::RegisterTypes();
  Names calls;
  for (const TypeInfo* type = &TypeOf("AndroidNativeBridge"); type->name != "Behaviour"; type = type->base) {
    for (const MethodInfo& method : type->methods) calls.emplace(method.name);
  }
  Names callbacks;
  for (const shell::HostCallback callback : EnumValues<shell::HostCallback>()) {
    if (const std::string_view method = shell::AndroidNativeBridge::JavaMethod(callback); !method.empty()) {
      callbacks.emplace(method);
    }
  }
  ASSERT_GT(calls.size(), 40u);
  ASSERT_GT(callbacks.size(), 40u);
  const std::vector<Row> callRows = TableRows("host-api.md", "Calls");
  ExpectSame(calls, NamesOf(callRows), "The calls of docs/host-api.md");
  for (const Row& row : callRows) {
    const std::vector<std::string> cells = Split(row.text, "|");
    EXPECT_FALSE(cells.size() < 4 || Trim(cells[3]).empty()) << "docs/host-api.md tells nothing of " << row.names[0];
  }
  ExpectSame(callbacks, NamesOf(TableRows("host-api.md", "Callbacks")), "The callbacks of docs/host-api.md");
}

/// Each key of the device file as a dotted path, and for a list of records the fields of one record. The file has
/// groups of keys and keys; a deeper object is a value, such as a vector.
void CollectKeys(const Json& json, const std::string& place, std::map<std::string, Names>& keys) {
  for (const auto& [key, value] : json.AsObject()) {
    const std::string path = place + key;
    if (place.empty() && value.IsObject() && !value.AsObject().empty()) {
      CollectKeys(value, path + ".", keys);
      continue;
    }
    Names& fields = keys[path];
    if (!value.IsArray() || !value.AsArray().empty()) continue;
    // An empty list: read one record into it, if its elements are records, to learn their fields.
    Json change = Json::Array{Json::Object()};
    for (const std::string& step : std::views::reverse(Split(path, "."))) change = Json::Object({{step, change}});
    simulator::PhoneSettings settings;
    ReadContext context;
    try {
      ReadValue(settings, change, context);
    } catch (const std::exception&) {
      continue;  // A list of numbers.
    }
    const Json written = Codec<simulator::PhoneSettings>::Write(settings);
    const Json* record = &written;
    for (const std::string& step : Split(path, ".")) record = &(*record)[step];
    for (const auto& [field, _] : record->AsArray().at(0).AsObject()) fields.insert(field);
  }
}

TEST(ReferencePages, TheDevicePageHasEveryKeyThatTheReaderKnows) {
  std::map<std::string, Names> keys;
  CollectKeys(Codec<simulator::PhoneSettings>::Write({}), "", keys);
  const std::vector<Row> rows = TableRows("device-file.md");
  Names inCode;
  for (const auto& [key, fields] : keys) inCode.insert(key);
  ASSERT_GT(inCode.size(), 50u);
  ExpectSame(inCode, NamesOf(rows), "docs/device-file.md");

  for (const Row& row : rows) {
    const std::vector<std::string> told = Quoted(row.text);
    for (const std::string& key : row.names) {
      if (!keys.contains(key)) continue;
      for (const std::string& field : keys[key]) {
        EXPECT_TRUE(std::ranges::count(told, field)) << "docs/device-file.md: " << key << " lacks `" << field << "`";
      }
    }
  }
}

}  // namespace
}  // namespace quorva
