// foldName in the browser, which has no GLib: the folding table made with it, shipped.
#include <optional>

#include "core/Files.hpp"
#include "core/Log.hpp"
#include "placeservices/embedded/FoldingTable.hpp"
#include "placeservices/embedded/NameFolding.hpp"
#include "placeservices/embedded/ShippedPlaces.hpp"

namespace nocturo {
namespace {

const std::optional<FoldingTable>& shippedFolding() {
  static const std::optional<FoldingTable> table = []() -> std::optional<FoldingTable> {
    const std::string path = Files::join(kShippedPlacesDirectory, kShippedFoldingFile);
    auto bytes = Files::readText(path);
    auto parsed = bytes ? FoldingTable::parse(*bytes) : Result<FoldingTable>(Error{bytes.error()});
    if (parsed) return std::move(*parsed);
    Log::line("name folding: " + path + ": " + parsed.error());
    return std::nullopt;
  }();
  return table;
}

}  // namespace

// Without its table nothing folds, so no typed name matches, as with an empty gazetteer.
std::string foldName(std::string_view utf8) {
  const std::optional<FoldingTable>& table = shippedFolding();
  return table ? table->fold(utf8) : std::string();
}

}  // namespace nocturo
