/*
 * Checks the built-in table of towns: its contents, the search by typed name, and the nearest town
 * to a position. The tests read one shared instance, except for an empty one built to check that
 * case. Search results are turned into "name, state, country code" so that towns of the same name
 * can be told apart. The distance function serves as the reference for nearest and is itself
 * checked against known arcs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "placeservices/embedded/Gazetteer.hpp"

namespace nocturo {
namespace {

// The pointer must not be null; callers pass only places taken from a result.
std::string describe(const GazetteerPlace* p) { return p->name + ", " + p->state + ", " + p->countryCode; }

// Keeps the order of the search, which the tests rely on as the ranking.
std::vector<std::string> found(const std::string& typed, size_t limit = 3) {
  std::vector<std::string> out;
  for (const GazetteerPlace* p : Gazetteer::shared().search(typed, limit)) out.push_back(describe(p));
  return out;
}

TEST(Gazetteer, HoldsTheDebianTownsWithPositionsAndZones) {
  const Gazetteer& g = Gazetteer::shared();
  EXPECT_GT(g.size(), 20000u);  // 24,361 in Debian 12's libgeonames 0.3.0
  size_t withZone = 0;
  for (size_t i = 0; i < g.size(); ++i) {
    const GazetteerPlace& p = g[i];
    // A NaN position fails here as well, since it compares false with the limit.
    ASSERT_LE(std::fabs(p.latitude), 90) << p.name;
    ASSERT_LE(std::fabs(p.longitude), 180) << p.name;
    withZone += !p.timeZone.empty();
  }
  EXPECT_EQ(withZone, g.size());
}

TEST(Gazetteer, TypedNamesMatchWithoutRegardToAccentsOrCase) {
  struct Case {
    std::string typed;
    std::string first;
  };
  // Text after a comma or slash narrows the search and may be a country name, a country code or a
  // state. "York, GB" and plain "york" both lead to York in England, not to New York, because the
  // exact name comes first.
  const Case cases[] = {
      {"New York", "New York, New York, US"},
      {"new york", "New York, New York, US"},
      {"Zurich", "Zurich, Canton of Zurich, CH"},
      {"Zürich", "Zurich, Canton of Zurich, CH"},
      {"ZÜRICH", "Zurich, Canton of Zurich, CH"},
      {"São Paulo", "São Paulo, São Paulo, BR"},
      {"Sao Paulo", "São Paulo, São Paulo, BR"},
      {"SAO PAULO", "São Paulo, São Paulo, BR"},
      {"St. John's", "St. John's, Newfoundland and Labrador, CA"},
      {"St Johns", "St. John's, Newfoundland and Labrador, CA"},
      {"Kolkata", "Kolkata, State of West Bengal, IN"},
      {"Kathmandu", "Kathmandu, Bagmati Province, NP"},
      {"Adelaide", "Adelaide, South Australia, AU"},
      {"Tokyo, Japan", "Tokyo, Tokyo, JP"},
      {"Paris", "Paris, Île-de-France Region, FR"},
      {"Paris, Texas", "Paris, Texas, US"},
      {"paris /us", "Paris, Texas, US"},
      {"York, GB", "York, England, GB"},
      {"  york  ", "York, England, GB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto matches = found(c.typed);
    ASSERT_FALSE(matches.empty());
    EXPECT_EQ(matches.front(), c.first);
  }
}

TEST(Gazetteer, AtMostTheLimitBestFirstAndNothingForNonsense) {
  EXPECT_EQ(found("Springfield"), (std::vector<std::string>{"Springfield, Missouri, US", "Springfield, Massachusetts, US",
                                                             "Springfield, Illinois, US"}));
  EXPECT_EQ(found("Springfield", 1).size(), 1u);
  // Exact names before names that begin with the text.
  EXPECT_EQ(found("york", 2), (std::vector<std::string>{"York, England, GB", "York, Pennsylvania, US"}));
  // Text that folds to nothing must not match every town, and a qualifier that fits nowhere gives
  // no result instead of falling back to Paris alone.
  for (const char* nothing : {"Xyzzyqwv", "", "   ", ",", "Paris, Atlantis", "\xff\xfe"}) {
    SCOPED_TRACE(nothing);
    EXPECT_TRUE(found(nothing).empty());
  }
}

TEST(Gazetteer, NearestTownOnTheSphere) {
  const Gazetteer& g = Gazetteer::shared();
  struct Case {
    double lat, lon;
    std::string town;
    double maxKm;
  };
  // The distance bounds are generous; the exact figure is checked by the full scan in the loop.
  // The last two rows lie on either side of the 180 degree meridian, where longitudes jump from
  // 180 to -180.
  const Case cases[] = {
      {35.681297, 139.76625, "Tokyo, Tokyo, JP", 10},
      {40.0, -73.0, "Sayville, New York, US", 90},      // at sea, 80 km off Long Island
      {-25.34, 131.04, "Alice Springs, Northern Territory, AU", 350},
      {64.14, -21.94, "Reykjavik, Capital Region, IS", 10},
      {-18.1, 178.5, "Suva, Central, FJ", 20},           // close to the antimeridian
      {-17.7, -179.9, "Labasa, Northern, FJ", 400},     // across it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.town);
    const auto n = g.nearest(c.lat, c.lon);
    ASSERT_TRUE(n);
    EXPECT_EQ(describe(n->place), c.town);
    EXPECT_LT(n->kilometres, c.maxKm);
    // The same answer as looking at every town.
    double best = INFINITY;
    // A plain pass over the whole table gives the true minimum, so any shortcut inside nearest has
    // to agree with it.
    for (size_t i = 0; i < g.size(); ++i) best = std::min(best, greatCircleKilometres(c.lat, c.lon, g[i].latitude, g[i].longitude));
    EXPECT_DOUBLE_EQ(n->kilometres, best);
  }
  EXPECT_GT(g.nearest(0, -160)->kilometres, 1900);  // mid-Pacific
  // An empty table yields no value, so callers have to test the result before using it.
  EXPECT_FALSE(Gazetteer({}).nearest(0, 0));
}

TEST(Gazetteer, GreatCircleDistances) {
  // One degree along the equator of a sphere of radius 6371 km is 111.195 km, and pole to pole is
  // 180 times that.
  EXPECT_NEAR(greatCircleKilometres(0, 0, 0, 1), 111.195, 0.01);
  EXPECT_NEAR(greatCircleKilometres(90, 0, -90, 0), 20015.1, 0.2);
  // The longitudes differ by 359 degrees, yet the points are one degree apart.
  EXPECT_NEAR(greatCircleKilometres(0, 179.5, 0, -179.5), 111.195, 0.01);
  EXPECT_EQ(greatCircleKilometres(12, 34, 12, 34), 0);
}

}  // namespace
}  // namespace nocturo
