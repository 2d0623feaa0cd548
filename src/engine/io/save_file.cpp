#include "engine/io/save_file.h"

#include <sqlite3.h>
#include <sys/file.h>

#include <cstring>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/io/files.h"

namespace dw::preferences {
namespace {

namespace fs = std::filesystem;

// The contents are wrong, as opposed to out of reach.
class Damage : public Error {
 public:
  using Error::Error;
};

void Check(sqlite3* database, int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
    throw Damage("{}", sqlite3_errmsg(database));
  }
  throw Error("{}", sqlite3_errmsg(database));
}

class Statement {
 public:
  Statement(sqlite3* database, const char* sql) : database_(database) {
    Check(database, sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr));
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void Bind(int place, int value) { sqlite3_bind_int(statement_, place, value); }
  void Bind(int place, float value) { sqlite3_bind_double(statement_, place, value); }
  // The text must outlive the statement.
  void Bind(int place, const std::string& text) {
    sqlite3_bind_text64(statement_, place, text.data(), text.size(), nullptr, SQLITE_UTF8);
  }

  // True while there is a row to read.
  bool Step() {
    const int result = sqlite3_step(statement_);
    Check(database_, result);
    return result == SQLITE_ROW;
  }

  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : "";
  }

  Value ValueOf(int column) const {
    switch (sqlite3_column_type(statement_, column)) {
      case SQLITE_INTEGER:
        return sqlite3_column_int(statement_, column);
      case SQLITE_FLOAT:
        return static_cast<float>(sqlite3_column_double(statement_, column));
      case SQLITE_NULL:
        return std::numeric_limits<float>::quiet_NaN();  // how SQLite keeps one
      default:
        return Text(column);
    }
  }

 private:
  sqlite3* database_;
  sqlite3_stmt* statement_ = nullptr;
};

void Execute(sqlite3* database, const char* sql) { Statement(database, sql).Step(); }

void StoreKey(sqlite3* database, const std::string& key, const Values& values) {
  const auto entry = values.find(key);
  const bool removed = entry == values.end();
  Statement statement(database, removed ? "DELETE FROM preferences WHERE key = ?"
                                        : "REPLACE INTO preferences VALUES (?, ?)");
  statement.Bind(1, key);
  if (!removed) std::visit([&](const auto& value) { statement.Bind(2, value); }, entry->second);
  statement.Step();
}

}  // namespace

