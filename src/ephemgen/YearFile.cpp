#include "ephemgen/YearFile.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "ephemeris/FileCheck.hpp"
#include "ephemgen/ApparentPlace.hpp"
#include "ephemgen/ChebyshevFit.hpp"
#include "core/DateTime.hpp"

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

Result<Series> fitInterval(Body body, int year, int a, int b, int orders) {
  // Nodes run from b down to a; unwrap in time order, then fit.
  std::vector<double> nodes = chebyshevNodes(a, b, orders);
  std::vector<double> ra(nodes.size()), dec(nodes.size()), dist(nodes.size());
  for (size_t j = nodes.size(); j-- > 0;) {
    auto tt = ephemerisDayToTT(year, nodes[j]);
    if (!tt) return Error{tt.error()};
    auto p = apparentPlace(body, *tt);
    if (!p) return Error{p.error()};
    ra[j] = p->raHours;
    dec[j] = p->decDegrees;
    dist[j] = p->distance;
  }
  std::vector<double> timeOrdered(ra.rbegin(), ra.rend());
  unwrap(timeOrdered);
  ra.assign(timeOrdered.rbegin(), timeOrdered.rend());
  Series fit{chebyshevCoefficients(ra), chebyshevCoefficients(dec), chebyshevCoefficients(dist)};
  // The nodes stop short of the interval's ends: a right ascension that passes 24 h after the
  // last node would come out at 24 or more at the end, where every T_k is 1. Such an interval
  // is laid below 24 as well (with a margin for the rounding of the float sum).
  double atEnd = 0;
  for (double c : fit.ra) atEnd += c;
  if (atEnd >= 24.0 - 1e-3) fit.ra[0] -= 24.0;
  return fit;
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

Result<std::vector<Series>> fitBody(Body body, int year, const std::vector<int>& bounds, int orders) {
  std::vector<Series> fits;
  for (size_t i = 0; i + 1 < bounds.size(); ++i) {
    auto fit = fitInterval(body, year, bounds[i], bounds[i + 1], orders);
    if (!fit) return Error{fit.error()};
    fits.push_back(std::move(*fit));
  }
  return fits;
}

// The lead interval, then the regular ones.
std::vector<int> fileBounds(int year, int days) {
  std::vector<int> bounds = intervalBounds(year, days);
  bounds.insert(bounds.begin(), kLeadStart);
  return bounds;
}

// Appends the check line over everything written so far.
void appendCheckLine(std::string& out) {
  ContentHash hash;
  size_t start = 0;
  for (size_t end = out.find('\n'); end != std::string::npos; start = end + 1, end = out.find('\n', start))
    hash.addLine(std::string_view(out).substr(start, end - start));
  out += checkLineFor(hash.value());
  out += '\n';
}

}  // namespace

std::vector<int> intervalBounds(int year, int days) {
  const int last = DateTime::isLeapYear(year) ? 368 : 367;
  std::vector<int> bounds{1};
  while (bounds.back() < last) bounds.push_back(bounds.back() + days);
  return bounds;
}

Result<std::string> generateYearFile(int year, const FitPlan& plan) {
  if (year < kFirstYear || year > kLastYear)
    return Error{"year " + std::to_string(year) + " is outside " + std::to_string(kFirstYear) + " to " +
                 std::to_string(kLastYear)};
  const std::vector<int> sunBounds = fileBounds(year, plan.sunDays);
  const std::vector<int> moonBounds = fileBounds(year, plan.moonDays);
  auto sun = fitBody(Body::Sun, year, sunBounds, plan.sunOrders);
  if (!sun) return Error{sun.error()};
  auto moon = fitBody(Body::Moon, year, moonBounds, plan.moonOrders);
  if (!moon) return Error{moon.error()};
  std::string out = "# Nocturo ephemeris " + std::to_string(year) +
                    ": apparent geocentric RA (h), Dec (deg), distance (sun AU, moon km) of date, "
                    "Chebyshev series per interval of TT day of year; made by nocturo-ephemgen from ERFA\n";
  auto starts = [](const std::vector<int>& b) { return std::vector<int>(b.begin(), b.end() - 1); };
  auto ends = [](const std::vector<int>& b) { return std::vector<int>(b.begin() + 1, b.end()); };
  indexLine(out, "A_sun", starts(sunBounds));
  indexLine(out, "B_sun", ends(sunBounds));
  indexLine(out, "A_moon", starts(moonBounds));
  indexLine(out, "B_moon", ends(moonBounds));
  bodyLines(out, "sun", *sun, plan.sunOrders);
  bodyLines(out, "moon", *moon, plan.moonOrders);
  appendCheckLine(out);
  return out;
}

}  // namespace nocturo::ephemgen
