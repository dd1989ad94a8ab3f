/*
 * Reads material parameters by key, with a fallback for a missing one. Values live in one map per
 * type, so one key can hold both a float and a color.
 */
#include "platform/Render.hpp"

namespace nocturo {
namespace {

template <typename Map, typename T>
T lookup(const Map& map, const std::string& key, T fallback) {
  // find, unlike operator[], adds no entry for a missing key.
  auto it = map.find(key);
  return it == map.end() ? fallback : it->second;
}

}  // namespace

float Material::getFloat(const std::string& key, float fallback) const { return lookup(floats_, key, fallback); }
Color Material::getColor(const std::string& key, Color fallback) const { return lookup(colors_, key, fallback); }
Vector4 Material::getVector(const std::string& key, Vector4 fallback) const { return lookup(vectors_, key, fallback); }
std::shared_ptr<const Image> Material::getTexture(const std::string& key) const {
  return lookup(textures_, key, std::shared_ptr<const Image>{});
}

}  // namespace nocturo
