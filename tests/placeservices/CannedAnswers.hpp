#pragma once
// Answers shaped like the Maps web services' documented JSON, and a fixture that serves them
// from a real HTTPS server on 127.0.0.1.
#include <functional>
#include <string>
#include <vector>

#include "placeservices/PlaceServicesFixture.hpp"
#include "support/LogCapture.hpp"
#include "support/TestHttpsServer.hpp"

namespace nocturo::testing {

inline const std::string kKey = "AIzaSyTestKey0123456789abcdefghijklmnop";  // 39 characters, like a real one
inline const std::string kGeocode = "/maps/api/geocode/json";
inline const std::string kTimeZone = "/maps/api/timezone/json";

inline std::string component(const std::string& longName, const std::string& shortName, const std::string& type) {
  return R"({"long_name":")" + longName + R"(","short_name":")" + shortName + R"(","types":[")" + type +
         R"(","political"]})";
}
inline std::string result(const std::vector<std::string>& components, const std::string& lat = "35.6812967",
                   const std::string& lng = "139.7670516") {
  std::string parts;
  for (const std::string& c : components) parts += (parts.empty() ? "" : ",") + c;
  return R"({"address_components":[)" + parts + R"(],"formatted_address":"somewhere",)" +
         R"("geometry":{"location":{"lat":)" + lat + R"(,"lng":)" + lng +
         R"(},"location_type":"APPROXIMATE"},"place_id":"ChIJ","types":["locality","political"]})";
}
inline std::string answer(const std::vector<std::string>& results, const std::string& status = "OK") {
  std::string list;
  for (const std::string& r : results) list += (list.empty() ? "" : ",") + r;
  return R"({"results":[)" + list + R"(],"status":")" + status + R"("})";
}
inline std::string cityResult(const std::string& city, const std::string& lat = "35.6812967", const std::string& lng = "139.7670516") {
  return result({component(city, city, "locality"), component("Japan", "JP", "country")}, lat, lng);
}
inline std::string zoneAnswer(int dst, int raw, const std::string& status = "OK") {
  return R"({"dstOffset":)" + std::to_string(dst) + R"(,"rawOffset":)" + std::to_string(raw) + R"(,"status":")" +
         status + R"(","timeZoneId":"Asia/Tokyo","timeZoneName":"Japan Standard Time"})";
}

class KeyedServiceFixture : public testing::PlaceServicesFixture {
 protected:
  KeyedServiceFixture() {
    WebOptions options = TestHttpsServer::trustingOptions(1500);
    options.connectTimeoutMs = 2000;
    std::string host = server.baseUrl().substr(8);
    host.pop_back();  // "127.0.0.1:<port>"
    compose(host, kKey, options);
  }
  std::string lastTarget(const std::string& path) const {
    auto all = server.targets(path);
    return all.empty() ? "" : all.back();
  }
  StoredSettings& settings() { return engine().settings(); }

  TestHttpsServer server;
  LogCapture log;
};

}  // namespace nocturo::testing
