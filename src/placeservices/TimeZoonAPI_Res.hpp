#pragma once
#include <string>
#include <tuple>

#include "platform/Json.hpp"

namespace nocturo {

// The Time Zone API's answer; offsets in seconds.
struct TimeZoonAPI_Res {
  int dstOffset = 0;
  int rawOffset = 0;
  std::string status;
  std::string timeZoneId;  // the IANA zone ("America/New_York"); empty when the answer has none
  // The embedded service's own word: "guess" for a zone taken from far away; the web service
  // sends none.
  std::string zoneConfidence;
  static constexpr auto jsonFields() {
    return std::tuple{jsonField("dstOffset", &TimeZoonAPI_Res::dstOffset),
                      jsonField("rawOffset", &TimeZoonAPI_Res::rawOffset),
                      jsonField("status", &TimeZoonAPI_Res::status),
                      jsonField("timeZoneId", &TimeZoonAPI_Res::timeZoneId),
                      jsonField("zoneConfidence", &TimeZoonAPI_Res::zoneConfidence)};
  }
};

}  // namespace nocturo
