#pragma once
#include <string>

#include "map/offline/MapCanvas.hpp"
#include "map/offline/MapFrame.hpp"

namespace nocturo {

// The paper map's ground from GSHHG (see ShoreLines): land and water in two colours, drawn
// anti-aliased with Cairo's strokes over them the coastlines and lake shores, the major
// rivers and the national borders. Empty text when drawn; otherwise why not, and the canvas
// is left as it was.
std::string drawPhysicalMap(MapCanvas& canvas, const MapFrame& frame);

}  // namespace nocturo
