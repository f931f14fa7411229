/*
 * Answers all reads from values_ and records changes in pending_ until Flush writes them. The
 * constructor runs Open, which prepares the database, checks it and loads its rows. A Corrupt
 * result moves the file aside and opens once more; if the last result is not Ok, the store goes on
 * without a database. A null db_ marks that memory-only state, in which reads and changes still
 * work and Flush refuses.
 */
#include "platform/SqlitePreferenceStore.h"

#include "platform/Log.h"
#include "platform/PlatformPaths.h"

#include <sqlite3.h>

#include <system_error>
#include <utility>

namespace tessaly {
namespace fs = std::filesystem;

namespace {
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value TEXT NOT NULL)";
// The columns kSchema makes, as LayoutOf describes them.
constexpr const char* kLayout = "key TEXT key, value TEXT not null";

// Extended result codes keep the primary code in their low byte, so 267 (SQLITE_CORRUPT_VTAB)
// masks to 11, SQLITE_CORRUPT.
bool IsCorruption(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A prepared statement that finalises itself.
class Statement {
 public:
  // A failed prepare leaves stmt_ null, which sqlite3_finalize accepts, so callers need only test
  // Ok before stepping.
  Statement(sqlite3* db, const char* sql) { code_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool Ok() const { return code_ == SQLITE_OK; }
  int Code() const { return code_; }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int code_ = SQLITE_OK;
};

// The text is fetched before its byte count, the order SQLite asks for, and the count keeps any
// NUL inside the value. SQL NULL becomes an empty string.
std::string ColumnText(sqlite3_stmt* stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

// SQLITE_TRANSIENT makes SQLite take its own copy, so text need not outlive the call.
bool BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
  return sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) ==
         SQLITE_OK;
}
}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(fs::path file) : file_(std::move(file)) {
  // Anything but a file in the store's place (a folder, say) can hold no preferences.
  std::error_code error;
  if (fs::exists(file_, error) && !fs::is_regular_file(file_, error)) SetCorruptFileAside();
  OpenResult result = Open();
  if (result == OpenResult::Corrupt) {
    SetCorruptFileAside();
    result = Open();
  }
  if (result != OpenResult::Ok) {
    // Closing also nulls db_, which is what makes IsPersistent false and Flush fail from here on.
    Close();
    values_.clear();
    memoryReason_ = "cannot open " + file_.string();
    Log("preferences kept in memory only: " + memoryReason_);
  }
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::InMemory(std::string reason) {
  // The default constructor is private, so make_unique cannot reach it. It leaves db_ null.
  std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore());
  store->memoryReason_ = std::move(reason);
  Log("preferences kept in memory only: " + store->memoryReason_);
  return store;
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::OpenInFolder(const fs::path& folder) {
  if (!EnsureFolder(folder)) return InMemory("data folder " + folder.string() + " is not writable");
  return std::make_unique<SqlitePreferenceStore>(folder / "preferences.db");
}

SqlitePreferenceStore::~SqlitePreferenceStore() { Close(); }

void SqlitePreferenceStore::Close() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::Open() {
  // SQLite can hand back a handle even when opening fails, so db_ may be set on the error return;
  // the constructor's next step closes it in either case.
  int code = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) {
    Log("cannot open preferences " + file_.string() + ": " + sqlite3_errstr(code));
    return IsCorruption(code) ? OpenResult::Corrupt : OpenResult::Failed;
  }
  sqlite3_extended_result_codes(db_, 1);
  // Waits up to 2000 ms for another connection's lock before reporting busy.
  sqlite3_busy_timeout(db_, 2000);
  // The rollback journal with full syncs: a committed flush survives a crash or power loss.
  for (const char* sql : {"PRAGMA journal_mode=DELETE", "PRAGMA synchronous=FULL", kSchema}) {
    // The schema runs last, so creating the table already falls under the journal and sync
    // settings.
    code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
      Log("cannot prepare preferences " + file_.string() + ": " + sqlite3_errmsg(db_));
      return IsCorruption(code) ? OpenResult::Corrupt : OpenResult::Failed;
    }
  }
  return LoadAll();
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::LoadAll() {
  // A damaged page can hide behind a valid header; check the whole (small) file once.
  {
    // For a sound file quick_check gives a single row reading "ok"; otherwise its rows describe
    // the problems.
    Statement check(db_, "PRAGMA quick_check");
    if (!check.Ok() || sqlite3_step(check.get()) != SQLITE_ROW || ColumnText(check.get(), 0) != "ok") {
      Log("preferences file " + file_.string() + " is damaged: " + sqlite3_errmsg(db_));
      return OpenResult::Corrupt;
    }
  }
  if (OpenResult layout = CheckLayout(); layout != OpenResult::Ok) return layout;
  Statement select(db_, "SELECT key, value FROM preferences");
  if (!select.Ok()) return IsCorruption(select.Code()) ? OpenResult::Corrupt : OpenResult::Failed;
  int code;
  while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
    values_[ColumnText(select.get(), 0)] = ColumnText(select.get(), 1);
  }
  if (code != SQLITE_DONE) {
    Log("cannot read preferences " + file_.string() + ": " + sqlite3_errmsg(db_));
    // Rows read before the error are dropped, so a half-loaded set is never served.
    values_.clear();
    return IsCorruption(code) ? OpenResult::Corrupt : OpenResult::Failed;
  }
  return OpenResult::Ok;
}

