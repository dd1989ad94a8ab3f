#pragma once
#include <string>
#include <vector>

#include "map/offline/Towns.hpp"

namespace nocturo {

class Gazetteer;
class WebClient;

// The gazetteer's towns inside a box.
std::vector<Town> townsIn(const Gazetteer& gazetteer, const GeoBox& box);

// Answers https://<host>/… of this web client in process: the static-map path with the
// offline map (towns of the shared gazetteer, the Earth picture when installed), every other
// path with the embedded place service. One responder, as the host is one.
void serveEmbeddedMaps(WebClient& web, const std::string& host);

}  // namespace nocturo
