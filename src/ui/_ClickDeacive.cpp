/*
 * Deactivates the object that carries it, without destroying it.
 */
#include "ui/_ClickDeacive.hpp"

#include "platform/SceneObject.hpp"

namespace nocturo {

void _ClickDeacive::Deactvie() { gameObject().setActive(false); }

}  // namespace nocturo
