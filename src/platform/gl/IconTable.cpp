#include "platform/gl/IconTable.hpp"

#include <unordered_map>

namespace nocturo {

char32_t iconCodepoint(const std::string& spriteName) {
  // Code points from the font package's scss/_variables.scss.
  static const std::unordered_map<std::string, char32_t> table = {
      {"SunBar_rise", 0xe5d8}, {"MoonBar_rise", 0xe5d8}, {"rise", 0xe5d8},
      {"SunBar_set", 0xe5db}, {"MoonBar_set", 0xe5db}, {"set", 0xe5db},
      {"favorite", 0xe838}, {"fav_on", 0xe838}, {"fav_off", 0xe83a},
      {"star_filled", 0xe838}, {"star_outline", 0xe83a},
      {"gps", 0xe55c}, {"my_location", 0xe55c}, {"share", 0xe80d},
      {"page_marker", 0xe061}, {"page_on", 0xe061}, {"dot", 0xe061}, {"page_off", 0xe836},
      {"search", 0xe8b6}, {"close", 0xe5cd}, {"map", 0xe55b}, {"place", 0xe55f},
      {"refresh", 0xe5d5}, {"help", 0xe887}, {"info", 0xe88e}, {"menu", 0xe5d2},
      {"today", 0xe8df}, {"schedule", 0xe8b5}, {"camera", 0xe412},
      {"explore", 0xe87a}, {"navigation", 0xe55d},
      // The map page's mode buttons and compass indicators.
      {"mode_static", 0xe55b}, {"mode_compass", 0xe87a}, {"mode_rotate", 0xe41a},
      {"compass", 0xe87a}, {"compass_on", 0xe87a}, {"compass_off", 0xe9a8},
      {"moon", 0xe3a8}, {"sun", 0xe430},
      {"left", 0xe5cb}, {"right", 0xe5cc}, {"up", 0xe5ce}, {"down", 0xe5cf},
  };
  auto it = table.find(spriteName);
  return it == table.end() ? 0 : it->second;
}

}  // namespace nocturo
