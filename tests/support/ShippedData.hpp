#pragma once
#include <cstdlib>
#include <string>

namespace nocturo::testing {

// The checkout's data folder with the shipped coefficient files.
inline std::string shippedDataDir() {
  const char* dir = std::getenv("NOCTURO_TEST_DATA");
  return dir ? dir : "data";
}
inline std::string shippedFile(int year) {
  return shippedDataDir() + "/datafile/loc_" + std::to_string(year) + ".csv";
}

}  // namespace nocturo::testing
