#pragma once
// Key to string preferences kept in an SQLite file in the data folder. Writes stay in memory
// until Flush; a value written but not flushed is lost on a crash, a flushed one never is.

#include <optional>
#include <string>

namespace tessaly {

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  virtual std::optional<std::string> GetString(const std::string& key) const = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  // Stores every pending change in one transaction. False (and a log line) on failure.
  virtual bool Flush() = 0;
};

}  // namespace tessaly
