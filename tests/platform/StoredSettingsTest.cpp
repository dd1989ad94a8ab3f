#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "core/Files.hpp"
#include "platform/StoredSettings.hpp"
#include "support/EngineFixture.hpp"

namespace nocturo {
namespace {

using testing::TempDir;

TEST(StoredSettings, ReadsNameTheirDefaultAndKeepTypes) {
  // A store built this way has no file behind it; its values live in memory only.
  StoredSettings s;
  EXPECT_FLOAT_EQ(s.getFloat("c_lat", -1), -1);
  EXPECT_EQ(s.getString("c_address", "-"), "-");
  s.setFloat("zisa_sec", 32400);
  s.setInt("gps_state", -3);
  s.setString("gps_address", "Chiyoda /Tokyo /JP");
  EXPECT_FLOAT_EQ(s.getFloat("zisa_sec", 0), 32400);
  EXPECT_EQ(s.getInt("gps_state", 0), -3);
  EXPECT_EQ(s.getString("gps_address", ""), "Chiyoda /Tokyo /JP");
  // A key of another type reads as the default.
  EXPECT_EQ(s.getInt("zisa_sec", 7), 7);
  EXPECT_EQ(s.getString("gps_state", "none"), "none");
}

TEST(StoredSettings, PersistsAcrossRunsWithTypes) {
  TempDir dir;
  {
    auto s = StoredSettings::open(dir.file("settings.db"));
    ASSERT_TRUE(s) << s.error();
    (*s)->setFloat("fav_lat", 35.681297f);
    (*s)->setInt("address_state", 1);
    (*s)->setString("fav_address", "Tokyo, Japan");
    ASSERT_TRUE((*s)->flush());
  }
  auto again = StoredSettings::open(dir.file("settings.db"));
  ASSERT_TRUE(again) << again.error();
  // Compared exactly: SQLite keeps reals as 64-bit doubles, which hold any float without loss.
  EXPECT_EQ((*again)->getFloat("fav_lat", 0), 35.681297f);
  EXPECT_EQ((*again)->getInt("address_state", -1), 1);
  EXPECT_EQ((*again)->getString("fav_address", ""), "Tokyo, Japan");
  // The type is saved with the value, so after a reload a float still reads as the default when
  // asked for as an int.
  EXPECT_EQ((*again)->getInt("fav_lat", -9), -9);
}

TEST(StoredSettings, UnchangedWritesLeaveNothingToFlush) {
  TempDir dir;
  auto s = StoredSettings::open(dir.file("settings.db"));
  ASSERT_TRUE(s);
  (*s)->setFloat("TJD", 0.25000685f);
  EXPECT_TRUE((*s)->dirty());
  ASSERT_TRUE((*s)->flush());
  // Setting a value equal to the stored one does not mark the store dirty, so code that saves the
  // same value again and again causes no disk writes.
  for (int i = 0; i < 2883; ++i) (*s)->setFloat("TJD", 0.25000685f);
  EXPECT_FALSE((*s)->dirty());
}

TEST(StoredSettings, UnreadableFileIsAnError) {
  TempDir dir;
  // open() does not create missing folders, and reports this as a failure value.
  auto s = StoredSettings::open(dir.path() + "/missing/dir/settings.db");
  EXPECT_FALSE(s);
}

// A child writes frames of two keys that always agree, flushing each frame; the parent kills
// it at varying moments and checks that the store opens and shows one whole frame.
TEST(StoredSettings, SurvivesSigkillAtAnyMoment) {
  TempDir dir;
  const std::string path = dir.file("settings.db");
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    // The child uses this pipe to say that its first frame is flushed. Without it the kill could
    // land before anything is stored, and the check for a frame above 0 would fail.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child must never return into the test runner, or two processes would run the remaining
    // tests. It leaves through _exit, which also skips destructors and exit handlers copied from
    // the parent; the codes 3 to 5 show up in the parent's failure message.
    if (child == 0) {
      close(ready[0]);
      auto s = StoredSettings::open(path);
      if (!s) _exit(3);
      // Every round uses the same file, so the child continues from the frame that survived the
      // previous kill.
      int start = (*s)->getInt("frame", 0);
      // Runs until the kill. The three values change together before a single flush, so a flush
      // that was not atomic could leave them disagreeing.
      for (int frame = start + 1;; ++frame) {
        (*s)->setInt("frame", frame);
        (*s)->setString("copy", std::to_string(frame));
        (*s)->setFloat("half", frame * 0.5f);
        if (!(*s)->flush()) _exit(4);
        // Sent once, and only after the flush succeeded.
        if (frame == start + 1 && write(ready[1], "x", 1) != 1) _exit(5);
      }
    }
    // With the parent's copy of the write end closed, a child that dies early makes the read below
    // return 0 instead of blocking forever.
    close(ready[1]);
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);  // the first frame is on disk
    close(ready[0]);
    // The delays are 3, 10, 17, 24, 31 and 38 milliseconds, so the kills fall at different points
    // of the write cycle.
    std::this_thread::sleep_for(std::chrono::milliseconds(3 + 7 * round));
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, so that its file locks are released before the store
    // is opened again.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself with " << WEXITSTATUS(status);

