// Writes of the stored settings that fail after start, through the app's own scene: said once
// on stderr and in the toast, the values kept and tried again at the next change, said once
// when saving works again, and the next run sees the place picked meanwhile.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>

#include "app/Main.hpp"
#include "settings/SettingsKeys.hpp"
#include "core/Log.hpp"
#include "support/app/AppFixture.hpp"
#include "support/FullDisk.hpp"
#include "ui/UI_script.hpp"

namespace nocturo {
namespace {

// Files no one may write while it lives, not even root (the immutable flag), and writable again
// after; ok() is false where the flag cannot be set (no privilege for it, another file system).
class Unwritable {
 public:
  explicit Unwritable(std::vector<std::string> paths) : paths_(std::move(paths)) {
    ok_ = true;
    for (const std::string& p : paths_) ok_ = setFlag(p, true) && ok_;
  }
  ~Unwritable() {
    for (const std::string& p : paths_) setFlag(p, false);
  }
  bool ok() const { return ok_; }

 private:
  static bool setFlag(const std::string& path, bool on) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
  }
  std::vector<std::string> paths_;
  bool ok_ = false;
};

class SettingsSavingTest : public testing::AppFixture {
 protected:
  SettingsSavingTest() {
    previousErrors_ = Log::setErrorSink([this](const std::string& line) { errors.push_back(line); });
    run();
  }
  ~SettingsSavingTest() override { Log::setErrorSink(std::move(previousErrors_)); }

  long failedWrites() const {
    return std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& l) {
      return l.starts_with("cannot begin settings write") || l.starts_with("cannot commit settings") ||
             l.starts_with("cannot write setting");
    });
  }
  // Frames until the toast shows `text`, at most `seconds` of engine time.
  bool toastShows(const std::string& start, double seconds = 3) {
    for (int i = 0; i < seconds * 60; ++i) {
      if (app.toast->activeSelf() && app.ui->toastText().starts_with(start)) return true;
      frames(1);
    }
    return false;
  }
  float storedLat() {
    compose();
    return engine().settings().getFloat(keys::c_lat, -1);
  }

  std::vector<std::string> errors;

 private:
  Log::Sink previousErrors_;
};

TEST_F(SettingsSavingTest, AFullDiskIsSaidOnceAndThePicksAreSavedWhenItClears) {
  {
    testing::FullDisk full;
    engine().settings().setFloat(keys::c_lat, 12.5f);
    ASSERT_TRUE(toastShows("Settings cannot be saved: "));
    EXPECT_EQ(app.ui->toastText().find("cannot be saved: cannot"), std::string::npos) << "SQLite's reason, not ours";
    frames(250);
    EXPECT_EQ(failedWrites(), 1) << "not tried again while nothing changed";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("nocturo: Settings cannot be saved: ")) << errors[0];
    EXPECT_FLOAT_EQ(engine().settings().getFloat(keys::c_lat, 0), 12.5f) << "kept in memory";

    engine().settings().setFloat(keys::c_lon, 99.5f);
    frames(2);
    EXPECT_EQ(failedWrites(), 2) << "tried again at the next change";
    EXPECT_EQ(errors.size(), 1u) << "and not said again";
  }
  engine().settings().setString(keys::c_address, "Here");
  ASSERT_TRUE(toastShows("Settings are saved again"));
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[1], "nocturo: Settings are saved again");
  frames(60);
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_FLOAT_EQ(storedLat(), 12.5f) << "the next run sees the pick made while the disk was full";
  EXPECT_FLOAT_EQ(engine().settings().getFloat(keys::c_lon, 0), 99.5f);
}

TEST_F(SettingsSavingTest, AStoreTheUserCannotWriteIsSaidOnceAndWrittenWhenItCanBe) {
  const std::string db = dataDir_.file("settings.db");
  {
    Unwritable readOnly({db, db + "-wal"});
    if (!readOnly.ok()) GTEST_SKIP() << "no immutable flag here";
    engine().settings().setFloat(keys::c_lat, 48.86f);
    ASSERT_TRUE(toastShows("Settings cannot be saved: "));
    frames(120);
    EXPECT_EQ(failedWrites(), 1);
    EXPECT_EQ(errors.size(), 1u);
  }
  engine().settings().setFloat(keys::c_lon, 2.35f);
  ASSERT_TRUE(toastShows("Settings are saved again"));
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_FLOAT_EQ(storedLat(), 48.86f);
}

TEST_F(SettingsSavingTest, AStoreAnotherProgramHoldsIsSaidOnceAndWrittenWhenReleased) {
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(dataDir_.file("settings.db").c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  engine().settings().setFloat(keys::c_lat, -33.87f);
  ASSERT_TRUE(toastShows("Settings cannot be saved: database is locked", 6));
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  engine().settings().setFloat(keys::c_lon, 151.2f);
  ASSERT_TRUE(toastShows("Settings are saved again"));
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_FLOAT_EQ(storedLat(), -33.87f);
}

}  // namespace
}  // namespace nocturo
