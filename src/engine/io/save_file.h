// The database behind the preference store. Private to this folder.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "engine/io/preferences.h"

struct sqlite3;

namespace dw::preferences {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;
using Keys = std::set<std::string, std::less<>>;

// Beside "save.db" lie "save.db.good", a copy as of the last flush, "save.db.lock", any
// "save.db.damaged-N" that were set aside, and for a moment "save.db.fresh", the whole store
// written anew to take the place of a file that cannot be written.
class SaveFile {
 public:
  // Takes the lock, or throws.
  explicit SaveFile(std::filesystem::path file);

  SaveHealth Load(Values& values);
  // Brings the `changed` keys into line with `values`, all or none. Throws when it cannot.
  void Store(const Values& values, const Keys& changed);

 private:
  bool TryLoad(Values& values);
  bool Writable() const;
  SaveHealth Rebuilt(const Values& values);
  void Write(const Values& values, const Keys& changed);
  void Create();
  // Writes `values` to a fresh file and sets the old one aside for it; throws, leaving the old one
  // in place, when the fresh one cannot be written.
  void Rebuild(const Values& values);
  void Connect(const std::filesystem::path& file);
  void SetAside();
  void KeepGoodCopy() const;
  std::filesystem::path Sibling(std::string_view suffix) const;

  std::filesystem::path file_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> lock_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace dw::preferences