// CREATE TABLE IF NOT EXISTS leaves an existing table alone whatever its columns, so the layout is
// spelled out and compared with kLayout. A key column of type TEXT with pk 1 and notnull 0 adds
// "key TEXT key"; an extra column, another order or another type makes the strings differ. Type
// names are upper-cased first, so "text" matches too.
SqlitePreferenceStore::OpenResult SqlitePreferenceStore::CheckLayout() {
  // A table made by something else cannot be read or written as ours: it counts as damaged.
  Statement columns(db_,
                    "SELECT name, upper(type), pk, \"notnull\" FROM pragma_table_info('preferences')");
  if (!columns.Ok()) return IsCorruption(columns.Code()) ? OpenResult::Corrupt : OpenResult::Failed;
  std::string layout;
  int code;
  while ((code = sqlite3_step(columns.get())) == SQLITE_ROW) {
    sqlite3_stmt* row = columns.get();
    if (!layout.empty()) layout += ", ";
    layout += ColumnText(row, 0) + " " + ColumnText(row, 1);
    if (sqlite3_column_int(row, 2) != 0) layout += " key";
    if (sqlite3_column_int(row, 3) != 0) layout += " not null";
  }
  if (code != SQLITE_DONE) return IsCorruption(code) ? OpenResult::Corrupt : OpenResult::Failed;
  if (layout == kLayout) return OpenResult::Ok;
  Log("preferences file " + file_.string() + " holds a table of another layout (" + layout + ")");
  return OpenResult::Corrupt;
}

void SqlitePreferenceStore::SetCorruptFileAside() {
  // The connection must let go of the file before it is renamed and a new one is made under its
  // name.
  Close();
  values_.clear();
  std::error_code error;
  fs::path target;
  // Takes the first free number: with .corrupt-1 present the file becomes .corrupt-2, so earlier
  // copies are not overwritten.
  for (int n = 1;; ++n) {
    target = file_;
    target += ".corrupt-" + std::to_string(n);
    if (!fs::exists(target, error)) break;
  }
  fs::rename(file_, target, error);
  if (error) {
    Log("cannot move damaged preferences aside to " + target.string() + ": " + error.message());
    // The file is still in place and setAside_ stays empty; the constructor's second Open then
    // meets the same file.
    return;
  }
  // A journal left beside the damaged file belongs to it, not to the fresh one.
  fs::path journal = file_;
  journal += "-journal";
  fs::path journalTarget = target;
  journalTarget += "-journal";
  // SQLite finds a journal by the database's name and could roll the old pages back into the new
  // file.
  if (fs::exists(journal, error)) fs::rename(journal, journalTarget, error);
  setAside_ = target;
  Log("damaged preferences moved to " + target.string() + "; starting with fresh preferences");
}

std::optional<std::string> SqlitePreferenceStore::GetString(const std::string& key) const {
  auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
  // One entry per key, so only the last change before a flush is written.
  pending_[key] = value;
}

bool SqlitePreferenceStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void SqlitePreferenceStore::DeleteKey(const std::string& key) {
  values_.erase(key);
  // The nullopt has to be recorded even for a key with no row yet, as it replaces any unflushed
  // value; deleting an absent row is no error.
  pending_[key] = std::nullopt;
}

bool SqlitePreferenceStore::Flush() {
  if (!db_) {
    Log("cannot save preferences: " + memoryReason_);
    return false;
  }
  if (pending_.empty()) return true;
  if (!WritePending()) {
    Log("cannot save preferences to " + file_.string() + ": " + sqlite3_errmsg(db_));
    // A failure after BEGIN leaves the transaction open, and the next flush could not begin
    // another. When BEGIN itself failed there is nothing to roll back, and the error from this
    // call is ignored.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;  // the changes stay pending for the next flush
  }
  pending_.clear();
  return true;
}

bool SqlitePreferenceStore::WritePending() {
  // IMMEDIATE takes the write lock at the start, so a competing writer is met here, before any row
  // is changed.
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  Statement upsert(db_, "INSERT OR REPLACE INTO preferences (key, value) VALUES (?1, ?2)");
  Statement erase(db_, "DELETE FROM preferences WHERE key = ?1");
  if (!upsert.Ok() || !erase.Ok()) return false;
  for (const auto& [key, value] : pending_) {
    sqlite3_stmt* stmt = value ? upsert.get() : erase.get();
    // A statement that has been stepped must be reset before SQLite accepts new bindings. Both
    // parameters of the upsert are bound anew each time, so no old value carries over.
    sqlite3_reset(stmt);
    if (!BindText(stmt, 1, key) || (value && !BindText(stmt, 2, *value))) return false;
    if (sqlite3_step(stmt) != SQLITE_DONE) return false;
  }
  return sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace tessaly
