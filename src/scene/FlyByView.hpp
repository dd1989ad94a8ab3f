#pragma once
#include "platform/Component.hpp"

namespace nocturo {

class Main;
class SceneObject;

// The free fly-by view of its own, far from the app's sky: a camera rig (RotateCamera, and
// CameraZoom on its camera), a sun that the keys and the mouse turn (RotateSun), and the
// planets of MainGUI, which the right mouse button turns (RotateEarth), with MainGUI's
// overlay over them. Opening it hides the pages and stops the pages' keys and swipes (the
// arrow keys fly the camera instead of stepping the time); Escape, or close(), goes back.
// On the view's root, which stays active: the view itself is its child "World".
class FlyByView : public Component {
 public:
  SceneObject* world = nullptr;  // the view's objects, shown only while it is open
  SceneObject* pages = nullptr;  // the canvas of the pages, hidden while it is open
  Main* main = nullptr;

  void open();
  void close();
  bool isOpen() const { return open_; }
  void update() override;
  void onGUI(Gui& gui) override;

 private:
  bool open_ = false;
};

// Builds the view under a new root "FlyBy" and returns its component.
FlyByView& composeFlyByView(Engine& engine, SceneObject* pages, Main* main);

}  // namespace nocturo
