// The browser's gazetteer: the table shipped with the app, which no stamp of a library it
// cannot see makes stale.
#include <memory>

#include "core/Files.hpp"
#include "core/Log.hpp"
#include "placeservices/embedded/Gazetteer.hpp"
#include "placeservices/embedded/GazetteerTable.hpp"
#include "placeservices/embedded/ShippedPlaces.hpp"

namespace nocturo {
namespace {

std::unique_ptr<const Gazetteer> openShippedGazetteer() {
  auto parts = readShippedGazetteerTable(Files::join(kShippedPlacesDirectory, kShippedGazetteerFile));
  if (!parts) {
    // No places to find: every search then answers ZERO_RESULTS, as for an unknown name.
    Log::line("gazetteer: " + parts.error());
    return std::make_unique<const Gazetteer>(std::vector<GazetteerPlace>{});
  }
  return std::make_unique<const Gazetteer>(Gazetteer::Prebuilt{}, std::move(*parts));
}

}  // namespace

const Gazetteer& Gazetteer::shared() {
  static const std::unique_ptr<const Gazetteer> gazetteer = openShippedGazetteer();
  return *gazetteer;
}

}  // namespace nocturo
