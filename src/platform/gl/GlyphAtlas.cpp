#include "platform/gl/GlyphAtlas.hpp"

#include <stb_truetype.h>

#include <algorithm>
#include <vector>

#include "platform/gl/FontFace.hpp"

namespace nocturo {
namespace {

constexpr int kPadding = 1;  // keeps linear filtering from reading a neighbour

uint64_t keyOf(int fontSlot, int glyph, int size) {
  return (static_cast<uint64_t>(fontSlot & 0xFF) << 48) | (static_cast<uint64_t>(size & 0xFFFF) << 32) |
         static_cast<uint32_t>(glyph);
}

}  // namespace

GlyphAtlas::GlyphAtlas(int size) : size_(size) {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  clear();
}

GlyphAtlas::~GlyphAtlas() { glDeleteTextures(1, &texture_); }

void GlyphAtlas::clear() {
  std::vector<uint8_t> zeros(static_cast<size_t>(size_) * size_, 0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size_, size_, 0, GL_RED, GL_UNSIGNED_BYTE, zeros.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  entries_.clear();
  cursorX_ = cursorY_ = kPadding;
  rowHeight_ = 0;
  full_ = false;
}

void GlyphAtlas::beginFrame() {
  if (full_) clear();
}

const GlyphAtlas::Entry& GlyphAtlas::glyph(int fontSlot, const FontFace& font, int glyphIndex, int pixelSize) {
  static const Entry kNone{};
  uint64_t key = keyOf(fontSlot, glyphIndex, pixelSize);
  if (auto it = entries_.find(key); it != entries_.end()) return it->second;
  if (full_) return kNone;
  float scale = font.scale(pixelSize);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&font.info(), glyphIndex, scale, scale, &x0, &y0, &x1, &y1);
  int w = x1 - x0, h = y1 - y0;
  if (w <= 0 || h <= 0) return entries_[key] = Entry{};  // a space: nothing to draw
  if (w + 2 * kPadding > size_ || h + 2 * kPadding > size_) return entries_[key] = Entry{};
  if (cursorX_ + w + kPadding > size_) {
    cursorX_ = kPadding;
    cursorY_ += rowHeight_ + kPadding;
    rowHeight_ = 0;
  }
  if (cursorY_ + h + kPadding > size_) {
    full_ = true;
    return kNone;
  }
  std::vector<uint8_t> bitmap(static_cast<size_t>(w) * h);
  stbtt_MakeGlyphBitmap(&font.info(), bitmap.data(), w, h, w, scale, scale, glyphIndex);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, cursorX_, cursorY_, w, h, GL_RED, GL_UNSIGNED_BYTE, bitmap.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  float inv = 1.0f / static_cast<float>(size_);
  // stb's box is y down from the baseline; the screen's y is up.
  Entry e{static_cast<float>(x0), static_cast<float>(-y0), static_cast<float>(x1), static_cast<float>(-y1),
          static_cast<float>(cursorX_) * inv, static_cast<float>(cursorY_) * inv,
          static_cast<float>(cursorX_ + w) * inv, static_cast<float>(cursorY_ + h) * inv};
  cursorX_ += w + kPadding;
  rowHeight_ = std::max(rowHeight_, h);
  return entries_[key] = e;
}

}  // namespace nocturo
