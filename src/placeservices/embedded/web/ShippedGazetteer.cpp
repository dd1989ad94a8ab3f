// The browser's gazetteer: the table shipped with the app, which no stamp of a library it
// cannot see makes stale.
#include <memory>

#include "core/Files.hpp"
#include "placeservices/embedded/Gazetteer.hpp"
#include "placeservices/embedded/GazetteerTable.hpp"
#include "placeservices/embedded/ShippedPlaces.hpp"
#include "placeservices/embedded/web/PlacesDirectory.hpp"
#include "placeservices/embedded/web/ShippedValue.hpp"

namespace nocturo {

const Gazetteer& Gazetteer::shared() {
  static ShippedValue<std::unique_ptr<const Gazetteer>> shipped("gazetteer", []() -> Result<std::unique_ptr<const Gazetteer>> {
    auto parts = readShippedGazetteerTable(Files::join(placesDirectory(), kShippedGazetteerFile));
    if (!parts) return Error{parts.error()};
    return std::make_unique<const Gazetteer>(Gazetteer::Prebuilt{}, std::move(*parts));
  });
  // Until the table is there no place is found: every search answers ZERO_RESULTS.
  static const Gazetteer none{std::vector<GazetteerPlace>{}};
  const auto* gazetteer = shipped.get();
  return gazetteer ? **gazetteer : none;
}

}  // namespace nocturo
