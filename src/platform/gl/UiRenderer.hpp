#pragma once
#include <vector>

#include "platform/DrawList.hpp"
#include "platform/gl/GlApi.hpp"
#include "platform/gl/GlProgram.hpp"
#include "platform/gl/GlyphAtlas.hpp"

namespace nocturo {

class FontFace;
class TextureStore;

// Draws the 2D items of a draw list back to front: plain, textured and icon quads and text
// runs, each turned about its pivot and clipped to its rectangle. Consecutive items that
// share a texture and a clip go to the GPU in one call.
class UiRenderer {
 public:
  // Either font may be missing: text or icons are then left out (the back end has logged why).
  UiRenderer(TextureStore& textures, const FontFace* text, const FontFace* icons);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // width, height: the list's screen in its pixels; scale: drawable pixels per list pixel.
  void draw(const std::vector<UiDraw>& items, float width, float height, float scaleX, float scaleY);

 private:
  struct Vertex {
    float x, y, u, v, r, g, b, a;
  };
  struct Box {
    float left, bottom, right, top;
  };
  void drawQuad(const UiDraw& item);
  void drawIcon(const UiDraw& item, char32_t codepoint);
  void drawText(const UiDraw& item);
  void emit(const UiDraw& item, Box box, Box uv, GLuint texture);
  void use(GLuint texture, const ScreenRect& clip);
  void flush();

  TextureStore& textures_;
  GlyphAtlas atlas_;
  const FontFace* text_;
  const FontFace* icons_;
  GlProgram program_;
  GLuint vao_ = 0, vbo_ = 0;
  std::vector<Vertex> vertices_;
  GLuint batchTexture_ = 0;
  GLint batchClip_[4] = {0, 0, 0, 0};
  float scaleX_ = 1, scaleY_ = 1;
};

}  // namespace nocturo
