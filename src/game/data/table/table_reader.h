// The text of a tuning table: a header line of column names, then one row a line. Cells are
// separated by commas and list entries by single spaces, with no quoting. The last column is a
// filler that is never read, which is also where the carriage return of a CR-LF file ends up.
//
// A column fills the field that is described under exactly its name; other columns are skipped.
// Enumerations are written by name. Whatever is wrong with a table is a FatalError.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/fields.h"

namespace dw {

class TableReader {
 public:
  // `resource` is the path without its extension, such as "Configs/guns".
  explicit TableReader(std::string_view resource);
  TableReader(const TableReader&) = delete;
  TableReader& operator=(const TableReader&) = delete;

  // Rows count from 0. A field without a column keeps its value, unless it is a required one.
  void ReadRow(int position, const Fields& fields) const;

 private:
  std::string resource_;
  std::string text_;
  std::vector<std::string_view> lines_;
  std::vector<std::string_view> columns_;  // without the filler
};

// Ends the launch with a message that leads to the cell of the row at `position`.
[[noreturn]] void RefuseCell(std::string_view resource, int position, std::string_view column,
                             std::string_view reason);

}  // namespace dw
