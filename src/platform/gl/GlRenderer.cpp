#include "platform/gl/GlRenderer.hpp"

#include <algorithm>

#include "core/Log.hpp"
#include "platform/gl/GlApi.hpp"
#include "platform/gl/TextLayout.hpp"
#include "platform/gl/Utf8.hpp"

namespace nocturo {
namespace {

std::optional<FontFace> loadFont(const std::string& path) {
  auto font = FontFace::load(path);
  if (font) return std::move(*font);
  Log::line(font.error() + ": its text is not drawn");
  return std::nullopt;
}

bool inside(const ScreenRect& inner, const ScreenRect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

// Every camera clears its whole viewport before it draws, so one whose viewport a later
// camera's holds leaves nothing on screen: a full-screen camera over another is common.
bool hiddenByLater(const std::vector<CameraDraw>& cameras, size_t index) {
  for (size_t later = index + 1; later < cameras.size(); ++later)
    if (inside(cameras[index].viewport, cameras[later].viewport)) return true;
  return false;
}

}  // namespace

GlRenderer::GlRenderer(const std::string& fileRoot)
    : text_(loadFont(fileRoot + FontFace::kTextPath)),
      icons_(loadFont(fileRoot + FontFace::kIconPath)),
      textures_(fileRoot),
      scene_(textures_, fileRoot) {
  ui_ = std::make_unique<UiRenderer>(textures_, textFont(), icons_ ? &*icons_ : nullptr);
}

void GlRenderer::draw(const DrawList& frame, int drawableWidth, int drawableHeight) {
  for (const TextureCommand& c : frame.textures) textures_.apply(c);
  // Where no camera draws, the screen is black.
  glViewport(0, 0, drawableWidth, drawableHeight);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  float width = static_cast<float>(frame.screenWidth > 0 ? frame.screenWidth : drawableWidth);
  float height = static_cast<float>(frame.screenHeight > 0 ? frame.screenHeight : drawableHeight);
  float scaleX = static_cast<float>(drawableWidth) / width;
  float scaleY = static_cast<float>(drawableHeight) / height;
  for (size_t i = 0; i < frame.cameras.size(); ++i)
    if (!hiddenByLater(frame.cameras, i)) scene_.drawCamera(frame.cameras[i], scaleX, scaleY);
  ui_->draw(frame.ui, width, height, scaleX, scaleY);
  glViewport(0, 0, drawableWidth, drawableHeight);
  glUseProgram(0);
  // One line for the first fault, not one a frame: the frame still shows what did draw.
  if (GLenum error = glGetError(); error != GL_NO_ERROR && !reportedError_) {
    reportedError_ = true;
    Log::line("OpenGL error " + std::to_string(error) + " while drawing a frame");
  }
}

TextExtent FontTextMetrics::measure(std::string_view utf8, int fontSize) const {
  if (font_) return measureText(*font_, utf8, fontSize);
  // Without a font: DejaVu Sans's average advance and line height, near enough for layout.
  float lines = 1 + static_cast<float>(std::count(utf8.begin(), utf8.end(), '\n'));
  return {0.55f * static_cast<float>(fontSize) * static_cast<float>(decodeUtf8(utf8).size()),
          1.16f * static_cast<float>(fontSize) * lines};
}

}  // namespace nocturo
