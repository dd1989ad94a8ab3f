/*
 * Reaches the engine through the owning object's scene, so object_ must be set first.
 */
#include "platform/Component.hpp"

#include "platform/Engine.hpp"

namespace nocturo {

Engine& Component::engine() const { return object_->scene().engine(); }

TaskHandle Component::startTask(FrameTask task) {
  return engine().tasks().start(std::move(task), object_);
}

}  // namespace nocturo
