#include "ephemgen/YearFile.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "ephemgen/ApparentPlace.hpp"
#include "ephemgen/ChebyshevFit.hpp"
#include "platform/DateTime.hpp"

namespace nocturo::ephemgen {
namespace {

struct Series {
  std::vector<double> ra, dec, dist;
};

// Right ascension unwrapped across 0 h / 24 h within the interval so that the series stays
// smooth. The app adds 24 to a negative sum but keeps sums of 24 or more, so an interval that
// crosses 0 h is laid below 24 (starting just under 0): every value it gives is in [0, 24).
void unwrap(std::vector<double>& ra) {
  for (size_t j = 0; j < ra.size(); ++j) {
    if (j == 0) {
      ra[0] = std::fmod(ra[0], 24.0);
      if (ra[0] < 0) ra[0] += 24.0;
      continue;
    }
    while (ra[j] - ra[j - 1] > 12) ra[j] -= 24;
    while (ra[j] - ra[j - 1] < -12) ra[j] += 24;
  }
  if (*std::max_element(ra.begin(), ra.end()) >= 24)
    for (double& v : ra) v -= 24;
}

Series fitInterval(Body body, int year, int a, int b, int orders) {
  // Nodes run from b down to a; unwrap in time order, then fit.
  std::vector<double> nodes = chebyshevNodes(a, b, orders);
  std::vector<double> ra(nodes.size()), dec(nodes.size()), dist(nodes.size());
  for (size_t j = nodes.size(); j-- > 0;) {
    const ApparentPlace p = apparentPlace(body, ephemerisDayToTT(year, nodes[j]));
    ra[j] = p.raHours;
    dec[j] = p.decDegrees;
    dist[j] = p.distance;
  }
  std::vector<double> timeOrdered(ra.rbegin(), ra.rend());
  unwrap(timeOrdered);
  ra.assign(timeOrdered.rbegin(), timeOrdered.rend());
  return {chebyshevCoefficients(ra), chebyshevCoefficients(dec), chebyshevCoefficients(dist)};
}

std::string floatText(double value) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value));
  return ec == std::errc() ? std::string(buffer, end) : "0";
}

// Cells are appended one by one: "," + text would trip GCC 12's false -Wrestrict.
void cell(std::string& out, const std::string& text) {
  out += ',';
  out += text;
}

void indexLine(std::string& out, const char* name, const std::vector<int>& values) {
  out += name;
  cell(out, std::to_string(values.size()));
  for (int v : values) cell(out, std::to_string(v));
  out += '\n';
}

void bodyLines(std::string& out, const char* name, const std::vector<Series>& fits, int orders) {
  for (int k = 0; k < orders; ++k) {
    out += name;
    cell(out, std::to_string(k));
    for (const Series& s : fits) {
      cell(out, floatText(s.ra[k]));
      cell(out, floatText(s.dec[k]));
      cell(out, floatText(s.dist[k]));
    }
    out += '\n';
  }
}

std::vector<Series> fitBody(Body body, int year, const std::vector<int>& bounds, int orders) {
  std::vector<Series> fits;
  for (size_t i = 0; i + 1 < bounds.size(); ++i) fits.push_back(fitInterval(body, year, bounds[i], bounds[i + 1], orders));
  return fits;
}

}  // namespace

std::vector<int> intervalBounds(int year, int days) {
  const int last = DateTime::isLeapYear(year) ? 368 : 367;
  std::vector<int> bounds{1};
  while (bounds.back() < last) bounds.push_back(bounds.back() + days);
  return bounds;
}

std::string generateYearFile(int year, const FitPlan& plan) {
  const std::vector<int> sunBounds = intervalBounds(year, plan.sunDays);
  const std::vector<int> moonBounds = intervalBounds(year, plan.moonDays);
  std::string out = "# Nocturo ephemeris " + std::to_string(year) +
                    ": apparent geocentric RA (h), Dec (deg), distance (sun AU, moon km) of date, "
                    "Chebyshev series per interval of TT day of year; made by nocturo-ephemgen from ERFA\n";
  auto starts = [](const std::vector<int>& b) { return std::vector<int>(b.begin(), b.end() - 1); };
  auto ends = [](const std::vector<int>& b) { return std::vector<int>(b.begin() + 1, b.end()); };
  indexLine(out, "A_sun", starts(sunBounds));
  indexLine(out, "B_sun", ends(sunBounds));
  indexLine(out, "A_moon", starts(moonBounds));
  indexLine(out, "B_moon", ends(moonBounds));
  bodyLines(out, "sun", fitBody(Body::Sun, year, sunBounds, plan.sunOrders), plan.sunOrders);
  bodyLines(out, "moon", fitBody(Body::Moon, year, moonBounds, plan.moonOrders), plan.moonOrders);
  return out;
}

}  // namespace nocturo::ephemgen
