#pragma once
#include <initializer_list>
#include <string>

#include "drivers/CommandLine.hpp"

namespace nocturo {

struct MoonMonth;

inline constexpr std::initializer_list<const char*> kMonthFlags = {
    "--place", "--lat", "--lon", "--zisa", "--month", "--json", "--data-dir", "--base-url", "--ca-file", "--headless",
    "--almanac"};

std::string monthUsage();

// `nocturo month`: the moon's month for a place, day by day: its phase, lit fraction at local
// noon, moonrise and moonset, the principal phases. The place and its offset come as for
// `nocturo sky` (the offset the time-zone lookup gives in the middle of the month); the
// month is --month's, or the present one.
int runMonthCommand(const CommandLine& line);

// The table and its JSON ("days": one object a day).
std::string monthText(const MoonMonth& month, float zisa, const std::string& placeName, const std::string& riseSet);
std::string monthJson(const MoonMonth& month, float lat, float lon, float zisa, const std::string& riseSet,
                      const std::optional<std::string>& place, const std::optional<std::string>& address);

}  // namespace nocturo
