#include "platform/Sketch.hpp"
#include "platform/cairo/CairoImage.hpp"
#include "platform/cairo/CairoSketch.hpp"

namespace nocturo {

Image drawSketch(int width, int height, const std::function<void(Sketch&)>& draw) {
  CairoImage picture(width, height);
  CairoSketch sketch(picture.context());
  draw(sketch);
  return picture.image();
}

}  // namespace nocturo
