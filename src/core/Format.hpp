#pragma once
#include <string>

#include "core/DateTime.hpp"

namespace nocturo {

// Every text the app builds from a number or a date goes through here, so that one rule
// holds wherever the same figure is shown, logged or sent.

// General format of a 32-bit float with at most 7 significant digits: 35.681297 → "35.6813",
// 0.5 → "0.5", 32400 → "32400", 1.5e-07 → "1.5E-07".
std::string formatFloat(float value);
// Whole number padded to at least two digits ("D2"): 5 → "05", 123 → "123".
std::string formatD2(int value);
// Date-time by a pattern of yyyy, MM, M, dd, d, HH, H, mm, ss; other characters are literal.
// "yyyy/MM/dd HH:mm:ss", "yyyyMd_HHmmss", "M/d\nHH:mm".
std::string formatDateTime(const DateTime& moment, const std::string& pattern);
// "2025-10-07T01:00:00Z".
std::string formatIso8601(const DateTime& moment);

}  // namespace nocturo
