#include "platform/gl/FontFace.hpp"

#include <stb_truetype.h>

#include <vector>

#include "core/Files.hpp"

namespace nocturo {

// stb_truetype keeps a pointer into the font's bytes: both live here, at a fixed address.
struct FontFace::Data {
  std::string bytes;
  stbtt_fontinfo info{};
  int ascent = 0, descent = 0, lineGap = 0;
};

FontFace::FontFace(std::unique_ptr<Data> data) : data_(std::move(data)) {}
FontFace::FontFace(FontFace&&) noexcept = default;
FontFace& FontFace::operator=(FontFace&&) noexcept = default;
FontFace::~FontFace() = default;

Result<FontFace> FontFace::load(const std::string& path) {
  auto bytes = Files::readText(path);
  if (!bytes) return Error{"font " + path + " is missing"};
  auto data = std::make_unique<Data>();
  data->bytes = std::move(*bytes);
  const auto* raw = reinterpret_cast<const unsigned char*>(data->bytes.data());
  int offset = stbtt_GetFontOffsetForIndex(raw, 0);
  if (offset < 0 || !stbtt_InitFont(&data->info, raw, offset)) return Error{"font " + path + " cannot be read"};
  stbtt_GetFontVMetrics(&data->info, &data->ascent, &data->descent, &data->lineGap);
  return FontFace(std::move(data));
}

float FontFace::scale(int pixelSize) const { return stbtt_ScaleForMappingEmToPixels(&data_->info, static_cast<float>(pixelSize)); }
int FontFace::glyph(char32_t codepoint) const { return stbtt_FindGlyphIndex(&data_->info, static_cast<int>(codepoint)); }

float FontFace::advance(int glyph, int pixelSize) const {
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&data_->info, glyph, &advance, &bearing);
  return static_cast<float>(advance) * scale(pixelSize);
}

float FontFace::kerning(int left, int right, int pixelSize) const {
  return static_cast<float>(stbtt_GetGlyphKernAdvance(&data_->info, left, right)) * scale(pixelSize);
}

float FontFace::ascent(int pixelSize) const { return static_cast<float>(data_->ascent) * scale(pixelSize); }
float FontFace::descent(int pixelSize) const { return static_cast<float>(-data_->descent) * scale(pixelSize); }

float FontFace::lineHeight(int pixelSize) const {
  return static_cast<float>(data_->ascent - data_->descent + data_->lineGap) * scale(pixelSize);
}

const stbtt_fontinfo& FontFace::info() const { return data_->info; }

}  // namespace nocturo
