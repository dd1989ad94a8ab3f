#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Component.hpp"
#include "core/Quaternion.hpp"
#include "core/Vector.hpp"

namespace nocturo {

class Scene;

// A node of the scene: name, tag, show/hide flag, transform, children and components.
class SceneObject {
 public:
  SceneObject(Scene& scene, std::string name);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  Scene& scene() const { return scene_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }

  // The render layer, 0..31: a camera draws the object's meshes only when the
  // layer's bit is in its culling mask. Children keep their own (see setLayerInChildren).
  int layer = 0;

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void setActive(bool active) { active_ = active; }

  // Transform. Local values are relative to the parent; world values are derived on demand.
  Vector3 localPosition{};
  Quaternion localRotation{};
  Vector3 localScale{1, 1, 1};

  SceneObject* parent() const { return parent_; }
  // keepWorld keeps the world position and rotation across the change of parent.
  void setParent(SceneObject* parent, bool keepWorld = false);
  const std::vector<SceneObject*>& children() const { return children_; }
  // Direct child by name.
  SceneObject* findChild(const std::string& name) const;

  Vector3 position() const;
  Quaternion rotation() const;
  void setPosition(const Vector3& world);
  void setRotation(const Quaternion& world);
  Vector3 localEulerAngles() const { return localRotation.eulerAngles(); }
  void setLocalEulerAngles(const Vector3& degrees) { localRotation = Quaternion::euler(degrees); }
  // World point of a point given in this object's local frame.
  Vector3 transformPoint(const Vector3& local) const;

  template <typename T, typename... Args>
  T& addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    attach(std::move(component));
    return ref;
  }
  template <typename T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (auto* match = dynamic_cast<T*>(c.get())) return match;
    return nullptr;
  }
  template <typename T>
  T* getComponentInChildren() const {
    if (T* own = getComponent<T>()) return own;
    for (SceneObject* child : children_)
      if (T* found = child->getComponentInChildren<T>()) return found;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  void attach(std::unique_ptr<Component> component);
  void detachChild(SceneObject* child);

  Scene& scene_;
  std::string name_;
  std::string tag_;
  bool active_ = true;
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// Gives the object and everything under it the layer, as composing a part of the scene
// that one camera alone shows does.
void setLayerInChildren(SceneObject& object, int layer);

}  // namespace nocturo
