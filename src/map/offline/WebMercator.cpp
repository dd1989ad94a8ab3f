#include "map/offline/WebMercator.hpp"

#include <algorithm>
#include <cmath>

namespace nocturo {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kEquatorMetres = 40'075'016.686;  // WGS 84 equator, as the tile scheme takes it

double radians(double degrees) { return degrees * kPi / 180; }
double degrees(double radians) { return radians * 180 / kPi; }

}  // namespace

WebMercator::WebMercator(int zoom) : worldSize_(256.0 * std::ldexp(1.0, zoom)) {}

double WebMercator::x(double lonDegrees) const { return (lonDegrees + 180) / 360 * worldSize_; }

double WebMercator::y(double latDegrees) const {
  const double phi = radians(std::clamp(latDegrees, -kMaxLatitude, kMaxLatitude));
  return (1 - std::log(std::tan(phi) + 1 / std::cos(phi)) / kPi) / 2 * worldSize_;
}

double WebMercator::lon(double x) const { return x / worldSize_ * 360 - 180; }

double WebMercator::lat(double y) const { return degrees(std::atan(std::sinh(kPi * (1 - 2 * y / worldSize_)))); }

double WebMercator::metresPerPixel(double latDegrees) const {
  return kEquatorMetres * std::cos(radians(latDegrees)) / worldSize_;
}

}  // namespace nocturo
