#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/DrawList.hpp"

namespace nocturo {

struct Image;

// Which pictures the renderer must hold, frame by frame. A slot is a place that shows a
// picture (a raw image component, a material's texture parameter); the first frame a slot
// shows a picture creates its texture, a new picture in the same slot updates it, and a slot
// not shown in a frame destroys it. The registry keeps every picture it handed out alive until
// its texture is destroyed, so the renderer never reads freed pixels.
class TextureRegistry {
 public:
  void beginFrame(std::vector<TextureCommand>& commands);
  // The texture that shows `image` in this slot this frame; 0 for no image.
  TextureId use(const void* holder, const std::string& key, const std::shared_ptr<const Image>& image);
  // Destroys the textures of slots not used since beginFrame.
  void endFrame();
  size_t live() const { return slots_.size(); }

 private:
  struct Slot {
    TextureId id = 0;
    std::shared_ptr<const Image> image;
    bool used = false;
  };
  std::map<std::pair<const void*, std::string>, Slot> slots_;
  std::vector<TextureCommand>* commands_ = nullptr;
  TextureId next_ = 1;
};

}  // namespace nocturo
