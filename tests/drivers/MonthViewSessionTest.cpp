#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/Main.hpp"
#include "drivers/ScriptedSession.hpp"
#include "platform/Engine.hpp"
#include "platform/UiControls.hpp"
#include "platform/UiSystem.hpp"
#include "support/EngineFixture.hpp"
#include "support/ShippedData.hpp"
#include "ui/MoonMonthList.hpp"

namespace nocturo {
namespace {

struct MonthSession {
  testing::TempDir dir;
  std::unique_ptr<ScriptedSession> session;
  std::vector<std::string> dumps;

  MonthSession() {
    SessionOptions o;
    o.dataDir = dir.path();
    o.baseUrl = "file://" + testing::shippedDataDir() + "/";
    session = std::make_unique<ScriptedSession>(o);
  }
  void play(const std::string& script) {
    auto steps = parseScript(script);
    ASSERT_TRUE(steps) << steps.error();
    auto played = session->play(*steps, [&](const std::string& line) { dumps.push_back(line); });
    ASSERT_TRUE(played) << played.error();
  }
  // The shown row for a day ("10/3"): the scroller keeps a handful and refills them.
  const MoonMonthRow* row(const std::string& date) {
    for (const auto& o : session->engine().scene().objects())
      if (auto* r = o->getComponent<MoonMonthRow>(); r && o->activeInHierarchy() && r->date_txt->text == date) return r;
    return nullptr;
  }
};

constexpr const char* kOpenTheMonth =
    "now 2025-10-07T12:00:00Z\ntap FavCity\nwait 0.5\nkey right\nwait 1\nkey right\nwait 1\ntap MonthButton\nwait 0.5\n";

TEST(MonthViewSession, OpensAtTheTargetsMonthAndATapMovesTheTarget) {
  MonthSession s;
  s.play(std::string(kOpenTheMonth) + "dump\n");
  ASSERT_EQ(s.dumps.size(), 1u);
  const auto labels = nlohmann::json::parse(s.dumps[0])["labels"];
  // The rows in view are October's first days; the full moon is marked on the 7th, the
  // target day, which is highlighted.
  std::map<std::string, std::string> events;
  for (const auto& [path, text] : labels.items())
    if (path.ends_with("/Date")) events[text.get<std::string>()] = labels[path.substr(0, path.size() - 4) + "Event"];
  ASSERT_TRUE(events.count("10/1")) << s.dumps[0];
  ASSERT_TRUE(events.count("10/7"));
  EXPECT_EQ(events["10/7"], "\u25cf Full moon 12:47");
  EXPECT_EQ(events["10/1"], "Waxing gibbous");
  const MoonMonthRow* target = s.row("10/7");
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->background->color, MoonMonthList{}.targetColor);
  // A year of days, a handful of rows.
  int rows = 0;
  for (const auto& o : s.session->engine().scene().objects()) rows += o->getComponent<MoonMonthRow>() ? 1 : 0;
  EXPECT_LT(rows, 25);

  const MoonMonthRow* third = s.row("10/3");
  ASSERT_NE(third, nullptr);
  const Vector2 at = s.session->engine().ui().find(&third->gameObject())->bounds.center();
  s.play("tap " + std::to_string(at.x) + " " + std::to_string(at.y) + "\nwait 2\ndump\n");
  const auto after = nlohmann::json::parse(s.dumps.back());
  // The same local hour (21:00 in Tokyo) on 3 October; the panel closes on the new sky.
  EXPECT_EQ(after["target_time"], "2025-10-03T12:00:00Z");
  EXPECT_FALSE(after["labels"].contains("Canvas/MonthPanel/Title"));
  EXPECT_EQ(after["labels"]["Canvas/PhasePage/MoonState"].get<std::string>().substr(0, 14), "Waxing gibbous");
}

}  // namespace
}  // namespace nocturo
