/*
 * An in-memory preference store and a log sink that discards its text, so that fuzz targets can
 * run the record code without files or output.
 */
#pragma once
// Shared pieces of the records fuzz targets: a silent logger and an in-memory store.

#include "platform/Log.h"
#include "platform/PreferenceStore.h"

#include <map>
#include <optional>
#include <string>

namespace tessaly::fuzz {

class MemoryStore : public PreferenceStore {
 public:
  // A missing key gives nullopt, while a stored empty string comes back as a value.
  std::optional<std::string> GetString(const std::string& key) const override {
    const auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  void SetString(const std::string& key, const std::string& value) override { values[key] = value; }
  bool HasKey(const std::string& key) const override { return values.count(key) != 0; }
  void DeleteKey(const std::string& key) override { values.erase(key); }
  bool Flush() override { return true; }
  // Public so that a target can plant a raw stored string directly, as the record loader's does
  // before it asks for the instance.
  std::map<std::string, std::string> values;
};

inline void SilenceLog() {
  SetLogSink([](std::string_view) {});
}

}  // namespace tessaly::fuzz
