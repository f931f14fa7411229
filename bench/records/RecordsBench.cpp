// Cost of storing and loading the progress record with a full table and a long undo history,
// beside a bare SQLite write and read of the same number of bytes in the same database.

#include "platform/PreferenceStore.h"
#include "records/AppGameData.h"
#include "records/RecordStorage.h"
#include "records/SecurityHelper.h"
#include "records/SerializerHelper.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

namespace tessaly {
namespace {

// A key to string store on one SQLite table: writes wait in memory until Flush commits them in
// one transaction, as the game's own store does. Durable mode uses the game store's settings
// (rollback journal, full syncs); the other leaves syncing to checkpoints, so the record's own
// work shows against a cheap write.
class SqliteStore : public PreferenceStore {
 public:
  SqliteStore(const std::string& path, bool durable) {
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK)
      throw std::runtime_error("cannot open the database");
    Exec(durable ? "PRAGMA journal_mode=DELETE" : "PRAGMA journal_mode=WAL");
    Exec(durable ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
    Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)", -1, &insert_,
                       nullptr);
    sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE key = ?", -1, &select_, nullptr);
  }
  ~SqliteStore() override {
    sqlite3_finalize(insert_);
    sqlite3_finalize(select_);
    sqlite3_close(db_);
  }

  std::optional<std::string> GetString(const std::string& key) const override {
    if (const auto it = pending_.find(key); it != pending_.end()) return it->second;
    return Select(key);
  }
  void SetString(const std::string& key, const std::string& value) override {
    pending_[key] = value;
  }
  bool HasKey(const std::string& key) const override { return GetString(key).has_value(); }
  void DeleteKey(const std::string& key) override { pending_.erase(key); }
  bool Flush() override {
    Exec("BEGIN");
    for (const auto& [key, value] : pending_) Insert(key, value);
    Exec("COMMIT");
    pending_.clear();
    return true;
  }

