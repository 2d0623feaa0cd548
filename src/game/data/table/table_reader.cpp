/*
 * Turns one row of comma-separated text into typed fields. The constructor loads the text once and
 * cuts it into lines and column names, which are views into that string. ReadRow then cuts a
 * single row and passes each described cell to the converter for its field's type. Converters
 * throw an Error that knows only the cell; ReadRow adds table, line and column through RefuseCell.
 */
#include "game/data/table/table_reader.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/io/assets.h"

namespace dw {
namespace {

constexpr std::string_view kExtension = ".csv";
constexpr int kHeaderPosition = -1;

template <class Number>
void Convert(std::string_view cell, Number& value) {
  const std::optional<Number> number = ParseNumber<Number>(cell);
  if (!number) {
    throw Error("'{}' is not a {}", cell, std::is_integral_v<Number> ? "whole number" : "number");
  }
  value = *number;
}

void Convert(std::string_view cell, std::string& value) { value = cell; }

void Convert(std::string_view cell, bool& value) {
  const std::string word = ToLower(Trim(cell));
  if (word != "true" && word != "false") throw Error("'{}' is neither True nor False", cell);
  value = word == "true";
}

// The single-value overloads must stay above this template. The argument types are built in or
// belong to std, so one declared later in this namespace would not be found for the elements.
template <class Element>
void Convert(std::string_view cell, std::vector<Element>& list) {
  list.clear();
  for (std::string_view piece : Split(cell, ' ')) Convert(piece, list.emplace_back());
}

// False when the field has none of these types.
template <class... Types>
bool ConvertAsOneOf(std::string_view cell, const Field& field) {
  return ((field.As<Types>() && (Convert(cell, *field.As<Types>()), true)) || ...);
}

// An enumeration, or a list of them: only the field's own reader knows the names.
void ConvertNames(std::string_view cell, const Field& field) {
  Json names = cell;
  // Writing out the current value serves only to learn whether the field is a list; the read below
  // then replaces it.
  if (field.type->write(field.address).IsArray()) {
    names = Json::Array();
    for (std::string_view name : Split(cell, ' ')) names.Append(name);
  }
  FieldContext context;
  field.type->read(field.address, names, context);
}

void ReadCell(std::string_view cell, const Field& field) {
  const bool plain = ConvertAsOneOf<std::string, int, float, double, bool, std::vector<int>,
                                    std::vector<float>, std::vector<std::string>>(cell, field);
  if (!plain) ConvertNames(cell, field);
}

std::string ReadText(std::string_view resource) {
  try {
    return Asset::Get(fmt::format("{}{}", resource, kExtension)).Read();
  } catch (const Error& error) {
    throw FatalError("{}{} cannot be read: {}", resource, kExtension, error.what());
  }
}

}  // namespace

TableReader::TableReader(std::string_view resource)
    : resource_(resource),
      text_(ReadText(resource)),
      lines_(Split(text_, '\n')),
      columns_(Split(lines_.front(), ',')) {
  // A header of "id,name,\r" splits into three names, and dropping the last leaves the two that
  // are matched to fields.
  columns_.pop_back();
}

void TableReader::ReadRow(int position, const Fields& fields) const {
  for (const Field& field : fields.All()) {
    if (field.required && std::ranges::find(columns_, field.name) == columns_.end()) {
      RefuseCell(resource_, kHeaderPosition, field.name, "the header has no such column");
    }
  }
  if (position + 1 >= std::ssize(lines_)) {
    RefuseCell(resource_, position, columns_.empty() ? "1" : columns_.front(),
               "the row is missing");
  }
  const std::vector<std::string_view> cells = Split(lines_[position + 1], ',');
  if (cells.size() < columns_.size()) {
    // With 5 columns and 3 cells this names columns_[3], the first one left without a cell.
    RefuseCell(resource_, position, columns_[cells.size()], "the row ends before this cell");
  }
  for (size_t i = 0; i < columns_.size(); ++i) {
    try {
      if (const Field* field = fields.Find(columns_[i])) ReadCell(cells[i], *field);
    } catch (const Error& error) {
      RefuseCell(resource_, position, columns_[i], error.what());
    }
  }
}

void RefuseCell(std::string_view resource, int position, std::string_view column,
                std::string_view reason) {
  // Row 0 gives 0 + 1 + 1 = 2, and the header's -1 gives 1.
  const int line = position - kHeaderPosition + 1;  // as an editor counts
  throw FatalError("{}{}, line {}, column {}: {}", resource, kExtension, line, column, reason);
}

}  // namespace dw
