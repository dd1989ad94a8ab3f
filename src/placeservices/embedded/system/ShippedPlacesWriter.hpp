#pragma once
#include <string>
#include <vector>

#include "core/Result.hpp"

namespace nocturo {

// Writes into `directory` (made when missing) the place data the browser build ships
// (ShippedPlaces.hpp): the table of this machine's gazetteer with its translations, the folding
// table of its GLib, and its zone tables. The written paths, or why one could not be written.
Result<std::vector<std::string>> writeShippedPlaces(const std::string& directory);

}  // namespace nocturo
