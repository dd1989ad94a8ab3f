#pragma once
#include <string>

namespace nocturo {

// The directory the browser build reads its place tables from: kShippedPlacesDirectory, where
// the page writes the tables it fetched, unless the program keeps them elsewhere and says so
// before its first search. The test programs under node see the machine's own file system,
// not the page's, and read the tables where the native tool build wrote them.
const std::string& placesDirectory();
void setPlacesDirectory(std::string directory);

}  // namespace nocturo
