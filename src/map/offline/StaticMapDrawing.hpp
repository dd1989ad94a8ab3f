#pragma once
#include <vector>

#include "map/offline/StaticMapRequest.hpp"
#include "map/offline/Towns.hpp"
#include "platform/Image.hpp"

namespace nocturo {

// Draws the offline map of a request: Web Mercator around the centre at the request's zoom,
// size × scale pixels, north up. The ground is the Earth picture (an equirectangular RGBA
// image: read as ocean and land for roadmap and terrain, shown as it is for satellite and
// hybrid) or, without one, a plain land tint; a faint graticule; the towns inside the frame as
// dots, the larger ones labelled; the place at the centre ringed in red; a scale bar, a north
// arrow and the gazetteer's credit.
Image drawStaticMap(const StaticMapRequest& request, const std::vector<Town>& towns, const Image* earthPicture);

// The box a request's frame covers, for asking the gazetteer.
GeoBox frameBox(const StaticMapRequest& request);

}  // namespace nocturo
