#pragma once
#include <string>
#include <unordered_map>

#include "platform/DrawList.hpp"
#include "platform/gl/GlApi.hpp"

namespace nocturo {

struct Image;

// The GPU copies of the pictures a frame refers to: those the draw list creates, updates and
// destroys by id, and the renderer's own picture files (the Earth and moon maps), loaded once
// on first use. A file that is missing or unreadable is logged once and reads as no texture,
// so the caller draws a flat colour instead.
class TextureStore {
 public:
  // fileRoot goes before every picture file's path: "" on a desktop, where the files are
  // where the system installed them; the browser's in-memory file system may hold them
  // under a folder of their own.
  explicit TextureStore(std::string fileRoot = "");
  ~TextureStore();
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;

  void apply(const TextureCommand& command);
  // 0 when the id is unknown.
  GLuint texture(TextureId id) const;
  // 0 when the file cannot be had.
  GLuint file(const std::string& path);
  // A 1 × 1 white texture: "no picture" for a shader that multiplies by one.
  GLuint white() const { return white_; }
  // A 1 × 1 texture of one colour, made once per colour.
  GLuint solid(Color colour);
  size_t size() const { return byId_.size(); }

  // Uploads RGBA rows top to bottom, with mipmaps; v = 0 samples the top row. wrapAcross
  // repeats the picture left to right (a map round a sphere); otherwise edges are clamped.
  static GLuint upload(const Image& image, bool wrapAcross, GLuint reuse = 0);

 private:
  std::unordered_map<TextureId, GLuint> byId_;
  std::unordered_map<std::string, GLuint> files_;  // 0: tried and failed
  std::unordered_map<uint32_t, GLuint> solids_;
  GLuint white_ = 0;
  std::string fileRoot_;
};

}  // namespace nocturo
