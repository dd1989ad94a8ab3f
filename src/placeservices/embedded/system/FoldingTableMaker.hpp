#pragma once
#include "placeservices/embedded/FoldingTable.hpp"

namespace nocturo {

// The folding table of this machine's GLib: each code point as foldName folds it alone, with
// GLib's combining classes and composition pairs.
FoldingTableParts makeFoldingTable();

}  // namespace nocturo