  // The baseline: one value written in its own transaction, read back by key.
  void BareWrite(const std::string& key, const std::string& value) {
    Exec("BEGIN");
    Insert(key, value);
    Exec("COMMIT");
  }
  std::optional<std::string> Select(const std::string& key) const {
    sqlite3_reset(select_);
    sqlite3_bind_text(select_, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::optional<std::string> value;
    if (sqlite3_step(select_) == SQLITE_ROW) {
      value.emplace(reinterpret_cast<const char*>(sqlite3_column_text(select_, 0)),
                    static_cast<std::size_t>(sqlite3_column_bytes(select_, 0)));
    }
    return value;
  }

 private:
  void Exec(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
  void Insert(const std::string& key, const std::string& value) {
    sqlite3_reset(insert_);
    sqlite3_bind_text(insert_, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert_, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    sqlite3_step(insert_);
  }

  sqlite3* db_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  std::map<std::string, std::string> pending_;
};

CardOptions Card(std::int32_t id, bool back, std::int32_t number, CardSuit suit, float x, float y,
                 std::int32_t column) {
  CardOptions c;
  c.Id = id;
  c.IsBack = back;
  c.CardNumber = number;
  c.CardSuit = suit;
  c.CardPosition = {x, y, 0};
  c.CardColumn = column;
  return c;
}

// A four-suit game in the middle of play: 30 cards in the stock, 74 on the columns, nothing
// collected yet, 200 undo steps, the full deal for a restart.
void FillFullGame(AppGameData& g) {
  g.GameScoreMode = 4;
  g.Status = GameStatus::Playing;
  g.GameScore = 431;
  g.GameStep = 200;
  g.GameTotalTime = 1234;
  g.GameTimeShow = "00:20:34";
  g.GameContinue = true;
  for (int i = 0; i < 104; ++i)
    g.CardReStartList.push_back({i % 13 + 1, static_cast<CardSuit>(i / 13 % 4)});
  g.CardOptionsList.assign(12, {});
  int card = 0;
  for (int j = 0; j < 30; ++j, ++card) {
    g.CardOptionsList[0].push_back(
        Card(j, true, card % 13 + 1, static_cast<CardSuit>(card % 4), -288.5f, 512.25f, -2));
  }
  for (int c = 0; c < 10; ++c) {
    const int height = c < 4 ? 8 : 7;
    for (int j = 0; j < height - (c == 9 ? 1 : 0); ++j, ++card) {
      g.CardOptionsList[c + 1].push_back(Card(j, j < 4, card % 13 + 1,
                                              static_cast<CardSuit>(card % 4), -201.0f + 100.0f * c,
                                              126.0f - 27.35f * j, c));
    }
  }
  for (int s = 0; s < 200; ++s) {
    UserStep step;
    step.FromColumn = s % 10;
    step.ToColumn = (s * 7 + 3) % 10;
    step.CardCount = s % 5 + 1;
    step.PreCardIsBack = s % 3 == 0;
    g.UserStepList.push_back(step);
  }
}

struct Fixture {
  explicit Fixture(bool durable)
      : path((std::filesystem::temp_directory_path() /
              (durable ? "tessaly-records-bench-durable.db" : "tessaly-records-bench.db"))
                 .string()) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
      std::filesystem::remove(path + suffix);
    store = std::make_unique<SqliteStore>(path, durable);
    RecordStorage::SetPreferenceStore(store.get());
    AppGameData::ResetInstance();
    FillFullGame(AppGameData::Instance());
    AppGameData::Instance().Save();
    store->Flush();
    stored = *store->Select("AppGameData");
  }
  ~Fixture() {
    RecordStorage::SetPreferenceStore(nullptr);
    store.reset();
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
      std::filesystem::remove(path + suffix);
  }
  std::string path;
  std::unique_ptr<SqliteStore> store;
  std::string stored;
};

// Argument 0: syncing left to checkpoints; 1: durable, as the game's store.
Fixture& Shared(std::int64_t durable = 0) {
  static std::unique_ptr<Fixture> fixtures[2];
  auto& fixture = fixtures[durable ? 1 : 0];
  if (!fixture) {
    fixtures[durable ? 0 : 1].reset();  // one bound store at a time
    fixture = std::make_unique<Fixture>(durable != 0);
  }
  RecordStorage::SetPreferenceStore(fixture->store.get());
  return *fixture;
}

void BM_SaveProgressRecord(benchmark::State& state) {
  auto& f = Shared(state.range(0));
  for (auto _ : state) {
    AppGameData::Instance().Save();
    f.store->Flush();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.stored.size()));
  state.counters["stored_bytes"] = static_cast<double>(f.stored.size());
}

void BM_BareSqliteWrite(benchmark::State& state) {
  auto& f = Shared(state.range(0));
  // Two different texts of the stored size, so every write changes every page as a save does.
  const std::string values[2] = {
      f.stored, SecurityHelper::EncryptString(std::string(f.stored.size() - 40, 'x'))};
  std::size_t turn = 0;
  for (auto _ : state) f.store->BareWrite("Baseline", values[turn++ % 2]);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.stored.size()));
}

void BM_LoadProgressRecord(benchmark::State& state) {
  auto& f = Shared(state.range(0));
  for (auto _ : state) {
    AppGameData::ResetInstance();
    benchmark::DoNotOptimize(AppGameData::Instance().UserStepList.size());
  }
  if (AppGameData::Instance().UserStepList.size() != 200) state.SkipWithError("the record did not load");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.stored.size()));
}

void BM_BareSqliteRead(benchmark::State& state) {
  auto& f = Shared(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(f.store->Select("AppGameData"));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.stored.size()));
}

// The steps of a save on their own, to see where its time goes.
void BM_SerializeOnly(benchmark::State& state) {
  Shared();
  for (auto _ : state)
    benchmark::DoNotOptimize(SerializerHelper::Serialize(AppGameData::Instance()));
}

void BM_EncryptOnly(benchmark::State& state) {
  const std::string xml = SerializerHelper::Serialize((Shared(), AppGameData::Instance()));
  for (auto _ : state) benchmark::DoNotOptimize(SecurityHelper::EncryptString(xml));
}

BENCHMARK(BM_SaveProgressRecord)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareSqliteWrite)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadProgressRecord)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareSqliteRead)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveProgressRecord)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareSqliteWrite)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SerializeOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncryptOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessaly

BENCHMARK_MAIN();
