/*
 * Keeps the scene's objects in creation order and removes them in two steps. destroy() only marks
 * an object, which lookups then skip; sweepDestroyed() later widens the marks to whole subtrees
 * and frees them. Pointers and references to an object stay good until that sweep, because each
 * object has its own allocation and growing the list does not move it.
 */
#include "platform/Scene.hpp"

#include <algorithm>
#include <unordered_set>

namespace nocturo {

Scene::~Scene() = default;

SceneObject& Scene::create(const std::string& name, SceneObject* parent) {
  objects_.push_back(std::make_unique<SceneObject>(*this, name));
  SceneObject& object = *objects_.back();
  if (parent) object.setParent(parent);
  return object;
}

SceneObject* Scene::find(const std::string& name) const {
  for (const auto& o : objects_)
    if (o->name() == name && !isDoomed(*o)) return o.get();
  return nullptr;
}

SceneObject* Scene::findWithTag(const std::string& tag) const {
  for (const auto& o : objects_)
    if (o->tag() == tag && !isDoomed(*o)) return o.get();
  return nullptr;
}

std::vector<SceneObject*> Scene::findAllWithTag(const std::string& tag) const {
  std::vector<SceneObject*> found;
  for (const auto& o : objects_)
    if (o->tag() == tag && !isDoomed(*o)) found.push_back(o.get());
  return found;
}

void Scene::registerTemplate(const std::string& name, Template make) {
  templates_[name] = std::move(make);
}

SceneObject* Scene::instantiate(const std::string& name, SceneObject* parent) {
  auto it = templates_.find(name);
  if (it == templates_.end()) return nullptr;
  return &it->second(*this, parent);
}

void Scene::destroy(SceneObject& object) {
  if (!isDoomed(object)) doomed_.push_back(&object);
}

// Knows only objects passed to destroy() themselves; a child of one is not doomed by this test,
// though the sweep takes it.
bool Scene::isDoomed(const SceneObject& object) const {
  return std::find(doomed_.begin(), doomed_.end(), &object) != doomed_.end();
}

void Scene::collect(SceneObject* object, std::vector<SceneObject*>& out) const {
  // A child may be doomed along with its parent, and must still be listed once.
  if (std::find(out.begin(), out.end(), object) != out.end()) return;
  out.push_back(object);
  for (SceneObject* child : object->children()) collect(child, out);
}

std::vector<SceneObject*> Scene::doomedObjects() const {
  std::vector<SceneObject*> all;
  for (SceneObject* o : doomed_) collect(o, all);
  return all;
}

void Scene::sweepDestroyed() {
  if (doomed_.empty()) return;
  std::vector<SceneObject*> all = doomedObjects();
  std::unordered_set<SceneObject*> gone(all.begin(), all.end());
  // The top of a removed subtree leaves a surviving parent here, or that parent would keep a
  // dangling child pointer. It must happen before the erase, while all objects still exist.
  for (SceneObject* o : all)
    if (o->parent() && !gone.contains(o->parent())) o->setParent(nullptr);
  std::erase_if(objects_, [&](const auto& o) { return gone.contains(o.get()); });
  doomed_.clear();
}

std::vector<Component*> Scene::activeComponents() const {
  std::vector<Component*> list;
  for (const auto& o : objects_) {
    // Doomed objects are not filtered out, so their components keep running until the sweep.
    if (!o->activeInHierarchy()) continue;
    for (const auto& c : o->components()) list.push_back(c.get());
  }
  return list;
}

}  // namespace nocturo
