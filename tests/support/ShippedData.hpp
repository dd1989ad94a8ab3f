#pragma once
#include <string>

namespace nocturo::testing {

// The checkout's data folder with the shipped coefficient files.
inline std::string shippedDataDir() { return NOCTURO_TEST_SOURCE_DATA; }
inline std::string shippedFile(int year) {
  return shippedDataDir() + "/datafile/loc_" + std::to_string(year) + ".csv";
}

}  // namespace nocturo::testing
