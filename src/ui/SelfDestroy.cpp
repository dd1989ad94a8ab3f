/*
 * Calls goTime on the parent's viewer before queuing the destruction; without a viewer the object
 * is still destroyed.
 */
#include "ui/SelfDestroy.hpp"

#include "platform/Scene.hpp"
#include "ui/DateViewer.hpp"

namespace nocturo {

void SelfDestroy::destroyMyself() {
  if (SceneObject* parent = gameObject().parent())
    if (auto* viewer = parent->getComponent<DateViewer>()) viewer->goTime();
  gameObject().scene().destroy(gameObject());
}

}  // namespace nocturo
