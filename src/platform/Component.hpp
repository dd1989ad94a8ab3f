#pragma once

namespace nocturo {

class Engine;
class Gui;
class SceneObject;
class FrameTask;
class TaskHandle;

// Base of everything that sits on a scene object. The engine calls start() once before the
// component's first update, then update(), lateUpdate() and onGUI() every frame while the
// object is active in the hierarchy.
class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  virtual void start() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  // The overlay pass, after the frame's scene and canvases are in the draw list.
  virtual void onGUI(Gui& /*gui*/) {}
  virtual void onTriggerEnter2D(SceneObject& /*other*/) {}
  virtual void onTriggerExit2D(SceneObject& /*other*/) {}

  SceneObject& gameObject() const { return *object_; }
  Engine& engine() const;
  // Runs a frame task owned by this component's object: it ends when the object is destroyed.
  TaskHandle startTask(FrameTask task);

 private:
  friend class SceneObject;
  friend class Engine;
  SceneObject* object_ = nullptr;
  bool started_ = false;
};

}  // namespace nocturo
