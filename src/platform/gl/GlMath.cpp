#include "platform/gl/GlMath.hpp"

#include <cmath>

#include "platform/DrawList.hpp"

namespace nocturo {

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += at(row, k) * o.at(k, col);
      r.at(row, col) = sum;
    }
  return r;
}

Vector4 Mat4::operator*(const Vector4& v) const {
  float in[4] = {v.x, v.y, v.z, v.w};
  float out[4] = {0, 0, 0, 0};
  for (int row = 0; row < 4; ++row)
    for (int k = 0; k < 4; ++k) out[row] += at(row, k) * in[k];
  return {out[0], out[1], out[2], out[3]};
}

Mat4 Mat4::translation(Vector3 t) {
  Mat4 r;
  r.at(0, 3) = t.x;
  r.at(1, 3) = t.y;
  r.at(2, 3) = t.z;
  return r;
}

Mat4 Mat4::rotation(const Quaternion& q) {
  // Columns are the images of the unit axes, so the matrix agrees with Quaternion's own
  // vector rotation whatever the handedness convention.
  Vector3 axes[3] = {q * Vector3{1, 0, 0}, q * Vector3{0, 1, 0}, q * Vector3{0, 0, 1}};
  Mat4 r;
  for (int col = 0; col < 3; ++col) {
    r.at(0, col) = axes[col].x;
    r.at(1, col) = axes[col].y;
    r.at(2, col) = axes[col].z;
  }
  return r;
}

Mat4 Mat4::scaling(Vector3 s) {
  Mat4 r;
  r.at(0, 0) = s.x;
  r.at(1, 1) = s.y;
  r.at(2, 2) = s.z;
  return r;
}

Mat4 Mat4::model(const WorldTransform& t) {
  return translation(t.position) * rotation(t.rotation) * scaling(t.scale);
}

Mat4 Mat4::view(const WorldTransform& t) {
  Mat4 inverseRotation = rotation(t.rotation.inverse());
  Mat4 mirrorZ = scaling({1, 1, -1});
  return mirrorZ * inverseRotation * translation(-t.position);
}

Mat4 Mat4::perspective(float fovY, float aspect, float nearClip, float farClip, Vector2 shift) {
  constexpr float kDegrees = 3.14159265f / 180.0f;
  float f = 1.0f / std::tan(fovY * kDegrees / 2);
  Mat4 r;
  r.m.fill(0);
  r.at(0, 0) = f / aspect;
  r.at(1, 1) = f;
  r.at(2, 2) = (farClip + nearClip) / (nearClip - farClip);
  r.at(2, 3) = 2 * farClip * nearClip / (nearClip - farClip);
  r.at(3, 2) = -1;
  // Divided by w = −z: a point on the axis lands at the shift.
  r.at(0, 2) = -shift.x;
  r.at(1, 2) = -shift.y;
  return r;
}

Mat4 Mat4::ortho(float width, float height) {
  Mat4 r;
  r.at(0, 0) = 2 / width;
  r.at(1, 1) = 2 / height;
  r.at(2, 2) = -1;
  r.at(0, 3) = -1;
  r.at(1, 3) = -1;
  return r;
}

}  // namespace nocturo
