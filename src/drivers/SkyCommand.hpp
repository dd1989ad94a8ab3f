#pragma once
#include <string>
#include <vector>

#include "drivers/SkyReport.hpp"

namespace nocturo {

struct SkyFlags {
  SkyRequest request;
  bool json = false;
  bool coordinatesGiven = false;  // --lat or --lon
  bool zisaGiven = false;
  std::string error;  // empty when the flags were good
};

std::string skyUsage();
// The flags of "nocturo sky", which the window takes too.
SkyFlags parseSkyFlags(const std::vector<std::string>& args);
// Exit code 0 on a report; 1 when no coefficient file could be had, the typed place matches
// nothing or its time-zone offset could not be had; 2 on bad flags. With storedPlace, a run
// given no place shows the place and offset the app's last run applied (stored settings).
int runSkyCommand(const std::vector<std::string>& args, bool storedPlace = false);

}  // namespace nocturo
