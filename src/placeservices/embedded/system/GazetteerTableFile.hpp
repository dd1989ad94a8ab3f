#pragma once
#include <string>

#include "placeservices/embedded/GazetteerTable.hpp"

namespace nocturo {

// The parts of the table at `path`, read by mapping it, when it was made from `source`; an error
// for a missing or stale table, or one that is not a table, is cut short, or points outside itself.
Result<Gazetteer::Parts> readGazetteerTable(const std::string& path, const GazetteerSource& source);

}  // namespace nocturo
