#pragma once
#include <functional>
#include <vector>

namespace nocturo::ephemgen {

// Chebyshev coefficients c0…c(n−1) of f over [a, b] from its values at the n Chebyshev nodes,
// in the form the app sums them: f(t) ≈ c0 + Σ ck Tk(x), c0 taken whole (not halved).
std::vector<double> chebyshevFit(const std::function<double(double)>& f, double a, double b, int n);

// The t of each node, for callers that sample several functions at once.
std::vector<double> chebyshevNodes(double a, double b, int n);
std::vector<double> chebyshevCoefficients(const std::vector<double>& valuesAtNodes);

}  // namespace nocturo::ephemgen
