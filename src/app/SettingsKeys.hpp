#pragma once

namespace nocturo::keys {

// Every stored-settings key of the app, with the type it holds.
inline constexpr const char* zisa_sec = "zisa_sec";          // float, seconds of local time past UTC
inline constexpr const char* c_lat = "c_lat";                // float, degrees
inline constexpr const char* c_lon = "c_lon";                // float, degrees
inline constexpr const char* c_address = "c_address";        // text; "-" when none was picked
// text, the IANA zone of the place shown ("America/New_York"), whose offset at each moment shown
// replaces "zisa_sec"; empty (and absent in older stores): the place keeps the one offset
inline constexpr const char* c_zone = "c_zone";
inline constexpr const char* fav_lat = "fav_lat";            // float
inline constexpr const char* fav_lon = "fav_lon";            // float
inline constexpr const char* fav_address = "fav_address";    // text
inline constexpr const char* fav_zisa = "fav_zisa";          // float, seconds
inline constexpr const char* fav_zone = "fav_zone";          // text, the favourite's IANA zone; empty: none
inline constexpr const char* gps_state = "gps_state";        // int: -1 trying, -2 disabled, -3 timeout, -4 failed, 1 fix
inline constexpr const char* gps_lat = "gps_lat";            // float
inline constexpr const char* gps_lon = "gps_lon";            // float
inline constexpr const char* gps_address = "gps_address";    // text
inline constexpr const char* address_state = "address_state";  // int: -1 looking up, 1 found
inline constexpr const char* moon_h = "moon_h";              // float, degrees
inline constexpr const char* moon_A = "moon_A";              // float, degrees
inline constexpr const char* sun_A = "sun_A";                // float, degrees
inline constexpr const char* sun_h = "sun_h";                // float, degrees
inline constexpr const char* TJD = "TJD";                    // float, Julian centuries of the last converted date
inline constexpr const char* target_loc_time = "target_loc_time";  // text, "yyyy/MM/dd HH:mm:ss"

}  // namespace nocturo::keys
