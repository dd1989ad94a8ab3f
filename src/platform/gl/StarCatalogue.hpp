#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace nocturo {

struct Star {
  float declination = 0;    // degrees, −90..90
  float rightAscension = 0; // hours, 0..24
  float magnitude = 0;      // visual
};

struct StarCatalogue {
  std::vector<Star> stars;
  size_t skippedLines = 0;  // lines that were neither a star nor a comment
};

// The Bright Star Catalogue as xplanet ships it (/usr/share/xplanet/stars/BSC): one star a
// line, "Dec RA Mag" then a quoted name and catalogue numbers, "#" comments. Only the first
// three columns count. A line whose numbers are missing or out of range is skipped and
// counted, never guessed at; at most maxStars are kept.
StarCatalogue parseStarCatalogue(std::string_view text, size_t maxStars = 20000);

inline constexpr const char* kBrightStarCataloguePath = "/usr/share/xplanet/stars/BSC";

}  // namespace nocturo
