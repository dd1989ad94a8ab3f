#pragma once
#include <string>

#include "platform/StoredSettings.hpp"

namespace nocturo::keys {

// Every stored-settings key of the app, with the type it holds; whoever reads one names the
// default for that read.
inline constexpr SettingKey<float> zisa_sec{"zisa_sec"};  // seconds of local time past UTC
inline constexpr SettingKey<float> c_lat{"c_lat"};  // degrees
inline constexpr SettingKey<float> c_lon{"c_lon"};  // degrees
inline constexpr SettingKey<std::string> c_address{"c_address"};  // "-" when none was picked
// The IANA zone of the place shown ("America/New_York"), whose offset at each moment shown
// replaces "zisa_sec"; empty (and absent in older stores): the place keeps the one offset.
inline constexpr SettingKey<std::string> c_zone{"c_zone"};
inline constexpr SettingKey<float> fav_lat{"fav_lat"};
inline constexpr SettingKey<float> fav_lon{"fav_lon"};
inline constexpr SettingKey<std::string> fav_address{"fav_address"};
inline constexpr SettingKey<float> fav_zisa{"fav_zisa"};  // seconds
inline constexpr SettingKey<std::string> fav_zone{"fav_zone"};  // the favourite's IANA zone; empty: none
inline constexpr SettingKey<int> gps_state{"gps_state"};  // -1 trying, -2 disabled, -3 timeout, -4 failed, 1 fix
inline constexpr SettingKey<float> gps_lat{"gps_lat"};
inline constexpr SettingKey<float> gps_lon{"gps_lon"};
inline constexpr SettingKey<std::string> gps_address{"gps_address"};
inline constexpr SettingKey<int> address_state{"address_state"};  // -1 looking up, 1 found
inline constexpr SettingKey<float> moon_h{"moon_h"};  // degrees
inline constexpr SettingKey<float> moon_A{"moon_A"};  // degrees
inline constexpr SettingKey<float> sun_A{"sun_A"};  // degrees
inline constexpr SettingKey<float> sun_h{"sun_h"};  // degrees
inline constexpr SettingKey<float> TJD{"TJD"};  // Julian centuries of the last converted date
inline constexpr SettingKey<std::string> target_loc_time{"target_loc_time"};  // "yyyy/MM/dd HH:mm:ss"

}  // namespace nocturo::keys
