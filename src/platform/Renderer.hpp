#pragma once

namespace nocturo {

struct DrawList;

// The drawing half of a back end: replays a frame's draw list and looks up nothing in the
// scene. A back end's Backend::draw hands the list to its renderer, so the window's event
// pump and its GL renderer stay separate files.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void draw(const DrawList& frame) = 0;
};

}  // namespace nocturo
