#pragma once
#include <array>

#include "core/Quaternion.hpp"
#include "core/Vector.hpp"

namespace nocturo {

struct WorldTransform;

// 4×4 matrix in OpenGL's column-major layout (m[column * 4 + row]), as glUniformMatrix4fv
// takes it without transposing.
struct Mat4 {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  float& at(int row, int column) { return m[column * 4 + row]; }
  float at(int row, int column) const { return m[column * 4 + row]; }
  Mat4 operator*(const Mat4& o) const;
  Vector4 operator*(const Vector4& v) const;

  static Mat4 translation(Vector3 t);
  static Mat4 rotation(const Quaternion& q);
  static Mat4 scaling(Vector3 s);
  // Translation × rotation × scale: the object's local-to-world matrix.
  static Mat4 model(const WorldTransform& t);
  // World-to-camera of a camera placed by t, turned into OpenGL's eye space. The scene is
  // left-handed with the camera looking along +z; OpenGL's eye looks along −z, so the last
  // step mirrors z.
  static Mat4 view(const WorldTransform& t);
  // OpenGL perspective projection; fovY in degrees, aspect width / height.
  // shift: where the view's axis lands, in normalised device coordinates.
  static Mat4 perspective(float fovY, float aspect, float nearClip, float farClip, Vector2 shift = {});
  // Orthographic projection of the pixel rectangle [0, w] × [0, h] (y up) onto the viewport.
  static Mat4 ortho(float width, float height);
};

}  // namespace nocturo
