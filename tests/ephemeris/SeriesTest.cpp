#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/Series.hpp"

namespace nocturo {
namespace {

// One body with intervals [1, 17] and [17, 33] and three orders.
struct Fixture {
  std::vector<int> A{1, 17}, B{17, 33};
  FloatGrid ra{2, 3}, dec{2, 3}, dist{2, 3};
  Fixture() {
    const float values[2][3] = {{10, 1, 0.5f}, {12, -2, 0.25f}};
    for (size_t i = 0; i < 2; ++i)
      for (size_t k = 0; k < 3; ++k) {
        ra.at(i, k) = values[i][k];
        dec.at(i, k) = -values[i][k];
        dist.at(i, k) = 100 * values[i][k];
      }
  }
  std::optional<SeriesValue> at(float t, bool withDistance = true) const {
    return _calcAngles(t, A, B, ra, dec, withDistance ? &dist : nullptr);
  }
};

TEST(Series, ASharedBoundUsesTheFirstIntervalAtItsEnd) {
  Fixture f;
  auto v = f.at(17.0f);  // x = 1, θ = 0: every T_k is 1
  ASSERT_TRUE(v);
  EXPECT_FLOAT_EQ(v->ra, 11.5f);
  EXPECT_FLOAT_EQ(v->dec, -11.5f);
  EXPECT_FLOAT_EQ(v->dist, 1150.0f);
}

TEST(Series, MiddleOfAnIntervalSumsEvenOrdersWithAlternatingSigns) {
  Fixture f;
  auto v = f.at(9.0f);  // x = 0, θ = π/2
  ASSERT_TRUE(v);
  EXPECT_NEAR(v->ra, 10.0f - 0.5f, 1e-6f);
  EXPECT_NEAR(v->dec, -9.5f, 1e-6f);
  // cos φ1 comes out near −4.4e-08, not exactly 0.
  std::vector<int> A{1}, B{33};
  FloatGrid ra(1, 2), dec(1, 2);
  dec.at(0, 1) = 1;
  EXPECT_NEAR(_calcAngles(17.0f, A, B, ra, dec, nullptr)->dec, -4.4e-08f, 0.1e-08f);
}

TEST(Series, WithoutDistanceGridTheDistanceIsMinusOne) {
  Fixture f;
  EXPECT_FLOAT_EQ(f.at(5.0f, false)->dist, -1.0f);
}

TEST(Series, SingleOrderIsTheConstantOfTheInterval) {
  std::vector<int> A{1}, B{33};
  FloatGrid ra(1, 1), dec(1, 1);
  ra.at(0, 0) = 3.5f;
  dec.at(0, 0) = 7.25f;
  for (float t : {1.0f, 2.5f, 33.0f}) {
    auto v = _calcAngles(t, A, B, ra, dec, nullptr);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->ra, 3.5f);
    EXPECT_EQ(v->dec, 7.25f);
  }
}

TEST(Series, NegativeRightAscensionGainsADayAbove24IsKept) {
  std::vector<int> A{1}, B{3};
  FloatGrid ra(1, 1), dec(1, 1);
  for (auto [sum, shown] : {std::pair{-0.5f, 23.5f}, std::pair{24.2f, 24.2f}, std::pair{0.0f, 0.0f}}) {
    ra.at(0, 0) = sum;
    EXPECT_FLOAT_EQ(_calcAngles(2.0f, A, B, ra, dec, nullptr)->ra, shown);
  }
}

TEST(Series, MomentsOutsideEveryIntervalHaveNoData) {
  Fixture f;
  for (float t : {0.999f, 33.001f, -5.0f, 400.0f}) {
    SCOPED_TRACE(t);
    EXPECT_FALSE(f.at(t));
  }
  std::vector<int> none;
  EXPECT_FALSE(_calcAngles(5.0f, none, none, f.ra, f.dec, nullptr));
  std::vector<int> A{5}, B{5};  // equal bounds would divide by zero
  EXPECT_FALSE(_calcAngles(5.0f, A, B, f.ra, f.dec, nullptr));
}

}  // namespace
}  // namespace nocturo

namespace nocturo {
namespace {

// The indexed lookup must pick the interval the file-order walk picks, bounds included.
TEST(Series, IndexedLookupAgreesWithTheWalkInFileOrder) {
  struct Case {
    std::vector<int> A, B;
    bool ascending;
  };
  const Case cases[] = {
      {{1, 5, 9}, {5, 9, 13}, true},
      {{1, 6}, {5, 9}, true},         // a gap between 5 and 6
      {{5, 1}, {9, 5}, false},        // out of order
      {{1, 3}, {5, 9}, false},        // overlapping: the first listed wins
      {{1, 5, 5}, {5, 5, 9}, false},  // an empty interval
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.A));
    FloatGrid ra(c.A.size(), 2), dec(c.A.size(), 2);
    for (size_t i = 0; i < c.A.size(); ++i) ra.at(i, 0) = static_cast<float>(i + 1);
    IntervalIndex index = IntervalIndex::of(c.A, c.B);
    EXPECT_EQ(index.ascending, c.ascending);
    for (float t = 0; t <= 14; t += 0.25f) {
      auto walked = _calcAngles(t, c.A, c.B, ra, dec, nullptr);
      auto indexed = _calcAngles(t, c.A, c.B, index, ra, dec, nullptr);
      ASSERT_EQ(walked.has_value(), indexed.has_value()) << t;
      if (walked) {
        EXPECT_EQ(walked->ra, indexed->ra) << t;
      }
    }
  }
}

}  // namespace
}  // namespace nocturo

namespace nocturo {
namespace {

// Bounds a hostile file may hold (the parse refuses them, the series does not rely on it):
// their sums are formed wide, so nothing overflows and the argument stays finite.
TEST(Series, ExtremeBoundsDoNotOverflow) {
  std::vector<int> A{-2147483647 - 1}, B{2147483647};
  FloatGrid ra(1, 2), dec(1, 2);
  ra.at(0, 0) = 1;
  ra.at(0, 1) = 1;
  auto v = _calcAngles(0.0f, A, B, ra, dec, nullptr);
  ASSERT_TRUE(v);
  EXPECT_TRUE(std::isfinite(v->ra));
  EXPECT_NEAR(v->ra, 1.0f, 1e-6f);  // x ≈ 0: T1 ≈ 0
}

}  // namespace
}  // namespace nocturo
