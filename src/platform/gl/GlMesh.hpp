#pragma once

#include "platform/gl/GlApi.hpp"
#include "platform/gl/MeshBuilder.hpp"

namespace nocturo {

// A mesh on the GPU: attribute 0 position, 1 normal, 2 texture coordinate.
class GlMesh {
 public:
  explicit GlMesh(const MeshData& data);
  ~GlMesh();
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;
  void draw() const;

 private:
  GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
  GLsizei count_ = 0;
};

}  // namespace nocturo
