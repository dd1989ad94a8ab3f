#include "ephemeris/Series.hpp"

#include <cmath>

#include "ephemeris/SinglePrecision.hpp"

namespace nocturo {

std::optional<SeriesValue> _calcAngles(float t, const std::vector<int>& _A, const std::vector<int>& _B,
                                       const FloatGrid& _Ra_CN, const FloatGrid& _Dec_CN,
                                       const FloatGrid* _Dist_CN) {
  size_t i = 0;
  for (; i < _A.size(); ++i)
    if (static_cast<float>(_A[i]) <= t && t <= static_cast<float>(_B[i]) && _A[i] != _B[i]) break;
  if (i == _A.size() || _Ra_CN.columns() == 0) return std::nullopt;

  const int a = _A[i], b = _B[i];
  const float x = (t + t - static_cast<float>(a + b)) / static_cast<float>(b - a);
  const float theta = std::acos(x);
  const float* raRow = _Ra_CN.row(i);
  const float* decRow = _Dec_CN.row(i);
  const float* distRow = _Dist_CN ? _Dist_CN->row(i) : nullptr;
  float ra = raRow[0];
  float dec = decRow[0];
  float dist = distRow ? distRow[0] : -1.0f;
  const float thetaDegrees = theta * kRadToDeg;
  const size_t orders = _Ra_CN.columns();
  for (size_t k = 1; k < orders; ++k) {
    // cos(kθ) is T_k(x); the angle goes through degrees as the app has always formed it.
    const float tk = std::cos((thetaDegrees * static_cast<float>(k)) * kDegToRad);
    ra += raRow[k] * tk;
    dec += decRow[k] * tk;
    if (distRow) dist += distRow[k] * tk;
  }
  return SeriesValue{ra < 0 ? ra + 24.0f : ra, dec, dist};
}

}  // namespace nocturo
