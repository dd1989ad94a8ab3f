/*
 * Links objects into a tree and converts between local and world poses. Only local values are
 * stored; world position and rotation are worked out on each call by walking up the parents, so a
 * change to a parent shows in its children at once. Parents hold plain pointers to their children,
 * while components are owned by their object.
 */
#include "platform/SceneObject.hpp"

#include <algorithm>

#include "platform/Scene.hpp"

namespace nocturo {

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

bool SceneObject::activeInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void SceneObject::setParent(SceneObject* parent, bool keepWorld) {
  // The world pose is read before the links change, since it depends on the old parent. Without
  // keepWorld the local values stay and the object moves with its new parent.
  Vector3 worldPosition = position();
  Quaternion worldRotation = rotation();
  if (parent_) parent_->detachChild(this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorld) {
    setPosition(worldPosition);
    setRotation(worldRotation);
  }
}

void SceneObject::detachChild(SceneObject* child) {
  // Leaves the child's own parent_ alone; setParent overwrites it right after.
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

void setLayerInChildren(SceneObject& object, int layer) {
  object.layer = layer;
  for (SceneObject* child : object.children()) setLayerInChildren(*child, layer);
}

SceneObject* SceneObject::findChild(const std::string& name) const {
  // Looks at direct children only, and the first match wins.
  for (SceneObject* child : children_)
    if (child->name() == name) return child;
  return nullptr;
}

Vector3 SceneObject::transformPoint(const Vector3& local) const {
  Vector3 scaled{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
  Vector3 inParent = localRotation * scaled + localPosition;
  return parent_ ? parent_->transformPoint(inParent) : inParent;
}

Vector3 SceneObject::position() const {
  // localPosition is already in the parent's space, so the object's own scale and rotation play no
  // part.
  return parent_ ? parent_->transformPoint(localPosition) : localPosition;
}

Quaternion SceneObject::rotation() const {
  return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void SceneObject::setPosition(const Vector3& world) {
  if (!parent_) {
    localPosition = world;
    return;
  }
  // Takes off the parent's position and rotation, then the scales up the chain. Under an unrotated
  // parent at x = 10 with scale 2, world x = 14 gives relative 4 and local 2. An axis with zero
  // scale gets 0 instead of a division by zero.
  Vector3 relative = parent_->rotation().inverse() * (world - parent_->position());
  Vector3 scale = parent_->localScale;
  for (const SceneObject* p = parent_->parent_; p; p = p->parent_)
    scale = {scale.x * p->localScale.x, scale.y * p->localScale.y, scale.z * p->localScale.z};
  localPosition = {scale.x != 0 ? relative.x / scale.x : 0, scale.y != 0 ? relative.y / scale.y : 0,
                   scale.z != 0 ? relative.z / scale.z : 0};
}

void SceneObject::setRotation(const Quaternion& world) {
  // Normalizing keeps rounding in the product from building up over repeated calls.
  localRotation = parent_ ? (parent_->rotation().inverse() * world).normalized() : world;
}

void SceneObject::attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  components_.push_back(std::move(component));
}

}  // namespace nocturo