SaveFile::SaveFile(fs::path file)
    : file_(std::move(file)), lock_(nullptr, std::fclose), database_(nullptr, sqlite3_close) {
  std::error_code ignored;  // a folder that cannot be made shows when the lock is opened
  fs::create_directories(file_.parent_path(), ignored);
  lock_.reset(std::fopen(Sibling(".lock").c_str(), "ae"));
  if (!lock_) {
    throw Error("{}: nothing can be saved here: {}", file_.parent_path().string(),
                std::strerror(errno));
  }
  if (flock(fileno(lock_.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw Error("{}: the game is already running on this data folder",
                file_.parent_path().string());
  }
}

SaveHealth SaveFile::Load(Values& values) {
  const fs::path good = Sibling(".good");
  // An empty file is what a kill during the very first launch leaves, before there is any copy.
  const bool isNew = !fs::exists(file_) || (fs::is_empty(file_) && !fs::exists(good));
  if (!isNew) {
    if (TryLoad(values)) return Writable() ? SaveHealth::Sound : Rebuilt(values);
    SetAside();
    if (fs::exists(good)) {
      WriteFile(file_, ReadFile(good));
      if (TryLoad(values)) return Writable() ? SaveHealth::Restored : Rebuilt(values);
      SetAside();
    }
    values.clear();
    Create();
    return SaveHealth::Lost;
  }
  values.clear();
  Create();
  return SaveHealth::Sound;
}

void SaveFile::Store(const Values& values, const Keys& changed) {
  try {
    Write(values, changed);
  } catch (const Damage& damage) {
    // Damage that only a write runs into: the file is set aside and all that is in memory, which
    // is what it held and the changes since, goes to a fresh one.
    LogError("{}: the save is damaged: {}", file_.string(), damage.what());
    try {
      Rebuild(values);
    } catch (const Error& error) {
      throw Error("{}: cannot be written: {}", file_.string(), error.what());
    }
    return;
  } catch (const Error& error) {
    throw Error("{}: cannot be written: {}", file_.string(), error.what());
  }
  KeepGoodCopy();
}

void SaveFile::Write(const Values& values, const Keys& changed) {
  sqlite3* database = database_.get();
  try {
    Execute(database, "BEGIN IMMEDIATE");
    for (const std::string& key : changed) StoreKey(database, key, values);
    Execute(database, "COMMIT");
  } catch (const Error&) {
    sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

bool SaveFile::Writable() const { return sqlite3_db_readonly(database_.get(), "main") == 0; }

SaveHealth SaveFile::Rebuilt(const Values& values) {
  // Readable but refusing every write (its header may claim a newer format): the game would lose
  // all it saves from now on, so what was read moves to a fresh file.
  LogError("{}: the save is damaged: it cannot be written", file_.string());
  try {
    Rebuild(values);
  } catch (const Error& error) {
    throw Error("{}: cannot be created: {}", file_.string(), error.what());
  }
  return SaveHealth::Restored;
}

void SaveFile::Create() {
  try {
    Connect(file_);
    Execute(database_.get(), "CREATE TABLE preferences (key TEXT PRIMARY KEY, value)");
  } catch (const Error& error) {
    throw Error("{}: cannot be created: {}", file_.string(), error.what());
  }
}

void SaveFile::Rebuild(const Values& values) {
  // Written whole beside it first, so that a failure leaves the file as it was.
  const fs::path fresh = Sibling(".fresh");
  std::error_code ignored;
  fs::remove(fresh, ignored);
  try {
    Connect(fresh);
    Execute(database_.get(), "CREATE TABLE preferences (key TEXT PRIMARY KEY, value)");
    Keys all;
    for (const auto& [key, value] : values) all.insert(key);
    Write(values, all);
  } catch (const Error&) {
    database_.reset();
    fs::remove(fresh, ignored);
    Connect(file_);
    throw;
  }
  SetAside();
  fs::rename(fresh, file_);
  Connect(file_);
  KeepGoodCopy();
}

bool SaveFile::TryLoad(Values& values) {
  try {
    Connect(file_);
    Statement check(database_.get(), "PRAGMA integrity_check(1)");
    if (!check.Step() || check.Text(0) != "ok") throw Damage("its integrity check fails");
    values.clear();
    for (Statement rows(database_.get(), "SELECT key, value FROM preferences"); rows.Step();) {
      values[rows.Text(0)] = rows.ValueOf(1);
    }
    return true;
  } catch (const Damage& damage) {
    LogError("{}: the save is damaged: {}", file_.string(), damage.what());
    return false;
  } catch (const Error& error) {
    throw Error("{}: cannot be read: {}", file_.string(), error.what());
  }
}

void SaveFile::Connect(const fs::path& file) {
  sqlite3* database = nullptr;
  const int result = sqlite3_open(file.c_str(), &database);
  database_.reset(database);
  Check(database, result);
}

void SaveFile::SetAside() {
  database_.reset();
  fs::path aside;
  for (int n = 1; fs::exists(aside = Sibling(fmt::format(".damaged-{}", n)));) ++n;
  fs::rename(file_, aside);
  std::error_code absent;  // a journal left in place would be played back into the next file
  fs::rename(Sibling("-journal"), aside.string() + "-journal", absent);
  LogError("It is set aside as {}", aside.string());
}

void SaveFile::KeepGoodCopy() const {
  sqlite3_int64 size = 0;
  const std::unique_ptr<unsigned char, void (*)(void*)> image(
      sqlite3_serialize(database_.get(), "main", &size, 0), sqlite3_free);
  if (!image) return;
  try {
    WriteFile(Sibling(".good"), {reinterpret_cast<char*>(image.get()), static_cast<size_t>(size)});
  } catch (const Error& error) {
    LogWarning("{}", error.what());  // the save itself is safe
  }
}

fs::path SaveFile::Sibling(std::string_view suffix) const { return fs::path(file_) += suffix; }

}  // namespace dw::preferences
