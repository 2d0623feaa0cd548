/*
 * Keeps all preferences in one in-memory store, which reads and writes use directly. Each real
 * change also notes its key, and Flush hands the noted keys with the current values to the
 * SaveFile, if one is open. Open and Close replace the whole store, pending changes included.
 */
#include "engine/io/preferences.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/io/save_file.h"

namespace dw::preferences {
namespace {

struct Store {
  Values values;
  Keys changed;  // since the last flush
  std::unique_ptr<SaveFile> file;
};

Store& TheStore() {
  static Store store;
  return store;
}

template <class T>
const T* Find(std::string_view key) {
  const Values& values = TheStore().values;
  const auto entry = values.find(key);
  return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

template <class T>
void Set(std::string_view key, T value) {
  // A write of the same value leaves nothing to flush; a value of another type is not found here
  // and gets replaced.
  if (const T* present = Find<T>(key); present && *present == value) return;
  TheStore().values[std::string(key)] = std::move(value);
  TheStore().changed.emplace(key);
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

bool Has(std::string_view key) { return TheStore().values.contains(key); }

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Remove(std::string_view key) {
  // The key is noted though its value is gone: the file deletes a changed key that it finds no
  // value for.
  if (TheStore().values.erase(std::string(key))) TheStore().changed.emplace(key);
}

void RemoveAll() {
  Store& store = TheStore();
  for (const auto& [key, value] : store.values) store.changed.insert(key);
  store.values.clear();
}

bool Flush() {
  Store& store = TheStore();
  try {
    if (store.file && !store.changed.empty()) store.file->Store(store.values, store.changed);
  } catch (const Error& error) {
    LogError("{}", error.what());
    // The changes are still pending here, so a later flush tries them again.
    FlushFailed().Emit(error.what());
    return false;
  }
  store.changed.clear();
  return true;
}

Signal<const std::string&>& FlushFailed() {
  static Signal<const std::string&> signal;
  return signal;
}

SaveHealth Open(const std::filesystem::path& file) {
  // Lets go of the previous file's lock first, or opening the same file again would find it taken.
  // If anything below throws, the store stays empty and in memory.
  Close();
  Store opened{.file = std::make_unique<SaveFile>(file)};
  const SaveHealth health = opened.file->Load(opened.values);
  TheStore() = std::move(opened);
  return health;
}

void Close() { TheStore() = {}; }

}  // namespace dw::preferences
