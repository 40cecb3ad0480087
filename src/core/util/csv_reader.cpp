/*
 * Turns a file into rows in stages: Decode produces UTF-8, TakeLine cuts off one line at a time,
 * SplitCells divides it, and ParseCell gives each piece its type. Lines and cells are views into
 * the source text, and text is copied only when a key or value is stored in a row.
 */
#include "core/util/csv_reader.h"

#include <algorithm>
#include <cmath>

#include "platform/base/text.h"
#include "platform/storage/files.h"

namespace quorva::core::CSVReader {
namespace {

std::string DecodeUnits(std::string_view bytes, std::size_t width, bool bigEndian) {
  std::u32string codePoints;
  // Starts one unit in, to step over the byte-order mark. An incomplete unit at the end is
  // dropped.
  for (std::size_t at = width; at + width <= bytes.size(); at += width) {
    char32_t unit = 0;
    for (std::size_t i = 0; i < width; ++i)
      unit = unit << 8 | static_cast<unsigned char>(bytes[at + (bigEndian ? i : width - 1 - i)]);
    // Joins a surrogate pair into one code point: D83D followed by DE00 gives 0x10000 + 0xF400 +
    // 0x200 = 0x1F600.
    if (unit >> 10 == 0xDC00 >> 10 && !codePoints.empty() && codePoints.back() >> 10 == 0xD800 >> 10) {
      codePoints.back() = 0x10000 + ((codePoints.back() & 0x3FF) << 10) + (unit & 0x3FF);
    } else {
      codePoints += std::min(unit, U'\U0010FFFF');
    }
  }
  return EncodeUtf8(codePoints);
}

std::string Decode(std::string_view bytes) {
  using namespace std::string_view_literals;
  // The four-byte marks must be tested first, since FF FE 00 00 also begins with the two-byte mark
  // FF FE.
  if (bytes.starts_with("\xFF\xFE\0\0"sv)) return DecodeUnits(bytes, 4, false);
  if (bytes.starts_with("\0\0\xFE\xFF"sv)) return DecodeUnits(bytes, 4, true);
  if (bytes.starts_with("\xFF\xFE")) return DecodeUnits(bytes, 2, false);
  if (bytes.starts_with("\xFE\xFF")) return DecodeUnits(bytes, 2, true);
  return std::string(WithoutByteOrderMark(bytes));
}

/// A pair of line-end characters, in either order, leaves an empty line, and empty lines are skipped.
std::string_view TakeLine(std::string_view& text) {
  const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
  // Also removes the line end itself. The last line may have none, hence the limit.
  text.remove_prefix(std::min(line.size() + 1, text.size()));
  return line;
}

/// A comma separates if an even number of quotes follows it.
std::vector<std::string_view> SplitCells(std::string_view line) {
  std::vector<std::string_view> cells;
  // In a,"b,c",d the first comma has two quotes ahead and splits, the one after b has one and does
  // not, and the last has none and splits.
  auto quotesAhead = std::ranges::count(line, '"');
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    quotesAhead -= line[i] == '"';
    if (line[i] != ',' || quotesAhead % 2 != 0) continue;
    cells.push_back(line.substr(start, i - start));
    start = i + 1;
  }
  cells.push_back(line.substr(start));
  return cells;
}

Cell ParseCell(std::string_view raw) {
  // "<c>" becomes a comma only here, after the line is split, so it cannot divide a cell.
  std::string text = Replace(Replace(Replace(Trim(raw, "\""), "\\", ""), "<br>", "\n"), "<c>", ",");
  if (const auto integer = ParseNumber<int>(text)) return *integer;
  // Words that parse as infinity or not-a-number stay text.
  if (const auto real = ParseNumber<float>(text); real && std::isfinite(*real)) return *real;
  return text;
}

}  // namespace

std::vector<Row> Read(const std::filesystem::path& path) { return ReadText(Decode(AsText(ReadFile(path)))); }

std::vector<Row> ReadText(std::string_view source) {
  const std::vector<std::string_view> headers = SplitCells(TakeLine(source));
  std::vector<Row> rows;
  while (!source.empty()) {
    const std::vector<std::string_view> cells = SplitCells(TakeLine(source));
    // SplitCells returns at least one cell even for an empty line, so front() is valid here.
    if (cells.front().empty()) continue;
    Row& row = rows.emplace_back();
    // Cells beyond the last header are dropped, and a short line leaves its missing columns out of
    // the row altogether.
    for (std::size_t i = 0; i < std::min(headers.size(), cells.size()); ++i)
      row[std::string(headers[i])] = ParseCell(cells[i]);
  }
  return rows;
}

std::string ToText(const Cell& cell) {
  return std::visit([](const auto& value) { return fmt::format("{}", value); }, cell);
}

}  // namespace quorva::core::CSVReader
