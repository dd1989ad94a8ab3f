#pragma once
#include <string>

namespace nocturo {

class StoredSettings;

// The place the last run applied, as the stored settings hold it: the picked city (or the
// default place while none was picked, as applying a place takes it) and the offset its
// local time was shown with.
struct StoredPlace {
  std::string address;
  float lat = 0;
  float lon = 0;
  float zisaSec = 0;
};

StoredPlace readStoredPlace(const StoredSettings& settings);
// From the store in a data directory; the defaults when there is none.
StoredPlace readStoredPlace(const std::string& dataDir);

}  // namespace nocturo
