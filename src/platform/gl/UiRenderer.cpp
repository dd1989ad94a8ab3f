#include "platform/gl/UiRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "core/Log.hpp"
#include "platform/gl/FontFace.hpp"
#include "platform/gl/GlMath.hpp"
#include "platform/gl/IconTable.hpp"
#include "platform/gl/ShaderSources.hpp"
#include "platform/gl/TextLayout.hpp"
#include "platform/gl/TextureStore.hpp"

namespace nocturo {
namespace {

constexpr int kTextSlot = 0;
constexpr int kIconSlot = 1;

}  // namespace

UiRenderer::UiRenderer(TextureStore& textures, const FontFace* text, const FontFace* icons)
    : textures_(textures), text_(text), icons_(icons) {
  ShaderSource source = uiShader();
  auto program = GlProgram::build(source, "ui");
  if (program) program_ = std::move(*program);
  else Log::line(program.error());
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  constexpr GLsizei kStride = sizeof(Vertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(2 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(4 * sizeof(float)));
  glBindVertexArray(0);
}

UiRenderer::~UiRenderer() {
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void UiRenderer::draw(const std::vector<UiDraw>& items, float width, float height, float scaleX, float scaleY) {
  if (!program_.id() || width <= 0 || height <= 0) return;
  scaleX_ = scaleX;
  scaleY_ = scaleY;
  atlas_.beginFrame();
  glUseProgram(program_.id());
  glUniformMatrix4fv(program_.location("uProjection"), 1, GL_FALSE, Mat4::ortho(width, height).m.data());
  glViewport(0, 0, static_cast<GLsizei>(std::lround(width * scaleX)), static_cast<GLsizei>(std::lround(height * scaleY)));
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  batchTexture_ = 0;
  for (const UiDraw& item : items) {
    if (item.clip.width <= 0 || item.clip.height <= 0) continue;  // clipped away entirely
    if (item.kind == UiDraw::Kind::Text) drawText(item);
    else drawQuad(item);
  }
  flush();
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
}

void UiRenderer::drawQuad(const UiDraw& item) {
  const ScreenRect& r = item.rect;
  Box box{r.x, r.y, r.x + r.width, r.y + r.height};
  if (item.texture != 0) {
    GLuint t = textures_.texture(item.texture);
    if (t) {
      emit(item, box, {0, 1, 1, 0}, t);
      return;
    }
  }
  if (!item.sprite.empty()) {
    if (char32_t cp = iconCodepoint(item.sprite); cp && icons_) {
      drawIcon(item, cp);
      return;
    }
  }
  emit(item, box, {0, 1, 1, 0}, textures_.white());
}

void UiRenderer::drawIcon(const UiDraw& item, char32_t codepoint) {
  const ScreenRect& r = item.rect;
  int size = static_cast<int>(std::lround(std::min(r.width, r.height)));
  if (size <= 0) return;
  const GlyphAtlas::Entry& g = atlas_.glyph(kIconSlot, *icons_, icons_->glyph(codepoint), size);
  if (g.empty()) return;
  // The glyph's ink, centred in the rectangle on whole pixels.
  float x = std::round(r.x + (r.width - (g.right - g.left)) / 2 - g.left);
  float y = std::round(r.y + (r.height - (g.top - g.bottom)) / 2 - g.bottom);
  emit(item, {x + g.left, y + g.bottom, x + g.right, y + g.top}, {g.u0, g.v1, g.u1, g.v0}, atlas_.texture());
}

void UiRenderer::drawText(const UiDraw& item) {
  if (!text_ || item.text.empty()) return;
  for (const PlacedGlyph& p : layoutText(*text_, item.text, item.fontSize, item.rect, item.align)) {
    const GlyphAtlas::Entry& g = atlas_.glyph(kTextSlot, *text_, p.glyph, item.fontSize);
    if (g.empty()) continue;
    emit(item, {p.penX + g.left, p.baseline + g.bottom, p.penX + g.right, p.baseline + g.top},
         {g.u0, g.v1, g.u1, g.v0}, atlas_.texture());
  }
}

// uv: left, bottom, right, top texture coordinates (v = 0 is the picture's top row).
void UiRenderer::emit(const UiDraw& item, Box box, Box uv, GLuint texture) {
  use(texture, item.clip);
  float px = item.rect.x + item.pivot.x * item.rect.width;
  float py = item.rect.y + item.pivot.y * item.rect.height;
  float a = item.rotationDegrees * 3.14159265f / 180.0f;
  float c = std::cos(a), s = std::sin(a);
  auto corner = [&](float x, float y, float u, float v) {
    float dx = x - px, dy = y - py;
    const Color& k = item.color;
    return Vertex{px + dx * c - dy * s, py + dx * s + dy * c, u, v, k.r, k.g, k.b, k.a};
  };
  Vertex lb = corner(box.left, box.bottom, uv.left, uv.bottom);
  Vertex rb = corner(box.right, box.bottom, uv.right, uv.bottom);
  Vertex rt = corner(box.right, box.top, uv.right, uv.top);
  Vertex lt = corner(box.left, box.top, uv.left, uv.top);
  vertices_.insert(vertices_.end(), {lb, rb, rt, lb, rt, lt});
}

void UiRenderer::use(GLuint texture, const ScreenRect& clip) {
  GLint x = static_cast<GLint>(std::floor(clip.x * scaleX_));
  GLint y = static_cast<GLint>(std::floor(clip.y * scaleY_));
  GLint w = static_cast<GLint>(std::ceil((clip.x + clip.width) * scaleX_)) - x;
  GLint h = static_cast<GLint>(std::ceil((clip.y + clip.height) * scaleY_)) - y;
  bool sameClip = batchClip_[0] == x && batchClip_[1] == y && batchClip_[2] == w && batchClip_[3] == h;
  if (texture == batchTexture_ && sameClip) return;
  flush();
  batchTexture_ = texture;
  batchClip_[0] = x, batchClip_[1] = y, batchClip_[2] = w, batchClip_[3] = h;
}

void UiRenderer::flush() {
  if (vertices_.empty()) return;
  glScissor(batchClip_[0], batchClip_[1], batchClip_[2], batchClip_[3]);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, batchTexture_);
  glUniform1f(program_.location("uCoverage"), batchTexture_ == atlas_.texture() ? 1.0f : 0.0f);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // A fresh buffer each time: the driver need not wait for the previous batch to be drawn.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  glBindVertexArray(0);
  vertices_.clear();
}

}  // namespace nocturo
