/*
 * Checks a key-value store kept in an SQLite file: which changes outlive the object that made
 * them, and what becomes of a file it cannot use. Sets and deletes show in the store's memory at
 * once but reach the file on Flush, so the tests change one store and read the result through
 * another opened on the same path. For damage, a test first puts raw bytes, a folder or a foreign
 * table at that path; opening must move it to a numbered name beside it and start empty. Where
 * writing is impossible, values must stay readable in memory while Flush reports failure.
 */
#include "platform/SqlitePreferenceStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "LogCapture.h"
#include "support/TempFolder.h"

namespace tessaly {
namespace fs = std::filesystem;

// GoogleTest builds a new fixture object for each test, and the expected set-aside names count
// from corrupt-1, so they rely on the folder starting empty.
class SqlitePreferenceStoreTest : public ::testing::Test {
 protected:
  fs::path File() const { return folder_ / "preferences.db"; }
  TempFolder folder_;
};

TEST_F(SqlitePreferenceStoreTest, FlushedValuesSurviveReopenAndUnflushedOnesDoNot) {
  {
    SqlitePreferenceStore store(File());
    store.SetString("kept", "1");
    // The explicit length carries the value past its embedded null byte, where conversion from a
    // plain literal would stop. The comparison after reopening has to use the same length.
    store.SetString("text", std::string("a\0b \xe2\x99\xa0 'quote'", 14));
    ASSERT_TRUE(store.Flush());
    store.SetString("lost", "2");
    store.SetString("kept", "changed but not flushed");
    EXPECT_EQ(store.GetString("lost"), "2");  // visible in memory at once
  }
  // The first store has been destroyed by now, so this also shows that its destructor does not
  // write pending changes.
  SqlitePreferenceStore reopened(File());
  EXPECT_EQ(reopened.GetString("kept"), "1");
  EXPECT_EQ(reopened.GetString("text"), std::string("a\0b \xe2\x99\xa0 'quote'", 14));
  EXPECT_FALSE(reopened.HasKey("lost"));
  EXPECT_EQ(reopened.GetString("lost"), std::nullopt);
}

TEST_F(SqlitePreferenceStoreTest, DeleteTakesEffectOnFlush) {
  {
    SqlitePreferenceStore store(File());
    store.SetString("a", "1");
    store.SetString("b", "2");
    ASSERT_TRUE(store.Flush());
  }
  {
    SqlitePreferenceStore store(File());
    store.DeleteKey("a");
    // Deleting a key that was never stored must not make the following Flush fail.
    store.DeleteKey("never-existed");
    EXPECT_FALSE(store.HasKey("a"));
    ASSERT_TRUE(store.Flush());
    store.DeleteKey("b");  // not flushed
  }
  SqlitePreferenceStore reopened(File());
  EXPECT_FALSE(reopened.HasKey("a"));
  EXPECT_EQ(reopened.GetString("b"), "2");
}

TEST_F(SqlitePreferenceStoreTest, SetAfterDeleteBeforeFlushKeepsTheValue) {
  {
    SqlitePreferenceStore store(File());
    store.SetString("k", "old");
    ASSERT_TRUE(store.Flush());
    store.DeleteKey("k");
    // Both changes to k are pending together, and the later one must win: a flush that wrote the
    // sets first and the deletes after them would lose "new".
    store.SetString("k", "new");
    ASSERT_TRUE(store.Flush());
  }
  EXPECT_EQ(SqlitePreferenceStore(File()).GetString("k"), "new");
}

TEST_F(SqlitePreferenceStoreTest, AnotherStoreOpenedAfterAnUnflushedWriteSeesTheFlushedValue) {
  SqlitePreferenceStore writer(File());
  writer.SetString("k", "flushed");
  ASSERT_TRUE(writer.Flush());
  writer.SetString("k", "pending");
  SqlitePreferenceStore reader(File());
  EXPECT_EQ(reader.GetString("k"), "flushed");
  // The reader is still open here, so it must not keep a lock on the file that would stop the
  // writer's second flush.
  ASSERT_TRUE(writer.Flush());
  EXPECT_EQ(SqlitePreferenceStore(File()).GetString("k"), "pending");
}

TEST_F(SqlitePreferenceStoreTest, CrashAfterFlushKeepsFlushedValuesOnly) {
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SqlitePreferenceStore store(File());
    store.SetString("flushed", "yes");
    // A failed flush leaves by a normal exit with status 3, which the parent tells apart from the
    // abort signal through WIFSIGNALED. Using _exit keeps the child from running the test
    // program's own exit handlers.
    if (!store.Flush()) _exit(3);
    store.SetString("unflushed", "lost");
    std::abort();  // no destructors, no flush
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exit status " << WEXITSTATUS(status);
  SqlitePreferenceStore reopened(File());
  EXPECT_EQ(reopened.GetString("flushed"), "yes");
  EXPECT_FALSE(reopened.HasKey("unflushed"));
}

TEST_F(SqlitePreferenceStoreTest, CorruptFileIsSetAsideAndAFreshStoreStarts) {
  const std::string garbage(4096, 'x');
  {
    std::ofstream bad(File(), std::ios::binary);
    bad << garbage;
  }
  LogCapture log;
  {
    SqlitePreferenceStore store(File());
    EXPECT_TRUE(store.IsPersistent());
    ASSERT_TRUE(store.SetAsideFile().has_value());
    EXPECT_EQ(*store.SetAsideFile(), folder_ / "preferences.db.corrupt-1");
    store.SetString("k", "v");
    EXPECT_TRUE(store.Flush());
  }
  EXPECT_TRUE(log.Contains("damaged preferences moved to"));
  std::ifstream kept(folder_ / "preferences.db.corrupt-1", std::ios::binary);
  std::string content((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, garbage);
  EXPECT_EQ(SqlitePreferenceStore(File()).GetString("k"), "v");
}

TEST_F(SqlitePreferenceStoreTest, AFolderInTheStoresPlaceIsSetAsideAndAFreshStoreStarts) {
  // This makes a folder at the database path itself, with a child in it so the test can tell that
  // the contents moved along.
  fs::create_directories(File() / "inside");
  LogCapture log;
  {
    SqlitePreferenceStore store(File());
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.SetAsideFile(), folder_ / "preferences.db.corrupt-1");
    store.SetString("k", "v");
    EXPECT_TRUE(store.Flush());
  }
  EXPECT_TRUE(log.Contains("damaged preferences moved to"));
  EXPECT_TRUE(fs::is_directory(folder_ / "preferences.db.corrupt-1" / "inside"));
  EXPECT_EQ(SqlitePreferenceStore(File()).GetString("k"), "v");
}

TEST_F(SqlitePreferenceStoreTest, SecondCorruptionDoesNotOverwriteTheFirstSetAsideFile) {
  for (int round = 1; round <= 2; ++round) {
    // In round 2 this overwrites the working database that round 1's store left at the path, so
    // there is a second file to set aside.
    std::ofstream bad(File(), std::ios::binary | std::ios::trunc);
    bad << "not a database, round " << round << std::string(2000, '.');
    bad.close();
    SqlitePreferenceStore store(File());
    EXPECT_EQ(store.SetAsideFile(), folder_ / ("preferences.db.corrupt-" + std::to_string(round)));
  }
  EXPECT_TRUE(fs::exists(folder_ / "preferences.db.corrupt-1"));
  EXPECT_TRUE(fs::exists(folder_ / "preferences.db.corrupt-2"));
}

TEST_F(SqlitePreferenceStoreTest, ATableOfAnotherLayoutIsSetAsideWithItsRows) {
  // Each of these is a valid database whose table merely has the wrong shape: other column names,
  // no key or NOT NULL constraints, other column types, or an additional required column.
  const char* layouts[] = {
      "CREATE TABLE preferences (k TEXT PRIMARY KEY, v TEXT NOT NULL)",
      "CREATE TABLE preferences (key TEXT, value TEXT)",
      "CREATE TABLE preferences (key INTEGER PRIMARY KEY, value BLOB NOT NULL)",
      "CREATE TABLE preferences (key TEXT PRIMARY KEY, value TEXT NOT NULL, since INTEGER NOT NULL)",
  };
  int round = 0;
  for (const char* layout : layouts) {
    ++round;
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    // An INSERT without a column list needs one value per column, so the fourth layout, with three
    // columns, gets a third value.
    const std::string make = std::string(layout) + "; INSERT INTO preferences VALUES (1, 2" +
                             (round == 4 ? ", 3);" : ");");
    ASSERT_EQ(sqlite3_exec(other, make.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << layout;
    sqlite3_close(other);

    LogCapture log;
    const fs::path aside = folder_ / ("preferences.db.corrupt-" + std::to_string(round));
    {
      SqlitePreferenceStore store(File());
      EXPECT_TRUE(store.IsPersistent()) << layout;
      EXPECT_EQ(store.SetAsideFile(), aside) << layout;
      store.SetString("k", "v");
      EXPECT_TRUE(store.Flush()) << layout;
    }
    EXPECT_TRUE(log.Contains("another layout")) << layout;
    EXPECT_TRUE(log.Contains("damaged preferences moved to")) << layout;
    EXPECT_EQ(SqlitePreferenceStore(File()).GetString("k"), "v") << layout;
    // The set-aside file still holds the other program's row.
    ASSERT_EQ(sqlite3_open(aside.c_str(), &other), SQLITE_OK);
    // Starting at -1 keeps a query that never reaches the callback from looking like a count.
    int rows = -1;
    sqlite3_exec(
        other, "SELECT count(*) FROM preferences",
        [](void* out, int, char** values, char**) {
          *static_cast<int*>(out) = std::atoi(values[0]);
          return 0;
        },
        &rows, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(rows, 1) << layout;
    // Removes only the new store, so the next CREATE TABLE finds no table of that name. The
    // set-aside files stay, which is why round 3 expects corrupt-3.
    fs::remove(File());
  }
}

TEST_F(SqlitePreferenceStoreTest, DamagedPagesBehindAValidHeaderCountAsCorrupt) {
  {
    SqlitePreferenceStore store(File());
    for (int i = 0; i < 200; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
    ASSERT_TRUE(store.Flush());
  }
  // Keep the 100-byte header and first page, trash the rest.
  std::fstream file(File(), std::ios::in | std::ios::out | std::ios::binary);
  // With 4096-byte pages this starts 16 bytes into the second page, and 8000 bytes reach offset
  // 12112, in the third. The 200 values of 100 bytes make the file longer than that, so stored
  // pages are hit.
  file.seekp(4096 + 16);
  file << std::string(8000, '\x5a');
  file.close();
  LogCapture log;
  SqlitePreferenceStore store(File());
  // Nothing has been read through the store yet, so opening alone must find the damage.
  EXPECT_TRUE(store.SetAsideFile().has_value());
  EXPECT_FALSE(store.HasKey("key0"));
  EXPECT_TRUE(log.Contains("damaged"));
}

TEST_F(SqlitePreferenceStoreTest, UnwritableFolderKeepsWorkingInMemory) {
  // A regular file where the folder should be: no user, root included, can write there.
  { std::ofstream blocker(folder_ / "blocker"); }
  LogCapture log;
  auto store = SqlitePreferenceStore::OpenInFolder(folder_ / "blocker" / "data");
  EXPECT_FALSE(store->IsPersistent());
  EXPECT_TRUE(log.Contains("cannot create data folder"));
  store->SetString("k", "v");
  EXPECT_EQ(store->GetString("k"), "v");
  // Emptied so that the next message found can only come from Flush.
  log.Clear();
  EXPECT_FALSE(store->Flush());
  EXPECT_TRUE(log.Contains("cannot save preferences"));
  EXPECT_EQ(store->GetString("k"), "v");
}

TEST_F(SqlitePreferenceStoreTest, FailedFlushKeepsChangesPendingForTheNextOne) {
  SqlitePreferenceStore store(File());
  store.SetString("k", "v");
  store.DeleteKey("gone");
  // Another program holding the write lock makes the flush give up.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
  // EXCLUSIVE takes the lock at once, where a plain BEGIN would wait for the first statement that
  // needs it.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    LogCapture log;
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(log.Contains("cannot save preferences"));
  }
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // Nothing was set again since the failure, so the value read back next can only come from
  // changes the failed flush kept.
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(SqlitePreferenceStore(File()).GetString("k"), "v");
}

}  // namespace tessaly
