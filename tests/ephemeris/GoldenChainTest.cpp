#include <gtest/gtest.h>

#include "ephemeris/CoefficientFile.hpp"
#include "core/Files.hpp"
#include "support/ShippedData.hpp"
#include "GoldenChain.hpp"

namespace nocturo {
namespace {

TEST(GoldenChain, EveryMonthToTheBit) {
  auto text = Files::readText(testing::shippedFile(2025));
  ASSERT_TRUE(text);
  auto set = parseCoefficientText(*text);
  ASSERT_TRUE(set) << set.error();
  testing::expectGoldenChain(*set);
}

}  // namespace
}  // namespace nocturo
