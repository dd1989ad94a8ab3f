// foldName in the browser, which has no GLib: the folding table made with it, shipped.
#include "core/Files.hpp"
#include "placeservices/embedded/FoldingTable.hpp"
#include "placeservices/embedded/NameFolding.hpp"
#include "placeservices/embedded/ShippedPlaces.hpp"
#include "placeservices/embedded/web/PlacesDirectory.hpp"
#include "placeservices/embedded/web/ShippedValue.hpp"

namespace nocturo {

std::string foldName(std::string_view utf8) {
  static ShippedValue<FoldingTable> shipped("name folding", []() -> Result<FoldingTable> {
    auto bytes = Files::readText(Files::join(placesDirectory(), kShippedFoldingFile));
    if (!bytes) return Error{bytes.error()};
    return FoldingTable::parse(*bytes);
  });
  // Without its table nothing folds, so no typed name matches, as before the gazetteer is there.
  const FoldingTable* table = shipped.get();
  return table ? table->fold(utf8) : std::string();
}

}  // namespace nocturo
