#pragma once
// Shared test doubles for the records: an in-memory preference store, a log catcher and a
// fixture that binds the store, pins the time zone and forgets loaded records between tests.

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "records/APPGlobalSetting.h"
#include "records/AppGameData.h"
#include "records/AppStatisticsData.h"
#include "records/RecordStorage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace tessaly::test {

// The deal text of a mode's deck in building order (runs of ace to king, spades first), each
// suit written by name or, with `suitNumbers`, by its number.
inline std::string DeckText(int mode, bool suitNumbers = false) {
  const char* const names[] = {"Spade", "Heart", "Club", "Diamond"};
  std::string text;
  for (int suit = 0; suit < mode; ++suit) {
    for (int run = 0; run < 8 / mode; ++run) {
      for (int number = 1; number <= 13; ++number) {
        if (!text.empty()) text += '_';
        text += std::to_string(number) + "|" + (suitNumbers ? std::to_string(suit) : names[suit]);
      }
    }
  }
  return text;
}

class MemoryPreferenceStore : public PreferenceStore {
 public:
  std::optional<std::string> GetString(const std::string& key) const override {
    const auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  void SetString(const std::string& key, const std::string& value) override {
    values[key] = value;
    ++writes;
  }
  bool HasKey(const std::string& key) const override { return values.count(key) != 0; }
  void DeleteKey(const std::string& key) override { values.erase(key); }
  bool Flush() override { return true; }

  std::map<std::string, std::string> values;
  int writes = 0;
};

class LogCatcher {
 public:
  LogCatcher() {
    previous_ = SetLogSink([this](std::string_view line) { lines.emplace_back(line); });
  }
  ~LogCatcher() { SetLogSink(previous_); }
  bool Contains(std::string_view part) const {
    for (const auto& line : lines) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }
  std::vector<std::string> lines;

 private:
  LogSink previous_;
};

// Central European time: +01:00 in winter, +02:00 in summer.
inline void UseCentralEuropeanTime() {
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
}

class RecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseCentralEuropeanTime();
    RecordStorage::SetPreferenceStore(&store);
    ResetRecords();
  }
  void TearDown() override {
    ResetRecords();
    RecordStorage::SetPreferenceStore(nullptr);
  }
  static void ResetRecords() {
    APPGlobalSetting::ResetInstance();
    AppGameData::ResetInstance();
    AppStatisticsData::ResetInstance();
  }

  MemoryPreferenceStore store;
  LogCatcher log;
};

}  // namespace tessaly::test
