#include "platform/gl/MaterialLooks.hpp"

#include <algorithm>
#include <cctype>
#include <unordered_map>

namespace nocturo {
namespace {

// Debian: xplanet-images (NASA Visible Earth) and openuniverse-common.
constexpr const char* kEarthMap = "/usr/share/xplanet/images/earth.jpg";
constexpr const char* kEarthNightMap = "/usr/share/xplanet/images/night.jpg";
constexpr const char* kOpenUniverse = "/usr/share/openuniverse/textures/";
constexpr const char* kMoonMap = "/usr/share/openuniverse/textures/moon.jpg";

constexpr Color kOcean{0.12f, 0.25f, 0.5f, 1};
constexpr Color kMoonGrey{0.6f, 0.6f, 0.58f, 1};

std::string lowerCase(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

const std::unordered_map<std::string, MaterialLook>& looks() {
  static const MaterialLook planet{ShaderKind::Planet,
                                   {{"_MainTex", kEarthMap, kOcean}, {"_NightTex", kEarthNightMap, Color::black()}},
                                   false};
  static const MaterialLook moon{ShaderKind::Moon, {{"_MainTex", kMoonMap, kMoonGrey}}, false};
  static const MaterialLook sun{ShaderKind::Sun, {}, false};
  static const MaterialLook shell{ShaderKind::Atmosphere, {}, true};
  static const MaterialLook marker{ShaderKind::Marker, {}, false, 0, true};
  static const std::unordered_map<std::string, MaterialLook> table = [&] {
    std::unordered_map<std::string, MaterialLook> t = {
        {"earth", planet}, {"ground", planet}, {"atmosphere_ground", planet},
        {"moon", moon},
        {"sun", sun},
        {"marker", marker},
        {"atmosphere", shell}, {"atmosphere_sky", shell}, {"sky_shell", shell},
    };
    // The other planets of the fly-by view: lit surfaces with OpenUniverse's maps.
    for (const char* name : {"mercury", "venus", "mars", "jupiter", "saturn", "uranus", "neptune", "pluto"})
      t[name] = MaterialLook{ShaderKind::Lit, {{"_MainTex", std::string(kOpenUniverse) + name + ".jpg", kMoonGrey}}, false, 0.05f};
    return t;
  }();
  return table;
}

}  // namespace

const MaterialLook& lookOf(const std::string& materialName) {
  static const MaterialLook lit{};
  auto it = looks().find(lowerCase(materialName));
  return it == looks().end() ? lit : it->second;
}

}  // namespace nocturo
