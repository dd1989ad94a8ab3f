#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/SceneObject.hpp"

namespace nocturo {

class Engine;

// Owns every scene object. Destroy takes effect at the end of the frame, so an object stays
// usable for the rest of the frame in which it was doomed.
class Scene {
 public:
  using Template = std::function<SceneObject&(Scene&, SceneObject* parent)>;

  explicit Scene(Engine& engine) : engine_(engine) {}
  ~Scene();

  Engine& engine() const { return engine_; }
  SceneObject& create(const std::string& name, SceneObject* parent = nullptr);

  // Lookups see shown and hidden objects alike, in creation order.
  SceneObject* find(const std::string& name) const;
  SceneObject* findWithTag(const std::string& tag) const;
  std::vector<SceneObject*> findAllWithTag(const std::string& tag) const;

  // Stored templates, such as "Prefabs/cityname".
  void registerTemplate(const std::string& name, Template make);
  SceneObject* instantiate(const std::string& name, SceneObject* parent = nullptr);

  void destroy(SceneObject& object);
  bool isDoomed(const SceneObject& object) const;
  // Objects of the end-of-frame sweep, children included; the engine cancels their tasks and
  // tweens before calling sweepDestroyed().
  std::vector<SceneObject*> doomedObjects() const;
  void sweepDestroyed();

  const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }
  // Snapshot of the components of active objects, taken once per frame phase.
  std::vector<Component*> activeComponents() const;

 private:
  void collect(SceneObject* object, std::vector<SceneObject*>& out) const;

  Engine& engine_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<SceneObject*> doomed_;
  std::map<std::string, Template> templates_;
};

}  // namespace nocturo
