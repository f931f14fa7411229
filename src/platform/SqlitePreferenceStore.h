#pragma once
// The preference store on an SQLite file: every row is read into memory on open, changes
// wait in memory until Flush writes them in one durable transaction. A corrupt file is moved
// aside and replaced by a fresh one, and so is a file whose preferences table has another
// layout; a file that cannot be opened leaves a memory-only store.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/PreferenceStore.h"

struct sqlite3;

namespace tessaly {

class SqlitePreferenceStore : public PreferenceStore {
 public:
  // Opens (or creates) the store file. Never fails: problems are logged and the store falls
  // back to a fresh file or to memory only.
  explicit SqlitePreferenceStore(std::filesystem::path file);
  // A store that keeps everything in memory; Flush always fails (used when there is no
  // writable data folder).
  static std::unique_ptr<SqlitePreferenceStore> InMemory(std::string reason);
  // The store file of a data folder, created with the folder when missing; memory only (with
  // a log line) when the folder cannot be made.
  static std::unique_ptr<SqlitePreferenceStore> OpenInFolder(const std::filesystem::path& folder);
  ~SqlitePreferenceStore() override;

  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  std::optional<std::string> GetString(const std::string& key) const override;
  void SetString(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) const override;
  void DeleteKey(const std::string& key) override;
  bool Flush() override;

  // True when changes can reach a file.
  bool IsPersistent() const { return db_ != nullptr; }
  // Where a corrupt file was moved on open, if that happened.
  const std::optional<std::filesystem::path>& SetAsideFile() const { return setAside_; }

 private:
  SqlitePreferenceStore() = default;

  enum class OpenResult { Ok, Corrupt, Failed };
  OpenResult Open();
  OpenResult LoadAll();
  OpenResult CheckLayout();
  void SetCorruptFileAside();
  void Close();
  bool WritePending();

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  std::string memoryReason_;
  std::map<std::string, std::string> values_;
  // Keys changed since the last successful flush: a value to write, or nullopt to delete.
  std::map<std::string, std::optional<std::string>> pending_;
  std::optional<std::filesystem::path> setAside_;
};

}  // namespace tessaly
