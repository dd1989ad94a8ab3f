// The offline map's physical ground from GSHHG: water where the sea is, land where it is not.
#include <gtest/gtest.h>

#include <string>

#include "map/offline/StaticMapDrawing.hpp"
#include "map/offline/StaticMapRequest.hpp"
#include "platform/Image.hpp"

namespace nocturo {
namespace {

constexpr uint8_t kWater[3] = {158, 196, 232};  // the map's water colour, 0.62/0.77/0.91
constexpr uint8_t kLand[3] = {242, 237, 224};   // and its land, 0.95/0.93/0.88

bool is(const uint8_t* p, const uint8_t (&c)[3]) {
  return std::abs(p[0] - c[0]) + std::abs(p[1] - c[1]) + std::abs(p[2] - c[2]) < 12;
}

struct Shares {
  double water = 0, land = 0;
};

Shares sharesOf(const Image& image) {
  Shares s;
  const double n = static_cast<double>(image.width) * image.height;
  for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    s.water += is(&image.rgba[i], kWater) / n;
    s.land += is(&image.rgba[i], kLand) / n;
  }
  return s;
}

TEST(PhysicalMapTest, PlacesByTheSeaShowBothWaterAndLand) {
  struct Case {
    const char* name;
    const char* centre;
    int zoom;
    double minWater, minLand;
  };
  // Tromsø is an island in a fjord; Manhattan lies between two rivers and a bay; Geneva on its
  // lake; Zürich-Kloten airport is inland, far from any water GSHHG knows.
  const Case cases[] = {{"Tromsø", "69.6496,18.956", 11, 0.1, 0.1},
                        {"New York", "40.7128,-74.006", 11, 0.1, 0.1},
                        {"Geneva", "46.2044,6.1432", 11, 0.03, 0.3},
                        {"inland", "47.4582,8.5555", 11, 0, 0.9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = parseStaticMapRequest(std::string("https://h/maps/api/staticmap?key=&center=") + c.centre +
                                   "&zoom=" + std::to_string(c.zoom) + "&size=512x512&scale=1&maptype=roadmap");
    ASSERT_TRUE(r.ok()) << r.error();
    const Shares s = sharesOf(drawStaticMap(*r, {}, nullptr));
    EXPECT_GE(s.water, c.minWater);
    EXPECT_GE(s.land, c.minLand);
    if (c.minWater == 0) {
      EXPECT_LT(s.water, 0.05) << "a lake or two at most";
    }
  }
}

}  // namespace
}  // namespace nocturo
