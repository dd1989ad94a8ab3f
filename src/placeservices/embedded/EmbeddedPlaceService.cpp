#include "placeservices/embedded/EmbeddedPlaceService.hpp"

#include <charconv>
#include <cmath>
#include <memory>

#include "core/DecimalText.hpp"
#include "placeservices/embedded/Gazetteer.hpp"
#include "placeservices/embedded/QueryString.hpp"
#include "placeservices/embedded/ZoneOffsets.hpp"
#include "placeservices/embedded/ZoneReferencePoints.hpp"
#include "core/Format.hpp"
#include "core/Log.hpp"
#include "platform/Json.hpp"

namespace nocturo {
namespace {

// Google's forward answers list the best three; beyond them only matches as good as the first
// (the same name in more states or countries), up to the five entries the city list shows
// whole in landscape.
constexpr size_t kForwardResults = 3;
constexpr size_t kForwardEqualResults = 5;
// Seconds; beyond year ±5000 no zone rule means anything.
constexpr int64_t kTimestampLimit = 100'000'000'000;

JsonValue number(double value) {
  char buffer[32];
  auto [end, ec] = writeShortest(buffer, buffer + sizeof buffer, value);
  return JsonValue::number(ec == std::errc() ? std::string(buffer, end) : "0");
}

JsonValue list(std::initializer_list<const char*> words) {
  JsonValue v = JsonValue::of(JsonValue::Kind::Array);
  for (const char* w : words) v.items.push_back(JsonValue::string(w));
  return v;
}

JsonValue addressComponent(const std::string& longName, const std::string& shortName, const char* type) {
  JsonValue c;
  c.set("long_name", JsonValue::string(longName));
  c.set("short_name", JsonValue::string(shortName));
  // The specific type must come first: getShortAddress looks only at the first entry and would
  // skip a component that began with "political".
  c.set("types", list({type, "political"}));
  return c;
}

// A place found by its name in another language shows that name first, then the English one
// ("München — Munich"), so the entry says both what was typed and what the place is called.
JsonValue geocodeResult(const GazetteerPlace& p, std::string_view otherName = {}) {
  JsonValue components = JsonValue::of(JsonValue::Kind::Array);
  const std::string locality = otherName.empty() ? p.name : std::string(otherName) + " — " + p.name;
  std::string formatted = locality;
  components.items.push_back(addressComponent(locality, locality, "locality"));
  if (!p.state.empty()) {
    // A state that is the city under another spelling ("Ōsaka" for Osaka) is written as the
    // city, so that the short address drops it the way it drops the service's "Osaka Prefecture".
    const std::string& state = p.foldedState == p.foldedName ? locality : p.state;
    components.items.push_back(addressComponent(state, state, "administrative_area_level_1"));
    formatted += ", " + state;
  }
  if (!p.country.empty()) {
    components.items.push_back(addressComponent(p.country, p.countryCode, "country"));
    formatted += ", " + p.country;
  }
  JsonValue location;
  location.set("lat", number(p.latitude));
  location.set("lng", number(p.longitude));
  JsonValue geometry;
  geometry.set("location", std::move(location));
  geometry.set("location_type", JsonValue::string("APPROXIMATE"));
  JsonValue result;
  result.set("address_components", std::move(components));
  result.set("formatted_address", JsonValue::string(formatted));
  result.set("geometry", std::move(geometry));
  result.set("types", list({"locality", "political"}));
  return result;
}

std::string geocodeAnswer(const std::vector<Gazetteer::Match>& matches, const char* status = nullptr,
                          const char* why = nullptr) {
  JsonValue answer;
  if (why) answer.set("error_message", JsonValue::string(why));
  JsonValue results = JsonValue::of(JsonValue::Kind::Array);
  for (const Gazetteer::Match& m : matches) results.items.push_back(geocodeResult(*m.place, m.otherName));
  answer.set("results", std::move(results));
  answer.set("status", JsonValue::string(status ? status : matches.empty() ? "ZERO_RESULTS" : "OK"));
  return writeJson(answer);
}

std::string statusOnly(const char* status, const char* why = nullptr) {
  JsonValue answer;
  // The time-zone answer spells this field "errorMessage", the geocoding answer "error_message".
  if (why) answer.set("errorMessage", JsonValue::string(why));
  answer.set("status", JsonValue::string(status));
  return writeJson(answer);
}

template <typename T>
bool parseWhole(std::string_view text, T& value) {
  std::from_chars_result read;
  if constexpr (std::is_floating_point_v<T>)
    read = readDecimal(text.data(), text.data() + text.size(), value);
  else
    read = std::from_chars(text.data(), text.data() + text.size(), value);
  auto [end, ec] = read;
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// "lat,lng" in degrees, each within its range.
bool parseLatLng(const std::string& text, double& lat, double& lng) {
  const size_t comma = text.find(',');
  if (comma == std::string::npos) return false;
  const std::string_view all(text);
  // Splitting at the first comma is enough: in "35,139,7" the longitude text is "139,7", which
  // parseWhole refuses.
  return parseWhole(all.substr(0, comma), lat) && parseWhole(all.substr(comma + 1), lng) && std::isfinite(lat) &&
         std::isfinite(lng) && std::fabs(lat) <= 90 && std::fabs(lng) <= 180;
}

// The typed name as the app's forward-geocoding request sends it, between single quotes.
std::string unquoted(std::string text) {
  // The length check keeps a lone quote from counting as both ends. Only the outer pair goes, so
  // "''s-Gravenhage'" keeps its own apostrophe.
  if (text.size() >= 2 && text.front() == '\'' && text.back() == '\'') return text.substr(1, text.size() - 2);
  return text;
}

// The nautical zone of a longitude: whole hours, "Etc/GMT-9" for UTC+9 (POSIX signs).
std::string nauticalZone(double longitude) {
  // Rounds to the nearest zone centre: 139.7 gives 9 and "Etc/GMT-9", -75 gives -5 and
  // "Etc/GMT+5". Longitudes within ±180 stay within ±12 hours.
  const int hours = static_cast<int>(std::lround(longitude / 15.0));
  if (hours == 0) return "Etc/GMT";
  return std::string("Etc/GMT") + (hours > 0 ? "-" : "+") + std::to_string(std::abs(hours));
}

}  // namespace

EmbeddedPlaceService::EmbeddedPlaceService() = default;
EmbeddedPlaceService::EmbeddedPlaceService(const Gazetteer& gazetteer) : gazetteer_(&gazetteer) {}
EmbeddedPlaceService::EmbeddedPlaceService(const Gazetteer& gazetteer, const std::vector<ZoneReferencePoint>& zonePoints)
    : gazetteer_(&gazetteer), zonePoints_(&zonePoints) {}

// The shared gazetteer is fetched when a request needs it, not when the service is built.
const Gazetteer& EmbeddedPlaceService::gazetteer() const { return gazetteer_ ? *gazetteer_ : Gazetteer::shared(); }

InProcessAnswer EmbeddedPlaceService::answer(const std::string& target) const {
  const QueryString query = QueryString::parse(target);
  if (query.path == "/maps/api/geocode/json") {
    // An address takes precedence when both parameters are present. The quotes removed here are
    // those getCoord puts around the name.
    if (auto address = query.get("address")) return {200, geocode(unquoted(*address))};
    if (auto latlng = query.get("latlng")) return {200, reverseGeocode(*latlng)};
    return {200, geocodeAnswer({}, "INVALID_REQUEST", "Invalid request. Missing the 'address' or 'latlng' parameter.")};
  }
  if (query.path == "/maps/api/timezone/json")
    return {200, timeZone(query.get("location").value_or(""), query.get("timestamp").value_or(""))};
  return {404, ""};
}

std::string EmbeddedPlaceService::geocode(const std::string& address) const {
  return geocodeAnswer(forwardMatches(gazetteer(), address));
}

std::vector<Gazetteer::Match> forwardMatches(const Gazetteer& gazetteer, std::string_view typed) {
  std::vector<Gazetteer::Match> matches = gazetteer.find(typed, kForwardEqualResults);
  for (size_t i = kForwardResults; i < matches.size(); ++i) {
    if (matches[i].kind != matches.front().kind || matches[i].edits != matches.front().edits) {
      matches.resize(i);
      break;
    }
  }
  return matches;
}

std::string EmbeddedPlaceService::reverseGeocode(const std::string& latlng) const {
  double lat = 0, lng = 0;
  if (!parseLatLng(latlng, lat, lng))
    return geocodeAnswer({}, "INVALID_REQUEST", "Invalid request. Invalid 'latlng' parameter.");
  const auto nearest = gazetteer().nearest(lat, lng);
  if (!nearest || nearest->kilometres > kOpenSeaKilometres) return geocodeAnswer({});
  return geocodeAnswer({{nearest->place, {}, Gazetteer::MatchKind::Exact, 0}});
}

std::string EmbeddedPlaceService::timeZone(const std::string& location, const std::string& timestamp) const {
  double lat = 0, lng = 0;
  int64_t seconds = 0;
  if (!parseLatLng(location, lat, lng)) return statusOnly("INVALID_REQUEST", "Invalid request. Invalid 'location' parameter.");
  if (!parseWhole(std::string_view(timestamp), seconds) || std::llabs(seconds) > kTimestampLimit)
    return statusOnly("INVALID_REQUEST", "Invalid request. Invalid 'timestamp' parameter.");
  const ZoneChoice choice = zoneAt(lat, lng);
  const std::string& zone = choice.zone;
  if (choice.guess)
    Log::line("timezone: " + formatFloat(static_cast<float>(lat)) + "," + formatFloat(static_cast<float>(lng)) +
              " is " + std::to_string(std::lround(choice.kilometres)) + " km from the nearest town or zone point; " +
              zone + " is a guess");
  const auto offsets = zoneOffsetsAt(zone, seconds);
  if (!offsets) return statusOnly("ZERO_RESULTS");
  JsonValue answer;
  answer.set("dstOffset", JsonValue::number(offsets->dstOffset));
  answer.set("rawOffset", JsonValue::number(offsets->rawOffset));
  answer.set("status", JsonValue::string("OK"));
  answer.set("timeZoneId", JsonValue::string(zone));
  answer.set("timeZoneName", JsonValue::string(offsets->abbreviation));
  answer.set("zoneConfidence", JsonValue::string(choice.guess ? "guess" : "near"));
  return writeJson(answer);
}

// The zone of the nearer of two candidates: the nearest town with a zone, and the nearest
// reference point of the zone database, which is what finds the zone of an island or a
// station that no town is near. A point counts only within kSureKilometres: the sea around an
// island keeps nautical time. Beyond the open-sea distance from every town, the nautical zone.
EmbeddedPlaceService::ZoneChoice EmbeddedPlaceService::zoneAt(double lat, double lng) const {
  ZoneChoice choice{nauticalZone(lng), kOpenSeaKilometres, true};
  if (const auto town = gazetteer().nearest(lat, lng);
      town && !town->place->timeZone.empty() && town->kilometres <= choice.kilometres)
    choice = {town->place->timeZone, town->kilometres, false};
  if (const auto point = nearestZonePoint(zonePoints(), lat, lng);
      point && point->kilometres <= kSureKilometres && point->kilometres < choice.kilometres)
    choice = {point->point->zone, point->kilometres, false};
  choice.guess = choice.kilometres > kSureKilometres;
  return choice;
}

const std::vector<ZoneReferencePoint>& EmbeddedPlaceService::zonePoints() const {
  return zonePoints_ ? *zonePoints_ : systemZoneReferencePoints();
}

void serveEmbeddedPlaces(WebClient& web, const std::string& host) {
  auto service = std::make_shared<EmbeddedPlaceService>();
  // The handler holds its own shared_ptr, so the service lives as long as the handler does, beyond
  // the end of this function.
  web.serveInProcess(host, [service](const std::string& target) { return service->answer(target); });
}

}  // namespace nocturo
