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

}  // namespace
}  // namespace nocturo
