#pragma once
#include <memory>
#include <string>

#include "core/Result.hpp"

struct stbtt_fontinfo;

namespace nocturo {

// A TrueType font read with stb_truetype. Sizes are pixels per em, the way a label's font
// size is meant; positions are in pixels.
class FontFace {
 public:
  static Result<FontFace> load(const std::string& path);
  FontFace(FontFace&&) noexcept;
  FontFace& operator=(FontFace&&) noexcept;
  ~FontFace();

  float scale(int pixelSize) const;                // font units → pixels
  int glyph(char32_t codepoint) const;              // 0 (the missing-glyph box) when absent
  float advance(int glyph, int pixelSize) const;
  float kerning(int left, int right, int pixelSize) const;
  float ascent(int pixelSize) const;                // above the baseline, positive
  float descent(int pixelSize) const;               // below the baseline, positive
  float lineHeight(int pixelSize) const;            // baseline to baseline
  const stbtt_fontinfo& info() const;

  static constexpr const char* kTextPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kIconPath =
      "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";

 private:
  struct Data;
  explicit FontFace(std::unique_ptr<Data> data);
  std::unique_ptr<Data> data_;
};

}  // namespace nocturo
