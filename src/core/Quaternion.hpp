#pragma once
#include "core/Vector.hpp"

namespace nocturo {

// Unit quaternion for scene rotations. Euler angles are degrees applied z, then x, then y
// (q = qy * qx * qz); a positive angle about y turns +z toward +x.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  static Quaternion identity() { return {}; }
  static Quaternion angleAxis(float degrees, const Vector3& axis);
  static Quaternion euler(const Vector3& degrees);
  static Quaternion euler(float x, float y, float z) { return euler(Vector3{x, y, z}); }
  // Rotation whose +z points along forward and whose +y leans toward up.
  static Quaternion lookRotation(const Vector3& forward, const Vector3& up = {0, 1, 0});

  // Euler angles in degrees, each in [0, 360).
  Vector3 eulerAngles() const;
  Quaternion operator*(const Quaternion& o) const;
  Vector3 operator*(const Vector3& v) const;
  Quaternion inverse() const { return {-x, -y, -z, w}; }
  Quaternion normalized() const;
  friend bool operator==(const Quaternion&, const Quaternion&) = default;
};

float dot(const Quaternion& a, const Quaternion& b);
// Spherical interpolation along the shorter arc; t is clamped to [0, 1].
Quaternion slerp(const Quaternion& a, const Quaternion& b, float t);
// Angle in degrees between two rotations.
float angleBetween(const Quaternion& a, const Quaternion& b);

}  // namespace nocturo
