#include "platform/window/GlRenderer.hpp"

#include <epoxy/gl.h>

#include <algorithm>

#include "platform/Log.hpp"
#include "platform/window/TextLayout.hpp"
#include "platform/window/Utf8.hpp"

namespace nocturo {
namespace {

std::optional<FontFace> loadFont(const char* path) {
  auto font = FontFace::load(path);
  if (font) return std::move(*font);
  Log::line(font.error() + ": its text is not drawn");
  return std::nullopt;
}

}  // namespace

GlRenderer::GlRenderer()
    : text_(loadFont(FontFace::kTextPath)), icons_(loadFont(FontFace::kIconPath)), scene_(textures_) {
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
  for (const CameraDraw& camera : frame.cameras) scene_.drawCamera(camera, scaleX, scaleY);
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
