/*
 * Turns one record's fields into JSON text under a key and back, returning false when the caller
 * should use a fresh record.
 */
#include "game/data/save/live_records.h"

#include "engine/base/log.h"
#include "engine/io/preferences.h"
#include "game/data/save/game_data_save.h"

namespace dw {

bool ReadStoredFields(std::string_view key, const Fields& fields) {
  // Tested first, so that a first install ignores any text already under the key.
  if (GameDataSave::FirstInstallGame) return false;
  const std::string text = preferences::GetString(key);
  if (text.empty()) return false;
  try {
    FieldContext context;
    fields.Read(Json::Parse(text), context);
    return true;
  } catch (const Error& error) {
    LogWarning("The saved record {} is unreadable and starts afresh: {}", key, error.what());
    return false;
  }
}

void StoreFields(std::string_view key, const Fields& fields) {
  preferences::SetString(key, fields.Write().Dump());
}

}  // namespace dw
