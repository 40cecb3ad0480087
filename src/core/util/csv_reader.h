#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/ordered_map.h"

/// Reads the text tables. The first line names the columns, and a line whose first cell is empty is skipped.
/// A cell loses its outer quotes and all backslashes; "<br>" is a line feed and "<c>" a comma.
namespace quorva::core::CSVReader {

/// Whatever looks like a number is one: "007" is 7.
using Cell = std::variant<int, float, std::string>;

/// By header, in the order of the columns.
using Row = OrderedMap<std::string, Cell>;

/// The file is UTF-8, or the encoding that its byte-order mark names. Throws if it cannot be read.
std::vector<Row> Read(const std::filesystem::path& path);
std::vector<Row> ReadText(std::string_view source);

/// A number in its shortest form.
std::string ToText(const Cell& cell);

}  // namespace quorva::core::CSVReader
