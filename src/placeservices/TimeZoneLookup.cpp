#include <cmath>
#include <cstdlib>

#include "settings/SettingsKeys.hpp"
#include "placeservices/PlaceTime.hpp"
#include "placeservices/TimeZoonAPI_Res.hpp"
#include "placeservices/_getUsrLocation.hpp"
#include "platform/Engine.hpp"
#include "core/Format.hpp"
#include "core/Log.hpp"

namespace nocturo {
namespace {

constexpr const char* kLocalTimePattern = "yyyy/MM/dd HH:mm:ss";
// Zones run from UTC−12 to UTC+14; an answer outside ±18 h is not an offset.
constexpr int64_t kMaxOffsetSeconds = 18 * 3600;
constexpr JsonLimits kTimeZoneAnswerLimits{64u << 10, 8};

}  // namespace

FrameTask _getUsrLocation::getTimeZoon(float _lat, float _lon) {
  StoredSettings& settings = engine().settings();
  if (!isNetConnection) {
    const float offset = std::trunc(_lon / 15.0f) * 3600.0f;  // whole hours of longitude
    Log::line("zisa_sec estimated from the longitude: " + formatFloat(offset));
    settings.setFloat(keys::zisa_sec, offset);
    settings.setString(keys::c_zone, "");  // an estimate has no zone: the offset stays fixed
    settings.setString(keys::target_loc_time,
                       formatDateTime(engine().clock().utcNow().addSeconds(offset), kLocalTimePattern));
    co_return;
  }
  const int64_t timestamp = toUnixTime(engine().clock().utcNow());
  auto request = engine().web().get(google_timezoonAPI_path + "location=" + formatFloat(_lat) + "," +
                                    formatFloat(_lon) + "&timestamp=" + std::to_string(timestamp));
  co_await requestWait(*request);
  if (!request->error().empty()) {
    showNetworkError("NetWorkError@TimeZoon:", *request);
    co_return;
  }
  auto answer = readJsonRecord<TimeZoonAPI_Res>(request->text(), kTimeZoneAnswerLimits);
  if (!answer) {
    Log::line("Time: unreadable answer: " + redact(answer.error()));
    co_return;
  }
  if (answer->status != "OK") {
    Log::line("Time:status NG");
    co_return;
  }
  const int64_t offset = static_cast<int64_t>(answer->dstOffset) + answer->rawOffset;
  if (std::llabs(offset) > kMaxOffsetSeconds) {
    Log::line("Time: offset out of range: " + std::to_string(offset));
    co_return;
  }
  if (answer->zoneConfidence == "guess") Log::line("Time: the zone is a guess, no town or zone point is near");
  const float seconds = static_cast<float>(offset);
  settings.setFloat(keys::zisa_sec, seconds);
  // The zone goes with the offset when the zone database knows it (and agrees on the offset
  // now, so that the two describe the same place); otherwise the offset stays fixed.
  const DateTime now = engine().clock().utcNow();
  const bool zoneKnown = zoneOffsetAt(answer->timeZoneId, now) == static_cast<int>(offset);
  if (!answer->timeZoneId.empty() && !zoneKnown) Log::line("Time: zone not used: " + redact(answer->timeZoneId));
  settings.setString(keys::c_zone, zoneKnown ? answer->timeZoneId : "");
  settings.setString(keys::target_loc_time,
                     formatDateTime(engine().clock().utcNow().addSeconds(seconds), kLocalTimePattern));
}

}  // namespace nocturo
