#include "map/_Map.hpp"

namespace nocturo {

// The globe, the map camera and the compass are not in the scene yet: opening, leaving and
// turning have nothing to act on.
void _Map::initPage() {}
void _Map::leavePage() {}
void _Map::set_Earth_and_Cameras_pos() {}

}  // namespace nocturo
