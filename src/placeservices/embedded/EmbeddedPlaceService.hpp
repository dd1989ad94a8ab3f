#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "placeservices/embedded/Gazetteer.hpp"

#include "placeservices/embedded/ZoneReferencePoints.hpp"

#include "platform/WebClient.hpp"

namespace nocturo {

// The place service that needs neither a key nor a network: it answers the Geocoding requests
// (address=… forward, latlng=… reverse) and the Time Zone requests (location=…&timestamp=…) of
// the Maps web services, in their JSON shape, from the libgeonames gazetteer and the system
// zoneinfo (in the browser, from the tables made of them and shipped, and from Intl). What it
// cannot know it answers as the service does: "ZERO_RESULTS", or "INVALID_REQUEST" for a
// request the service would refuse; other paths are 404.
class EmbeddedPlaceService {
 public:
  // Farther than this from every town a point counts as open sea: reverse geocoding finds
  // nothing there and the time zone is the nautical one of its longitude. The gazetteer's
  // towns lie within this of nearly all inhabited land (the Tibetan plateau, the Sahara and
  // the Outback are 300 to 850 km from the nearest), while mid-ocean points lie beyond it.
  static constexpr double kOpenSeaKilometres = 1000;
  // Farther than this from the town or zone point whose zone it takes, a place's zone is a
  // guess: the answer's "zoneConfidence" says "guess" (else "near") and a log line says so.
  // Zone borders lie a few hundred kilometres from the towns and points on either side.
  static constexpr double kSureKilometres = 300;

  // The gazetteer is read on the first request that needs it.
  EmbeddedPlaceService();
  explicit EmbeddedPlaceService(const Gazetteer& gazetteer);
  EmbeddedPlaceService(const Gazetteer& gazetteer, const std::vector<ZoneReferencePoint>& zonePoints);

  InProcessAnswer answer(const std::string& target) const;

 private:
  const Gazetteer& gazetteer() const;
  std::string geocode(const std::string& address) const;
  std::string reverseGeocode(const std::string& latlng) const;
  std::string timeZone(const std::string& location, const std::string& timestamp) const;
  struct ZoneChoice {
    std::string zone;
    double kilometres;
    bool guess;
  };
  ZoneChoice zoneAt(double lat, double lng) const;
  const std::vector<ZoneReferencePoint>& zonePoints() const;

  const Gazetteer* gazetteer_ = nullptr;
  const std::vector<ZoneReferencePoint>* zonePoints_ = nullptr;  // the system's when null
};

// The places a forward request answers with, best first: the first three matches, and up to
// five when the ones after them match as well as the first.
std::vector<Gazetteer::Match> forwardMatches(const Gazetteer& gazetteer, std::string_view typed);

// Routes https://<host>/… of this web client to an embedded place service.
void serveEmbeddedPlaces(WebClient& web, const std::string& host);

}  // namespace nocturo
