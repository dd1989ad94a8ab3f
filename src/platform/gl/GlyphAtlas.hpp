#pragma once
#include <cstdint>
#include <unordered_map>

#include "platform/gl/GlApi.hpp"

namespace nocturo {

class FontFace;

// Rasterised glyphs of any font and size, packed in rows into one single-channel texture:
// the glyph's coverage in the red channel, which the UI shader reads as white with that
// alpha (WebGL2 cannot swizzle a texture's channels). When the texture is full, glyphs
// not yet in it come back empty for the rest of the frame and the atlas starts afresh at
// the next one.
class GlyphAtlas {
 public:
  struct Entry {
    // Bitmap box relative to the pen on the baseline, pixels, y up; texture coordinates.
    float left = 0, top = 0, right = 0, bottom = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    bool empty() const { return right <= left; }
  };

  explicit GlyphAtlas(int size = 2048);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // Call once a frame before the first glyph.
  void beginFrame();
  // fontSlot tells the fonts apart (each font keeps one slot for the atlas's life).
  const Entry& glyph(int fontSlot, const FontFace& font, int glyphIndex, int pixelSize);
  GLuint texture() const { return texture_; }
  size_t count() const { return entries_.size(); }

 private:
  void clear();

  int size_;
  GLuint texture_ = 0;
  std::unordered_map<uint64_t, Entry> entries_;
  int cursorX_ = 1, cursorY_ = 1, rowHeight_ = 0;
  bool full_ = false;
};

}  // namespace nocturo
