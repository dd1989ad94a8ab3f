#pragma once
#include <string>

namespace nocturo {

// The code point in the Material Icons font (Debian fonts-material-design-icons-iconfont) of
// a sprite name, or 0 when the name is not an icon. The one table of sprite → icon:
//
//   sprite names of the scene           icon
//   "SunBar_rise", "MoonBar_rise", "rise"   arrow_upward
//   "SunBar_set", "MoonBar_set", "set"      arrow_downward
//   "favorite", "fav_on"                    star          "fav_off"  star_border
//   "gps", "my_location"                    my_location   "share"    share
//   "page_marker", "page_on", "dot"         fiber_manual_record
//   "page_off"                              radio_button_unchecked
//   "search", "close", "map", "place", "refresh", "help", "info", "menu", "today",
//   "schedule", "camera", "explore" (compass), "navigation" (needle): their own icon
//   "moon"  brightness_3   "sun"  wb_sunny   "left"/"right"  chevron_left/right
//   "up"/"down"  expand_less/expand_more
//   "mode_static" map, "mode_compass" explore, "mode_rotate" rotate_right,
//   "compass"/"compass_on" explore, "compass_off" explore_off
// Markers drawn as bars ("moon_arrow", "sun_arrow", "needle") are not icons: their colour
// fills their rectangle.
char32_t iconCodepoint(const std::string& spriteName);

}  // namespace nocturo
