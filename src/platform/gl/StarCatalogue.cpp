#include "platform/gl/StarCatalogue.hpp"

#include <charconv>
#include <cmath>

#include "core/DecimalText.hpp"

namespace nocturo {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The next blank-separated number of the line, advancing pos past it.
bool nextNumber(std::string_view line, size_t& pos, float& out) {
  while (pos < line.size() && isBlank(line[pos])) ++pos;
  size_t end = pos;
  while (end < line.size() && !isBlank(line[end])) ++end;
  if (end == pos) return false;
  const char* first = line.data() + pos;
  if (*first == '+') ++first;  // from_chars takes no plus sign
  auto [ptr, ec] = readDecimal(first, line.data() + end, out);
  if (ec != std::errc() || ptr != line.data() + end || !std::isfinite(out)) return false;
  pos = end;
  return true;
}

bool parseStar(std::string_view line, Star& star) {
  size_t pos = 0;
  if (!nextNumber(line, pos, star.declination) || !nextNumber(line, pos, star.rightAscension) ||
      !nextNumber(line, pos, star.magnitude))
    return false;
  return star.declination >= -90 && star.declination <= 90 && star.rightAscension >= 0 &&
         star.rightAscension <= 24 && star.magnitude >= -2 && star.magnitude <= 12;
}

}  // namespace

StarCatalogue parseStarCatalogue(std::string_view text, size_t maxStars) {
  StarCatalogue catalogue;
  size_t start = 0;
  while (start < text.size() && catalogue.stars.size() < maxStars) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    size_t first = 0;
    while (first < line.size() && isBlank(line[first])) ++first;
    if (first == line.size() || line[first] == '#') continue;
    Star star;
    if (parseStar(line, star)) catalogue.stars.push_back(star);
    else ++catalogue.skippedLines;
  }
  return catalogue;
}

}  // namespace nocturo
