#include "placeservices/embedded/ZoneOffsetFields.hpp"

#include <algorithm>
#include <charconv>

namespace nocturo {
namespace {

constexpr int64_t kDay = 86400;

struct Fields {
  bool beforeChrist = false;
  int64_t year = -1, month = -1, day = -1, hour = -1, minute = -1, second = -1;
  std::string name;
};

bool whole(std::string_view text, int64_t& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

bool readField(Fields& f, std::string_view type, std::string_view value) {
  if (type == "era") return f.beforeChrist = value == "BC" || value == "B", true;
  if (type == "timeZoneName") return f.name = value, true;
  int64_t* slot = type == "year" ? &f.year : type == "month" ? &f.month : type == "day" ? &f.day
                  : type == "hour" ? &f.hour : type == "minute" ? &f.minute : type == "second" ? &f.second : nullptr;
  return !slot || whole(value, *slot);  // literals and other parts are not read
}

}  // namespace

std::string zoneinfoStyleAbbreviation(std::string_view name) {
  if (name.size() < 5 || !name.starts_with("GMT") || (name[3] != '+' && name[3] != '-')) return std::string(name);
  const std::string_view rest = name.substr(4);
  const size_t colon = rest.find(':');
  const std::string_view hours = rest.substr(0, colon);
  const std::string_view minutes = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
  if (hours.empty() || hours.size() > 2 || (colon != std::string_view::npos && minutes.size() != 2))
    return std::string(name);
  std::string out(1, name[3]);
  if (hours.size() == 1) out += '0';
  out += hours;
  out += minutes;
  return out;
}

std::optional<FormattedOffset> offsetFromFormattedParts(std::string_view parts, int64_t unixSeconds) {
  Fields f;
  for (size_t start = 0; start < parts.size();) {
    size_t end = parts.find('\n', start);
    if (end == std::string_view::npos) end = parts.size();
    const std::string_view line = parts.substr(start, end - start);
    const size_t eq = line.find('=');
    if (eq != std::string_view::npos && !readField(f, line.substr(0, eq), line.substr(eq + 1))) return std::nullopt;
    start = end + 1;
  }
  if (f.hour == 24) f.hour = 0;  // engines that print midnight as 24 mean the day's start
  if (f.year < 1 || f.month < 1 || f.month > 12 || f.day < 1 || f.day > 31 || f.hour < 0 || f.hour > 23 ||
      f.minute < 0 || f.minute > 59 || f.second < 0 || f.second > 59)
    return std::nullopt;
  const int64_t year = f.beforeChrist ? 1 - f.year : f.year;  // 1 BC is year 0
  const int64_t local = daysFromCivil(year, f.month, f.day) * kDay + f.hour * 3600 + f.minute * 60 + f.second;
  const int64_t offset = local - unixSeconds;
  if (offset <= -kDay || offset >= kDay) return std::nullopt;
  return FormattedOffset{static_cast<int>(offset), zoneinfoStyleAbbreviation(f.name)};
}

int standardOffsetAmong(int now, const std::vector<int>& before, const std::vector<int>& after) {
  int standard = now;
  for (const int offset : before)
    if (offset < standard && std::find(after.begin(), after.end(), offset) != after.end()) standard = offset;
  return standard;
}

}  // namespace nocturo
