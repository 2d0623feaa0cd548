// Live records are the player's state that belongs to a table. Each is kept in the preference store
// as JSON text; one that is missing or unreadable is replaced alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/fields.h"
#include "game/data/table/table.h"

namespace dw {

// False on first install, and when the key holds no such record.
bool ReadStoredFields(std::string_view key, const Fields& fields);
void StoreFields(std::string_view key, const Fields& fields);

// Members that the text lacks keep the values of a newly constructed record.
template <class Live>
std::optional<Live> ReadRecord(std::string_view key) {
  Live record;
  if (!ReadStoredFields(key, Fields::Of(record))) return std::nullopt;
  return record;
}

template <class Live>
void StoreRecord(std::string_view key, Live& record) {
  StoreFields(key, Fields::Of(record));
}

// One record for each of `ids`, from the key made of `baseKey` and the id, or else from `fresh`.
template <class Live, class Fresh>
Table<Live> ReadRecords(std::string_view baseKey, const std::vector<int>& ids, Fresh fresh) {
  Table<Live> records(baseKey);
  for (const int ID : ids) {
    const std::optional<Live> stored = ReadRecord<Live>(fmt::format("{}{}", baseKey, ID));
    Live record = stored ? *stored : fresh(ID);
    record.ID = ID;
    records.Add(record);
  }
  return records;
}

template <class Live>
Table<Live> ReadRecords(std::string_view baseKey, const std::vector<int>& ids) {
  return ReadRecords<Live>(baseKey, ids, [](int) { return Live(); });
}

template <class Live>
void StoreRecords(std::string_view baseKey, Table<Live>& records) {
  for (Live& record : records) StoreRecord(fmt::format("{}{}", baseKey, record.ID), record);
}

// The whole record of an item that is only ever bought.
struct Ownership {
  int ID = 0;
  bool own = false;

  void Describe(Fields& fields) { fields("ID", ID)("own", own); }
};

}  // namespace dw
