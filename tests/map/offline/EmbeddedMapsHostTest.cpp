#include <gtest/gtest.h>

#include <memory>

#include "map/offline/EmbeddedMapsHost.hpp"
#include "placeservices/embedded/Gazetteer.hpp"
#include "platform/Engine.hpp"
#include "platform/Image.hpp"
#include "support/EngineFixture.hpp"

namespace nocturo {
namespace {

GazetteerPlace place(const std::string& name, double lat, double lon, uint32_t population) {
  GazetteerPlace p;
  p.name = name;
  p.latitude = lat;
  p.longitude = lon;
  p.population = population;
  return p;
}

TEST(TownsInTest, KeepsTheGazetteerTownsInsideTheBox) {
  Gazetteer gazetteer({place("Tromsø", 69.6496, 18.956, 38'980), place("Quito", -0.1807, -78.4678, 1'399'814),
                       place("Fiji town", -17.8, 179.9, 20'000)});
  auto inside = townsIn(gazetteer, {69, 18, 70, 20});
  ASSERT_EQ(inside.size(), 1u);
  EXPECT_EQ(inside[0].name, "Tromsø");
  EXPECT_EQ(inside[0].population, 38'980u);
  // A box across the antimeridian.
  auto pacific = townsIn(gazetteer, {-20, 179, -15, -179});
  ASSERT_EQ(pacific.size(), 1u);
  EXPECT_EQ(pacific[0].name, "Fiji town");
}

class EmbeddedMapsHostTest : public testing::EngineFixture {
 protected:
  EmbeddedMapsHostTest() { serveEmbeddedMaps(engine().web(), "places.nocturo.invalid"); }
  std::unique_ptr<WebRequest> get(const std::string& target) {
    auto request = engine().web().get("https://places.nocturo.invalid" + target);
    framesUntil([&] { return request->done(); }, 10);
    return request;
  }
};

// One host, two services: the static map is drawn, the place lookups still answered.
TEST_F(EmbeddedMapsHostTest, AnswersTheStaticMapAndThePlaceLookups) {
  auto map = get("/maps/api/staticmap?key=&center=35.6813,139.7663&zoom=11&size=320x320&scale=2&maptype=roadmap&sensor=false");
  ASSERT_TRUE(map->done());
  EXPECT_EQ(map->error(), "");
  auto image = map->image(640, 640);
  ASSERT_TRUE(image.ok()) << image.error();
  EXPECT_EQ(image->width, 640);

  auto refused = get("/maps/api/staticmap?key=&&size=512x512&scale=1&maptype=roadmap&sensor=false");
  EXPECT_NE(refused->error(), "");

  auto geocode = get("/maps/api/geocode/json?language=en&sensor=false&key=&address=Tokyo");
  EXPECT_EQ(geocode->error(), "");
  EXPECT_NE(geocode->text().find("\"status\""), std::string::npos);
}

// A window's engine answers in the background: the map is drawn while frames go on, arrives
// as the picture itself, and a map asked for again (same centre, zoom, size, scale, type) is
// the one already drawn.
class BackgroundMapsTest : public EmbeddedMapsHostTest {
 protected:
  BackgroundMapsTest() { engine().web().answerInBackground(true); }
  std::unique_ptr<WebRequest> ask(const std::string& query) {
    auto request = engine().web().get("https://places.nocturo.invalid/maps/api/staticmap?key=&" + query);
    EXPECT_FALSE(request->done()) << "drawn off the frame, not inside the call";
    const uint64_t before = engine().frameCount();
    EXPECT_TRUE(framesUntilWall([&] { return request->done(); }, 30));
    EXPECT_GE(engine().frameCount(), before + 1) << "frames went on meanwhile";
    return request;
  }
};

TEST_F(BackgroundMapsTest, ArrivesWhileFramesGoOnAndIsKeptPerView) {
  const std::string tokyo = "center=35.6813,139.7663&zoom=11&size=256x256&scale=1&maptype=roadmap&sensor=false";
  auto first = ask(tokyo);
  ASSERT_EQ(first->error(), "");
  auto picture = first->sharedImage(256, 256);
  ASSERT_TRUE(picture.ok()) << picture.error();
  EXPECT_EQ((*picture)->width, 256);
  EXPECT_FALSE(first->sharedImage(128, 128).ok()) << "the size limit holds for a picture handed over";

  struct Case {
    const char* what;
    std::string query;
    bool same;
  };
  const std::vector<Case> cases = {
      {"the same view", tokyo, true},
      {"another zoom", "center=35.6813,139.7663&zoom=12&size=256x256&scale=1&maptype=roadmap&sensor=false", false},
      {"another type", "center=35.6813,139.7663&zoom=11&size=256x256&scale=1&maptype=terrain&sensor=false", false},
      {"another centre", "center=35.7,139.7663&zoom=11&size=256x256&scale=1&maptype=roadmap&sensor=false", false},
      {"another size", "center=35.6813,139.7663&zoom=11&size=200x200&scale=1&maptype=roadmap&sensor=false", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto again = ask(c.query);
    auto shown = again->sharedImage(256, 256);
    ASSERT_TRUE(shown.ok()) << shown.error();
    EXPECT_EQ(shown->get() == picture->get(), c.same);
  }

  auto refused = ask("size=512x512&scale=1&maptype=roadmap&sensor=false");
  EXPECT_NE(refused->error(), "") << "a request the map cannot draw still fails";
}

// A request dropped while its map is being drawn leaves nothing behind for the worker.
TEST_F(BackgroundMapsTest, ARequestDroppedWhileDrawnIsForgotten) {
  auto dropped = engine().web().get(
      "https://places.nocturo.invalid/maps/api/staticmap?key=&center=1,2&zoom=9&size=320x320&scale=1&maptype=roadmap");
  EXPECT_EQ(engine().web().active(), 1u);
  dropped.reset();
  EXPECT_EQ(engine().web().active(), 0u);
  frames(2);
}

}  // namespace
}  // namespace nocturo
