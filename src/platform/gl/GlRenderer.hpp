#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/Backend.hpp"
#include "platform/DrawList.hpp"
#include "platform/gl/FontFace.hpp"
#include "platform/gl/SceneRenderer.hpp"
#include "platform/gl/TextureStore.hpp"
#include "platform/gl/UiRenderer.hpp"

namespace nocturo {

// Replays a draw list into the current GL context's framebuffer: texture commands first,
// then every camera in order, then the 2D items on top. Nothing in it knows a page or a
// component; it draws whatever the list holds.
class GlRenderer {
 public:
  // The fonts, pictures and star catalogue are read from fileRoot + their installed paths
  // (TextureStore.hpp): "" on a desktop.
  explicit GlRenderer(const std::string& fileRoot = "");
  void draw(const DrawList& frame, int drawableWidth, int drawableHeight);
  const FontFace* textFont() const { return text_ ? &*text_ : nullptr; }

 private:
  std::optional<FontFace> text_;
  std::optional<FontFace> icons_;
  TextureStore textures_;
  SceneRenderer scene_;
  std::unique_ptr<UiRenderer> ui_;
  bool reportedError_ = false;
};

// Text metrics of the back end's font, for layout; an estimate when the font is missing.
class FontTextMetrics final : public TextMetrics {
 public:
  explicit FontTextMetrics(const FontFace* font) : font_(font) {}
  TextExtent measure(std::string_view utf8, int fontSize) const override;

 private:
  const FontFace* font_;
};

}  // namespace nocturo
