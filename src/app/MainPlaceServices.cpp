// Main's calls into the place services (_getUsrLocation on the "Scripts" object): the
// time-zone offset of a place, the address of a GPS fix, the places of a typed name. A scene
// without them goes on as after a failed lookup: with the stored values.
#include "app/Main.hpp"
#include "placeservices/_getUsrLocation.hpp"

namespace nocturo {

FrameTask Main::timeZoneLookup(float lat, float lon) {
  if (UsrLoc) co_await UsrLoc->getTimeZoon(lat, lon);
}

FrameTask Main::addressLookup(float lat, float lon) {
  if (UsrLoc) co_await UsrLoc->GetAddressFromGPS(lat, lon);
}

FrameTask Main::cityLookup(std::string name) {
  if (UsrLoc) co_await UsrLoc->getCoord(name);
}

}  // namespace nocturo
