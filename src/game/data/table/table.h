#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/data/table/table_reader.h"

namespace dw {

// Rows in file order, found by their `ID` or by position. Once it is filled, a row keeps its
// address, so callers may hold on to it. Asking for a row that is not there throws.
template <class Row>
class Table {
 public:
  Table() = default;
  explicit Table(std::string_view name) : name_(name) {}

  // Reads exactly `count` rows; further lines are ignored.
  static Table Read(std::string_view resource, int count) {
    const TableReader reader(resource);
    Table table(resource);
    for (int position = 0; position < count; ++position) {
      Row row;
      reader.ReadRow(position, Fields::Of(row));
      if (table.Has(row.ID)) RefuseCell(resource, position, "ID", "an earlier row has this ID");
      table.Add(std::move(row));
    }
    return table;
  }

  void Add(Row row) {
    positions_.emplace(row.ID, size());
    ids_.push_back(row.ID);
    rows_.push_back(std::move(row));
  }

  const std::vector<int>& IDs() const { return ids_; }
  bool Has(int ID) const { return positions_.contains(ID); }
  const Row& At(int ID) const { return rows_[PositionOf(ID)]; }
  Row& At(int ID) { return rows_[PositionOf(ID)]; }

  const Row& AtPosition(int position) const {
    if (position < 0 || position >= size()) {
      throw Error("{} has no row at position {}", name_, position);
    }
    return rows_[position];
  }

  // The first in file order, or null.
  template <class Predicate>
  const Row* FindIf(Predicate matches) const {
    const auto found = std::ranges::find_if(rows_, matches);
    return found == rows_.end() ? nullptr : &*found;
  }

  template <class Predicate>
  int CountIf(Predicate matches) const {
    return static_cast<int>(std::ranges::count_if(rows_, matches));
  }

  // For a loader whose own rules a row breaks.
  [[noreturn]] void Refuse(const Row& row, std::string_view column, std::string_view reason) const {
    RefuseCell(name_, PositionOf(row.ID), column, reason);
  }

  int size() const { return static_cast<int>(rows_.size()); }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }
  auto begin() { return rows_.begin(); }
  auto end() { return rows_.end(); }

 private:
  int PositionOf(int ID) const {
    const auto found = positions_.find(ID);
    if (found == positions_.end()) throw Error("{} has no ID {}", name_, ID);
    return found->second;
  }

  std::string name_ = "an unloaded table";
  std::vector<Row> rows_;
  std::vector<int> ids_;
  std::unordered_map<int, int> positions_;
};

// What every loader is made of: the one table of its row type, which has `kRows` rows.
template <class Row, int kRows>
class TableLoader {
 public:
  static constexpr int NUM = kRows;

  static const Table<Row>& Rows() { return rows_; }

 protected:
  static void ReadRows(std::string_view resource) { rows_ = Table<Row>::Read(resource, kRows); }

  static inline Table<Row> rows_;
};

}  // namespace dw
