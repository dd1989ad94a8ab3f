// nocturo-gazetteer DIR: writes the place data the browser build ships into DIR.
#include <cstdio>
#include <string>

#include "placeservices/embedded/system/ShippedPlacesWriter.hpp"

int main(int argc, char** argv) {
  if (argc != 2 || std::string(argv[1]).empty() || argv[1][0] == '-') {
    std::fprintf(stderr, "usage: nocturo-gazetteer DIR   (writes the gazetteer, folding and zone tables into DIR)\n");
    return 2;
  }
  auto written = nocturo::writeShippedPlaces(argv[1]);
  if (!written) {
    std::fprintf(stderr, "nocturo-gazetteer: %s\n", written.error().c_str());
    return 1;
  }
  for (const std::string& path : *written) std::printf("%s\n", path.c_str());
  return 0;
}
