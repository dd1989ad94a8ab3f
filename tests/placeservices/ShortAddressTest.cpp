/*
 * Checks how a geocoding result is reduced to one line of city, region and country. Small builders
 * make address components, and each table row wraps a list of them in a result and compares the
 * text that comes back. The rows fix which component is picked, when the country is shortened to
 * its code, and where the walk over the components ends.
 */
#include <gtest/gtest.h>

#include "placeservices/ShortAddress.hpp"

namespace nocturo {
namespace {

GeoAPI_AddressComponents part(std::string longName, std::string shortName, std::vector<std::string> types) {
  return {std::move(longName), std::move(shortName), std::move(types)};
}
// Long and short name are the same here, so only the country shows which of the two was used. The
// kind stands first in the type list, because that is the position that counts.
GeoAPI_AddressComponents locality(std::string name) { return part(name, name, {"locality", "political"}); }
GeoAPI_AddressComponents region(std::string name) {
  return part(name, name, {"administrative_area_level_1", "political"});
}
GeoAPI_AddressComponents country(std::string name, std::string code) {
  return part(std::move(name), std::move(code), {"country", "political"});
}

TEST(ShortAddress, CityRegionAndCountryTable) {
  struct Case {
    const char* what;
    std::vector<GeoAPI_AddressComponents> parts;
    std::string expected;
  };
  // The country code appears only when city and region are both shown; otherwise the long name is
  // used. A region equal to the city counts as absent, so Tokyo, Tokyo, Japan gives "Tokyo
  // /Japan". Until all three kinds are found, a later component replaces an earlier one of its
  // kind.
  const Case cases[] = {
      {"all three", {locality("Chiyoda"), region("Tokyo"), country("Japan", "JP")}, "Chiyoda /Tokyo /JP"},
      {"suffix removed, no city", {region("Osaka Prefecture"), country("Japan", "JP")}, "Osaka /Japan"},
      {"region equal to the city", {locality("Tokyo"), region("Tokyo"), country("Japan", "JP")}, "Tokyo /Japan"},
      {"only a country", {country("Japan", "JP")}, "Japan"},
      {"nothing that counts", {part("100-0005", "100-0005", {"postal_code"})}, ""},
      {"no components", {}, ""},
      {"political first is not a locality",
       {part("Chiyoda", "Chiyoda", {"political", "locality"}), country("Japan", "JP")}, "Japan"},
      {"second locality wins before all are seen",
       {locality("First"), locality("Second"), region("Kanagawa"), country("Japan", "JP")}, "Second /Kanagawa /JP"},
      {"walk stops once all three are found",
       {locality("Chiyoda"), region("Tokyo"), country("Japan", "JP"), locality("Later"), country("Elsewhere", "EL")},
       "Chiyoda /Tokyo /JP"},
      {"city and country only", {locality("Paris"), country("France", "FR")}, "Paris /France"},
      {"empty types are skipped", {part("X", "X", {}), locality("Oslo"), country("Norway", "NO")}, "Oslo /Norway"},
      {"every suffix occurrence goes",
       {region("A Prefecture Prefecture"), country("Japan", "JP")}, "A /Japan"},
      {"region compared case-sensitively",
       {locality("tokyo"), region("Tokyo"), country("Japan", "JP")}, "tokyo /Tokyo /JP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GeoAPI_Results result;
    result.address_components = c.parts;
    EXPECT_EQ(getShortAddress(result), c.expected);
  }
}

}  // namespace
}  // namespace nocturo
