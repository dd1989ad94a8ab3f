// Stored values edited by hand (rows written with SQLite behind the app's back) are checked
// against their ranges before anything reads them: each one out of range is dropped with one
// log line and its readers get their defaults; names print without control characters.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>

#include "settings/SettingsKeys.hpp"
#include "drivers/StoredPlace.hpp"
#include "platform/Engine.hpp"
#include "support/app/AppFixture.hpp"
#include "support/RunNocturo.hpp"
#include "support/ShippedData.hpp"

namespace nocturo {
namespace {

// Rows as a hand-edit leaves them: key, kind (0 float, 1 int, 2 text) and an SQL value.
void tamper(const std::string& path, const std::string& rows) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  const std::string sql = "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
                          "INSERT OR REPLACE INTO settings VALUES " + rows + ";";
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

class StoredRangesTest : public testing::AppFixture {
 protected:
  long linesAbout(const std::string& key) {
    return std::count_if(log.lines.begin(), log.lines.end(),
                         [&](const std::string& l) { return l.starts_with("settings: stored " + key + " = "); });
  }
};

TEST_F(StoredRangesTest, AValueOutOfItsRangeFallsBackToItsDefaultWithOneLogLine) {
  struct Case {
    SettingKey<float> key;
    std::string row;
    float fallback;  // what the key's reader with this default then gets
  };
  const Case cases[] = {
      {keys::c_lat, "('c_lat', 0, 1e30)", -1},
      {keys::c_lon, "('c_lon', 0, 9e999)", -1},  // SQLite's infinity
      {keys::zisa_sec, "('zisa_sec', 0, 2147483648.0)", 0},
      {keys::fav_lat, "('fav_lat', 0, -181)", 35.681297f},
      {keys::fav_lon, "('fav_lon', 0, 180.5)", 139.76625f},
      {keys::fav_zisa, "('fav_zisa', 0, -64801)", 0},
      {keys::gps_lat, "('gps_lat', 0, 90.01)", 35.681297f},
      {keys::moon_A, "('moon_A', 0, -0.5)", 0},
      {keys::sun_h, "('sun_h', 0, 91)", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key.name);
    log.lines.clear();
    tamper(dataDir_.file("settings.db"), c.row);
    compose();
    EXPECT_FLOAT_EQ(engine().settings().getFloat(c.key, c.fallback), c.fallback);
    EXPECT_EQ(linesAbout(c.key.name), 1);
    tamper(dataDir_.file("settings.db"), "('" + std::string(c.key.name) + "', 0, 0)");  // mended for the next case
  }
  // Values at the ends of their ranges are places and offsets like any other.
  log.lines.clear();
  tamper(dataDir_.file("settings.db"), "('c_lat', 0, -90), ('c_lon', 0, 180), ('zisa_sec', 0, 50400), ('fav_zisa', 0, -43200)");
  compose();
  EXPECT_FLOAT_EQ(engine().settings().getFloat(keys::c_lat, 0), -90);
  EXPECT_FLOAT_EQ(engine().settings().getFloat(keys::c_lon, 0), 180);
  EXPECT_FLOAT_EQ(engine().settings().getFloat(keys::zisa_sec, 0), 50400);
  EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& l) { return l.starts_with("settings: stored"); }), 0);
}

TEST(StoredRangesCommand, TheLastAppliedPlaceIsReadInRangeAndPrintedWithoutControls) {
  testing::TempDir dir;
  const std::string store = dir.file("settings.db");
  // Names with an ESC sequence that would retitle the terminal and a newline forging a line.
  tamper(store, "('c_address', 2, 'Evil' || char(27) || ']0;pwned' || char(7) || char(10) || 'Sun : azimuth 0'),"
                "('c_lat', 0, 1e30), ('c_lon', 0, 20), ('zisa_sec', 0, 2147483648.0)");
  const StoredPlace place = readStoredPlace(dir.path());
  EXPECT_FLOAT_EQ(place.lat, -1);
  EXPECT_FLOAT_EQ(place.zisaSec, 0);
  auto r = testing::runNocturo("--headless --at 2025-10-07T01:00:00Z --data-dir " + dir.path() + " --base-url file://" +
                               testing::shippedDataDir() + "/");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("Place: Evil]0;pwnedSun : azimuth 0\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find('\x1b'), std::string::npos);
  EXPECT_EQ(r.out.find('\a'), std::string::npos);
  EXPECT_NE(r.out.find("for -1, 20 (local time UTC+0 h)"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace nocturo
