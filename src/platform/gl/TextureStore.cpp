#include "platform/gl/TextureStore.hpp"

#include <algorithm>

#include "core/Files.hpp"
#include "platform/Image.hpp"
#include "core/Log.hpp"

namespace nocturo {

TextureStore::TextureStore(std::string fileRoot) : fileRoot_(std::move(fileRoot)) {
  Image white{1, 1, {255, 255, 255, 255}};
  white_ = upload(white, false);
}

TextureStore::~TextureStore() {
  for (auto& [id, texture] : byId_) glDeleteTextures(1, &texture);
  for (auto& [path, texture] : files_)
    if (texture) glDeleteTextures(1, &texture);
  for (auto& [rgba, texture] : solids_) glDeleteTextures(1, &texture);
  glDeleteTextures(1, &white_);
}

GLuint TextureStore::solid(Color colour) {
  auto channel = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  uint8_t r = channel(colour.r), g = channel(colour.g), b = channel(colour.b), a = channel(colour.a);
  uint32_t key = (uint32_t{r} << 24) | (uint32_t{g} << 16) | (uint32_t{b} << 8) | a;
  auto [it, fresh] = solids_.try_emplace(key, 0);
  if (fresh) it->second = upload(Image{1, 1, {r, g, b, a}}, false);
  return it->second;
}

namespace {

// The next mipmap level: each pixel the mean of (up to) 2 × 2 of the level above. Made here
// because a software driver's own glGenerateMipmap takes a sixth of a second for the Earth's
// 2048 × 1024 map, more than the whole start-up should.
Image halved(const Image& in) {
  Image out{std::max(1, in.width / 2), std::max(1, in.height / 2), {}};
  out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
  for (int y = 0; y < out.height; ++y) {
    int y0 = std::min(2 * y, in.height - 1), y1 = std::min(2 * y + 1, in.height - 1);
    for (int x = 0; x < out.width; ++x) {
      int x0 = std::min(2 * x, in.width - 1), x1 = std::min(2 * x + 1, in.width - 1);
      auto at = [&](int px, int py, int c) { return in.rgba[(static_cast<size_t>(py) * in.width + px) * 4 + c]; };
      for (int c = 0; c < 4; ++c)
        out.rgba[(static_cast<size_t>(y) * out.width + x) * 4 + c] =
            static_cast<uint8_t>((at(x0, y0, c) + at(x1, y0, c) + at(x0, y1, c) + at(x1, y1, c) + 2) / 4);
    }
  }
  return out;
}

}  // namespace

GLuint TextureStore::upload(const Image& image, bool wrapAcross, GLuint reuse) {
  GLuint texture = reuse;
  if (!texture) glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  GLint level = 0;
  const Image* above = &image;
  Image mip;
  while (above->width > 1 || above->height > 1) {
    mip = halved(*above);
    glTexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA8, mip.width, mip.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, mip.rgba.data());
    above = &mip;
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
  // Mipmaps keep a globe from shimmering and a large picture shown small from aliasing.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Longitude wraps round a sphere; a UI picture must not bleed its far edge into this one.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapAcross ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  return texture;
}

void TextureStore::apply(const TextureCommand& command) {
  auto it = byId_.find(command.id);
  if (command.op == TextureCommand::Op::Destroy) {
    if (it == byId_.end()) return;
    glDeleteTextures(1, &it->second);
    byId_.erase(it);
    return;
  }
  const Image* image = command.image.get();
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  bool usable = image && image->width > 0 && image->height > 0 && image->width <= largest &&
                image->height <= largest &&
                image->rgba.size() == static_cast<size_t>(image->width) * image->height * 4;
  if (!usable) {
    Log::line("texture " + std::to_string(command.id) + ": no usable picture (empty, malformed or larger than " +
              std::to_string(largest) + " pixels a side)");
    return;
  }
  GLuint reuse = it == byId_.end() ? 0 : it->second;
  byId_[command.id] = upload(*image, false, reuse);
}

GLuint TextureStore::texture(TextureId id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? 0 : it->second;
}

GLuint TextureStore::file(const std::string& path) {
  if (auto it = files_.find(path); it != files_.end()) return it->second;
  GLuint texture = 0;
  auto bytes = Files::readText(fileRoot_ + path);
  if (!bytes) {
    Log::line("texture " + path + " is missing: drawing a flat colour");
  } else {
    auto image = decodeImage(std::vector<uint8_t>(bytes->begin(), bytes->end()));
    if (image) texture = upload(*image, true);
    else Log::line("texture " + path + ": " + image.error() + "; drawing a flat colour");
  }
  files_[path] = texture;
  return texture;
}

}  // namespace nocturo
