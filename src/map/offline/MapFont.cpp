#include "map/offline/MapFont.hpp"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace nocturo {
namespace {

const char* const kFontPaths[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/freefont/FreeSans.ttf",
};

// Code points of UTF-8 text; a malformed byte reads as U+FFFD.
std::vector<int> codepoints(const std::string& s) {
  std::vector<int> out;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + length > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    int cp = length == 1 ? c : c & (0x7F >> length);
    bool ok = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(s[i + k]);
      ok = ok && (next >> 6) == 2;
      cp = (cp << 6) | (next & 0x3F);
    }
    out.push_back(ok ? cp : 0xFFFD);
    i += ok ? length : 1;
  }
  return out;
}

}  // namespace

struct MapFont::Face {
  stbtt_fontinfo info;
};

MapFont::~MapFont() = default;

std::unique_ptr<MapFont> MapFont::load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  std::unique_ptr<MapFont> font(new MapFont());
  font->bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  font->face_ = std::make_unique<Face>();
  const int offset = stbtt_GetFontOffsetForIndex(font->bytes_.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&font->face_->info, font->bytes_.data(), offset)) return nullptr;
  return font;
}

const MapFont* MapFont::shared() {
  static const std::unique_ptr<MapFont> font = [] {
    for (const char* path : kFontPaths)
      if (auto f = load(path)) return f;
    return std::unique_ptr<MapFont>{};
  }();
  return font.get();
}

Coverage MapFont::render(const std::string& utf8, float pixelHeight, int* baseline) const {
  const stbtt_fontinfo& info = face_->info;
  const float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  const int base = static_cast<int>(std::ceil(ascent * scale));
  const int height = base + static_cast<int>(std::ceil(-descent * scale)) + 1;
  const std::vector<int> cps = codepoints(utf8);
  float width = 1;
  for (size_t i = 0; i < cps.size(); ++i) {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&info, cps[i], &advance, &bearing);
    width += advance * scale;
    if (i + 1 < cps.size()) width += scale * stbtt_GetCodepointKernAdvance(&info, cps[i], cps[i + 1]);
  }
  Coverage out{static_cast<int>(std::ceil(width)) + 1, height, {}};
  out.alpha.assign(static_cast<size_t>(out.width) * out.height, 0);
  float pen = 0;
  for (size_t i = 0; i < cps.size(); ++i) {
    int x0, y0, x1, y1;
    const float shift = pen - std::floor(pen);
    stbtt_GetCodepointBitmapBoxSubpixel(&info, cps[i], scale, scale, shift, 0, &x0, &y0, &x1, &y1);
    const int gw = x1 - x0, gh = y1 - y0;
    if (gw > 0 && gh > 0) {
      std::vector<unsigned char> glyph(static_cast<size_t>(gw) * gh);
      stbtt_MakeCodepointBitmapSubpixel(&info, glyph.data(), gw, gh, gw, scale, scale, shift, 0, cps[i]);
      for (int y = 0; y < gh; ++y)
        for (int x = 0; x < gw; ++x) {
          const int ox = static_cast<int>(std::floor(pen)) + x0 + x, oy = base + y0 + y;
          if (ox < 0 || oy < 0 || ox >= out.width || oy >= out.height) continue;
          uint8_t& a = out.alpha[static_cast<size_t>(oy) * out.width + ox];
          a = static_cast<uint8_t>(std::min(255, a + glyph[static_cast<size_t>(y) * gw + x]));
        }
    }
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&info, cps[i], &advance, &bearing);
    pen += advance * scale;
    if (i + 1 < cps.size()) pen += scale * stbtt_GetCodepointKernAdvance(&info, cps[i], cps[i + 1]);
  }
  if (baseline) *baseline = base;
  return out;
}

}  // namespace nocturo
