/*
 * Picks locality, region and country out of one result's components and joins those that are
 * present into a short label.
 */
#include "placeservices/ShortAddress.hpp"

namespace nocturo {
namespace {

std::string withoutPrefectureSuffix(std::string name) {
  static const std::string kSuffix = " Prefecture";
  // The search resumes at the same position because the erase moved the rest of the text there.
  // "Aichi Prefecture" becomes "Aichi".
  for (size_t at = name.find(kSuffix); at != std::string::npos; at = name.find(kSuffix, at))
    name.erase(at, kSuffix.size());
  return name;
}

}  // namespace

std::string getShortAddress(const GeoAPI_Results& result) {
  std::string locality, region, country, countryCode;
  for (const GeoAPI_AddressComponents& part : result.address_components) {
    if (part.types.empty()) continue;  // nothing says what it is
    const std::string& kind = part.types.front();
    bool othersFound = false;
    if (kind == "locality") {
      locality = part.long_name;
      othersFound = !region.empty() && !country.empty();
    } else if (kind == "country") {
      country = part.long_name;
      countryCode = part.short_name;
      othersFound = !locality.empty() && !region.empty();
    } else if (kind == "administrative_area_level_1") {
      region = withoutPrefectureSuffix(part.long_name);
      othersFound = !locality.empty() && !country.empty();
    } else {
      continue;
    }
    // Stops once all three kinds are filled; until then a later component of the same kind
    // replaces the earlier one.
    if (othersFound) break;
  }
  // A region named like its city would repeat it: Osaka in Osaka gives "Osaka /Japan", while
  // Nagoya in Aichi gives "Nagoya /Aichi /JP".
  if (region == locality) region.clear();
  if (!locality.empty() && !region.empty()) return locality + " /" + region + " /" + countryCode;
  if (!region.empty()) return region + " /" + country;
  if (!locality.empty()) return locality + " /" + country;
  return country;
}

}  // namespace nocturo
