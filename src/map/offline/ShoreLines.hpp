#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Result.hpp"

namespace nocturo {

// A polyline in geographic degrees: longitude, latitude pairs.
struct GeoLine {
  std::vector<double> lon, lat;
};

// Land (1) and water (0) on a geographic grid of nodes from west to east and north to south,
// lakes counted as water and islands in lakes as land.
struct LandMask {
  int columns = 0, rows = 0;
  double west = 0, east = 0, south = 0, north = 0;
  std::vector<uint8_t> land;
  // Land fraction at a place, bilinear between the nodes (0 outside the grid).
  float at(double lon, double lat) const;
};

// What the offline map draws of the physical world inside a region.
struct ShoreData {
  LandMask mask;
  std::vector<GeoLine> shores;   // coastlines and lake shores
  std::vector<GeoLine> rivers;   // permanent major rivers
  std::vector<GeoLine> borders;  // national boundaries
};

// The GSHHG shorelines, rivers and borders of a region (degrees; east may exceed 180 for a
// region across the antimeridian), read through GMT's library from Debian's gmt-gshhg
// packages. resolution is GSHHG's letter: 'c', 'l', 'i' or 'h'. The mask has the given number
// of nodes across. Calls are serialised: GMT's library keeps state of its own. The first call
// opens that library (gmtLibrary); when it cannot be opened, why is this call's error.
Result<ShoreData> readShores(double west, double east, double south, double north, char resolution, int maskColumns,
                             int maskRows);

// GSHHG's resolution for a map scale: the finest whose detail the scale can still show.
char shoreResolution(double metresPerPixel);

// The data's credit, for the map's corner.
inline constexpr const char* kShoreCredit = "Shorelines: GSHHG (LGPL)";

}  // namespace nocturo
