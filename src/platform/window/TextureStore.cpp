#include "platform/window/TextureStore.hpp"

#include <algorithm>

#include "platform/Files.hpp"
#include "platform/Image.hpp"
#include "platform/Log.hpp"

namespace nocturo {

TextureStore::TextureStore() {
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
  // Clamps first, then adds a half so the cast rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
  auto channel = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  uint8_t r = channel(colour.r), g = channel(colour.g), b = channel(colour.b), a = channel(colour.a);
  // The key is built from the rounded bytes, so colours that differ by less than a step share a
  // texture. Opaque red packs to 0xFF0000FF.
  uint32_t key = (uint32_t{r} << 24) | (uint32_t{g} << 16) | (uint32_t{b} << 8) | a;
  auto [it, fresh] = solids_.try_emplace(key, 0);
  if (fresh) it->second = upload(Image{1, 1, {r, g, b, a}}, false);
  return it->second;
}

GLuint TextureStore::upload(const Image& image, bool wrapAcross, GLuint reuse) {
  GLuint texture = reuse;
  if (!texture) glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // Mipmaps keep a globe from shimmering and a large picture shown small from aliasing.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Longitude wraps round a sphere; a UI picture must not bleed its far edge into this one.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapAcross ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenerateMipmap(GL_TEXTURE_2D);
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
  bool usable = image && image->width > 0 && image->height > 0 &&
                image->rgba.size() == static_cast<size_t>(image->width) * image->height * 4;
  if (!usable) {
    Log::line("texture " + std::to_string(command.id) + ": no usable picture");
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
  auto bytes = Files::readText(path);
  if (!bytes) {
    Log::line("texture " + path + " is missing: drawing a flat colour");
  } else {
    auto image = decodeImage(std::vector<uint8_t>(bytes->begin(), bytes->end()));
    if (image) texture = upload(*image, true);
    else Log::line("texture " + path + ": " + image.error() + "; drawing a flat colour");
  }
  // Failures are stored as 0 too, so a bad path is neither read nor logged again on later calls.
  files_[path] = texture;
  return texture;
}

}  // namespace nocturo
