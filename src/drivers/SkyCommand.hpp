#pragma once
#include <string>

#include "core/Result.hpp"
#include "drivers/CommandLine.hpp"
#include "drivers/SkyReport.hpp"

namespace nocturo {

// The flags of "nocturo sky", which the window's sky of one place and moment takes too.
inline constexpr std::initializer_list<const char*> kSkyFlags = {
    "--place", "--lat", "--lon", "--zisa", "--at", "--json", "--frames", "--screenshot",
    "--data-dir", "--base-url", "--ca-file", "--headless", "--almanac"};

std::string skyUsage();
// The request a command line makes of the sky report; an error for flags that contradict
// each other.
Result<SkyRequest> skyRequestOf(const CommandLine& line);
// Exit code 0 on a report; 1 when no coefficient file could be had, the typed place matches
// nothing or its time-zone offset could not be had; 2 on bad flags. With storedPlace, a run
// given no place shows the place and offset the app's last run applied (stored settings).
int runSkyCommand(const CommandLine& line, bool storedPlace = false);

}  // namespace nocturo
