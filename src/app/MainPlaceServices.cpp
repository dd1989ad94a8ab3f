// Main's calls into the place services (_getUsrLocation on the "Scripts" object): the
// time-zone offset of a place, the address of a GPS fix, the places of a typed name.
#include "app/Main.hpp"

namespace nocturo {

// The place services are not on the "Scripts" object yet. Each lookup ends at once having
// stored nothing, which is how a failed lookup ends: the callers go on with the stored
// offset, the GPS entry keeps offering the favourite, and a search adds no entries.
FrameTask Main::timeZoneLookup([[maybe_unused]] float lat, [[maybe_unused]] float lon) { co_return; }
FrameTask Main::addressLookup([[maybe_unused]] float lat, [[maybe_unused]] float lon) { co_return; }
FrameTask Main::cityLookup([[maybe_unused]] std::string name) { co_return; }

}  // namespace nocturo
