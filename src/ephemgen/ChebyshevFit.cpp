/*
 * Samples a function at the Chebyshev nodes of [a, b] and turns the samples, kept in node order,
 * into series coefficients by a direct cosine sum.
 */
#include "ephemgen/ChebyshevFit.hpp"

#include <cmath>
#include <numbers>

namespace nocturo::ephemgen {

std::vector<double> chebyshevNodes(double a, double b, int n) {
  std::vector<double> t(static_cast<size_t>(n));
  for (int j = 0; j < n; ++j) {
    // x falls from near 1 to near -1, so the nodes run from b down to a: n = 2 over [0, 4] gives
    // about 3.41, then 0.59.
    const double x = std::cos(std::numbers::pi * (j + 0.5) / n);
    t[static_cast<size_t>(j)] = 0.5 * ((b - a) * x + (a + b));
  }
  return t;
}

std::vector<double> chebyshevCoefficients(const std::vector<double>& f) {
  const int n = static_cast<int>(f.size());
  std::vector<double> c(f.size(), 0.0);
  for (int k = 0; k < n; ++k) {
    double sum = 0;
    for (int j = 0; j < n; ++j) sum += f[static_cast<size_t>(j)] * std::cos(std::numbers::pi * k * (j + 0.5) / n);
    c[static_cast<size_t>(k)] = (k == 0 ? 1.0 : 2.0) * sum / n;
  }
  return c;
}

std::vector<double> chebyshevFit(const std::function<double(double)>& f, double a, double b, int n) {
  std::vector<double> values;
  for (double t : chebyshevNodes(a, b, n)) values.push_back(f(t));
  return chebyshevCoefficients(values);
}

}  // namespace nocturo::ephemgen