    auto s = StoredSettings::open(path);
    ASSERT_TRUE(s) << s.error();
    int frame = (*s)->getInt("frame", 0);
    EXPECT_GT(frame, 0);
    EXPECT_EQ((*s)->getString("copy", ""), std::to_string(frame));
    EXPECT_EQ((*s)->getFloat("half", -1), frame * 0.5f);
  }
}

}  // namespace
}  // namespace nocturo

#include <sqlite3.h>

#include <filesystem>

#include "core/Log.hpp"

namespace nocturo {
namespace {

// Runs SQL on a database file directly, as an older build or another tool might have.
void exec(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  // ASSERT_EQ needs a function returning void, and on failure it leaves only this helper; the
  // calling test carries on.
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  // SQLite allocates the message, so it has to be released with sqlite3_free, which accepts null.
  sqlite3_free(error);
  sqlite3_close(db);
}

TEST(StoredSettings, ARowWithoutAKeyIsSkipped) {
  TempDir dir;
  const std::string path = dir.file("settings.db");
  // SQLite lets NULL into a TEXT primary key unless the column is also NOT NULL, so a table
  // declared like this can hold such a row. The row after it must still load.
  exec(path,
       "CREATE TABLE settings(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);"
       "INSERT INTO settings VALUES(NULL, 0, 1.5);"
       "INSERT INTO settings VALUES('fav_lat', 0, 35.5);");
  auto s = StoredSettings::open(path);
  ASSERT_TRUE(s) << s.error();
  EXPECT_EQ((*s)->getFloat("fav_lat", 0), 35.5f);
  EXPECT_EQ((*s)->getFloat("", -1), -1);
}

TEST(StoredSettings, NewStoresRefuseRowsWithoutAKey) {
  TempDir dir;
  const std::string path = dir.file("settings.db");
  // The temporary store is destroyed at the end of this statement, which leaves a finished file
  // for the raw connection below.
  ASSERT_TRUE(StoredSettings::open(path));
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  // The mask reduces an extended result code to its primary one: 1299, the NOT NULL violation,
  // becomes 19, which is SQLITE_CONSTRAINT.
  EXPECT_EQ(sqlite3_exec(db, "INSERT INTO settings VALUES(NULL, 0, 1.5)", nullptr, nullptr, nullptr) & 0xff,
            SQLITE_CONSTRAINT);
  sqlite3_close(db);
}

// Stores a run may find in place of its own: each is kept under another name, a fresh store
// takes its place and keeps what the run saves, and the user is told once.
TEST(StoredSettings, ABrokenStoreIsMovedAsideAndReplaced) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
  };
  const Case cases[] = {
      {"not a database", [](const std::string& p) { ASSERT_TRUE(Files::writeText(p, std::string(5000, 'x'))); }},
      {"truncated",
       [](const std::string& p) {
         {
           auto s = StoredSettings::open(p);
           ASSERT_TRUE(s);
           // Writes 80,000 bytes of values, so the cut to 6000 bytes keeps the start of the file,
           // with its SQLite header, and loses most of the content.
           for (int i = 0; i < 400; ++i) (*s)->setString("key" + std::to_string(i), std::string(200, 'v'));
           ASSERT_TRUE((*s)->flush());
         }
         std::filesystem::resize_file(p, 6000);
       }},
      {"a directory", [](const std::string& p) { std::filesystem::create_directory(p); }},
  };
  // A fixed time makes the new name predictable: the suffix is built from it as 20251007-010203.
  const DateTime now = DateTime::utc(2025, 10, 7, 1, 2, 3);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string path = dir.file("settings.db");
    c.make(path);
    std::vector<std::string> told;
    auto previous = Log::setErrorSink([&](const std::string& line) { told.push_back(line); });
    {
      // Returns the store itself and not a result to check, so the caller can use it at once.
      auto s = StoredSettings::openOrRecover(path, now);
      s->setFloat("fav_lat", 35.5f);
      EXPECT_TRUE(s->flush());
    }
    // Put back before the ASSERT lines, because an early return would leave the global sink
    // writing to the dead local told.
    Log::setErrorSink(std::move(previous));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("settings.db.broken-20251007-010203"), std::string::npos) << told[0];
    EXPECT_TRUE(std::filesystem::exists(path + ".broken-20251007-010203"));
    // Plain open() does no recovery, so this succeeds only if the replacement is a sound database
    // holding the flushed value.
    auto again = StoredSettings::open(path);
    ASSERT_TRUE(again) << again.error();
    EXPECT_EQ((*again)->getFloat("fav_lat", 0), 35.5f);
  }
}

TEST(StoredSettings, AStoreThatCannotBeMadeAnywhereRunsInMemoryAndSaysSo) {
  TempDir dir;
  std::vector<std::string> told;
  auto previous = Log::setErrorSink([&](const std::string& line) { told.push_back(line); });
  // The parent folder does not exist, so a fresh store cannot be created at this path either. The
  // values then last only as long as the object.
  auto s = StoredSettings::openOrRecover(dir.path() + "/missing/dir/settings.db", DateTime::utc(2025, 1, 1));
  Log::setErrorSink(std::move(previous));
  s->setInt("gps_state", 1);
  EXPECT_EQ(s->getInt("gps_state", 0), 1);
  EXPECT_EQ(told.size(), 1u);
}

}  // namespace
}  // namespace nocturo
