#include "core/Quaternion.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nocturo {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

float wrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Quaternion Quaternion::angleAxis(float degrees, const Vector3& axis) {
  Vector3 n = axis.normalized();
  float half = degrees * kDegToRad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::euler(const Vector3& degrees) {
  Quaternion qx = angleAxis(degrees.x, {1, 0, 0});
  Quaternion qy = angleAxis(degrees.y, {0, 1, 0});
  Quaternion qz = angleAxis(degrees.z, {0, 0, 1});
  return qy * qx * qz;
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(const Vector3& v) const {
  // v' = v + 2w (q × v) + 2 q × (q × v), the usual expansion of q v q⁻¹.
  Vector3 q{x, y, z};
  Vector3 t = cross(q, v) * 2.0f;
  return v + t * w + cross(q, t);
}

Quaternion Quaternion::normalized() const {
  float m = std::sqrt(x * x + y * y + z * z + w * w);
  if (m < 1e-12f) return identity();
  return {x / m, y / m, z / m, w / m};
}

Vector3 Quaternion::eulerAngles() const {
  // Entries of R = Ry Rx Rz that the decomposition needs, in double: near x = ±90 the
  // remaining angles come from small differences.
  const double qx = x, qy = y, qz = z, qw = w;
  const double r02 = 2 * (qx * qz + qw * qy);
  const double r12 = 2 * (qy * qz - qw * qx);
  const double r22 = 1 - 2 * (qx * qx + qy * qy);
  const double r10 = 2 * (qx * qy + qw * qz);
  const double r11 = 1 - 2 * (qx * qx + qz * qz);
  const double r00 = 1 - 2 * (qy * qy + qz * qz);
  const double r20 = 2 * (qx * qz - qw * qy);
  const double sinX = std::clamp(-r12, -1.0, 1.0);
  const double cosX = std::hypot(r02, r22);
  double ax = std::atan2(sinX, cosX), ay, az;
  // Below this |cos x| the float quaternion's own rounding outweighs the y/z split.
  if (cosX > 1e-5) {
    ay = std::atan2(r02, r22);
    az = std::atan2(r10, r11);
  } else {  // gimbal lock: z folds into y
    ay = std::atan2(-r20, r00);
    az = 0;
  }
  constexpr double kDeg = 180.0 / std::numbers::pi;
  return {wrapDegrees(static_cast<float>(ax * kDeg)), wrapDegrees(static_cast<float>(ay * kDeg)),
          wrapDegrees(static_cast<float>(az * kDeg))};
}

Quaternion Quaternion::lookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = forward.normalized();
  if (f.magnitude() < 1e-6f) return identity();
  Vector3 r = cross(up, f).normalized();
  if (r.magnitude() < 1e-6f) r = cross(Vector3{0, 0, 1}, f).normalized();
  if (r.magnitude() < 1e-6f) r = Vector3{1, 0, 0};
  Vector3 u = cross(f, r);
  // Columns r, u, f form the rotation matrix; convert it to a quaternion.
  float trace = r.x + u.y + f.z;
  Quaternion q;
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2;
    q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
  } else if (r.x > u.y && r.x > f.z) {
    float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2;
    q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
  } else if (u.y > f.z) {
    float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2;
    q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
  } else {
    float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2;
    q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
  }
  return q.normalized();
}

float dot(const Quaternion& a, const Quaternion& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

Quaternion slerp(const Quaternion& a, const Quaternion& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  Quaternion end = b;
  float cosine = dot(a, b);
  if (cosine < 0) {  // q and -q are the same rotation; take the shorter arc
    end = {-b.x, -b.y, -b.z, -b.w};
    cosine = -cosine;
  }
  float wa, wb;
  if (cosine > 0.9995f) {
    wa = 1 - t;
    wb = t;
  } else {
    float angle = std::acos(cosine);
    float s = std::sin(angle);
    wa = std::sin((1 - t) * angle) / s;
    wb = std::sin(t * angle) / s;
  }
  Quaternion q{a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb,
               a.w * wa + end.w * wb};
  return q.normalized();
}

float angleBetween(const Quaternion& a, const Quaternion& b) {
  float d = std::min(std::fabs(dot(a, b)), 1.0f);
  return 2.0f * std::acos(d) * kRadToDeg;
}

}  // namespace nocturo
