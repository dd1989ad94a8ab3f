#include "platform/gl/MeshBuilder.hpp"

#include <cmath>

namespace nocturo {

MeshData makeSphere(int longitudeSegments, int latitudeSegments) {
  constexpr float kPi = 3.14159265358979f;
  MeshData mesh;
  // A seam column of duplicated vertices lets u run 0..1 without wrapping back mid-triangle.
  for (int row = 0; row <= latitudeSegments; ++row) {
    float v = static_cast<float>(row) / latitudeSegments;
    float latitude = kPi / 2 - v * kPi;
    for (int col = 0; col <= longitudeSegments; ++col) {
      float u = static_cast<float>(col) / longitudeSegments;
      float longitude = u * 2 * kPi - kPi;
      float nx = std::cos(latitude) * std::cos(longitude);
      float ny = std::sin(latitude);
      float nz = std::cos(latitude) * std::sin(longitude);
      mesh.vertices.insert(mesh.vertices.end(), {0.5f * nx, 0.5f * ny, 0.5f * nz, nx, ny, nz, u, v});
    }
  }
  auto index = [&](int row, int col) { return static_cast<uint32_t>(row * (longitudeSegments + 1) + col); };
  for (int row = 0; row < latitudeSegments; ++row)
    for (int col = 0; col < longitudeSegments; ++col) {
      uint32_t a = index(row, col), b = index(row + 1, col), c = index(row + 1, col + 1), d = index(row, col + 1);
      mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
    }
  return mesh;
}

MeshData makeQuad() {
  MeshData mesh;
  mesh.vertices = {
      -0.5f, -0.5f, 0, 0, 0, -1, 0, 1,  //
      0.5f,  -0.5f, 0, 0, 0, -1, 1, 1,  //
      0.5f,  0.5f,  0, 0, 0, -1, 1, 0,  //
      -0.5f, 0.5f,  0, 0, 0, -1, 0, 0,  //
  };
  mesh.indices = {0, 1, 2, 0, 2, 3};
  return mesh;
}

}  // namespace nocturo
