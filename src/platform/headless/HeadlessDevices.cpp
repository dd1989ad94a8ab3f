#include "platform/headless/HeadlessDevices.hpp"

#include <algorithm>

#include "platform/Image.hpp"
#include "platform/Log.hpp"
#include "platform/Render.hpp"
#include "platform/Scene.hpp"

namespace nocturo {
namespace {

Color screenColor(const Scene& scene) {
  for (const auto& o : scene.objects())
    if (o->activeInHierarchy())
      if (auto* camera = o->getComponent<Camera>()) return camera->backgroundColor;
  return Color::black();
}

uint8_t channel(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

void HeadlessCapture::afterDraw(const Scene& scene) {
  if (pending_.empty()) return;
  Color c = screenColor(scene);
  Image image{width_, height_, {}};
  image.rgba.resize(static_cast<size_t>(width_) * height_ * 4);
  for (size_t i = 0; i < image.rgba.size(); i += 4) {
    image.rgba[i] = channel(c.r);
    image.rgba[i + 1] = channel(c.g);
    image.rgba[i + 2] = channel(c.b);
    image.rgba[i + 3] = 255;
  }
  for (const std::string& path : pending_) {
    if (auto r = writePng(image, path); r) written_.push_back(path);
    else Log::line(r.error());
  }
  pending_.clear();
}

}  // namespace nocturo
