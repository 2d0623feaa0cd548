/*
 * Edits a table as text and registers the result under the table's own path, where the next load
 * finds it. SetCells therefore has to come before Launch, and several calls for one table add up.
 */
#include "data/data_fixture.h"

#include <fmt/ranges.h>

#include "engine/base/text.h"
#include "engine/io/assets.h"

namespace dw::test {

void SetCells(std::string_view table, int position, std::map<std::string, std::string> cells) {
  const std::string path = fmt::format("Configs/{}.csv", table);
  const std::string text = Asset::Get(path).Read();
  std::vector<std::string_view> lines = Split(text, '\n');
  const std::vector<std::string_view> header = Split(lines[0], ',');
  std::vector<std::string_view> row = Split(lines.at(position + 1), ',');
  for (const auto& [column, cell] : cells) {
    // An unknown column gives the index one past the end, and at() throws on it.
    row.at(std::ranges::find(header, column) - header.begin()) = cell;
  }
  const std::string line = fmt::format("{}", fmt::join(row, ","));
  lines[position + 1] = line;
  AddResources({{path, fmt::format("{}", fmt::join(lines, "\n"))}});
}

void DataTest::Launch() {
  LoadSave();
  LoadTables();
}

void DataTest::SaveForGood() {
  GameDataSave::HasPlayedTutorial = true;
  GameDataSave::SaveDatas();
}

}  // namespace dw::test
