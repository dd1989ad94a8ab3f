#include "platform/gl/FrameCapture.hpp"

#include <cstring>

#include "core/Files.hpp"
#include "platform/gl/GlApi.hpp"

namespace nocturo {

void FrameCapture::captureScreenshot(const std::string& path) {
  bool relative = !path.empty() && path.front() != '/';
  queue_.add(relative && !dataDirectory_.empty() ? Files::join(dataDirectory_, path) : path);
}

Image FrameCapture::readFramebuffer(int width, int height) {
  Image image{width, height, {}};
  image.rgba.resize(static_cast<size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // OpenGL's rows start at the bottom; a picture file's at the top.
  size_t stride = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> row(stride);
  for (int y = 0; y < height / 2; ++y) {
    uint8_t* top = image.rgba.data() + y * stride;
    uint8_t* bottom = image.rgba.data() + (height - 1 - y) * stride;
    std::memcpy(row.data(), top, stride);
    std::memcpy(top, bottom, stride);
    std::memcpy(bottom, row.data(), stride);
  }
  // The framebuffer's alpha is whatever blending left there; a screenshot is opaque.
  for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

void FrameCapture::writePending() {
  if (queue_.empty() || width_ <= 0 || height_ <= 0) return;
  queue_.writeAll(readFramebuffer(width_, height_));
}

}  // namespace nocturo
