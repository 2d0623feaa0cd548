/*
 * Builds a table from the text of an enum's value list and searches it both ways. The names are
 * views into that text, which must outlive the table.
 */
#include "engine/base/named_enum.h"

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace dw {

EnumTable::EnumTable(std::string_view declaration) {
  int next = 0;
  for (const std::string_view item : Split(declaration, ',')) {
    if (Trim(item).empty()) continue;
    const auto sides = Split(item, '=');
    // Without "=" a value follows the previous one: "A = 3, B" makes B 4.
    const std::optional<int> value = sides.size() > 1 ? ParseNumber<int>(sides[1]) : next;
    if (!value) throw Error("the enum value '{}' is not a plain number", Trim(item));
    entries_.push_back({Trim(sides[0]), *value});
    next = *value + 1;
  }
}

std::string_view EnumTable::NameOf(int value) const {
  const auto index = static_cast<size_t>(value);
  // Values counting up from 0 are found by index; a negative one converts to a huge index and
  // falls through to the search.
  if (index < entries_.size() && entries_[index].value == value) return entries_[index].name;
  for (const Entry& entry : entries_) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
  for (const Entry& entry : entries_) {
    if (entry.name == name) return entry.value;
  }
  return {};
}

}  // namespace dw
