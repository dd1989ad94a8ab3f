#include "placeservices/embedded/web/PlacesDirectory.hpp"

#include <utility>

#include "placeservices/embedded/ShippedPlaces.hpp"

namespace nocturo {
namespace {

std::string& directory() {
  static std::string value = kShippedPlacesDirectory;
  return value;
}

}  // namespace

const std::string& placesDirectory() { return directory(); }

void setPlacesDirectory(std::string path) { directory() = std::move(path); }

}  // namespace nocturo
