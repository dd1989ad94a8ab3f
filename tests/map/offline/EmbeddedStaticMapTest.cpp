#include <gtest/gtest.h>

#include <set>
#include <string>

#include "map/MapPageScene.hpp"
#include "map/offline/EmbeddedStaticMapService.hpp"
#include "map/offline/StaticMapDrawing.hpp"
#include "map/offline/StaticMapRequest.hpp"
#include "map/offline/WebMercator.hpp"
#include "platform/Image.hpp"

namespace nocturo {
namespace {

const char* kTokyo =
    "https://places.nocturo.invalid/maps/api/staticmap?key=&center=35.6813,139.7663&zoom=10&size=512x512&scale=1"
    "&maptype=roadmap&sensor=false";

std::array<uint8_t, 4> pixel(const Image& image, int x, int y) {
  const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

bool dark(const std::array<uint8_t, 4>& p) { return p[0] < 90 && p[1] < 90 && p[2] < 90; }

// Any dark pixel within r of (x, y): a dot or a letter drawn there.
bool inkNear(const Image& image, int x, int y, int r) {
  for (int dy = -r; dy <= r; ++dy)
    for (int dx = -r; dx <= r; ++dx) {
      const int px = x + dx, py = y + dy;
      if (px >= 0 && py >= 0 && px < image.width && py < image.height && dark(pixel(image, px, py))) return true;
    }
  return false;
}

TEST(StaticMapRequestTest, ReadsTheQueryTheMapComponentsSend) {
  auto r = parseStaticMapRequest(kTokyo);
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_FLOAT_EQ(r->lat, 35.6813f);
  EXPECT_FLOAT_EQ(r->lon, 139.7663f);
  EXPECT_EQ(r->zoom, 10);
  EXPECT_EQ(r->size, 512);
  EXPECT_EQ(r->scale, 1);
  EXPECT_EQ(r->mapType, "roadmap");
  auto hybrid = parseStaticMapRequest("https://h/p?key=k&center=-33.8688%2C151.2093&zoom=12&size=300x300&scale=2&maptype=hybrid");
  ASSERT_TRUE(hybrid.ok()) << hybrid.error();
  EXPECT_FLOAT_EQ(hybrid->lat, -33.8688f);
  EXPECT_EQ(hybrid->pixels(), 600);
}

TEST(StaticMapRequestTest, RefusesWhatItCannotDraw) {
  const std::string base = "https://h/maps/api/staticmap?key=&";
  struct Case {
    std::string query, reason;
  };
  const Case cases[] = {
      {"&size=512x512&scale=1&maptype=roadmap&sensor=false", "center or markers required"},
      {"center=91,0&size=512x512", "center out of range"},
      {"center=nan,0&size=512x512", "center must be latitude,longitude"},
      {"center=1,2,3&size=512x512", "center must be latitude,longitude"},
      {"center=0,0&zoom=99&size=512x512", "zoom must be 0 to 21"},
      {"center=0,0&size=30000x30000", "size must be 1 to 640 pixels"},
      {"center=0,0&size=512x256", "only square maps are drawn"},
      {"center=0,0&size=-5x-5", "size must be 1 to 640 pixels"},
      {"center=0,0&size=512x512&scale=3", "scale must be 1 or 2"},
      {"center=0,0&size=512x512&maptype=<script>", "unknown maptype"},
      {"center=0,0", "size required"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    auto r = parseStaticMapRequest(base + c.query);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), c.reason);
  }
}

TEST(WebMercatorTest, MatchesTheTileScheme) {
  WebMercator z0(0), z10(10);
  EXPECT_DOUBLE_EQ(z0.worldSize(), 256);
  EXPECT_NEAR(z0.x(0), 128, 1e-9);
  EXPECT_NEAR(z0.y(0), 128, 1e-9);
  EXPECT_NEAR(z0.y(WebMercator::kMaxLatitude), 0, 1e-6);
  EXPECT_NEAR(z10.lat(z10.y(69.6496)), 69.6496, 1e-9);
  EXPECT_NEAR(z10.lon(z10.x(-78.4678)), -78.4678, 1e-9);
  EXPECT_NEAR(z0.metresPerPixel(0), 156'543.03, 0.01);
}

class EmbeddedStaticMapTest : public ::testing::Test {
 protected:
  std::vector<Town> towns = {{"Tokyo", 35.6895f, 139.6917f, 8'336'599},
                             {"Yokohama", 35.4437f, 139.638f, 3'574'443},
                             {"Funabashi", 35.6947f, 139.9828f, 609'040},
                             {"Sydney", -33.8688f, 151.2093f, 4'627'345}};
  int asked = 0;
  GeoBox lastBox;
  EmbeddedStaticMapService service{[this](const GeoBox& box) {
                                     ++asked;
                                     lastBox = box;
                                     return towns;
                                   },
                                   "/nonexistent/earth.jpg"};
};

TEST_F(EmbeddedStaticMapTest, AnswersTheRequestWithAPngOfTheRequestedSize) {
  struct Case {
    std::string url;
    int pixels;
  };
  const Case cases[] = {
      {kTokyo, 512},
      {"https://places.nocturo.invalid/maps/api/staticmap?key=&center=35.6813,139.7663&zoom=10&size=300x300&scale=2"
       "&maptype=terrain&sensor=false", 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EmbeddedAnswer a = service.answer(c.url);
    ASSERT_EQ(a.status, 200);
    EXPECT_EQ(a.contentType, "image/png");
    auto image = decodeImage(a.body, c.pixels, c.pixels);
    ASSERT_TRUE(image.ok()) << image.error();
    EXPECT_EQ(image->width, c.pixels);
    EXPECT_EQ(image->height, c.pixels);
    std::set<uint32_t> colours;
    for (size_t i = 0; i < image->rgba.size(); i += 4)
      colours.insert(image->rgba[i] << 16 | image->rgba[i + 1] << 8 | image->rgba[i + 2]);
    EXPECT_GT(colours.size(), 20u);
  }
}

// North up at the requested zoom: each town lands where the projection puts it, the place is
// ringed in red at the centre, and a town outside the frame is left out.
TEST_F(EmbeddedStaticMapTest, TownsStandWhereTheProjectionPutsThem) {
  EmbeddedAnswer a = service.answer(kTokyo);
  auto image = decodeImage(a.body, 512, 512);
  ASSERT_TRUE(image.ok());
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(lastBox.contains(35.6895f, 139.6917f));
  EXPECT_FALSE(lastBox.contains(-33.8688f, 151.2093f));
  EXPECT_LT(lastBox.south, lastBox.north);
  WebMercator m(10);
  auto at = [&](const Town& t) {
    return std::pair<int, int>{static_cast<int>(m.x(t.lon) - m.x(139.7663) + 256), static_cast<int>(m.y(t.lat) - m.y(35.6813) + 256)};
  };
  for (const Town& t : {towns[0], towns[1], towns[2]}) {
    SCOPED_TRACE(t.name);
    auto [x, y] = at(t);
    auto p = pixel(*image, x, y);
    EXPECT_TRUE(dark(p)) << x << "," << y << ": " << int(p[0]) << " " << int(p[1]) << " " << int(p[2]);
  }
  auto centre = pixel(*image, 256 + 7, 256);
  EXPECT_GT(centre[0], 180);
  EXPECT_LT(centre[1], 80);
  // Tokyo (west of the centre) north of Yokohama: the map is north up.
  EXPECT_LT(at(towns[0]).second, at(towns[1]).second);
  // Its label is written beside it.
  auto [tx, ty] = at(towns[0]);
  EXPECT_TRUE(inkNear(*image, tx - 30, ty, 6) || inkNear(*image, tx + 30, ty, 6));
}

TEST_F(EmbeddedStaticMapTest, ScaleBarAndNorthArrowStandInTheirCorners) {
  auto image = decodeImage(service.answer(kTokyo).body, 512, 512);
  ASSERT_TRUE(image.ok());
  EXPECT_TRUE(inkNear(*image, 20, 512 - 12, 3));   // the bar's dark half
  EXPECT_TRUE(inkNear(*image, 512 - 18, 14, 3));   // the arrow
  EXPECT_FALSE(inkNear(*image, 256, 120, 8));      // open land between
}

TEST_F(EmbeddedStaticMapTest, UsesTheEarthPictureForOceanAndLand) {
  // Ocean west of the prime meridian, land east of it.
  Image picture{64, 32, std::vector<uint8_t>(64 * 32 * 4)};
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x) {
      uint8_t* p = &picture.rgba[(static_cast<size_t>(y) * 64 + x) * 4];
      const bool ocean = x < 32;
      p[0] = ocean ? 10 : 90, p[1] = ocean ? 30 : 120, p[2] = ocean ? 110 : 40, p[3] = 255;
    }
  StaticMapRequest r;
  r.lat = 0, r.lon = 0, r.zoom = 3, r.size = 256;
  Image map = drawStaticMap(r, {}, &picture);
  auto west = pixel(map, 40, 128), east = pixel(map, 216, 128);
  EXPECT_GT(west[2], west[0] + 40);  // blue
  EXPECT_GT(east[0], east[2]);       // land tint
  r.mapType = "satellite";
  Image photo = drawStaticMap(r, {}, &picture);
  EXPECT_NEAR(pixel(photo, 216, 100)[1], 120, 3);
}

TEST_F(EmbeddedStaticMapTest, RefusesWithTheReasonAsText) {
  EmbeddedAnswer a = service.answer("https://places.nocturo.invalid/maps/api/staticmap?key=&&size=512x512&scale=1&maptype=roadmap&sensor=false");
  EXPECT_EQ(a.status, 400);
  EXPECT_EQ(std::string(a.body.begin(), a.body.end()), "center or markers required");
  EXPECT_EQ(asked, 0);
}

TEST(StaticMapsEndpointTest, IsThePathOnTheMapsHost) {
  EXPECT_EQ(staticMapsEndpoint("maps.googleapis.com"), "https://maps.googleapis.com/maps/api/staticmap");
}

}  // namespace
}  // namespace nocturo
