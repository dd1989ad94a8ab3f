#pragma once

namespace nocturo {

// The projection of web static maps: at zoom z the world is 256 × 2^z logical pixels square,
// x eastward from 180° W, y southward from 85.05° N.
struct WebMercator {
  static constexpr double kMaxLatitude = 85.05112878;

  explicit WebMercator(int zoom);
  double worldSize() const { return worldSize_; }
  double x(double lonDegrees) const;
  double y(double latDegrees) const;
  double lon(double x) const;
  double lat(double y) const;
  // Ground metres per logical pixel at a latitude.
  double metresPerPixel(double latDegrees) const;

 private:
  double worldSize_;
};

}  // namespace nocturo
