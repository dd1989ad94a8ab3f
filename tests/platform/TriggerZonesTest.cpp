#include <gtest/gtest.h>

#include "platform/TriggerZones.hpp"
#include "support/EngineFixture.hpp"

namespace nocturo {
namespace {

// Writes every trigger call of its object into one shared log.
class SharedLog : public Component {
 public:
  explicit SharedLog(std::vector<std::string>& log) : log_(log) {}
  void onTriggerEnter2D(SceneObject& other) override { log_.push_back(gameObject().name() + " enter " + other.name()); }
  void onTriggerExit2D(SceneObject& other) override { log_.push_back(gameObject().name() + " exit " + other.name()); }

 private:
  std::vector<std::string>& log_;
};

class TriggerZonesTest : public testing::EngineFixture {
 protected:
  void addZone(SceneObject& o) {
    o.addComponent<TriggerZone2D>().size = {2, 2};
    o.addComponent<SharedLog>(log);
  }
  std::vector<std::string> log;
};

// The calls follow the order in which the objects were made, not where their zones happen to
// lie in memory (here the zones are made in the other order).
TEST_F(TriggerZonesTest, CallsComeInCreationOrder) {
  SceneObject& a = scene().create("A");
  SceneObject& b = scene().create("B");
  SceneObject& c = scene().create("C");
  b.localPosition.x = 0.5f;
  c.localPosition.x = 1;
  for (SceneObject* o : {&c, &b, &a}) addZone(*o);
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"A enter B", "B enter A", "A enter C", "C enter A", "B enter C",
                                           "C enter B"}));
  log.clear();
  a.localPosition.x = 50;
  b.localPosition.x = -50;
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"A exit B", "B exit A", "A exit C", "C exit A", "B exit C",
                                           "C exit B"}));
}

}  // namespace
}  // namespace nocturo
