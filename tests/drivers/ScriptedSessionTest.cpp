#include <gtest/gtest.h>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "drivers/ScriptedSession.hpp"
#include "settings/SettingsKeys.hpp"
#include "platform/StoredSettings.hpp"
#include "support/EngineFixture.hpp"
#include "support/RunNocturo.hpp"
#include "support/ShippedData.hpp"

namespace nocturo {
namespace {

using nlohmann::json;
using testing::runNocturo;

TEST(ScriptParse, EveryStepAndItsErrors) {
  auto steps = parseScript(
      "# a session\n\nkey up\nkey page down\ntap FavCity\ntap 540 960\ntap Canvas/Common Bar\n"
      "drag 1 2 3 4 0.5\ntype Paris, France\nwait 1.5\nframes 3\nnow 2025-10-07T01:00:00Z\ndump\r\n"
      "screenshot shots/a b.png\n");
  ASSERT_TRUE(steps) << steps.error();
  using K = ScriptStep::Kind;
  const std::vector<K> kinds{K::Key, K::Key, K::TapObject, K::TapPoint, K::TapObject, K::Drag,
                             K::Type, K::Wait, K::Frames, K::Now, K::Dump, K::Screenshot};
  ASSERT_EQ(steps->size(), kinds.size());
  for (size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ((*steps)[i].kind, kinds[i]) << i;
  EXPECT_EQ((*steps)[1].text, "page down");
  EXPECT_EQ((*steps)[4].text, "Canvas/Common Bar");
  EXPECT_EQ((*steps)[6].text, "Paris, France");
  EXPECT_EQ((*steps)[5].line, 8);
  EXPECT_FLOAT_EQ((*steps)[5].y2, 4);
  EXPECT_DOUBLE_EQ((*steps)[5].seconds, 0.5);
  EXPECT_EQ((*steps)[9].moment, DateTime::utc(2025, 10, 7, 1));
  EXPECT_EQ((*steps)[11].text, "shots/a b.png");

  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"dump\njump 3\n", "line 2: unknown step"},
      {"key\n", "line 1: key needs a key name"},
      {"tap\n", "line 1: tap needs"},
      {"drag 1 2 3 4\n", "line 1: drag takes"},
      {"drag 1 2 3 4 -1\n", "line 1: drag takes"},
      {"drag 1 2 3 x 1\n", "line 1: drag takes"},
      {"type\n", "line 1: type needs"},
      {"wait soon\n", "line 1: wait takes"},
      {"wait 1e9\n", "line 1: wait takes"},
      {"wait nan\n", "line 1: wait takes"},
      {"frames 2.5\n", "line 1: frames takes"},
      {"frames -1\n", "line 1: frames takes"},
      {"now yesterday\n", "line 1: now takes"},
      {"dump now\n", "line 1: dump takes nothing"},
      {"screenshot\n", "line 1: screenshot needs"},
      {"\n\ntype \xff\xfe\n", "line 3: text must be UTF-8"},
      {"type a\x01z\n", "line 1: text must be UTF-8"},
      {"type \xed\xa0\x80\n", "line 1: text must be UTF-8"},
      // The command line's rules for numbers and times.
      {"wait 0x10\n", "line 1: wait takes"},
      {"frames 0x10\n", "line 1: frames takes"},
      {"wait infinity\n", "line 1: wait takes"},
      {"tap 1e2x 5\nkey up\nwait .\n", "line 3: wait takes"},
      {"drag 0x1 2 3 4 1\n", "line 1: drag takes"},
      {"now 2025-1-7T1:0Z\n", "line 1: now takes"},
      {"now 2025-10-07T01:00:00\n", "line 1: now takes"},
      {"now 2025-10-07 01:00:00Z\n", "line 1: now takes"},
      // A byte-order mark begins only the file.
      {"dump\n\xEF\xBB\xBF" "dump\n", "line 2: unknown step"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    auto parsed = parseScript(c.script);
    ASSERT_FALSE(parsed);
    EXPECT_TRUE(parsed.error().starts_with(c.error)) << parsed.error();
  }
  EXPECT_TRUE(parseScript("type Zürich 東京\n"));
}

TEST(ScriptParse, AByteOrderMarkOnLineOneIsSkippedAndNumbersAreDecimal) {
  auto steps = parseScript("\xEF\xBB\xBFnow 2025-10-07T01:00:00Z\nwait 1.5e0\nframes +3\ntap 540 960\n");
  ASSERT_TRUE(steps) << steps.error();
  ASSERT_EQ(steps->size(), 4u);
  EXPECT_EQ((*steps)[0].kind, ScriptStep::Kind::Now);
  EXPECT_EQ((*steps)[0].line, 1);
  EXPECT_DOUBLE_EQ((*steps)[1].seconds, 1.5);
  EXPECT_EQ((*steps)[2].frames, 3);
  EXPECT_EQ((*steps)[3].kind, ScriptStep::Kind::TapPoint);
  auto comment = parseScript("\xEF\xBB\xBF# a session\ndump\n");
  ASSERT_TRUE(comment) << comment.error();
  EXPECT_EQ(comment->size(), 1u);
  // A tap at a point that is no decimal pair is a tap on a control of that name.
  auto named = parseScript("tap 0x10 5\n");
  ASSERT_TRUE(named);
  EXPECT_EQ((*named)[0].kind, ScriptStep::Kind::TapObject);
}

TEST(ScriptCommand, PlaysFromAFileOrStandardInputAndStopsAtABadLine) {
  testing::TempDir dir;
  const std::string flags = "--data-dir " + dir.path() + " --base-url file://" + testing::shippedDataDir() + "/";
  auto r = runNocturo("--headless --script - " + flags, "now 2025-10-07T01:00:00Z\ndump\nkey up\ndump\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::vector<json> dumps;
  for (size_t at = 0, end; (end = r.out.find('\n', at)) != std::string::npos; at = end + 1)
    dumps.push_back(json::parse(r.out.substr(at, end - at)));
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(dumps[0]["page"], "location");
  EXPECT_EQ(dumps[0]["target_time"], "2025-10-07T01:00:00Z");
  EXPECT_EQ(dumps[1]["target_time"], "2025-10-07T03:00:00Z");
  EXPECT_FALSE(dumps[1]["labels"].contains("Canvas/CommonBar/DateViewer/HourViewer")) << "the bar is hidden here";
  EXPECT_EQ(dumps[1]["labels"]["Canvas/LocationPage/FavCity/Text"], "e.g. Tokyo, Japan");
  for (const char* key : {"page", "target_time", "place", "zisa_sec", "labels"}) EXPECT_TRUE(dumps[0].contains(key)) << key;

  const std::string script = dir.file("bad.txt");
  ASSERT_TRUE(Files::writeText(script, "dump\nkey up\nteleport 3\n"));
  r = runNocturo("--headless --script " + script + " " + flags);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_TRUE(r.out.empty()) << "nothing is played from a script with a bad line";
  EXPECT_NE(r.err.find("line 3: unknown step"), std::string::npos) << r.err;

  r = runNocturo("--headless --script - " + flags, "now 2025-10-07T01:00:00Z\ndump\ntap NoSuchButton\ndump\n");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1);
  EXPECT_NE(r.err.find("line 3: no shown control named NoSuchButton"), std::string::npos) << r.err;

  for (const char* args : {"--headless --script", "--headless --script /nonexistent/s.txt",
                           "--headless --script - --bogus 1"}) {
    SCOPED_TRACE(args);
    EXPECT_EQ(runNocturo(args).exitCode, 2);
  }
}

TEST(ScriptCommand, TheSkyReportOfAPlainRunIsThatOfThePlaceTheLastRunApplied) {
  testing::TempDir dir;
  const std::string flags = "--data-dir " + dir.path() + " --base-url file://" + testing::shippedDataDir() + "/";
  {
    // A favourite an earlier run stored, with the offset its lookup found.
    auto store = StoredSettings::open(dir.file("settings.db"));
    ASSERT_TRUE(store);
    (*store)->setString(keys::fav_address, "Paris, France");
    (*store)->setFloat(keys::fav_lat, 48.8566f);
    (*store)->setFloat(keys::fav_lon, 2.3522f);
    (*store)->setFloat(keys::fav_zisa, 7200);
    ASSERT_TRUE((*store)->flush());
  }
  // Before any pick: the default place, at the offset of the last run (none: UTC).
  auto r = runNocturo("--headless --json --at 2025-10-07T01:00:00Z " + flags);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  json j = json::parse(r.out);
  EXPECT_FLOAT_EQ(j["lat"].get<float>(), 48.8566f) << "no pick yet: the favourite's place, as applying takes it";
  EXPECT_EQ(j["address"], "Tokyo, Japan") << "under the default place's name, as applying shows it";
  EXPECT_EQ(j["zisa_sec"], 0);

  r = runNocturo("--headless --script - " + flags, "now 2025-10-07T01:00:00Z\ntap FavCity\nwait 0.5\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  r = runNocturo("--headless --json --at 2025-10-07T01:00:00Z " + flags);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  j = json::parse(r.out);
  EXPECT_FLOAT_EQ(j["lat"].get<float>(), 48.8566f);
  EXPECT_FLOAT_EQ(j["lon"].get<float>(), 2.3522f);
  EXPECT_EQ(j["address"], "Paris, France");
  EXPECT_EQ(j["zisa_sec"], 7200);
  // The last sunset in Paris, 17:1x UTC on 6 October, in its local time.
  EXPECT_TRUE(j["sun"]["startDate_txt"].get<std::string>().starts_with("10/6\n19:1")) << j["sun"];
  // Flags still win, and "sky" keeps its own defaults.
  r = runNocturo("sky --json --at 2025-10-07T01:00:00Z " + flags);
  EXPECT_FLOAT_EQ(json::parse(r.out)["lat"].get<float>(), 35.681297f);
  r = runNocturo("--headless --json --lat 10 --zisa 0 --at 2025-10-07T01:00:00Z " + flags);
  EXPECT_FLOAT_EQ(json::parse(r.out)["lat"].get<float>(), 10);
}

}  // namespace
}  // namespace nocturo
