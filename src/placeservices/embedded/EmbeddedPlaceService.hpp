#pragma once
#include <string>

#include "platform/WebClient.hpp"

namespace nocturo {

class Gazetteer;

// The place service that needs neither a key nor a network: it answers the Geocoding requests
// (address=… forward, latlng=… reverse) and the Time Zone requests (location=…&timestamp=…) of
// the Maps web services, in their JSON shape, from the libgeonames gazetteer and the system
// zoneinfo. What it cannot know it answers as the service does: "ZERO_RESULTS", or
// "INVALID_REQUEST" for a request the service would refuse; other paths are 404.
class EmbeddedPlaceService {
 public:
  // Farther than this from every town a point counts as open sea: reverse geocoding finds
  // nothing there and the time zone is the nautical one of its longitude. The gazetteer's
  // towns lie within this of nearly all inhabited land (the Tibetan plateau, the Sahara and
  // the Outback are 300 to 850 km from the nearest), while mid-ocean points lie beyond it.
  static constexpr double kOpenSeaKilometres = 1000;

  // The gazetteer is read on the first request that needs it.
  EmbeddedPlaceService();
  explicit EmbeddedPlaceService(const Gazetteer& gazetteer);

  InProcessAnswer answer(const std::string& target) const;

 private:
  const Gazetteer& gazetteer() const;
  std::string geocode(const std::string& address) const;
  std::string reverseGeocode(const std::string& latlng) const;
  std::string timeZone(const std::string& location, const std::string& timestamp) const;

  const Gazetteer* gazetteer_ = nullptr;
};

// Routes https://<host>/… of this web client to an embedded place service.
void serveEmbeddedPlaces(WebClient& web, const std::string& host);

}  // namespace nocturo
